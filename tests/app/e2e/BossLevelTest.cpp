/*
 * Runs the game as a separate process through boss levels and judges it from outside, by its exit
 * code, output, trace and stored settings. RunToEnd launches a run that should finish and rejects
 * a bad exit or error lines; LevelLines and BonusLines then reduce stdout and the trace to what
 * the checks compare. The stored level counts levels already won, so a run seeded with level=9
 * begins at level 10, while bonusI separately selects the boss. The cases cover a win, a later
 * boss, a loss, a kill in mid-fight and a longer run.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/app/e2e/GameProcess.h"
#include "tests/app/e2e/StoredSettings.h"
#include "tests/app/e2e/TraceLog.h"

namespace rr::e2e {
namespace {

using Strings = std::vector<std::string>;

// Wall time one run of the sanitizer build may take on a loaded machine.
constexpr double kRunWallSeconds = 600;

// The bot's "level N (...): ..." lines.
Strings LevelLines(const std::string& out) {
    Strings lines;
    std::istringstream in(out);
    // Keeps the printed order, so lines[9] is the tenth level played; a retried level has one line
    // per try.
    for (std::string line; std::getline(in, line);)
        if (line.rfind("level ", 0) == 0) lines.push_back(line);
    return lines;
}

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

// Lines of stderr that mean a run went wrong even if it exited with 0.
Strings ErrorLines(const std::string& err) {
    static const char* kMarks[] = {"runtime error", "ERROR: AddressSanitizer", "LeakSanitizer",
                                   "[error]"};
    Strings found;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);)
        for (const char* mark : kMarks)
            if (line.find(mark) != std::string::npos) {
                found.push_back(line);
                break;
            }
    return found;
}

// A failed ASSERT returns from this helper alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
// end the test as well.
void RunToEnd(GameProcess& game) {
    std::string error;
    ASSERT_TRUE(game.Start(&error)) << error;
    const auto code = game.Wait(kRunWallSeconds);
    // No code means the wait ran out; the game is killed so that it does not outlive the test, and
    // the next check fails.
    if (!code) game.Kill(SIGKILL);
    ASSERT_EQ(code, 0) << game.Describe();
    const Strings errors = ErrorLines(game.Stderr());
    // gtest evaluates the streamed message only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front() << "\n" << game.Describe();
}

std::vector<nlohmann::json> BonusLines(const TraceLog& trace, const std::string& op) {
    std::vector<nlohmann::json> out;
    for (const auto& l : trace.OfKind("bonusLevel"))
        if (l.value("op", "") == op) out.push_back(l);
    return out;
}

// A fresh install plays on past its first boss.
TEST(BossLevels, AFreshInstallBeatsTheFirstBossAndGoesOnToLevelEleven) {
    const auto folder = RunFolder("run", "boss");
    GameProcess game(folder, folder / "data", {"--autoplay", "11", "--seed", "4"});
    ASSERT_NO_FATAL_FAILURE(RunToEnd(game));
    const Strings lines = LevelLines(game.Stdout());
    ASSERT_EQ(lines.size(), 11u) << game.Stdout();
    EXPECT_TRUE(StartsWith(lines[9], "level 10 (boss SCRAPPER JOE): ")) << lines[9];
    EXPECT_NE(lines[9].find(": won"), std::string::npos) << lines[9];
    EXPECT_TRUE(StartsWith(lines[10], "level 11 (")) << lines[10];
    const TraceLog trace(game.Trace());
    const auto ends = BonusLines(trace, "end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0].value("won", false));
    // The defaults make missing fields fail, since 0 >= 1 is false.
    EXPECT_GE(ends[0].value("player", 0), ends[0].value("limit", 1));
    EXPECT_EQ(trace.LastSetting("bonusI"), 1) << "the next boss is stored";
    const auto stored = ReadStoredSettings(game.DataDir());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("bonusI"), "1");
    // Beating the boss moves the counter from 9 to 10, so a stored 11 also requires level 11 to
    // have been won.
    EXPECT_EQ(stored->at("level"), "11");
}

// Seeded past the first boss: the second boss at level 20, then level 21.
TEST(BossLevels, SeededAtLevelNineteenPlaysTheSecondBossAndLevelTwentyOne) {
    const auto folder = RunFolder("run", "boss");
    GameProcess game(
        folder, folder / "data",
        {"--autoplay", "2", "--seed", "5", "--set-pref", "level=19", "--set-pref", "bonusI=1"});
    ASSERT_NO_FATAL_FAILURE(RunToEnd(game));
    const Strings lines = LevelLines(game.Stdout());
    ASSERT_EQ(lines.size(), 2u) << game.Stdout();
    EXPECT_TRUE(StartsWith(lines[0], "level 20 (boss RINGMASTER ROSA): ")) << lines[0];
    const TraceLog trace(game.Trace());
    const auto starts = BonusLines(trace, "start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts[0].value("bonusIndex", -1), 1);
    // The test does not demand a win here. After a loss the second line would be a retry of level
    // 20, so level 21 and boss index 2 are expected only when the first line says won.
    if (lines[0].find(": won") != std::string::npos) {
        EXPECT_TRUE(StartsWith(lines[1], "level 21 (")) << lines[1];
        EXPECT_EQ(trace.LastSetting("bonusI"), 2);
    }
}

// A boss that scores fast beats a weak hand; the retry meets the same boss.
TEST(BossLevels, ALostBossLevelIsRetriedWithTheSameBoss) {
    const auto base = RunFolder("", "boss");
    std::filesystem::create_directories(base);
    const auto remote = base / "remote.json";
    std::ofstream(remote) << R"({"rtB1": 0.05})";
    GameProcess game(base / "run", base / "run" / "data",
                     {"--autoplay", "2", "--autoplay-skill", "0", "--seed", "6", "--remote-config",
                      remote.string(), "--set-pref", "level=9"});
    ASSERT_NO_FATAL_FAILURE(RunToEnd(game));
    const Strings lines = LevelLines(game.Stdout());
    ASSERT_EQ(lines.size(), 2u) << game.Stdout();
    for (const std::string& line : lines) {
        EXPECT_TRUE(StartsWith(line, "level 10 (boss SCRAPPER JOE): ")) << line;
        EXPECT_NE(line.find(": lost"), std::string::npos) << line;
    }
    const TraceLog trace(game.Trace());
    const auto starts = BonusLines(trace, "start");
    ASSERT_GE(starts.size(), 2u);
    for (const auto& s : starts) EXPECT_EQ(s.value("bonusIndex", -1), 0);
    EXPECT_EQ(trace.Count("screen", "screen", "levelFailed"), 2);
    // This run does not seed bonusI, so null shows that the game itself did not write it either.
    EXPECT_TRUE(trace.LastSetting("bonusI").is_null()) << "a lost boss is not moved past";
    EXPECT_TRUE(trace.OfKind("level").empty()) << "the counter did not move";
}

// Killed while fighting a boss: the restart meets the same boss.
TEST(BossLevels, KilledDuringABossLevelComesBackToTheSameBoss) {
    const auto base = RunFolder("", "boss");
    // Both launches below share this data folder, so leftovers from an earlier run must go first.
    // Their run folders differ, which keeps the two traces apart.
    std::filesystem::remove_all(base);
    const auto data = base / "data";
    // The game kills itself at the boss's first trace line, in the fight.
    GameProcess first(base / "first", data,
                      {"--autoplay", "1", "--seed", "7", "--set-pref", "level=9", "--set-pref",
                       "bonusI=4", "--test-kill-at", "boss"});
    std::string error;
    ASSERT_TRUE(first.Start(&error)) << error;
    // SIGKILL is 9, so the expected code is 137; a 0 would mean the run finished without reaching
    // the kill point. RunToEnd cannot be used, as it demands 0.
    ASSERT_EQ(first.Wait(kRunWallSeconds), 128 + SIGKILL) << first.Describe();
    ASSERT_EQ(TraceLog(first.Trace()).OfKind("boss").size(), 1u);

    // Nothing is seeded this time, so the level and the boss must come from the data folder. Index
    // 4 makes a lost value visible: falling back to index 0 would bring SCRAPPER JOE instead of
    // SHERIFF DUSTY.
    GameProcess second(base / "second", data, {"--autoplay", "1", "--seed", "7"});
    ASSERT_NO_FATAL_FAILURE(RunToEnd(second));
    const Strings lines = LevelLines(second.Stdout());
    ASSERT_EQ(lines.size(), 1u) << second.Stdout();
    EXPECT_TRUE(StartsWith(lines[0], "level 10 (boss SHERIFF DUSTY): ")) << lines[0];
}

// Under the sanitizers: the levels around the first boss, with nothing reported.
TEST(BossLevels, SoakAcrossLevelsNineToTwelve) {
    const auto folder = RunFolder("run", "boss");
    GameProcess game(
        folder, folder / "data",
        {"--autoplay", "4", "--seed", "8", "--set-pref", "level=8", "--seconds", "480"});
    ASSERT_NO_FATAL_FAILURE(RunToEnd(game));
    const Strings lines = LevelLines(game.Stdout());
    ASSERT_EQ(lines.size(), 4u) << game.Stdout();
    EXPECT_TRUE(StartsWith(lines[0], "level 9 (")) << lines[0];
    EXPECT_TRUE(StartsWith(lines[1], "level 10 (boss ")) << lines[1];
    const TraceLog trace(game.Trace());
    // An ordinary level reports a levelOutcome and a boss level a bonusLevel end, so the two
    // together must match the four levels played: 3 + 1 if the boss falls at once, 2 + 2 if it
    // takes one retry.
    EXPECT_EQ(trace.OfKind("levelOutcome").size() + BonusLines(trace, "end").size(), 4u);
}

}  // namespace
}  // namespace rr::e2e
