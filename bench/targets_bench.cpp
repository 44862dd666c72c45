// The target stands at work, headless, with every manager of the game alive:
// a frame with the three player stands up, each circling on its closed path
// with its obstacle turning; the raise of a stand (variant, movement and
// obstacle chosen); the level reset of all stands, rings included; and a
// stage frame of the city (props in the air) and of the cell (objects
// swinging on their ropes).
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/HeadlessGame.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/targets/Target.h"
#include "game/targets/TargetsManager.h"
#include "platform/tween/Tweens.h"

namespace {

class Range : public rr::bench::HeadlessGame {
  public:
    explicit Range(int themePosition = -1) : HeadlessGame(themePosition) {}
    rr::TargetsManager& targets() { return *rr::TargetsManager::Instance; }
    const std::vector<rr::GameObject*>& stands() { return rr::GameManager::Instance->targets; }
};

void BM_StandsCirclingFrame(benchmark::State& state) {
    Range range;
    rr::LevelManager::Instance->currentLevel = 2;  // a level that shows an obstacle
    for (rr::GameObject* stand : range.stands()) {
        range.targets().GetUpTarget(stand);
        stand->GetComponent<rr::Target>()->MovementPattern3();
    }
    range.engine.RunFrames(120);  // on the path, at the working sizes
    rr::bench::MeasureFrames(state, range.engine);
}
BENCHMARK(BM_StandsCirclingFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_RaiseStand(benchmark::State& state) {
    Range range;
    rr::GameObject* stand = range.stands().front();
    rr::Target& target = *stand->GetComponent<rr::Target>();
    rr::LevelManager::Instance->currentLevel = 4;  // movement and obstacle
    for (auto _ : state) {
        // A frame between raises, as in play, lets the tweens it replaces go.
        state.PauseTiming();
        rr::Tweens::KillTarget(stand);
        range.engine.Step(1.0f / 60);
        state.ResumeTiming();
        target.ResetCurrentTarget();
        range.targets().GetUpTarget(stand);
    }
}
BENCHMARK(BM_RaiseStand)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ResetTargets(benchmark::State& state) {
    Range range;
    for (auto _ : state) {
        state.PauseTiming();
        range.engine.Step(1.0f / 60);  // the lying-down turns of the last reset run
        state.ResumeTiming();
        range.targets().ResetTargets();
    }
    state.counters["objects"] = static_cast<double>(range.engine.scene().objectCount());
}
BENCHMARK(BM_ResetTargets)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The city's first stand throwing a prop a second: the frames of its stage
// from the first second on, with several props and their debris in the air.
void BM_CityStageFrame(benchmark::State& state) {
    Range range(4);
    range.targets().GetUpTarget(range.stands().front());
    range.engine.RunFrames(60);
    rr::bench::MeasureFrames(state, range.engine);
    state.counters["props"] =
        static_cast<double>(range.engine.scene().FindAllWithTag("cityTarget").size());
}
// Eight seconds of the stage: the spawner throws until about nine.
BENCHMARK(BM_CityStageFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(480)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The cell's first stand up, its objects swinging on their ropes.
void BM_CellStageFrame(benchmark::State& state) {
    Range range(6);
    range.targets().GetUpTarget(range.stands().front());
    range.engine.RunFrames(60);
    rr::bench::MeasureFrames(state, range.engine);
}
BENCHMARK(BM_CellStageFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
