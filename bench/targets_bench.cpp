// The target stands at work, headless, with every manager of the game alive:
// a frame with the three player stands up, each circling on its closed path
// with its obstacle turning; the raise of a stand (variant, movement and
// obstacle chosen); the level reset of all stands, rings included; and a
// stage frame of the city (props in the air) and of the cell (objects
// swinging on their ropes).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "bench/AllocationCounter.h"
#include "content/GameScene.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/targets/Target.h"
#include "game/targets/TargetsManager.h"
#include "game/targets/ThemeManager.h"
#include "platform/anim/Constraint.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/Services.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiSystem.h"

namespace {

class Range {
  public:
    // `themePosition`: the stored place in the theme order to start at.
    explicit Range(int themePosition = 0) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "rr-bench-XXXXXX").string();
        if (::mkdtemp(tmpl.data())) folder_ = tmpl;
        rr::ServiceOptions options;
        options.dataDir = folder_;
        rr::InstallServices(engine, options);
        if (auto* store = engine.Get<rr::SettingsStore>())
            store->SetInt(rr::ThemeManager::kThemeKey, themePosition);
        engine.Add<rr::PhysicsWorld>(engine);
        engine.Add<rr::TweenSystem>(engine);
        rr::ConstraintSystem::Of(engine);
        engine.Add<rr::UiSystem>(engine);
        engine.Add<rr::AudioSystem>(engine);
        engine.Add<rr::RenderSystem>(engine);
        rr::BuildGameScene(engine);
        engine.scene().Load();
        engine.RunFrames(30);
    }
    ~Range() {
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }
    rr::TargetsManager& targets() { return *rr::TargetsManager::Instance; }
    const std::vector<rr::GameObject*>& stands() { return rr::GameManager::Instance->targets; }

    rr::Engine engine;

  private:
    std::filesystem::path folder_;
};

void BM_StandsCirclingFrame(benchmark::State& state) {
    Range range;
    rr::LevelManager::Instance->currentLevel = 2;  // a level that shows an obstacle
    for (rr::GameObject* stand : range.stands()) {
        range.targets().GetUpTarget(stand);
        stand->GetComponent<rr::Target>()->MovementPattern3();
    }
    range.engine.RunFrames(120);  // on the path, at the working sizes
    const long long before = rr::bench::g_allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        range.engine.Step(1.0f / 60);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(rr::bench::g_allocations.load() - before) / static_cast<double>(frames);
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
    const long long before = rr::bench::g_allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        range.engine.Step(1.0f / 60);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(rr::bench::g_allocations.load() - before) / static_cast<double>(frames);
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
    const long long before = rr::bench::g_allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        range.engine.Step(1.0f / 60);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(rr::bench::g_allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_CellStageFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
