// Headless frames of the game's course at stage 1 of the garage, archery,
// plates, bottles, logs and farm themes (metal plates bobbing, archery targets
// moving, plate wheels turning, bottles on shelves, logs on rests, farm
// objects swaying, on the player's and the opponents' stands), and the first second
// after the parking theme's barrel piles on every stand are set free and come
// down. Counts heap allocations per frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "bench/AllocationCounter.h"
#include "content/GameScene.h"
#include "game/flow/GameManager.h"
#include "game/flow/GunManager.h"
#include "game/shooting/Gun.h"
#include "game/targets/BarrelGroup.h"
#include "game/targets/ThemeManager.h"
#include "platform/anim/Constraint.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/Services.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiSystem.h"

namespace {

// The game headless in one theme, played to stage 1 with every stand up.
class ThemeCourse {
  public:
    explicit ThemeCourse(int themePosition)
        : engine_(std::make_unique<rr::Engine>()), engine(*engine_) {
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
        engine.RunFrames(60);
        rr::GameManager& game = *rr::GameManager::Instance;
        game.StartLevel();
        engine.RunSeconds(3);
        rr::GunManager::Instance->GetCurrentGun()->LoadAtOnce();
        engine.RunSeconds(3);
        ready = game.gameState == rr::GameState::SHOOTING_START;
    }
    ~ThemeCourse() {
        // The game saves its settings as it goes down: before its folder goes.
        engine_.reset();
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }

  private:
    std::unique_ptr<rr::Engine> engine_;

  public:
    rr::Engine& engine;
    bool ready = false;

  private:
    std::filesystem::path folder_;
};

void Measure(benchmark::State& state, rr::Engine& engine) {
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

void SteadyFrame(benchmark::State& state, int themePosition) {
    ThemeCourse course(themePosition);
    if (!course.ready) {
        state.SkipWithError("the course did not reach stage 1");
        return;
    }
    course.engine.RunFrames(60);  // warm up at the working sizes
    Measure(state, course.engine);
}

void BM_GarageMetalPlatesFrame(benchmark::State& state) {
    SteadyFrame(state, 5);
}
BENCHMARK(BM_GarageMetalPlatesFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_ArcheryTargetsFrame(benchmark::State& state) {
    SteadyFrame(state, 8);
}
BENCHMARK(BM_ArcheryTargetsFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_PlateWheelsFrame(benchmark::State& state) {
    SteadyFrame(state, 9);
}
BENCHMARK(BM_PlateWheelsFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Stage 1 of the bottles, logs and farm themes: bottles on their shelves, logs
// on their rests and farm objects swaying on their holders, on every stand.
void BM_BottleShelvesFrame(benchmark::State& state) {
    SteadyFrame(state, 1);
}
BENCHMARK(BM_BottleShelvesFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LogsFrame(benchmark::State& state) {
    SteadyFrame(state, 2);
}
BENCHMARK(BM_LogsFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FarmObjectsFrame(benchmark::State& state) {
    SteadyFrame(state, 3);
}
BENCHMARK(BM_FarmObjectsFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The first 60 frames after every barrel pile on the course is set free.
void BM_BarrelPilesComingDown(benchmark::State& state) {
    ThemeCourse course(7);
    if (!course.ready) {
        state.SkipWithError("the course did not reach stage 1");
        return;
    }
    int piles = 0;
    for (rr::BarrelGroup* group : course.engine.scene().FindComponents<rr::BarrelGroup>(true)) {
        group->ActivateAllBarrels();
        ++piles;
    }
    if (piles == 0) {
        state.SkipWithError("no barrel piles on the stands");
        return;
    }
    state.counters["piles"] = piles;
    Measure(state, course.engine);
}
BENCHMARK(BM_BarrelPilesComingDown)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(60)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
