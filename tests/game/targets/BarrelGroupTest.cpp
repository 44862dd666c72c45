#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/targets/BarrelGroup.h"
#include "game/targets/Destruction.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "tests/game/targets/PlateKindsFixture.h"

namespace rr::test {
namespace {

// A barrel stack on the first stand's barrel holder, as the parking builder puts it.
class BarrelGroupTest : public PlateKindsTest {
  protected:
    void SetUp() override {
        Play(kParking);
        GameObject* o = Place("barrelStack1", Holder(kParking, {1, 0}), {0, 0, 0});
        group = o->GetComponent<BarrelGroup>();
        held = o;
        for (Transform* child : o->transform().children())
            if (auto* d = child->gameObject()->GetComponent<Destruction>()) drums.push_back(d);
        ASSERT_EQ(drums.size(), 6u);
    }

    // No knock breaks a drum: only the calls of a test do.
    void Unbreakable() {
        for (Destruction* d : drums) d->strength = 1e9f;
    }
    // What the impact of a hit on a drum does.
    void Hit() {
        group->ActivateAllBarrels();
        group->Schedule("CalculatePoints", BarrelGroup::kCountDelay);
    }

    BarrelGroup* group = nullptr;
    Ref<GameObject> held;
    std::vector<Destruction*> drums;
};

TEST_F(BarrelGroupTest, DrumsWaitStillUntilTheFirstHitSetsThemAllFree) {
    for (Destruction* d : drums) {
        EXPECT_EQ(d->gameObject()->tag, BarrelGroup::kBarrelTag);
        EXPECT_TRUE(d->GetComponent<Rigidbody>()->isKinematic());
        EXPECT_FALSE(d->AutoDestroy);
        EXPECT_TRUE(d->DestroyAftertime);
    }
    const Vec3 top = drums.back()->transform().position();
    Seconds(1.0);
    EXPECT_TRUE(Near(drums.back()->transform().position(), top));
    group->ActivateAllBarrels();
    group->ActivateAllBarrels();  // again: nothing changes
    for (Destruction* d : drums) EXPECT_FALSE(d->GetComponent<Rigidbody>()->isKinematic());
}

TEST_F(BarrelGroupTest, AHitThatBreaksNothingStillEndsTheStageWithPlusZero) {
    Unbreakable();
    Hit();
    Seconds(1.02);
    EXPECT_TRUE(stand().plusScore->activeSelf());
    EXPECT_EQ(TextOf(stand().plusScore), "+0");
    EXPECT_FALSE(stand().isDown);
    Seconds(1.0);  // a second after the count
    EXPECT_TRUE(stand().isDown);
    EXPECT_EQ(game().gameState, GameState::SHOOTING_END);
    EXPECT_EQ(FeedbackPoints(), (std::vector<float>{120}));
    EXPECT_EQ(PlayerGains(), (std::vector<int>{0}));
    EXPECT_TRUE(held);
    Seconds(0.52);  // and the stack goes half a second later
    EXPECT_FALSE(held);
}

TEST_F(BarrelGroupTest, DrumsBrokenAfterTheLastCountDoNotScore) {
    Unbreakable();
    Hit();
    Seconds(0.5);
    drums[0]->Crushing();
    Seconds(0.52);  // the count: one drum
    EXPECT_EQ(group->sumOfPoints, drums[0]->point);
    EXPECT_EQ(TextOf(stand().plusScore), "+" + std::to_string(drums[0]->point));
    drums[1]->Crushing();
    drums[5]->Crushing();
    Seconds(1.0);
    EXPECT_EQ(PlayerGains(), (std::vector<int>{drums[0]->point}));
}

TEST_F(BarrelGroupTest, EveryHitCountsAgainFromScratchAndTheFirstEndPaysTheLatestCount) {
    Unbreakable();
    Hit();  // counted at 1 s, stage end at 2 s
    Seconds(0.5);
    drums[0]->Crushing();
    drums[5]->Crushing();  // the gold drum on top
    Hit();                 // counted at 1.5 s
    Seconds(0.52);
    EXPECT_EQ(group->sumOfPoints, drums[0]->point + drums[5]->point);
    Seconds(0.2);
    drums[1]->Crushing();
    Seconds(0.9);  // past the second count and the first stage end
    const int all = drums[0]->point + drums[1]->point + drums[5]->point;
    EXPECT_EQ(PlayerGains(), (std::vector<int>{all}));
    // The second count's stage end was dropped; the stack goes at 2.5 s.
    Seconds(0.5);
    EXPECT_EQ(PlayerGains(), (std::vector<int>{all}));
    EXPECT_EQ(Lines("groupEnd"), 1);
    EXPECT_FALSE(held);
}

TEST_F(BarrelGroupTest, AShotBringsThePileDownAndTheBrokenDrumsCount) {
    // The gold drum on top: hit, it breaks at once; the rest fall and break where they land.
    Destruction* top = drums.back();
    FireAt(top->transform().position());
    ASSERT_TRUE(RunUntil([&] { return top->isCrushed; }, 0.5));
    EXPECT_FALSE(top->GetComponent<MeshRenderer>()->enabled());
    EXPECT_FALSE(top->GetComponent<Collider>()->enabled());
    ASSERT_TRUE(RunUntil([&] { return Lines("groupHit") > 0; }, 1.5));
    int broken = 0, sum = 0;
    for (Destruction* d : drums)
        if (d->isCrushed) ++broken, sum += d->point;
    EXPECT_GE(broken, 1);
    EXPECT_EQ(group->sumOfPoints, sum);
    EXPECT_EQ(TextOf(stand().plusScore), "+" + std::to_string(sum));
    Seconds(1.1);
    EXPECT_EQ(PlayerGains(), (std::vector<int>{sum}));
}

TEST_F(BarrelGroupTest, ABrokenDrumsPiecesFlyFreeAndGoWithTheStack) {
    Unbreakable();
    Destruction* drum = drums[1];
    std::vector<Ref<GameObject>> pieces(drum->Chunks.begin(), drum->Chunks.end());
    ASSERT_FALSE(pieces.empty());
    for (auto& p : pieces) EXPECT_FALSE(p->activeSelf());
    drum->Crushing();
    Seconds(0.3);
    for (auto& p : pieces) {
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->activeInHierarchy());
        // Off the drum, so that the falling pile does not drag them.
        EXPECT_EQ(p->transform().parent(), nullptr);
    }
    group->DestroyBarrels();
    Frames(1);
    EXPECT_FALSE(held);
    for (auto& p : pieces) EXPECT_FALSE(p);
}

}  // namespace
}  // namespace rr::test
