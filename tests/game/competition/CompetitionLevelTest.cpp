#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/competition/EnemyAI.h"
#include "game/competition/OpponentsManager.h"
#include "game/competition/ScoreboardManager.h"
#include "platform/anim/Animator.h"
#include "tests/game/flow/FlowFixture.h"

namespace rr::test {
namespace {

// Whole levels of the game's own scene, from the main menu to the level's end.
class RaceLevelTest : public FlowTest {
  protected:
    ScoreboardManager& board() const { return *ScoreboardManager::Instance; }
    std::vector<EnemyAI*> opponents() const { return OpponentsManager::Instance->allEnemies; }

    // Plays the three stages, firing once the stage's stand has been up `wait` seconds.
    void PlayStages(double wait) {
        for (int stage = 0; stage < 3; ++stage) {
            SCOPED_TRACE(stage);
            ASSERT_EQ(game().gameState, GameState::SHOOTING_START);
            Seconds(wait);
            gun().FireStraight();
            ASSERT_TRUE(RunUntil(
                [&] {
                    return game().gameState == GameState::SHOOTING_START ||
                           game().gameState == GameState::LEVEL_END;
                },
                10));
        }
        ASSERT_TRUE(RunUntil([&] { return game().gameState == GameState::LEVEL_END; }, 5));
    }
};

TEST_F(RaceLevelTest, AClassicLevelWithBothOpponentsRacingEndsWithTheOutcome) {
    store.SetInt("0", 1);  // the loading hint is done: the opponents race from the start
    store.SetString("name", "ACE");
    Build();
    ASSERT_EQ(opponents().size(), 2u);
    PlayToFirstStage();
    for (EnemyAI* e : opponents()) EXPECT_NE(e->GetState(), AIState::IDLE);
    // A careful player: each shot waits long enough for the opponents to finish first.
    PlayStages(5.0);
    ASSERT_NO_FATAL_FAILURE();
    for (EnemyAI* e : opponents()) EXPECT_EQ(e->GetState(), AIState::FINISHED);
    EXPECT_GT(board().player.recordTime, board().opp1.recordTime);
    EXPECT_GT(board().player.recordTime, board().opp2.recordTime);

    std::map<int, std::vector<std::pair<int, int>>> points;  // opponent: (stage, points)
    for (const auto& line : TraceLines("opponentPoints"))
        points[line["opponent"].get<int>()].push_back(
            {line["stage"].get<int>(), line["points"].get<int>()});
    const std::vector<std::pair<int, int>> tenEach = {{1, 10}, {2, 10}, {3, 10}};
    EXPECT_EQ(points[0], tenEach);
    EXPECT_EQ(points[1], tenEach);

    const auto outcome = TraceLines("levelOutcome");
    ASSERT_EQ(outcome.size(), 1u);
    const auto& ranking = outcome[0]["ranking"];
    ASSERT_EQ(ranking.size(), 3u);
    // The opponents finished first and take +80 and +70 (the faster one +80); the player +60.
    std::map<std::string, int> scores;
    for (const auto& r : ranking) scores[r["racer"].get<std::string>()] = r["score"].get<int>();
    const bool opp1Faster = board().opp1.recordTime <= board().opp2.recordTime;
    EXPECT_EQ(scores["opp1"], 30 + (opp1Faster ? 80 : 70));
    EXPECT_EQ(scores["opp2"], 30 + (opp1Faster ? 70 : 80));
    EXPECT_EQ(scores["player"], board().player.score);
    // The board's order decided the level: the player wins unless last.
    EXPECT_EQ(outcome[0]["won"], ranking[2]["racer"] != "player");
}

TEST_F(RaceLevelTest, InAFreshInstallsFirstLevelTheOpponentsWaitAndTheClocksEndEqual) {
    Build();
    PlayToFirstStage();
    PlayStages(0.5);
    ASSERT_NO_FATAL_FAILURE();
    for (EnemyAI* e : opponents()) EXPECT_EQ(e->GetState(), AIState::IDLE);
    EXPECT_GT(board().player.recordTime, 5.0f);
    EXPECT_EQ(board().opp1.recordTime, board().player.recordTime);
    EXPECT_EQ(board().opp2.recordTime, board().player.recordTime);
    EXPECT_TRUE(TraceLines("opponentPoints").empty());
    // Equal times: the bonus goes in the order player, opp1, opp2.
    const auto outcome = TraceLines("levelOutcome");
    ASSERT_EQ(outcome.size(), 1u);
    std::map<std::string, int> scores;
    for (const auto& r : outcome[0]["ranking"])
        scores[r["racer"].get<std::string>()] = r["score"].get<int>();
    EXPECT_EQ(scores["opp1"], 70);
    EXPECT_EQ(scores["opp2"], 60);
    EXPECT_GE(scores["player"], 80);
    EXPECT_TRUE(outcome[0]["won"]);
}

TEST_F(RaceLevelTest, TheNextLevelStartsTheOpponentsOnceTheLoadingHintIsDone) {
    Build();
    PlayToFirstStage();
    PlayStages(0.5);
    ASSERT_NO_FATAL_FAILURE();
    EXPECT_EQ(store.GetInt("0", 0), 1);
    game().SetGameState(GameState::IN_MAIN_MENU);
    levels().NextLevel();
    for (EnemyAI* e : opponents()) {
        EXPECT_EQ(e->GetState(), AIState::IDLE);
        EXPECT_EQ(e->animator->currentState(), "Pistol_Idle");
    }
    EXPECT_EQ(board().player.recordTime, 0.0f);
    game().StartLevel();
    ASSERT_TRUE(RunUntil([&] { return opponents()[0]->GetState() != AIState::IDLE; }, 5));
    EXPECT_NE(opponents()[1]->GetState(), AIState::IDLE);
}

}  // namespace
}  // namespace rr::test
