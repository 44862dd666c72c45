// The target stands at work, headless, with every manager of the game alive:
// a frame with the three player stands up, each circling on its closed path
// with its obstacle turning; the raise of a stand (variant, movement and
// obstacle chosen); and the level reset of all stands, rings included.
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
#include "platform/anim/Constraint.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/Services.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiSystem.h"

namespace {

class Range {
  public:
    Range() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "rr-bench-XXXXXX").string();
        if (::mkdtemp(tmpl.data())) folder_ = tmpl;
        rr::ServiceOptions options;
        options.dataDir = folder_;
        rr::InstallServices(engine, options);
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

}  // namespace

BENCHMARK_MAIN();
