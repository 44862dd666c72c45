/*
 * Checks a group of three bobbing metal plates that adds up the values printed on them, goes dark
 * after a number of hits set by the gun's speed, and then ends the stage. Each test starts from
 * SetUp, which plays to stage 1 and takes the group from the garage variant. Most hits are direct
 * AddPoint calls, and only the last test sends a projectile through physics. Payouts and stage
 * ends are read from the trace, sums and colours from the group itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/flow/GunManager.h"
#include "game/shooting/Gun.h"
#include "game/targets/MetalPointGroup.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "tests/game/targets/PlateKindsFixture.h"

namespace rr::test {
namespace {

constexpr Color kDark{0.2f, 0.2f, 0.2f, 1};

// The first stand's garage variant with its first metal plate group.
class MetalPointGroupTest : public PlateKindsTest {
  protected:
    void SetUp() override {
        Play(kGarage);
        Frames(1);  // the group starts
        // The path {1, 0} walks from the garage variant to its second child, then to that child's
        // first.
        metal = Holder(kGarage, {1, 0}).gameObject()->GetComponent<MetalPointGroup>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use metal
        // without checking it again.
        ASSERT_NE(metal, nullptr);
        ASSERT_TRUE(metal->started());
    }

    Color PlateColor(int i) const {
        return metal->targets[static_cast<size_t>(i)]
            ->GetComponent<MeshRenderer>()
            ->material()
            .color;
    }
    bool PlateCollider(int i) const {
        return metal->targets[static_cast<size_t>(i)]->GetComponent<Collider>()->enabled();
    }
    // Values come in the order of targets, so entry i belongs to plate i whatever depth that plate
    // stands at.
    std::vector<int> Printed() const {
        std::vector<int> out;
        for (GameObject* p : metal->targets) out.push_back(MetalPointGroup::PrintedValue(*p));
        return out;
    }

    MetalPointGroup* metal = nullptr;
};

TEST_F(MetalPointGroupTest, StartPrintsValuesAndSetsThePlatesBobbing) {
    ASSERT_EQ(metal->targets.size(), 3u);
    const std::vector<int> printed = Printed();
    // Plate 0 shows 10, 20 or 30; the first variant's plate 1 always 50; plate 2 30, 40 or 50.
    EXPECT_TRUE(printed[0] == 10 || printed[0] == 20 || printed[0] == 30) << printed[0];
    EXPECT_EQ(printed[1], 50);
    EXPECT_TRUE(printed[2] == 30 || printed[2] == 40 || printed[2] == 50) << printed[2];
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(PlateColor(i), (Color{1, 0, 0, 1}));
        EXPECT_TRUE(PlateCollider(i));
        EXPECT_TRUE(Tweens::IsTweening(metal->targets[static_cast<size_t>(i)]));
    }
    EXPECT_EQ(metal->targetWoodmat->color, metal->targetWoodColors[0]);
    EXPECT_EQ(TextOf(metal->plusScore), "0");
    // A bob takes each plate from height 1 down to 0.2 and back, never past either.
    float low = 10, high = -10;
    // low and high start outside the bob's range, so the first frame replaces both.
    for (int f = 0; f < 5 * 64; ++f) {
        Frames(1);
        const float y = metal->targets[0]->transform().localPosition().y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    EXPECT_NEAR(low, MetalPointGroup::kBobLowY, 0.02f);
    EXPECT_NEAR(high, MetalPointGroup::kBobHighY, 0.02f);
}

TEST_F(MetalPointGroupTest, RequiredHitsFollowTheGunsSpeed) {
    struct Case {
        float rateOfFire;
        int hits;
    };
    // Slower than 0.3 s between shots: 4 hits; 0.3 s and faster: 7.
    for (const Case c :
         {Case{0.35f, 4}, Case{0.31f, 4}, Case{1.0f, 4}, Case{0.3f, 7}, Case{0.1f, 7}}) {
        SCOPED_TRACE(c.rateOfFire);
        // 0.3f is slightly above 0.3 as a double, so comparing it with a double limit would move
        // that case to the four-hit side.
        gun().rateOfFire = c.rateOfFire;
        metal->Reset();
        for (int hit = 1; hit < c.hits; ++hit) metal->AddPoint(10);
        EXPECT_FALSE(metal->IsCallPending("NextStageFromMetal"));
        // From the second case on this also shows that Reset turned the dark plates red again.
        EXPECT_EQ(PlateColor(0), (Color{1, 0, 0, 1}));
        metal->AddPoint(10);
        EXPECT_EQ(metal->requiredBulletForNextStage, c.hits);
        EXPECT_EQ(metal->sumOfPoints, 10 * c.hits);
        EXPECT_TRUE(metal->IsCallPending("NextStageFromMetal"));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(PlateColor(i), kDark);
            EXPECT_FALSE(PlateCollider(i));
            EXPECT_FALSE(Tweens::IsTweening(metal->targets[static_cast<size_t>(i)]));
        }
        // Drops the call queued by the last hit, so it cannot still be pending when the next case
        // expects none.
        metal->CancelCalls();
    }
}

TEST_F(MetalPointGroupTest, HitsPastTheLastAreIgnoredAlsoInTheLastSecond) {
    gun().rateOfFire = 0.5f;  // a slow gun: four hits
    for (int value : {10, 20, 30, 40}) metal->AddPoint(value);
    EXPECT_EQ(TextOf(metal->plusScore), "100");
    Seconds(0.5);
    // Half a second in, the stage end is still pending. If these two counted, the sum would be 200
    // instead of 100.
    metal->AddPoint(50);
    metal->AddPoint(50);
    EXPECT_EQ(metal->sumOfPoints, 100);
    EXPECT_EQ(metal->sumOfBulletsCollided, 4);
    EXPECT_EQ(TextOf(metal->plusScore), "100");
    EXPECT_FALSE(stand().isDown);

    Seconds(0.55);  // a second after the fourth hit
    EXPECT_TRUE(stand().isDown);
    EXPECT_EQ(game().gameState, GameState::SHOOTING_END);
    EXPECT_FALSE(metal->plusScore->activeSelf());
    EXPECT_EQ(PlayerGains(), (std::vector<int>{100}));
    // The feedback line carries 120 while the score gain is 100, so the two must not be compared
    // as one number.
    EXPECT_EQ(FeedbackPoints(), (std::vector<float>{120}));
    EXPECT_EQ(metal->sumOfPoints, 0);

    // Until the level reset the dark plates take nothing more.
    metal->AddPoint(30);
    // Longer than the one-second delay, so a second stage end would have shown up as another
    // groupEnd line.
    Seconds(1.5);
    EXPECT_EQ(metal->sumOfPoints, 0);
    EXPECT_EQ(PlayerGains(), (std::vector<int>{100}));
    EXPECT_EQ(Lines("groupEnd"), 1);
}

TEST_F(MetalPointGroupTest, LevelsReshuffleTheDepthsButNeverThePrintedValues) {
    const std::vector<int> printed = Printed();
    std::vector<float> depths = metal->positions;
    std::sort(depths.begin(), depths.end());
    bool reordered = false;
    std::vector<float> first = metal->positions;
    for (int level = 0; level < 6; ++level) {
        SCOPED_TRACE(level);
        // Leaves a sum of 20 and one hit behind, so the zero checks below test Reset and not an
        // untouched group.
        metal->AddPoint(20);
        metal->Reset();
        EXPECT_EQ(Printed(), printed);
        EXPECT_EQ(metal->sumOfPoints, 0);
        EXPECT_EQ(metal->sumOfBulletsCollided, 0);
        EXPECT_FALSE(metal->plusScore->activeSelf());
        EXPECT_EQ(TextOf(metal->plusScore), "0");
        // Every plate takes the depth of its place in the shuffled list, at height 1.
        for (size_t i = 0; i < metal->targets.size(); ++i) {
            const Vec3 p = metal->targets[i]->transform().localPosition();
            EXPECT_FLOAT_EQ(p.z, metal->positions[i]);
            EXPECT_FLOAT_EQ(p.y, MetalPointGroup::kBobHighY);
            EXPECT_TRUE(PlateCollider(static_cast<int>(i)));
        }
        std::vector<float> now = metal->positions;
        if (now != first) reordered = true;
        // Sorting removes the order, so equality with depths means Reset only permutes the depths
        // and neither loses nor repeats one.
        std::sort(now.begin(), now.end());
        EXPECT_EQ(now, depths);
        Frames(30);
    }
    // A single shuffle may return the starting order, so one change in six resets is enough.
    EXPECT_TRUE(reordered);
}

TEST_F(MetalPointGroupTest, TheShuffleReachesEveryOrder) {
    // Three entries have six orders; a fair swap walk reaches them all.
    std::vector<std::vector<float>> seen;
    for (int i = 0; i < 300; ++i) {
        // A fresh list each round makes every order the result of one shuffle. A list carried over
        // could reach all six even if a single shuffle could not.
        std::vector<float> list{1, 2, 3};
        metal->Shuffle(list);
        if (std::find(seen.begin(), seen.end(), list) == seen.end()) seen.push_back(list);
    }
    EXPECT_EQ(seen.size(), 6u);
    std::vector<float> none;
    // There is nothing to compare for an empty list; the call only has to return.
    metal->Shuffle(none);
    std::vector<float> one{4};
    metal->Shuffle(one);
    EXPECT_EQ(one, std::vector<float>{4});
}

TEST_F(MetalPointGroupTest, AProjectileOnAPlateAddsTheValuePrintedOnIt) {
    GameObject* plate = metal->targets[2];
    // Plate 2 may have drawn 30, 40 or 50, so its label is fixed at 30 to give a known sum. This
    // relies on the value being read from the label when the hit lands.
    plate->transform().GetChild(0)->gameObject()->GetComponent<WorldText>()->SetText("30");
    Tweens::KillTarget(plate);  // hold it still for the shot
    FireAt(plate->transform().position());
    ASSERT_TRUE(RunUntil([&] { return metal->sumOfBulletsCollided == 1; }, 1));
    EXPECT_EQ(metal->sumOfPoints, 30);
    EXPECT_EQ(TextOf(metal->plusScore), "30");
    EXPECT_TRUE(metal->plusScore->activeSelf());
}

}  // namespace
}  // namespace rr::test
