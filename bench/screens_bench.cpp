// The screens' costs at 540x960: a headless frame of the whole game in the
// main menu and on the HUD (layout of the screen canvas and pointer
// handling included), the draw list of every canvas as the renderer asks
// for it each frame, the level-complete screen opening and counting up, and
// one coin payout from the claim to the next level.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "app/EngineSetup.h"
#include "content/GameScene.h"
#include "game/competition/ScoreboardManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/ui/UIManager.h"
#include "platform/core/Screen.h"
#include "platform/render/DrawList.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"
#include "platform/ui/UiSystem.h"

namespace {

using namespace rr;

constexpr float kStep = 1.0f / 60.0f;

// A folder of its own for one run's settings, removed after the engine.
struct Folder {
    Folder() {
        static int runs = 0;
        path = std::filesystem::temp_directory_path() /
               ("rr-screens-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
        std::filesystem::create_directories(path);
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// The game scene on a headless engine, with a named player (no name panel).
struct Game {
    Game() {
        Screen::width = 540;
        Screen::height = 960;
        auto& store = engine.Add<SettingsStore>(folder.path / "settings.db");
        store.SetString(UIManager::kNameKey, "ACE");
        store.SetInt(UIManager::kInputNameKey, 1);
        InstallEngineSystems(engine);
        BuildGameScene(engine);
        engine.scene().Load();
        engine.RunFrames(2, kStep);
    }
    UIManager& ui() const { return *UIManager::Instance; }
    GameManager& game() const { return *GameManager::Instance; }

    Folder folder;
    Engine engine;
};

void BM_MainMenuFrame(benchmark::State& state) {
    Game g;
    for (auto _ : state) g.engine.Step(kStep);
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

void BM_HudFrame(benchmark::State& state) {
    Game g;
    g.game().StartLevel();
    g.engine.RunFrames(120, kStep);
    for (auto _ : state) g.engine.Step(kStep);
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond);

void BM_ScreenDrawList(benchmark::State& state) {
    Game g;
    auto& layer = *g.engine.Get<UiSystem>();
    DrawList list;
    for (auto _ : state) {
        list.Clear();
        layer.Populate(list, 540, 960);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_ScreenDrawList)->Unit(benchmark::kMicrosecond);

// The complete screen from the level's end to its claim area: 3 s of frames.
void BM_LevelCompleteScreen(benchmark::State& state) {
    Game g;
    for (auto _ : state) {
        ScoreboardManager::Instance->player.score = 150;
        g.game().SetGameState(GameState::LEVEL_END);
        g.engine.RunFrames(180, kStep);
        state.PauseTiming();
        g.game().SetGameState(GameState::IN_MAIN_MENU);
        g.engine.RunFrames(60, kStep);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LevelCompleteScreen)->Unit(benchmark::kMillisecond);

// Ten coins from the claim to the last landing, and the next decision.
void BM_CoinPayout(benchmark::State& state) {
    Game g;
    for (auto _ : state) {
        state.PauseTiming();
        LevelManager::Instance->currentLevel = 3;
        g.ui().coinAmount = 187;
        state.ResumeTiming();
        g.ui().CoinAnim();
        while (g.ui().payoutInFlight()) g.engine.Step(kStep);
    }
}
BENCHMARK(BM_CoinPayout)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
