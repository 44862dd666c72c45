#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/targets/BreakableRopeObj.h"
#include "game/targets/CityBrekable.h"
#include "game/targets/ThemeManager.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "tests/game/targets/PlateKindsFixture.h"

namespace rr::test {
namespace {

// Whole levels of the city and cell themes, played by shooting what each
// raised stand offers until the course reaches the end.
class CityCellLevelTest : public PlateKindsTest {
  protected:
    static constexpr int kCityPosition = 4, kCellPosition = 6;

    void StartIn(int position) {
        store.SetInt(ThemeManager::kThemeKey, position);
        Build([&] {
            UIManager& ui = Find<UIManager>();
            if (!ui.feedbackText)
                ui.feedbackText = engine.scene().CreateObject("feedback")->AddComponent<Text>();
        });
        PlayToFirstStage();
    }

    // Waits for stage `stage` to be played and its stand to be up.
    GameObject* StageStand(int stage) {
        EXPECT_TRUE(RunUntil([&] { return game().gameState == GameState::SHOOTING_START; }, 10));
        EXPECT_EQ(game().currentStage, stage);
        GameObject* stand = game().targets[static_cast<size_t>(stage)];
        EXPECT_TRUE(RunUntil([&] { return !stand->GetComponent<Target>()->isDown; }, 10));
        Seconds(0.4);
        return stand;
    }

    // The three stages of a cell level: one shot a stage, straight through the
    // object on the middle rope to the wall.
    void PlayCellStages() {
        for (int stage = 0; stage < 3; ++stage) {
            SCOPED_TRACE(stage);
            GameObject* stand = StageStand(stage);
            std::vector<GameObject*> hung;
            for (GameObject* o : engine.scene().FindAllWithTag(BreakableRopeObj::kTag))
                if (o->transform().IsChildOf(&stand->transform())) hung.push_back(o);
            ASSERT_GE(hung.size(), 2u);
            FireAt(Renderer::BoundsOf(*hung.front()).center);
            game().SetGameState(GameState::SHOOTING_END);  // as the gun's release does
            EXPECT_TRUE(RunUntil([&] { return stand->GetComponent<Target>()->isDown; }, 3));
        }
        EXPECT_TRUE(RunUntil([&] { return game().gameState == GameState::LEVEL_END; }, 15));
        EXPECT_EQ(game().currentStage, GameManager::kFinishStage);
    }

    // Props in the air that a shot can still break.
    std::vector<GameObject*> Flying() {
        std::vector<GameObject*> out;
        for (GameObject* o : engine.scene().FindAllWithTag(CityBrekable::kTag)) {
            auto* c = o->GetComponent<Collider>();
            if (c && c->enabled() && o->transform().position().y > -1.5f) out.push_back(o);
        }
        return out;
    }
};

TEST_F(CityCellLevelTest, TheCityThemesThrownPropsPlayToTheFinish) {
    StartIn(kCityPosition);
    EXPECT_EQ(game().mechanicState, MechanicState::SPRAY);
    std::set<std::string> propsHit;
    for (int stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE(stage);
        GameObject* stand = StageStand(stage);
        Target& target = *stand->GetComponent<Target>();
        const size_t gainsBefore = PlayerGains().size();
        // The spawner ends the stage by itself; shoot whatever flies meanwhile.
        for (int tries = 0; tries < 100 && !target.isDown; ++tries) {
            const std::vector<GameObject*> up = Flying();
            if (!up.empty()) {
                FireAt(up.front()->transform().position());
                propsHit.insert(up.front()->name);
            }
            Seconds(0.25);
        }
        EXPECT_TRUE(target.isDown);
        const std::vector<int> gains = PlayerGains();
        EXPECT_GT(gains.size(), gainsBefore) << "no prop was hit";
        for (size_t i = gainsBefore; i < gains.size(); ++i) EXPECT_GT(gains[i], 0);
    }
    EXPECT_TRUE(RunUntil([&] { return game().gameState == GameState::LEVEL_END; }, 15));
    EXPECT_EQ(game().currentStage, GameManager::kFinishStage);
    EXPECT_GT(PlayerScore(), 0);
    // The first city level throws its first three templates only.
    for (const std::string& name : propsHit)
        EXPECT_TRUE(name == "cityCan" || name == "cityBottle" || name == "cityCone") << name;
}

TEST_F(CityCellLevelTest, TheCellThemesHangingObjectsPlayToTheFinish) {
    StartIn(kCellPosition);
    EXPECT_EQ(game().mechanicState, MechanicState::NORMAL);
    PlayCellStages();
    EXPECT_EQ(PlayerGains(), (std::vector<int>{50, 50, 50}));
}

TEST_F(CityCellLevelTest, AfterTheLevelResetTheCellsNextLevelHangsFreshObjectsAndPlaysAgain) {
    StartIn(kCellPosition);
    PlayCellStages();
    Find<LevelManager>().ResetLevel();
    Seconds(0.1);
    EXPECT_TRUE(engine.scene().FindAllWithTag(BreakableRopeObj::kTag).empty());
    game().StartLevel();
    ASSERT_TRUE(RunUntil([&] { return game().gameState == GameState::SHOOTING_START; }, 20));
    PlayCellStages();
    EXPECT_EQ(PlayerGains().size(), 6u);
}
}  // namespace
}  // namespace rr::test
