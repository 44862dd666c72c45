#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/targets/BreakableRopeObj.h"
#include "game/targets/CityBrekable.h"
#include "game/targets/Destruction.h"
#include "game/targets/RopeGroup.h"
#include "game/targets/RopeUtil.h"
#include "game/targets/ThemeManager.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenAnimation.h"
#include "tests/game/targets/PlateKindsFixture.h"
#include "tests/support/CaseName.h"

namespace rr::test {
namespace {

// The city and cell themes with the game's own stands and templates.
class CityCellTest : public PlateKindsTest {
  protected:
    static constexpr int kCityPosition = 4, kCellPosition = 6;
    static constexpr int kCellKind = 6;

    // The scene in the theme at `position`, at stage 1 with the first stand up.
    void PlayIn(int position) {
        store.SetInt(ThemeManager::kThemeKey, position);
        Build([&] {
            UIManager& ui = Find<UIManager>();
            if (!ui.feedbackText)
                ui.feedbackText = engine.scene().CreateObject("feedback")->AddComponent<Text>();
        });
        PlayToFirstStage();
        Seconds(0.4);  // the stand turns up
    }

    static RopeGroup& Ropes(GameObject* stand) {
        Target& t = *stand->GetComponent<Target>();
        return *t.targets[kCellKind]
                    ->transform()
                    .GetChild(3)
                    ->gameObject()
                    ->GetComponent<RopeGroup>();
    }
    static bool RopeShown(GameObject* rope) {
        return rope->GetComponent<RopeUtil>()->ropeMesh->enabled();
    }
    static std::vector<GameObject*> Hanging(GameObject* stand) {
        std::vector<GameObject*> out;
        for (GameObject* o : stand->scene()->FindAllWithTag(BreakableRopeObj::kTag))
            if (o->transform().IsChildOf(&stand->transform())) out.push_back(o);
        return out;
    }
    // The first opponent's stand of stage 1.
    GameObject* OpponentStand() const {
        for (GameObject* s : TargetsManager::Instance->allTargets)
            if (std::find(game().targets.begin(), game().targets.end(), s) == game().targets.end())
                return s;
        return nullptr;
    }
    // Where a hanging object's body is now (its origin is the hook above it).
    static Vec3 BodyOf(GameObject* o) { return Renderer::BoundsOf(*o).center; }
};

TEST_F(CityCellTest, CellCountersTwoAndAboveHangThreeCopiesOfTheThirdObject) {
    PlayIn(kCellPosition);
    GameObject* stand = standObject();
    TargetsManager& targets = *TargetsManager::Instance;
    struct Case {
        int counter;
        size_t copies;
        const char* name;
        bool thirdRopeShown;
    };
    const Case cases[] = {{0, 2, "cellLantern", false},
                          {1, 2, "cellJug", false},
                          {2, 3, "cellBucket", true},
                          {3, 3, "cellBucket", true},
                          {11, 3, "cellBucket", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        for (GameObject* o : Hanging(stand)) o->GetComponent<BreakableRopeObj>()->Reset();
        Frames(1);
        targets.themeIndex[kCellKind] = c.counter;
        targets.SetRopeForCell(stand, false);
        Frames(1);
        const std::vector<GameObject*> hung = Hanging(stand);
        ASSERT_EQ(hung.size(), c.copies);
        for (GameObject* o : hung) EXPECT_EQ(o->name, c.name);
        RopeGroup& ropes = Ropes(stand);
        EXPECT_TRUE(RopeShown(ropes.ropeTr));
        EXPECT_TRUE(RopeShown(ropes.ropeTr2));
        EXPECT_EQ(RopeShown(ropes.ropeTr3), c.thirdRopeShown);
        // Each copy hangs at its own rope's end, not all on one.
        for (size_t i = 0; i < hung.size(); ++i)
            for (size_t j = i + 1; j < hung.size(); ++j)
                EXPECT_GT(glm::distance(BodyOf(hung[i]), BodyOf(hung[j])), 0.4f);
    }
}

TEST_F(CityCellTest, OpponentsCellStandsShowRopeOneOnlyAndHangStill) {
    PlayIn(kCellPosition);
    GameObject* theirs = OpponentStand();
    ASSERT_NE(theirs, nullptr);
    TargetsManager::Instance->GetUpTargetAI(theirs);
    Seconds(0.6);
    RopeGroup& ropes = Ropes(theirs);
    EXPECT_TRUE(RopeShown(ropes.ropeTr));
    EXPECT_FALSE(RopeShown(ropes.ropeTr2));
    EXPECT_FALSE(RopeShown(ropes.ropeTr3));
    EXPECT_TRUE(Hanging(theirs).empty());
    for (TweenAnimation* swing : theirs->GetComponentsInChildren<TweenAnimation>(true)) {
        if (swing->id == TweenId("ropeSwing")) {
            EXPECT_FALSE(swing->IsPlaying());
        }
    }
    const Vec3 before = ropes.ropeTr->transform().position();
    Seconds(0.7);
    EXPECT_LT(glm::distance(ropes.ropeTr->transform().position(), before), 1e-4f);
    // The player's ropes swing, and what hangs on them swings along.
    GameObject* hung = Hanging(standObject()).front();
    const Vec3 was = BodyOf(hung);
    Seconds(0.5);
    EXPECT_GT(glm::distance(BodyOf(hung), was), 0.02f);
}

// At full speed, and at the special shot's crawl (two cell objects in the aim
// make one), still among the pieces of what it broke as they fly.
class CellPassTest : public CityCellTest, public ::testing::WithParamInterface<float> {};

TEST_P(CellPassTest, AShotThroughTwoCellObjectsAddsFiftyToEachAndTheBackWallPaysTheirTotal) {
    store.SetInt(TargetsManager::ThemeIndexKey(kCellPosition), 1);  // two jugs
    PlayIn(kCellPosition);
    std::vector<GameObject*> hung = Hanging(standObject());
    ASSERT_EQ(hung.size(), 2u);
    // A slanted line through both bodies, ending on the back wall behind them.
    const Vec3 a = BodyOf(hung[0]) + Vec3(-0.1f, 0, 0);
    const Vec3 b = BodyOf(hung[1]) + Vec3(0.08f, 0, 0);
    const Vec3 dir = glm::normalize(b - a);
    Fire(a - dir * 1.0f, b, GetParam());
    // The wall pays the moment the shot reaches it; the broken objects go soon after.
    ASSERT_TRUE(RunUntil([&] { return !PlayerGains().empty(); }, 3.0));
    for (GameObject* o : hung) EXPECT_EQ(o->GetComponent<BreakableRopeObj>()->sumOfPoints, 50);
    for (GameObject* o : hung) EXPECT_TRUE(o->GetComponent<Destruction>()->isCrushed);
    EXPECT_EQ(PlayerGains(), std::vector<int>{100});
    EXPECT_TRUE(RunUntil([&] { return stand().isDown; }, 3.0));
    EXPECT_EQ(PlayerScore(), 100);
}

INSTANTIATE_TEST_SUITE_P(ShotSpeeds, CellPassTest, ::testing::Values(60.0f, 7.0f),
                         ::rr::test::NamedBy([](float speed) {
                             return ::rr::test::CaseName("speed", speed);
                         }));

TEST_F(CityCellTest, AShotPastTheCellObjectsStillEndsTheStageWithNothingPaid) {
    PlayIn(kCellPosition);
    const Vec3 low = standObject()->transform().position() + Vec3(0, 0.6f, 0);
    Fire(low + Vec3(-2, 0, 0), low);
    ASSERT_TRUE(RunUntil([&] { return stand().isDown; }, 2.0));
    const std::vector<int> gains = PlayerGains();
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_EQ(gains[0], 0);
}

TEST_F(CityCellTest, ThrownPropsFlyUpOnTheCityLayerPayTheirPointsWhenHitAndAreRemovedUnhit) {
    PlayIn(kCityPosition);
    EXPECT_EQ(game().mechanicState, MechanicState::SPRAY);
    auto thrown = [&] { return engine.scene().FindAllWithTag(CityBrekable::kTag); };
    // Catch a throw as it leaves the anchor.
    const size_t before = thrown().size();
    ASSERT_TRUE(RunUntil([&] { return thrown().size() > before; }, 2.0));
    GameObject* prop = thrown().back();
    EXPECT_EQ(prop->layer(), TargetsManager::kCityLayer);
    const float startY = prop->transform().position().y;
    Seconds(0.4);
    EXPECT_GT(prop->transform().position().y, startY + 1.0f) << "thrown up";

    const int point = prop->GetComponent<CityBrekable>()->point;
    FireAt(prop->transform().position());
    ASSERT_TRUE(RunUntil([&] { return !PlayerGains().empty(); }, 1.0));
    EXPECT_EQ(PlayerGains().front(), point);
    EXPECT_TRUE(prop->GetComponent<Destruction>()->isCrushed);
    // "+points" rises where the shot struck, and goes.
    Ref<GameObject> label(engine.scene().Find("pointCity"));
    ASSERT_TRUE(label);
    EXPECT_EQ(TextOf(label.get()), "+" + std::to_string(point));
    EXPECT_TRUE(RunUntil([&] { return !label; }, 1.5));

    // One left alone is gone a few seconds later, far below the view.
    Ref<GameObject> later;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (GameObject* o : thrown())
                if (!o->GetComponent<Destruction>()->isCrushed) later = Ref<GameObject>(o);
            return static_cast<bool>(later);
        },
        2.0));
    EXPECT_TRUE(RunUntil([&] { return !later; }, 8.0));
}

}  // namespace
}  // namespace rr::test
