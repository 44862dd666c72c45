// The race's costs: a frame of the two opponents racing with the clock
// running, and a score gain that re-ranks and re-animates the board.
#include <benchmark/benchmark.h>

#include "content/CompetitionContent.h"
#include "content/SceneKit.h"
#include "game/competition/EnemyAI.h"
#include "game/competition/OpponentsManager.h"
#include "game/competition/ScoreboardManager.h"
#include "game/flow/GameManager.h"
#include "game/targets/TargetsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"

namespace rr {
namespace {

constexpr float kStep = 1.0f / 60;

// The game state, the scoreboard with its widgets and both opponents with their stands.
struct Race {
    Race() {
        Scene& scene = engine.scene();
        SceneKit kit(scene);
        GameObject* managers = scene.CreateObject("managers");
        managers->AddComponent<GameManager>();
        auto* targets = managers->AddComponent<TargetsManager>();
        board = managers->AddComponent<ScoreboardManager>();
        opponents = managers->AddComponent<OpponentsManager>();
        BuildCompetitionBoard(kit, *board);
        BuildCompetitionOpponents(kit, *opponents, targets);
        scene.Load();
        engine.Step(kStep);
    }
    void Start() {
        opponents->ResetEnemyAIs();
        board->ResetScoreBoard();
        board->StartTimeRecorder();
        opponents->StartEnemyAIs();
    }
    Engine engine;
    TweenSystem& tweens = engine.Add<TweenSystem>(engine);
    ScoreboardManager* board = nullptr;
    OpponentsManager* opponents = nullptr;
};

// One frame of a race; a new race starts every 25 s of game time.
void BM_RaceFrame(benchmark::State& state) {
    Race race;
    race.Start();
    int frame = 0;
    for (auto _ : state) {
        race.engine.Step(kStep);
        if (++frame == 1500) {
            race.Start();
            frame = 0;
        }
    }
    benchmark::DoNotOptimize(race.board->opp1.score);
}
BENCHMARK(BM_RaceFrame);

// A gain for one racer: the board re-ranks and restarts the rows' slides; a
// frame passes every few gains so the slides advance.
void BM_GainAndReRank(benchmark::State& state) {
    Race race;
    int i = 0;
    for (auto _ : state) {
        switch (i % 3) {
            case 0:
                race.board->PlayerGainScore(50);
                break;
            case 1:
                race.board->Opponent1GainScore(60);
                break;
            default:
                race.board->Opponent2GainScore(70);
        }
        if (++i % 4 == 0) race.engine.Step(kStep);
        if (i % 30000 == 0) race.board->ResetScoreBoard();  // scores stay small
    }
    benchmark::DoNotOptimize(race.board->player.score);
}
BENCHMARK(BM_GainAndReRank);

}  // namespace
}  // namespace rr

BENCHMARK_MAIN();
