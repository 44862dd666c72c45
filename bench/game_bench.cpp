// One headless frame of the game's own course with every manager alive, in
// steady state and without input: in the main menu, and at stage 1 with the
// crosshair following the gun. Counts heap allocations per frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "bench/AllocationCounter.h"
#include "content/GameScene.h"
#include "game/flow/GameManager.h"
#include "game/flow/GunManager.h"
#include "game/shooting/Gun.h"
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

// The engine as the game runs it headless, with its saved data in a scratch folder.
class Course {
  public:
    Course() {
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
        engine.RunFrames(120);
    }
    ~Course() {
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }
    rr::Engine engine;

  private:
    std::filesystem::path folder_;
};

void Measure(benchmark::State& state, rr::Engine& engine) {
    engine.RunFrames(60);  // warm up at the working sizes
    const long long before = rr::bench::g_allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        engine.Step(1.0f / 60);
        ++frames;
    }
    const long long allocs = rr::bench::g_allocations.load() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["objects"] = static_cast<double>(engine.scene().objectCount());
}

void BM_GameFrameMainMenu(benchmark::State& state) {
    Course course;
    Measure(state, course.engine);
}
BENCHMARK(BM_GameFrameMainMenu)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_GameFrameStageOne(benchmark::State& state) {
    Course course;
    rr::GameManager& game = *rr::GameManager::Instance;
    game.StartLevel();
    course.engine.RunSeconds(3);
    rr::GunManager::Instance->GetCurrentGun()->LoadAtOnce();
    course.engine.RunSeconds(3);
    if (game.gameState != rr::GameState::SHOOTING_START) {
        state.SkipWithError("the course did not reach stage 1");
        return;
    }
    Measure(state, course.engine);
}
BENCHMARK(BM_GameFrameStageOne)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
