#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/targets/Destruction.h"
#include "game/targets/PlateTarget.h"
#include "game/targets/PlateTargetGroup.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "tests/game/targets/PlateKindsFixture.h"

namespace rr::test {
namespace {

// Signed turn in degrees of `now` from `from` about local x.
float TurnAboutX(const Quat& from, const Quat& now) {
    const Quat d = glm::inverse(from) * now;
    float a = glm::degrees(2.0f * std::atan2(d.x, d.w));
    while (a > 180.0f) a -= 360.0f;
    while (a < -180.0f) a += 360.0f;
    return a;
}

// A plate wheel on the first stand's plate holder, as the plates builder puts it.
class PlateTargetGroupTest : public PlateKindsTest {
  protected:
    PlateTargetGroup& Wheel(int movement) {
        GameObject* o = Place("plateWheel" + std::to_string(movement + 1), Holder(kPlates, {1}),
                              {0, 0.577f, 0});
        return *o->GetComponent<PlateTargetGroup>();
    }
    static PlateTarget& PlateOf(PlateTargetGroup& g, size_t i) {
        return *g.plates[i]->GetComponent<PlateTarget>();
    }
};

TEST_F(PlateTargetGroupTest, StartCollectsThePlatesOfTheWheel) {
    Play(kPlates);
    PlateTargetGroup& group = Wheel(0);
    ASSERT_EQ(group.plates.size(), 5u);
    EXPECT_EQ(group.platesLeftIndex, 5);
    for (GameObject* plate : group.plates) {
        EXPECT_EQ(plate->tag, PlateTarget::kPlateTag);
        EXPECT_EQ(plate->transform().parent()->gameObject(), group.wheel());
    }
    EXPECT_EQ(group.gameObject()->tag, PlateTargetGroup::kGroupTag);
}

TEST_F(PlateTargetGroupTest, FiveHitsEndTheStageAndASecondReportOfAPlateCountsNothing) {
    Play(kPlates);
    PlateTargetGroup& group = Wheel(0);
    for (size_t i = 0; i < 5; ++i) PlateOf(group, i).CheckPlates();
    EXPECT_EQ(group.platesLeftIndex, 0);
    EXPECT_EQ(TextOf(stand().plusScore), "200");
    EXPECT_TRUE(stand().plusScore->activeSelf());
    Seconds(0.2);
    // A sixth report (two shots on one plate in the same step) is the same plate again.
    PlateOf(group, 0).CheckPlates();
    EXPECT_EQ(group.platesLeftIndex, 0);
    EXPECT_EQ(group.sumOfPoints, 200);
    Seconds(0.18);
    EXPECT_FALSE(stand().isDown);
    Seconds(0.05);  // 0.4 s after the fifth hit
    EXPECT_TRUE(stand().isDown);
    EXPECT_EQ(game().gameState, GameState::SHOOTING_END);
    EXPECT_FALSE(stand().plusScore->activeSelf());
    EXPECT_EQ(PlayerGains(), (std::vector<int>{200}));
    EXPECT_EQ(FeedbackPoints(), (std::vector<float>{120}));
    EXPECT_EQ(group.platesLeftIndex, 0);
    EXPECT_EQ(group.sumOfPoints, 0);
    // Nothing more comes later either.
    Seconds(0.5);
    EXPECT_EQ(PlayerGains(), (std::vector<int>{200}));
    EXPECT_EQ(Lines("groupEnd"), 1);
}

TEST_F(PlateTargetGroupTest, WheelsSpinForwardsBackwardsOrSwingHalfATurn) {
    Play(kPlates);
    struct Case {
        int movement;
        float afterOne;  // degrees about local x after 1 s
    };
    // A full turn in 4 s either way, evenly; the swing eases 180 degrees back
    // in 3 s (two ninths of the way after one) and returns.
    for (const Case c : {Case{0, 90}, Case{1, -90}, Case{2, -40}}) {
        SCOPED_TRACE(c.movement);
        PlateTargetGroup& group = Wheel(c.movement);
        Transform& wheel = group.wheel()->transform();
        const Quat start = wheel.localRotation();
        Seconds(1.0);
        const float after = TurnAboutX(start, wheel.localRotation());
        EXPECT_NEAR(after, c.afterOne, 3.0f);
        float low = 0, high = 0;
        float atThree = 0, atSix = 0;
        for (int f = 0; f < 5 * 64; ++f) {
            Frames(1);
            const float a = TurnAboutX(start, wheel.localRotation());
            low = std::min(low, a);
            high = std::max(high, a);
            if (f == 2 * 64) atThree = a;
            if (f == 5 * 64 - 1) atSix = a;
        }
        if (c.movement == 2) {
            // Back and forth by half a turn: never past the start, never past -180.
            EXPECT_GE(low, -180.5f);
            EXPECT_LE(high, 0.5f);
            EXPECT_NEAR(atThree, -180.0f, 2.0f);
            EXPECT_NEAR(atSix, 0.0f, 2.0f);
        } else {
            EXPECT_LT(low, -170.0f);
            EXPECT_GT(high, 170.0f);
        }
        group.ResetPlateGroup();
        Frames(1);
    }
}

TEST_F(PlateTargetGroupTest, AShotPlateBreaksAndTakesNoSecondHit) {
    Play(kPlates);
    PlateTargetGroup& group = Wheel(0);
    Tweens::KillTarget(group.wheel());  // held still for the shots
    GameObject* plate = group.plates[1];
    auto* breakable = plate->GetComponent<Destruction>();
    ASSERT_NE(breakable, nullptr);
    const Vec3 at = plate->transform().position();
    FireAt(at);
    const int left = static_cast<int>(group.plates.size()) - 1;
    ASSERT_TRUE(RunUntil([&] { return group.platesLeftIndex == left; }, 1));
    EXPECT_EQ(group.sumOfPoints, PlateOf(group, 1).point);
    EXPECT_TRUE(breakable->isCrushed);
    EXPECT_FALSE(plate->GetComponent<MeshRenderer>()->enabled());
    EXPECT_FALSE(plate->GetComponent<Collider>()->enabled());
    EXPECT_FALSE(
        plate->transform().GetChild(0)->gameObject()->GetComponent<WorldText>()->enabled());
    // A second shot at the same spot passes the broken plate.
    FireAt(at);
    Seconds(0.3);
    EXPECT_EQ(group.platesLeftIndex, left);
}

// A plate knocked to pieces by its neighbour's shards was never hit by a
// shot; it must count all the same, or the wheel never empties.
TEST_F(PlateTargetGroupTest, APlateBrokenByAFlyingPieceCountsOnceAndTheWheelStillEmpties) {
    Play(kPlates);
    PlateTargetGroup& group = Wheel(0);
    Tweens::KillTarget(group.wheel());
    PlateTarget& knocked = PlateOf(group, 2);
    GameObject* shard = engine.scene().CreateObject("testShard");
    shard->AddComponent<SphereCollider>(0.03f);
    auto* body = shard->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    const Vec3 at = knocked.transform().position();
    shard->transform().SetPosition(at + Vec3(-0.6f, 0, 0));
    body->SetVelocity({8, 0, 0});  // faster than the plate's strength, slower than a shot
    auto* breakable = knocked.GetComponent<Destruction>();
    ASSERT_TRUE(RunUntil([&] { return breakable->isCrushed; }, 1)) << "the knock broke nothing";
    EXPECT_EQ(group.platesLeftIndex, 4);
    // A shot that still finds it, and the break raised again, count nothing more.
    knocked.CheckPlates();
    breakable->Crushing();
    EXPECT_EQ(group.platesLeftIndex, 4);
    for (size_t i : {0u, 1u, 3u, 4u}) PlateOf(group, i).CheckPlates();
    EXPECT_EQ(group.platesLeftIndex, 0);
    Seconds(0.5);
    EXPECT_TRUE(stand().isDown);
    EXPECT_EQ(Lines("groupEnd"), 1);
}

TEST_F(PlateTargetGroupTest, TheLevelResetRemovesTheGroup) {
    Play(kPlates);
    PlateTargetGroup& group = Wheel(1);
    Ref<GameObject> held(group.gameObject());
    group.ResetPlateGroup();
    Frames(1);
    EXPECT_FALSE(held);
}

}  // namespace
}  // namespace rr::test
