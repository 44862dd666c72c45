#include "app/GameApp.h"

#include <fmt/format.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/AutoplayBot.h"
#include "app/EngineSetup.h"
#include "app/TestKill.h"
#include "app/WindowRunner.h"
#include "content/GameScene.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/services/Trace.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"

namespace rr {

namespace {

// Levels the bot plays when the game wanted a window and found none.
constexpr int kFallbackLevels = 3;
// A level the bot cannot finish in this much game time is given up.
constexpr double kSecondsPerLevel = 300;
// Exit code of a run whose bot did not get through all its levels.
constexpr int kBotUnfinished = 3;

void SeedPrefs(Engine& engine, const Options& options) {
    auto* store = engine.Get<SettingsStore>();
    if (!store || options.prefs.empty()) return;
    for (const auto& [key, text] : options.prefs) {
        char* end = nullptr;
        errno = 0;
        const long long whole = std::strtoll(text.c_str(), &end, 10);
        if (!text.empty() && *end == '\0') {
            if (errno == ERANGE || whole < INT_MIN || whole > INT_MAX) {
                // Cut to an int it would be some other number: say so instead.
                Log::Warnf(
                    "--set-pref {}={} is outside the range of a stored whole number; not set", key,
                    text);
                continue;
            }
            store->SetInt(key, static_cast<int>(whole));
            continue;
        }
        const float real = std::strtof(text.c_str(), &end);
        if (!text.empty() && *end == '\0')
            store->SetFloat(key, real);
        else
            store->SetString(key, text);
    }
    store->Save();
}

const char* ThemeName(int kind) {
    static const char* names[] = {"classic", "bottles", "logs",    "farm",    "city",
                                  "garage",  "cell",    "parking", "archery", "plates"};
    return kind >= 0 && kind < 10 ? names[kind] : "?";
}

// A seed for a run without --seed: a different one on every launch.
uint64_t SeedFromClock() {
    using namespace std::chrono;
    const auto micros = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<uint64_t>(micros % 1000000000) + 1;
}

// Says which seed this run uses, so that any run can be played again with --seed.
void NoteSeed(Engine& engine, uint64_t seed, bool given) {
    if (auto* trace = engine.Get<Trace>())
        trace->Write("seed", {{"seed", seed}, {"from", given ? "command line" : "clock"}});
    if (given)
        Log::Infof("seed {} (from --seed)", seed);
    else
        Log::Infof("seed {} from the clock; play this run again with --seed {}", seed, seed);
}

std::unique_ptr<AutoplayBot> MakeBot(Engine& engine, int levels, const Options& options) {
    auto bot = std::make_unique<AutoplayBot>(engine, levels, options.autoplaySkill,
                                             *options.seed * 7919 + 17);
    bot->multipliedShare = options.autoplayAds;
    bot->SetShopping(options.autoplayShop);
    bot->onLevel = [](const AutoplayBot::Report& r) {
        if (r.bossLevel) {
            fmt::print("level {} (boss {}): you {}, boss {}: {}\n", r.level, r.bossName, r.player,
                       r.opponent1, r.won ? "won" : "lost");
            std::fflush(stdout);
            return;
        }
        fmt::print("level {} ({}): you {}, rivals {} and {}: {}\n", r.level, ThemeName(r.themeKind),
                   r.player, r.opponent1, r.opponent2, r.won ? "won" : "lost");
        std::fflush(stdout);
    };
    return bot;
}

int RunBot(Engine& engine, AutoplayBot& bot, int levels, const Options& options) {
    const double limit = options.seconds.value_or(kSecondsPerLevel * levels);
    const uint64_t frameLimit = options.frames.value_or(UINT64_MAX);
    FrameSteps steps(options.frameTime, *options.seed);
    while (!bot.done() && engine.clock.time < limit && engine.framesRun() < frameLimit)
        engine.Step(steps.Next());
    fmt::print(
        "range-rivals: the bot played {} level(s), won {}, in {:.1f} s of game time with seed "
        "{}\n",
        bot.levelsDone(), bot.levelsWon(), engine.clock.time, *options.seed);
    if (bot.done()) return 0;
    // A stuck bot is a failed run, not a finished one: scripts and tests rely on it.
    fmt::print(stderr, "range-rivals: the bot finished {} of {} level(s) before the time ran out\n",
               bot.levelsDone(), levels);
    return kBotUnfinished;
}

int RunHeadless(Engine& engine, const Options& options) {
    // Without limits a headless run plays a short stretch and says so.
    const double seconds = options.seconds.value_or(options.frames ? 0.0 : 5.0);
    if (options.frameTime.fixed()) {
        if (options.frames)
            engine.RunFrames(*options.frames, options.frameTime.min);
        else
            engine.RunSeconds(seconds, options.frameTime.min);
    } else {
        FrameSteps steps(options.frameTime, *options.seed);
        if (options.frames)
            for (uint64_t i = 0; i < *options.frames; ++i) engine.Step(steps.Next());
        else
            while (engine.clock.time + engine.clock.deltaTime < seconds) engine.Step(steps.Next());
    }
    fmt::print("range-rivals: ran {} frames ({:.2f} s of game time) headless with seed {}\n",
               engine.framesRun(), engine.clock.time + engine.clock.deltaTime, *options.seed);
    return 0;
}

}  // namespace

int RunGame(const Options& given) {
    Options options = given;
    Log::SetStderrLevel(options.verbose ? LogLevel::Info : LogLevel::Warning);
    if (!options.seed) options.seed = SeedFromClock();
    Engine engine(*options.seed);
    engine.reproducible = given.seed.has_value();
    ServiceOptions services = options.services;
    services.systemOpener = !options.headless;
    std::string error;
    if (!InstallServices(engine, services, &error)) {
        fmt::print(stderr, "range-rivals: {}\n", error);
        return 2;
    }
    InstallEngineSystems(engine);
    NoteSeed(engine, *options.seed, given.seed.has_value());

    std::unique_ptr<WindowRunner> window;
    if (!options.headless) {
        window = std::make_unique<WindowRunner>(engine);
        std::string reason;
        if (!window->Open(options.window, reason)) {
            fmt::print("range-rivals: no window ({}); running headless instead\n", reason);
            window.reset();
        }
    }

    std::unique_ptr<TestKill> kill;
    if (options.killAt) kill = std::make_unique<TestKill>(engine, *options.killAt);

    SeedPrefs(engine, options);
    BuildGameScene(engine);
    engine.scene().Load();

    // Without a window the game still shows itself working: the bot plays.
    const bool fellBack = !window && !options.headless;
    const int botLevels =
        options.autoplay > 0 ? options.autoplay : (fellBack ? kFallbackLevels : 0);
    std::unique_ptr<AutoplayBot> bot;
    if (botLevels > 0) bot = MakeBot(engine, botLevels, options);

    if (!window) {
        if (!options.window.screenshot.empty())
            fmt::print(stderr, "range-rivals: --screenshot needs a window; none was written\n");
        if (bot && !options.frames && !(options.seconds && options.autoplay == 0))
            return RunBot(engine, *bot, botLevels, options);
        return RunHeadless(engine, options);
    }
    WindowRunner::Limits limits;
    limits.frames = options.frames;
    limits.seconds = options.seconds;
    if (bot) limits.until = [&bot] { return bot->done(); };
    if (!window->Run(limits, error)) {
        fmt::print(stderr, "range-rivals: {}\n", error);
        return 1;
    }
    fmt::print("range-rivals: played {} frames in a window{} with seed {}\n", window->framesRun(),
               window->closedByPlayer() ? " until it was closed" : "", *options.seed);
    return 0;
}

}  // namespace rr
