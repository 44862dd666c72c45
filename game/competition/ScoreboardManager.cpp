#include "game/competition/ScoreboardManager.h"

#include <algorithm>

#include "game/competition/EnemyAI.h"
#include "game/competition/OpponentsManager.h"
#include "game/flow/GameManager.h"
#include "platform/services/Trace.h"
#include "platform/time/Engine.h"

namespace rr {

namespace {
constexpr float kTick = 0.1f;
constexpr int kTimeBonus[3] = {80, 70, 60};

bool OpponentFinished(size_t i) {
    auto* opponents = OpponentsManager::Instance;
    if (!opponents || i >= opponents->allEnemies.size() || !opponents->allEnemies[i]) return false;
    return opponents->allEnemies[i]->state == AIState::FINISHED;
}
}  // namespace

void ScoreboardManager::DeclareOperations(OperationTable<ScoreboardManager>& ops) {
    ops.Add("TriggerTimer", &ScoreboardManager::TriggerTimer);
    ops.Add("InitBoard2", &ScoreboardManager::InitBoard2);
    ops.Add("StartTimeRecorder", &ScoreboardManager::StartTimeRecorder);
    ops.Add("ResetScoreBoard", &ScoreboardManager::ResetScoreBoard);
    ops.Add("MoveScoreBoardToLevelComplete", &ScoreboardManager::MoveScoreBoardToLevelComplete);
}

void ScoreboardManager::OnCreate() {
    ClaimInstance(this);
}

void ScoreboardManager::OnStart() {
    InitBoard();
}

void ScoreboardManager::Gain(ScoreContainer& row, int score, const char* who) {
    auto* gm = GameManager::Instance;
    if (gm && gm->gameState == GameState::LEVEL_END) return;
    row.score += score;
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("score", {{"racer", who}, {"gain", score}, {"score", row.score}});
    ProcessScores();
}

void ScoreboardManager::PlayerGainScore(int score) {
    Gain(player, score, "player");
}

void ScoreboardManager::Opponent1GainScore(int score) {
    Gain(opp1, score, "opp1");
}

void ScoreboardManager::Opponent2GainScore(int score) {
    Gain(opp2, score, "opp2");
}

std::vector<ScoreContainer*> ScoreboardManager::ProcessScores() {
    // minimal: completed with the rows' labels, moves and badges
    std::vector<ScoreContainer*> rows{&player, &opp1, &opp2};
    std::stable_sort(
        rows.begin(), rows.end(),
        [](const ScoreContainer* a, const ScoreContainer* b) { return a->score > b->score; });
    return rows;
}

void ScoreboardManager::InitBoard() {
    // minimal: completed with the opponents' generated names
    Schedule("InitBoard2", 0.1f);
}

void ScoreboardManager::InitBoard2() {
    // minimal: completed with the second opponent's generated name
}

void ScoreboardManager::ResetScoreBoard() {
    InitBoard();
    for (ScoreContainer* row : {&player, &opp1, &opp2}) row->score = 0;
    ResetRecorder();
}

void ScoreboardManager::ResetRecorder() {
    // minimal: completed with the clock labels
    for (ScoreContainer* row : {&player, &opp1, &opp2}) row->recordTime = 0;
}

bool ScoreboardManager::IsPlayerFirst() {
    // minimal: completed with the comparison by the stored player name
    std::vector<ScoreContainer*> rows{&player, &opp1, &opp2};
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ScoreContainer* a, const ScoreContainer* b) {
                         return a->recordTime < b->recordTime;
                     });
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->score += kTimeBonus[i];
    std::stable_sort(
        rows.begin(), rows.end(),
        [](const ScoreContainer* a, const ScoreContainer* b) { return a->score > b->score; });
    return rows.back() != &player;
}

void ScoreboardManager::StartTimeRecorder() {
    ScheduleRepeating("TriggerTimer", 0.0f, kTick);
}

void ScoreboardManager::TriggerTimer() {
    // minimal: completed with the clock label
    auto* gm = GameManager::Instance;
    if (!gm || !gm->IsWeReachedTheEnd) player.recordTime += kTick;
    if (!OpponentFinished(0)) opp1.recordTime += kTick;
    if (!OpponentFinished(1)) opp2.recordTime += kTick;
}

void ScoreboardManager::MoveScoreBoardToLevelComplete() {
    // minimal: completed with the results board
}

}  // namespace rr
