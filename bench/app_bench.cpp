// Whole levels played headless by the bot, as `range-rivals --headless
// --autoplay` plays them: how many times faster than real time the game runs
// (game seconds / wall seconds) and the process's peak memory.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/AutoplayBot.h"
#include "app/EngineSetup.h"
#include "content/GameScene.h"
#include "platform/services/Services.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"

namespace {

// A level the bot has not finished in this much game time counts as stuck.
constexpr double kGameSecondsPerLevel = 120;

struct Stretch {
    int theme, level, levels;
};

struct Played {
    double gameSeconds = 0, wallSeconds = 0;
    int levels = 0;
};

// One fresh install seeded at `s`, played by the bot until its levels are done.
Played Play(const Stretch& s) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "rr-app-bench-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(tmpl.data()) ? tmpl : "";
    Played played;
    {
        rr::Engine engine(1);
        rr::ServiceOptions options;
        options.dataDir = folder;
        rr::InstallServices(engine, options);
        rr::InstallEngineSystems(engine);
        if (auto* store = engine.Get<rr::SettingsStore>()) {
            store->SetInt("theme", s.theme);
            store->SetInt("level", s.level);
            store->Save();
        }
        const auto start = std::chrono::steady_clock::now();
        rr::BuildGameScene(engine);
        engine.scene().Load();
        rr::AutoplayBot bot(engine, s.levels, 0.8f, 7919 + 17);
        while (!bot.done() && engine.clock.time < kGameSecondsPerLevel * s.levels)
            engine.Step(1.0f / 60.0f);
        played.wallSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        played.gameSeconds = engine.clock.time;
        played.levels = bot.levelsDone();
    }
    std::error_code ec;
    if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    return played;
}

double PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

void Report(benchmark::State& state, const Played& p, int wanted) {
    state.counters["levels"] = p.levels;
    state.counters["game_s"] = p.gameSeconds;
    state.counters["x_realtime"] = p.wallSeconds > 0 ? p.gameSeconds / p.wallSeconds : 0;
    state.counters["peak_MiB"] = PeakMiB();
    if (p.levels < wanted) state.SkipWithError("the bot did not finish its levels");
}

// Ten levels without a boss level among them (the boss comes every tenth):
// five classic ones from a fresh install, with the first level's hints, and
// five of the plates theme, the busiest with physics.
void BM_AutoplayTenLevels(benchmark::State& state) {
    for (auto _ : state) {
        Played all;
        for (const Stretch& s : {Stretch{0, 0, 5}, Stretch{9, 90, 5}}) {
            const Played p = Play(s);
            all.gameSeconds += p.gameSeconds;
            all.wallSeconds += p.wallSeconds;
            all.levels += p.levels;
        }
        Report(state, all, 10);
    }
}
BENCHMARK(BM_AutoplayTenLevels)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// Five levels of one theme (the argument is its kind), to see which costs most.
void BM_AutoplayFiveLevelsOfTheme(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    for (auto _ : state) Report(state, Play({kind, 10 * kind, 5}), 5);
}
BENCHMARK(BM_AutoplayFiveLevelsOfTheme)
    ->ArgName("theme")
    ->Arg(0)
    ->Arg(5)
    ->Arg(7)
    ->Arg(8)
    ->Arg(9)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
