/*
 * Runs the program once the command line is parsed and returns its exit code. RunGame chooses
 * between a replay and a normal game; the latter gets its seed and, for a bug report, the files to
 * record and trace into before it goes to PlayGame. PlayGame and PlayReplay bring the engine up in
 * the same order: trace, services, engine systems, window, stored settings, scene. Keep the two in
 * step, because a replay's trace is compared with the recorded one. Frames are then stepped by
 * RunBot, RunHeadless, the window or the replay player.
 */
#include "app/GameApp.h"

#include <fmt/format.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <system_error>

#include "app/AutoplayBot.h"
#include "app/BuildId.h"
#include "app/EngineSetup.h"
#include "app/ReplayFile.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "app/ReportBundle.h"
#include "app/TestKill.h"
#include "app/WindowRunner.h"
#include "content/GameScene.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/services/Services.h"
#include "platform/services/Trace.h"
#include "platform/storage/Files.h"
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
// Exit code of a replay whose trace parted from its recording.
constexpr int kReplayParted = 4;
// The data folder's stored files a recording starts from (the settings
// database with its journal, and the section file).
constexpr const char* kStoredFiles[] = {"settings.db", "settings.db-wal", "zorvad"};

// Tries each value as a whole number, then as a float, and keeps it as text when neither fits: "5"
// becomes an int, "0.5" a float, "on" a string.
void SeedPrefs(Engine& engine, const Options& options) {
    auto* store = engine.Get<SettingsStore>();
    if (!store || options.prefs.empty()) return;
    for (const auto& [key, text] : options.prefs) {
        char* end = nullptr;
        // strtoll sets errno on overflow but never clears it, so an old ERANGE would reject a good
        // number.
        errno = 0;
        const long long whole = std::strtoll(text.c_str(), &end, 10);
        // The end mark shows that the whole text was used. An empty text would meet that too, so
        // it is tested separately and ends up stored as a string.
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
    // The 10 is the length of the list above and has to change with it; the entries stand in the
    // order of the kind numbers.
    return kind >= 0 && kind < 10 ? names[kind] : "?";
}

// A seed for a run without --seed: a different one on every launch.
uint64_t SeedFromClock() {
    using namespace std::chrono;
    const auto micros = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // Keeps the seed from 1 to 1000000000: never 0, and short enough to type after --seed.
    return static_cast<uint64_t>(micros % 1000000000) + 1;
}

// Says which seed this run uses, so that any run can be played again with --seed.
void NoteSeed(Engine& engine, uint64_t seed, bool given) {
    // A replay comes through here too, with the recording's seed and its seedGiven, so that it
    // writes the same trace line.
    if (auto* trace = engine.Get<Trace>())
        trace->Write("seed", {{"seed", seed}, {"from", given ? "command line" : "clock"}});
    if (given)
        Log::Infof("seed {} (from --seed)", seed);
    else
        Log::Infof("seed {} from the clock; play this run again with --seed {}", seed, seed);
}

// Needs options.seed to be set. The bot's own seed is derived from it, so the same run seed gives
// the same bot: seed 1 gives 1 * 7919 + 17 = 7936.
std::unique_ptr<AutoplayBot> MakeBot(Engine& engine, int levels, const Options& options) {
    auto bot = std::make_unique<AutoplayBot>(engine, levels, options.autoplaySkill,
                                             *options.seed * 7919 + 17);
    bot->SetShopping(options.autoplayShop);
    bot->multipliedShare = options.autoplayAds;
    bot->onLevel = [](const AutoplayBot::Report& r) {
        // A boss level has a single opponent, so opponent2 is left out of its line.
        if (r.bossLevel) {
            fmt::print("level {} (boss {}): you {}, boss {}: {}\n", r.level, r.bossName, r.player,
                       r.opponent1, r.won ? "won" : "lost");
            std::fflush(stdout);
            return;
        }
        fmt::print("level {} ({}): you {}, rivals {} and {}: {}\n", r.level, ThemeName(r.themeKind),
                   r.player, r.opponent1, r.opponent2, r.won ? "won" : "lost");
        // Flushed so that a script reading through a pipe sees each level as it ends.
        std::fflush(stdout);
    };
    return bot;
}

// One frame of the run: the engine's step, or the recorder's around it.
using Stepper = std::function<void(float dt)>;

// Steps until the bot is done or a limit is reached. Without --seconds the limit grows with the
// levels: 3 levels get 900 s of game time. Needs options.seed to be set.
int RunBot(Engine& engine, const Stepper& step, AutoplayBot& bot, int levels,
           const Options& options) {
    const double limit = options.seconds.value_or(kSecondsPerLevel * levels);
    const uint64_t frameLimit = options.frames.value_or(UINT64_MAX);
    FrameSteps steps(options.frameTime, *options.seed);
    while (!bot.done() && engine.clock.time < limit && engine.framesRun() < frameLimit)
        step(steps.Next());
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

// Runs a set stretch and returns 0 whatever a bot got done in it. When both --frames and --seconds
// are given, the frame count decides.
int RunHeadless(Engine& engine, const Stepper& step, const Options& options) {
    // Without limits a headless run plays a short stretch and says so.
    const double seconds = options.seconds.value_or(options.frames ? 0.0 : 5.0);
    FrameSteps steps(options.frameTime, *options.seed);
    if (options.frames) {
        for (uint64_t i = 0; i < *options.frames; ++i) step(steps.Next());
    } else if (options.frameTime.fixed()) {
        // Enough fixed frames to cover the seconds, as Engine::RunSeconds counts them.
        const float dt = options.frameTime.min;
        // 5 s at 1/60 s divides to about 299.99998, as the float step is a touch over 1/60, and
        // rounds up to 300 frames. The small subtraction keeps a quotient that lands a hair above
        // a whole number from adding a frame.
        const auto frames = static_cast<uint64_t>(std::ceil(seconds / dt - 1e-9));
        for (uint64_t i = 0; i < frames; ++i) step(dt);
    } else {
        while (engine.clock.time + engine.clock.deltaTime < seconds) step(steps.Next());
    }
    fmt::print("range-rivals: ran {} frames ({:.2f} s of game time) headless with seed {}\n",
               engine.framesRun(), engine.clock.time + engine.clock.deltaTime, *options.seed);
    return 0;
}

// What the session starts from, as a recording keeps it: the data folder's
// stored files and the remote values file, read before anything opens them.
ReplayFile StartingPoint(const Options& options, bool seedGiven,
                         const std::filesystem::path& folder) {
    ReplayFile header;
    header.seedGiven = seedGiven;
    header.build = BuildId();
    // The seed has its own field because gameArgs leaves --seed out.
    header.seed = *options.seed;
    header.args = options.gameArgs;
    // A file that cannot be read from the folder is left out of the recording, and a replay then
    // starts without it.
    for (const char* name : kStoredFiles)
        if (auto bytes = ReadWholeFile(folder / name)) header.files[name] = std::move(*bytes);
    if (!options.services.remoteConfigFile.empty())
        header.remoteConfig = ReadWholeFile(options.services.remoteConfigFile);
    return header;
}

// What RunGame still needs once the engine is gone: the exit code and the folder a bug report
// collects from.
struct Played {
    int code = 0;
    std::filesystem::path dataFolder;
};

// Plays one normal session; an empty recordPath means it is not recorded. options.seed must be
// set, and seedGiven tells apart a seed from the command line and one from the clock, which can no
// longer be seen from options.
Played PlayGame(const Options& options, bool seedGiven, const std::filesystem::path& recordPath) {
    Played out;
    // Has to come before DataFolder() is asked, since the recording's starting files and the trace
    // labels below use its answer.
    if (!options.services.dataDir.empty()) SetDataFolder(options.services.dataDir);
    out.dataFolder = DataFolder();
    ReplayFile header;
    if (!recordPath.empty()) header = StartingPoint(options, seedGiven, out.dataFolder);

    Engine engine(*options.seed);
    // PlayReplay sets this from the recording's seedGiven, so both runs have the same value.
    engine.reproducible = seedGiven;
    std::unique_ptr<ReplayRecorder> recorder;
    if (!recordPath.empty()) {
        recorder = std::make_unique<ReplayRecorder>(engine);
        // The trace is added ahead of InstallServices so that the recorder also hears what is
        // written while the services start.
        recorder->ListenToTrace(engine.Add<Trace>(&engine));
        recorder->ListenToClock();
        // The replay gives its own folder and remote file the same two labels, because the real
        // paths differ between the two runs.
        recorder->AddRunPath(out.dataFolder.string(), "<data>");
        recorder->AddRunPath(options.services.remoteConfigFile.string(), "<remote>");
    }
    ServiceOptions services = options.services;
    services.systemOpener = !options.headless;
    std::string error;
    if (!InstallServices(engine, services, &error)) {
        fmt::print(stderr, "range-rivals: {}\n", error);
        out.code = 2;
        return out;
    }
    InstallEngineSystems(engine);
    // Waits for InstallEngineSystems, which adds the Input.
    if (recorder) recorder->ListenToInput();
    NoteSeed(engine, *options.seed, seedGiven);

    std::unique_ptr<WindowRunner> window;
    if (!options.headless) {
        window = std::make_unique<WindowRunner>(engine);
        std::string reason;
        // Opening a window depends on the machine, and the replay may run without one, so what is
        // traced meanwhile stays out of the digest.
        if (recorder) recorder->HoldDigest(true);
        if (!window->Open(options.window, reason)) {
            fmt::print("range-rivals: no window ({}); running headless instead\n", reason);
            // From here on a null window means a headless run, whether it was asked for or fallen
            // back to.
            window.reset();
        }
        if (recorder) recorder->HoldDigest(false);
    }
    if (recorder) {
        // The file is opened only now because its header carries the screen size, which is not
        // settled before the window has been tried.
        header.screenWidth = Screen::width;
        header.screenHeight = Screen::height;
        header.screenDpi = Screen::dpi;
        header.window = window != nullptr;
        if (!recorder->Open(recordPath, header, error)) {
            fmt::print(stderr, "range-rivals: {}\n", error);
            out.code = 2;
            return out;
        }
    }

    std::unique_ptr<TestKill> kill;
    // Set up before the scene loads, so that a trace line written during loading can trigger it
    // too.
    if (options.killAt) kill = std::make_unique<TestKill>(engine, *options.killAt);

    // The settings go in before the scene is built and loaded, so that the game finds them on its
    // first read.
    SeedPrefs(engine, options);
    BuildGameScene(engine);
    engine.scene().Load();

    // Without a window the game still shows itself working: the bot plays.
    const bool fellBack = !window && !options.headless;
    // --autoplay 5 gives 5 levels, a failed window gives 3, and a plain --headless run gives 0 and
    // no bot.
    const int botLevels =
        options.autoplay > 0 ? options.autoplay : (fellBack ? kFallbackLevels : 0);
    std::unique_ptr<AutoplayBot> bot;
    if (botLevels > 0) bot = MakeBot(engine, botLevels, options);

    // Each frame of a headless or windowed run goes through this; a direct engine.Step would leave
    // a frame out of the recording.
    Stepper step = [&](float dt) {
        if (recorder)
            recorder->Step(dt);
        else
            engine.Step(dt);
    };
    if (!window) {
        if (!options.window.screenshot.empty() || options.screenshotAtFrame)
            fmt::print(stderr, "range-rivals: --screenshot needs a window; none was written\n");
        // RunBot is for runs whose aim is to finish levels, and it returns 3 when they are not
        // finished. "--autoplay 2 --seconds 60" goes there with 60 s as its limit. With --frames,
        // or with --seconds and only the fallback bot, the user asked for a stretch of play, so
        // RunHeadless runs it.
        if (bot && !options.frames && !(options.seconds && options.autoplay == 0))
            out.code = RunBot(engine, step, *bot, botLevels, options);
        else
            out.code = RunHeadless(engine, step, options);
        if (recorder) recorder->Close();
        return out;
    }
    WindowRunner::Limits limits;
    limits.frames = options.frames;
    limits.seconds = options.seconds;
    limits.step = step;
    if (bot) limits.until = [&bot] { return bot->done(); };
    // A failed picture does not stop the run; the callback keeps the result here and the reason in
    // error, and the exit code becomes 1 after the last frame.
    bool shotOk = true;
    if (options.screenshotAtFrame)
        limits.afterFrame = [&](uint64_t frame) {
            if (frame != *options.screenshotAtFrame) return;
            // The picture is the run's, not the game's: its log line is left out of the digest.
            if (recorder) recorder->HoldDigest(true);
            shotOk = window->WriteScreenshot(options.screenshotAtFile, error);
            if (recorder) recorder->HoldDigest(false);
        };
    const bool ran = window->Run(limits, error);
    // Closed before the result is looked at, so that a failed run also leaves a closed recording.
    if (recorder) recorder->Close();
    if (!ran || !shotOk) {
        fmt::print(stderr, "range-rivals: {}\n", error);
        out.code = 1;
        return out;
    }
    fmt::print("range-rivals: played {} frames in a window{} with seed {}\n", window->framesRun(),
               window->closedByPlayer() ? " until it was closed" : "", *options.seed);
    return out;
}

// The fresh data folder a replay plays in: the one asked for, which must be
// new or empty, else a new temporary folder.
bool FreshFolder(const std::filesystem::path& asked, std::filesystem::path& out,
                 std::string& error) {
    std::error_code ec;
    if (!asked.empty()) {
        // exists is asked first because is_empty reports an error for a path that is not there.
        // The forms with an error code do not throw on such a failure.
        if (std::filesystem::exists(asked, ec) && !std::filesystem::is_empty(asked, ec)) {
            error =
                fmt::format("--data-dir {} is not empty; a replay plays in a new or empty folder",
                            asked.string());
            return false;
        }
        std::filesystem::create_directories(asked, ec);
        out = asked;
        return true;
    }
    std::string pattern =
        (std::filesystem::temp_directory_path(ec) / "range-rivals-replay-XXXXXX").string();
    // mkdtemp creates the folder and overwrites the X's in place, so pattern then holds the real
    // name.
    if (!mkdtemp(pattern.data())) {
        error = fmt::format("cannot make a fresh data folder: {}", std::strerror(errno));
        return false;
    }
    out = pattern;
    return true;
}

// Rebuilds a recorded session from its file (options, seed, stored files, remote values), feeds
// the recorded clock and input back and compares the trace. Returns 0 for a match, 1 for trouble
// with the window or the picture, 2 when the replay could not be set up and 4 when the traces
// parted.
int PlayReplay(const Options& options) {
    ReplayFile replay;
    std::string error;
    if (!ReplayFile::Read(options.replayFile, replay, error)) {
        fmt::print(stderr, "range-rivals: {}\n", error);
        return 2;
    }
    ParseResult parsed = ParseCommandLine(replay.args);
    if (!parsed.error.empty()) {
        fmt::print(stderr,
                   "range-rivals: the replay {} was recorded by build {} with options this build "
                   "({}) does not take: {}\n",
                   options.replayFile, replay.build, BuildId(), parsed.error);
        return 2;
    }
    if (replay.build != BuildId())
        fmt::print("range-rivals: the replay was recorded by build {}; this is build {}\n",
                   replay.build, BuildId());
    // The recording's options are the base; the lines below replace just what the replay decides
    // for itself.
    Options game = parsed.options;
    game.seed = replay.seed;
    game.autoplay = 0;  // the bot's input is on the recording
    game.headless = !options.windowGiven;
    game.window = options.window;
    game.services.traceFile = options.services.traceFile;

    std::filesystem::path folder;
    if (!FreshFolder(options.services.dataDir, folder, error)) {
        fmt::print(stderr, "range-rivals: {}\n", error);
        return 2;
    }
    // An empty --data-dir means that FreshFolder made a temporary folder, which is then this
    // function's to remove. A folder the user named is left in place.
    const bool ownFolder = options.services.dataDir.empty();
    for (const auto& [name, bytes] : replay.files) {
        // The names come from the replay file, so one that is empty, holds a slash or starts with
        // a dot (".." for instance) is skipped, and each file lands directly in the folder.
        if (name.find('/') != std::string::npos || name.empty() || name[0] == '.') continue;
        if (!WriteFileAtomically(folder / name, bytes, &error)) {
            fmt::print(stderr, "range-rivals: {}\n", error);
            return 2;
        }
    }
    // The remote values sit beside the data folder, never inside it.
    std::filesystem::path remote;
    if (replay.remoteConfig) {
        // Added to the folder's name without a slash: "/tmp/x" gives "/tmp/x.remote-config.json".
        remote = folder.string() + ".remote-config.json";
        if (!WriteFileAtomically(remote, *replay.remoteConfig, &error)) {
            fmt::print(stderr, "range-rivals: {}\n", error);
            return 2;
        }
    }
    // Set even when empty: a session recorded without remote values is replayed without them.
    game.services.remoteConfigFile = remote;
    game.services.dataDir = folder;
    SetDataFolder(folder);

    int code = 0;
    {
        // The inner block destroys the engine and the player before the folder they worked in is
        // removed below.
        Engine engine(*game.seed);
        engine.reproducible = replay.seedGiven;
        ReplayPlayer player(engine, replay);
        player.ListenToTrace(engine.Add<Trace>(&engine));
        // The clock is hooked up before the services start, at the same point where the recorder
        // began to listen to it.
        player.FeedClock();
        player.AddRunPath(folder.string(), "<data>");
        player.AddRunPath(remote.string(), "<remote>");
        ServiceOptions services = game.services;
        services.systemOpener = false;  // a replay opens no web pages
        if (!InstallServices(engine, services, &error)) {
            fmt::print(stderr, "range-rivals: {}\n", error);
            return 2;
        }
        InstallEngineSystems(engine);
        player.FeedInput();
        NoteSeed(engine, *game.seed, replay.seedGiven);

        std::unique_ptr<WindowRunner> window;
        if (!game.headless) {
            window = std::make_unique<WindowRunner>(engine);
            std::string reason;
            player.HoldDigest(true);
            if (!window->Open(game.window, reason)) {
                fmt::print(stderr, "range-rivals: no window for the replay ({})\n", reason);
                // Unlike a normal game, a replay asked to show itself in a window does not fall
                // back to headless.
                return 1;
            }
            player.HoldDigest(false);
        }
        // The screen the session was played on, as its window left it.
        Screen::width = replay.screenWidth;
        Screen::height = replay.screenHeight;
        Screen::dpi = replay.screenDpi;

        SeedPrefs(engine, game);
        BuildGameScene(engine);
        engine.scene().Load();
        player.TypeInFrames();

        if (window) {
            WindowRunner::Limits limits;
            // The recording decides how many frames there are: StepNext returns false at its end,
            // so no limit of frames or seconds is set.
            limits.replayFrame = [&player] { return player.StepNext(); };
            bool shotOk = true;
            if (options.screenshotAtFrame)
                limits.afterFrame = [&](uint64_t frame) {
                    if (frame != *options.screenshotAtFrame) return;
                    player.HoldDigest(true);
                    shotOk = window->WriteScreenshot(options.screenshotAtFile, error);
                    player.HoldDigest(false);
                };
            if (!window->Run(limits, error) || !shotOk) {
                fmt::print(stderr, "range-rivals: {}\n", error);
                code = 1;
            }
        } else {
            while (player.StepNext()) {
            }
        }
        // A parted trace outranks a failed picture: the code becomes 4 even if it was already 1.
        if (player.parted()) {
            fmt::print(stderr, "range-rivals: {}\n", player.PartingReport());
            code = kReplayParted;
        } else if (code == 0) {
            fmt::print(
                "range-rivals: replayed {} frame(s) of {}{}; the trace matches the recording\n",
                player.framesPlayed(), options.replayFile,
                replay.ended ? "" : " (the recording stops there: its session was cut short)");
        }
    }
    // The temporary folder and the remote file beside it go only after a full match; otherwise
    // they stay for a look at what went wrong.
    if (ownFolder && code == 0) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        if (!remote.empty()) std::filesystem::remove(remote, ec);
    } else if (ownFolder) {
        fmt::print(stderr, "range-rivals: the replay's data folder is kept at {}\n",
                   folder.string());
    }
    return code;
}

}  // namespace

// The parameter is kept unchanged next to the working copy, because options.seed is filled in
// below and would no longer tell whether the user gave one.
int RunGame(const Options& given) {
    Options options = given;
    Log::SetStderrLevel(options.verbose ? LogLevel::Info : LogLevel::Warning);
    // A replay leaves here before a seed is drawn, as it takes the recorded one.
    if (!options.replayFile.empty()) return PlayReplay(options);
    if (!options.seed) options.seed = SeedFromClock();
    ReportBundle bundle;
    Options run = options;
    std::filesystem::path recordPath = options.recordFile;
    if (!options.reportBundle.empty()) {
        std::string error;
        if (!bundle.Open(options.reportBundle, error)) {
            fmt::print(stderr, "range-rivals: {}\n", error);
            return 2;
        }
        // Files the user named with --record or --trace win over the bundle's own, and Collect
        // below is told the paths really used.
        if (recordPath.empty()) recordPath = bundle.replayPath();
        if (run.services.traceFile.empty()) run.services.traceFile = bundle.tracePath();
    }
    const Played played = PlayGame(run, given.seed.has_value(), recordPath);
    if (bundle.isOpen()) {
        // PlayGame has returned by now, so its engine, trace and recorder are gone before their
        // files are collected. A failure here is printed but leaves the game's exit code as it is.
        std::string error;
        if (!bundle.Collect(played.dataFolder, recordPath, run.services.traceFile, error))
            fmt::print(stderr, "range-rivals: {}\n", error);
        else
            fmt::print("range-rivals: bug report written to {}\n", options.reportBundle);
    }
    return played.code;
}

}  // namespace rr
