#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "tests/app/e2e/GameProcess.h"
#include "tests/app/e2e/TraceLog.h"

namespace rr::e2e {
namespace {

// Game seconds a level may take before the run is called stuck; the run's
// own --seconds cap makes a stuck theme end cleanly instead of hanging.
constexpr int kGameSecondsPerLevel = 120;
// Wall time a whole soak run may take under the sanitizers on a loaded machine.
constexpr double kWallSeconds = 900;

// Lines of stderr that mean the run went wrong even if it exited with 0.
std::vector<std::string> ErrorLines(const std::string& err) {
    static const char* kMarks[] = {"runtime error", "ERROR: AddressSanitizer", "LeakSanitizer",
                                   "[error]"};
    std::vector<std::string> found;
    std::istringstream in(err);
    std::string line;
    while (std::getline(in, line))
        for (const char* mark : kMarks)
            if (line.find(mark) != std::string::npos) {
                found.push_back(line);
                break;
            }
    return found;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

struct SoakRun {
    int levels;
    std::vector<std::string> args;
    std::string theme;  // every level's line names it, when set
    // Further checks of the bot's level lines, once the run ended well.
    std::function<void(const std::vector<std::string>&)> check;
};

// The bot's "level N (theme): ..." lines.
std::vector<std::string> LevelLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("level ", 0) == 0) lines.push_back(line);
    return lines;
}

void Soak(const std::string& name, const SoakRun& run) {
    const auto folder = GameProcess::RunsRoot() / "soak" / name;
    std::vector<std::string> args = {"--autoplay", std::to_string(run.levels), "--seconds",
                                     std::to_string(run.levels * kGameSecondsPerLevel)};
    args.insert(args.end(), run.args.begin(), run.args.end());
    // Recorded, so that a failing run leaves a replay behind in its folder.
    const auto replay = folder / "replay.jsonl";
    args.insert(args.end(), {"--record", replay.string()});
    SCOPED_TRACE("the run's replay is kept at " + replay.string() + " (play it with --replay)");
    GameProcess game(folder, folder / "data", args);
    std::string error;
    ASSERT_TRUE(game.Start(&error)) << error;
    const auto code = game.Wait(kWallSeconds);
    if (!code) game.Kill(SIGKILL);
    ASSERT_TRUE(code) << "no end within " << kWallSeconds << " s of wall time\n" << game.Describe();
    const auto errors = ErrorLines(game.Stderr());
    EXPECT_TRUE(errors.empty()) << Joined(errors) << game.Describe();
    ASSERT_EQ(*code, 0) << game.Describe();

    const TraceLog trace(game.Trace());
    EXPECT_EQ(static_cast<int>(trace.OfKind("levelOutcome").size()), run.levels) << game.Describe();
    const auto lines = LevelLines(game.Stdout());
    EXPECT_EQ(static_cast<int>(lines.size()), run.levels) << game.Stdout();
    if (!run.theme.empty())
        for (const std::string& line : lines) {
            EXPECT_NE(line.find("(" + run.theme + ")"), std::string::npos) << line;
        }
    if (run.check) run.check(lines);
    if (!testing::Test::HasFailure()) std::filesystem::remove(replay);
}

TEST(Soak, NineLevelsFromAFreshInstall) {
    Soak("fresh-nine", {9, {}, ""});
}

// Five levels from the first level of each theme. Every tenth level is the
// boss's, so each theme starts on a level whose five stay clear of it.
struct ThemeStart {
    int kind;
    const char* name;
};

void PrintTo(const ThemeStart& t, std::ostream* os) {
    *os << t.name;
}

class ThemeSoak : public testing::TestWithParam<ThemeStart> {};

TEST_P(ThemeSoak, FiveLevels) {
    const ThemeStart& t = GetParam();
    Soak(std::string("theme-") + t.name,
         {5,
          {"--set-pref", "theme=" + std::to_string(t.kind), "--set-pref",
           "level=" + std::to_string(10 * t.kind), "--seed", std::to_string(t.kind + 1)},
          t.name});
}

const ThemeStart kThemes[] = {{0, "classic"}, {1, "bottles"}, {2, "logs"}, {3, "farm"},
                              {4, "city"},    {5, "garage"},  {6, "cell"}, {7, "parking"},
                              {8, "archery"}, {9, "plates"}};

INSTANTIATE_TEST_SUITE_P(Themes, ThemeSoak, testing::ValuesIn(kThemes),
                         [](const testing::TestParamInfo<ThemeStart>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace rr::e2e

namespace rr::e2e {
namespace {

// The theme's first level and the next, with the given extra options.
SoakRun ThemeRun(const ThemeStart& t, int seed, std::vector<std::string> extra) {
    std::vector<std::string> args = {"--set-pref", "theme=" + std::to_string(t.kind),
                                     "--set-pref", "level=" + std::to_string(10 * t.kind),
                                     "--seed",     std::to_string(seed)};
    args.insert(args.end(), extra.begin(), extra.end());
    return {2, args, t.name, {}};
}

// "level N (theme): ...: lost" and the level number N.
bool Lost(const std::string& line) {
    return line.size() >= 6 && line.compare(line.size() - 6, 6, ": lost") == 0;
}
std::string LevelNumber(const std::string& line) {
    return line.substr(0, line.find(' ', 6));
}

// The strongest rivals of the theme against a bot that can barely aim, on
// long uneven frames as a slow window has them (1/60 s to 1/8 s, seeded):
// the bot loses, retries the same level, and the game holds up through it,
// timing faults that fixed 1/60 s steps hide included.
struct LossStart {
    ThemeStart theme;
    int seed;  // one whose first level is lost
};

void PrintTo(const LossStart& s, std::ostream* os) {
    *os << s.theme.name;
}

class StrongRivalsSoak : public testing::TestWithParam<LossStart> {};

TEST_P(StrongRivalsSoak, AWeakBotLosesAndRetriesOnUnevenFrames) {
    const LossStart& s = GetParam();
    const std::string name = "rivals-" + std::string(s.theme.name);
    // Beside the run's folder, which the run empties.
    const auto remote = GameProcess::RunsRoot() / "soak" / (name + ".json");
    std::filesystem::create_directories(remote.parent_path());
    std::ofstream(remote) << "{\"theme" << s.theme.kind + 1 << "Rt\": 4}";
    // The loading hints are done, so the rivals race from the first level on.
    SoakRun run = ThemeRun(s.theme, s.seed,
                           {"--autoplay-skill", "0", "--remote-config", remote.string(),
                            "--set-pref", "0=1", "--set-pref", "1=1", "--frame-time", "1/60:1/8"});
    run.check = [](const std::vector<std::string>& lines) {
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_TRUE(Lost(lines[0])) << lines[0];
        // The retry plays the same level again.
        EXPECT_EQ(LevelNumber(lines[1]), LevelNumber(lines[0])) << lines[1];
    };
    Soak(name, run);
}

const LossStart kLosses[] = {{{0, "classic"}, 1}, {{1, "bottles"}, 1}, {{2, "logs"}, 3},
                             {{3, "farm"}, 1},    {{4, "city"}, 1},    {{5, "garage"}, 1},
                             {{6, "cell"}, 1},    {{7, "parking"}, 1}, {{8, "archery"}, 1},
                             {{9, "plates"}, 1}};

INSTANTIATE_TEST_SUITE_P(Themes, StrongRivalsSoak, testing::ValuesIn(kLosses),
                         [](const testing::TestParamInfo<LossStart>& info) {
                             return std::string(info.param.theme.name);
                         });

}  // namespace
}  // namespace rr::e2e
