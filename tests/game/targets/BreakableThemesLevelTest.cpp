#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/competition/OpponentsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GunManager.h"
#include "game/flow/LevelManager.h"
#include "game/shooting/Gun.h"
#include "game/targets/BottleGroup.h"
#include "game/targets/BreakableFarmGroup.h"
#include "game/targets/WoodenGroup.h"
#include "game/targets/WoodenTarget.h"
#include "platform/physics/Collider.h"
#include "tests/game/targets/PlateKindsFixture.h"
#include "tests/support/CaseName.h"

namespace rr::test {
namespace {

// Whole levels of the bottles, logs and farm themes, played by shooting what
// each raised stand offers until the course reaches the end.
class BreakableThemesLevelTest : public PlateKindsTest {
  protected:
    static constexpr int kBottles = 1, kLogs = 2, kFarm = 3;

    // The first three of the player's score gains: one a stage.
    std::vector<int> StageGains() {
        const std::vector<int> gains = PlayerGains();
        EXPECT_GE(gains.size(), 3u);
        return std::vector<int>(gains.begin(), gains.begin() + std::min<size_t>(3, gains.size()));
    }
};

TEST_F(BreakableThemesLevelTest, TheBottlesThemesShelvesPlayToTheFinish) {
    const Played played = PlayLevel(kBottles, BottleGroup::kBottleTag, "groupHit");
    EXPECT_EQ(game().mechanicState, MechanicState::NORMAL);
    EXPECT_EQ(played.shots, 3);
    ASSERT_EQ(played.stageEnds.size(), 3u);
    std::vector<int> paid;
    for (const auto& line : played.stageEnds) {
        EXPECT_EQ(line["group"], "bottles");
        const int points = line["points"];
        // The bottle the shot hit broke; its shards may have broken more.
        EXPECT_GE(points, BottleGroup::kPointsPerBottle);
        EXPECT_EQ(points % BottleGroup::kPointsPerBottle, 0);
        paid.push_back(points);
    }
    EXPECT_EQ(StageGains(), paid);
    EXPECT_EQ(game().currentStage, GameManager::kFinishStage);
}

TEST_F(BreakableThemesLevelTest, TheLogsThemesLogsPlayToTheFinish) {
    const Played played = PlayLevel(kLogs, WoodenTarget::kTag, "groupHit");
    EXPECT_EQ(game().mechanicState, MechanicState::SPRAY);
    const Gun* gun = GunManager::Instance->GetCurrentGun();
    const int hits = gun->rateOfFire > WoodenGroup::kSlowGunAbove ? WoodenGroup::kSlowGunHits
                                                                  : WoodenGroup::kFastGunHits;
    ASSERT_EQ(played.stageEnds.size(), 3u);
    std::vector<int> paid;
    for (const auto& line : played.stageEnds) {
        EXPECT_EQ(line["group"], "log");
        EXPECT_EQ(line["hits"], hits);
        EXPECT_GE(line["sum"].get<int>(), hits);
        paid.push_back(line["sum"]);
    }
    // Each log's sum reached the scoreboard when its stage ended.
    EXPECT_EQ(StageGains(), paid);
    EXPECT_EQ(game().currentStage, GameManager::kFinishStage);
    EXPECT_TRUE(engine.scene().FindAllWithTag("Logs").size() >= 3u);
}

TEST_F(BreakableThemesLevelTest, TheFarmThemesObjectsPlayToTheFinish) {
    const Played played = PlayLevel(kFarm, BreakableFarmGroup::kObjectTag, "passage");
    EXPECT_EQ(game().mechanicState, MechanicState::NORMAL);
    EXPECT_EQ(played.shots, 3);
    // Every shot broke a farm object on its way to the back wall, which paid it out.
    EXPECT_GE(played.stageEnds.size(), 3u);
    for (int gain : StageGains()) {
        EXPECT_GE(gain, 50);
        EXPECT_EQ(gain % 50, 0);
    }
    EXPECT_EQ(game().currentStage, GameManager::kFinishStage);
}

TEST_F(BreakableThemesLevelTest, AShotOnTheShelfsWoodIsAMissThatEndsTheStage) {
    store.SetInt(ThemeManager::kThemeKey, kBottles);
    Build([&] {
        UIManager& ui = Find<UIManager>();
        if (!ui.feedbackText)
            ui.feedbackText = engine.scene().CreateObject("feedback")->AddComponent<Text>();
    });
    PlayToFirstStage();
    // The lower shelf beside the bottles at stage 1, the top tier at stage 2.
    struct Case {
        int child;
        float z;
    };
    const Case cases[] = {{0, 1.0f}, {1, 0.7f}};
    for (int stage = 0; stage < 2; ++stage) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(RunUntil([&] { return game().gameState == GameState::SHOOTING_START; }, 10));
        Seconds(0.4);
        GameObject* stand = game().targets[static_cast<size_t>(stage)];
        Target& target = *stand->GetComponent<Target>();
        Transform& wood = *target.targets[kBottles]->transform().GetChild(cases[stage].child);
        FireAt(wood.position() + Vec3(0, 0, cases[stage].z));
        EXPECT_TRUE(RunUntil([&] { return target.isDown; }, 5));
    }
    // No bottle was set free.
    EXPECT_EQ(Lines("groupHit"), 0);
    EXPECT_EQ(Lines("breakable"), 0);
}

// The level reset must leave each theme ready for its next level: the built
// copies are gone and the stands play again.
struct NextLevelCase {
    int position;
    const char* tag;
    const char* stageEndKind;
    const char* builtTag;  // what the builders made, removed by the reset
};

class BreakableThemesNextLevelTest : public BreakableThemesLevelTest,
                                     public testing::WithParamInterface<NextLevelCase> {};

TEST_P(BreakableThemesNextLevelTest, AfterTheLevelResetTheThemesNextLevelPlaysAgain) {
    const NextLevelCase& c = GetParam();
    const size_t firstEnds = PlayLevel(c.position, c.tag, c.stageEndKind).stageEnds.size();
    Find<LevelManager>().ResetLevel();
    Seconds(0.1);
    EXPECT_TRUE(engine.scene().FindAllWithTag(c.builtTag).empty());
    const Played again = PlayStages(c.tag, c.stageEndKind);
    EXPECT_EQ(game().currentStage, GameManager::kFinishStage);
    EXPECT_GE(again.stageEnds.size(), firstEnds + 3)
        << "each stand of the next level ends its stage";
}

INSTANTIATE_TEST_SUITE_P(BreakableThemes, BreakableThemesNextLevelTest,
                         testing::Values(NextLevelCase{1, BottleGroup::kBottleTag, "groupHit",
                                                       BottleGroup::kBottleTag},
                                         NextLevelCase{2, WoodenTarget::kTag, "groupHit", "Logs"},
                                         NextLevelCase{3, BreakableFarmGroup::kObjectTag, "passage",
                                                       BreakableFarmGroup::kObjectTag}),
                         ::rr::test::NamedBy([](const NextLevelCase& c) {
                             return ::rr::test::CaseName("position", c.position, c.tag);
                         }));

struct OpponentCase {
    int position;
    const char* tag;
};

class OpponentCopiesTest : public BreakableThemesLevelTest,
                           public testing::WithParamInterface<OpponentCase> {};

TEST_P(OpponentCopiesTest, CopiesOnAnOpponentsStandTakeNoHits) {
    const OpponentCase& c = GetParam();
    store.SetInt(ThemeManager::kThemeKey, c.position);
    Build();
    PlayToFirstStage();
    // A first launch holds the opponents back until the loading hint is done.
    OpponentsManager::Instance->StartEnemyAIs();
    auto opponents = [&] {
        std::vector<GameObject*> out;
        for (GameObject* s : TargetsManager::Instance->allTargets)
            if (std::find(game().targets.begin(), game().targets.end(), s) == game().targets.end())
                out.push_back(s);
        return out;
    };
    // What the theme's builder put on the opponents' raised stands.
    auto copies = [&] {
        std::vector<GameObject*> out;
        for (GameObject* s : opponents())
            for (GameObject* o : engine.scene().FindAllWithTag(c.tag))
                if (o->transform().IsChildOf(&s->transform())) out.push_back(o);
        return out;
    };
    ASSERT_TRUE(RunUntil([&] { return !copies().empty(); }, 20));
    Frames(2);  // the copies start
    for (GameObject* o : copies())
        for (Collider* col : o->GetComponentsInChildren<Collider>(true))
            EXPECT_FALSE(col->enabled()) << o->name << " " << col->gameObject()->name;
    // The player's copy takes them.
    EXPECT_NE(Shootable(game().targets.front(), c.tag), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BreakableThemes, OpponentCopiesTest,
                         testing::Values(OpponentCase{1, BottleGroup::kBottleTag},
                                         OpponentCase{2, WoodenTarget::kTag},
                                         OpponentCase{3, BreakableFarmGroup::kObjectTag}),
                         ::rr::test::NamedBy([](const OpponentCase& c) {
                             return ::rr::test::CaseName("position", c.position, c.tag);
                         }));

}  // namespace
}  // namespace rr::test
