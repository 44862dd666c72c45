#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/app/e2e/GameProcess.h"
#include "tests/app/e2e/StoredSettings.h"
#include "tests/app/e2e/TraceLog.h"

namespace rr::e2e {
namespace {

using nlohmann::json;
using Strings = std::vector<std::string>;

// Wall time one run of the sanitizer build may take on a loaded machine.
constexpr double kRunWallSeconds = 400;

const Strings kNormalLevel = {"LEVEL_STARTED", "SHOOTING_START", "SHOOTING_END", "SHOOTING_START",
                              "SHOOTING_END",  "SHOOTING_START", "SHOOTING_END", "LEVEL_END"};

Strings StatesUntilLevelEnd(const TraceLog::Level& level) {
    Strings s;
    for (const std::string& state : level.states) {
        s.push_back(state);
        if (state == "LEVEL_END") break;
    }
    return s;
}

// Money paid in during one stretch of the trace, and the balance after it.
struct Paid {
    int total = 0;
    int balance = -1;
};

Paid PaidIn(const std::vector<json>& lines) {
    Paid p;
    for (const json& l : lines)
        if (l.value("kind", "") == "money") {
            p.total += l.value("change", 0);
            p.balance = l.value("dollar", -1);
        }
    return p;
}

int PayoutAmount(const TraceLog::Level& level) {
    int amount = 0;
    for (const json& l : level.OfKind("payout")) amount += l.value("amount", 0);
    return amount;
}

// A fresh install, three levels played by the bot.
TEST(EndToEnd, FreshInstallPlaysThreeLevelsAndStoresTheProgress) {
    const auto folder = RunFolder("run");
    std::filesystem::remove_all(folder.parent_path());
    GameProcess game(folder, folder.parent_path() / "data", {"--autoplay", "3", "--seed", "1"});
    std::string error;
    ASSERT_TRUE(game.Start(&error)) << error;
    ASSERT_EQ(game.Wait(kRunWallSeconds), 0) << game.Describe();
    const TraceLog trace(game.Trace());

    // The whole run: the menu, three normal levels, each back to the menu; the
    // third fills the crate meter and goes by the crate opening.
    Strings expected = {"IN_MAIN_MENU"};
    for (int level = 1; level <= 3; ++level) {
        expected.insert(expected.end(), kNormalLevel.begin(), kNormalLevel.end());
        if (level == 3) expected.push_back("IN_CRATE_OPENING");
        expected.push_back("IN_MAIN_MENU");
    }
    EXPECT_EQ(trace.States(), expected) << game.Describe();
    // Each change names the state it left.
    const auto changes = trace.OfKind("gameState");
    for (size_t i = 1; i < changes.size(); ++i)
        EXPECT_EQ(changes[i].value("from", ""), changes[i - 1].value("state", "")) << i;

    const auto levels = trace.Levels();
    ASSERT_EQ(levels.size(), 3u);
    for (size_t i = 0; i < levels.size(); ++i) {
        const auto& level = levels[i];
        SCOPED_TRACE("level " + std::to_string(i + 1));
        EXPECT_EQ(StatesUntilLevelEnd(level), kNormalLevel);
        const auto outcome = level.OfKind("levelOutcome");
        ASSERT_EQ(outcome.size(), 1u);
        EXPECT_TRUE(outcome[0].value("won", false));
        // The opponents race from the second level on; in the very first one
        // they wait until the loading hint has been done before the camera
        // reached the bench.
        int starts[2] = {0, 0};
        for (const json& l : level.OfKind("opponent"))
            if (l.value("event", "") == "start") ++starts[l.value("opponent", 0) & 1];
        if (i == 0) {
            EXPECT_EQ(starts[0] + starts[1], 0);
        } else {
            EXPECT_EQ(starts[0], 1);
            EXPECT_EQ(starts[1], 1);
        }
        // Every coin of the level's payout reaches the wallet, none twice.
        const int payout = PayoutAmount(level);
        EXPECT_GT(payout, 0);
        EXPECT_EQ(PaidIn(level.lines).total, payout);
        // The counter moves on once per won level.
        const auto advanced = level.OfKind("level");
        ASSERT_EQ(advanced.size(), 1u);
        EXPECT_EQ(advanced[0].value("level", -1), static_cast<int>(i) + 1);
    }
    // Only the third level's next button finds the crate meter full.
    EXPECT_EQ(trace.Count("gameState", "state", "IN_CRATE_OPENING"), 1);
    EXPECT_EQ(levels[2].OfKind("gameState").back().value("from", ""), "IN_CRATE_OPENING");

    const Paid all = PaidIn(trace.lines());
    EXPECT_EQ(trace.LastSetting("level"), 3);
    EXPECT_EQ(trace.LastSetting("dollar"), all.balance);
    const auto stored = ReadStoredSettings(game.DataDir());
    ASSERT_TRUE(stored) << "no readable settings.db in " << game.DataDir();
    EXPECT_EQ(stored->at("level"), "3");
    EXPECT_EQ(stored->at("dollar"), std::to_string(all.balance));
    EXPECT_EQ(all.total, all.balance) << "a fresh wallet holds exactly what was paid in";

    const std::string out = game.Stdout();
    for (int level = 1; level <= 3; ++level)
        EXPECT_NE(out.find("level " + std::to_string(level) + " (classic): "), std::string::npos)
            << out;
}

// Strong rivals and a shaky hand: a lost level is retried on the same counter.
TEST(EndToEnd, ALostLevelKeepsTheCounter) {
    const auto base = RunFolder("");
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    const auto remote = base / "remote.json";
    std::ofstream(remote) << R"({"theme1Rt": 4})";  // classic rivals at their best
    constexpr int kSeeds = 8;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        const auto folder = base / ("seed" + std::to_string(seed));
        GameProcess game(folder, folder / "data",
                         {"--autoplay", "1", "--autoplay-skill", "0", "--seed",
                          std::to_string(seed), "--remote-config", remote.string(), "--set-pref",
                          "level=4", "--set-pref", "0=1", "--set-pref", "1=1"});
        std::string error;
        ASSERT_TRUE(game.Start(&error)) << error;
        ASSERT_EQ(game.Wait(kRunWallSeconds), 0) << game.Describe();
        const TraceLog trace(game.Trace());
        const auto outcome = trace.OfKind("levelOutcome");
        ASSERT_EQ(outcome.size(), 1u) << game.Describe();
        if (outcome[0].value("won", true)) continue;

        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto levels = trace.Levels();
        ASSERT_EQ(levels.size(), 1u);
        EXPECT_EQ(StatesUntilLevelEnd(levels[0]), kNormalLevel);
        EXPECT_EQ(trace.States().back(), "IN_MAIN_MENU") << "retry goes back to the menu";
        EXPECT_EQ(trace.Count("screen", "screen", "levelFailed"), 1);
        EXPECT_EQ(trace.Count("screen", "screen", "levelComplete"), 0);
        EXPECT_TRUE(trace.OfKind("level").empty()) << "the counter did not move";
        EXPECT_EQ(trace.LastSetting("level"), 4) << "only the seeded value was written";
        EXPECT_EQ(PaidIn(trace.lines()).total, 0) << "a lost level pays nothing";
        const auto stored = ReadStoredSettings(game.DataDir());
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->at("level"), "4");
        EXPECT_EQ(game.Stdout().find("level 5 (classic): "), 0u) << game.Stdout();
        return;
    }
    FAIL() << "no seed in 1.." << kSeeds << " lost a level against the strongest rivals";
}

// A bot that runs out of time has not played its levels, and says so.
TEST(EndToEnd, ABotOutOfTimeFailsTheRun) {
    const auto folder = RunFolder("run");
    GameProcess game(folder, folder / "data", {"--autoplay", "2", "--seconds", "5"});
    std::string error;
    ASSERT_TRUE(game.Start(&error)) << error;
    EXPECT_EQ(game.Wait(kRunWallSeconds), 3) << game.Describe();
    EXPECT_NE(game.Stderr().find("the bot finished 0 of 2 level(s)"), std::string::npos)
        << game.Describe();
}

// The game kills itself once its first level has been won and left and the
// second is under way (its first stand up), whatever the machine's speed.
const Strings kKillInSecondLevel = {"--test-kill-at", "gameState:state=SHOOTING_START#4"};

void KillInSecondLevel(GameProcess& game) {
    std::string error;
    ASSERT_TRUE(game.Start(&error)) << error;
    ASSERT_EQ(game.Wait(kRunWallSeconds), 128 + SIGKILL) << game.Describe();
    const TraceLog trace(game.Trace());
    ASSERT_EQ(trace.Count("gameState", "state", "LEVEL_END"), 1)
        << "killed inside the second level";
    ASSERT_EQ(trace.Levels().size(), 2u);
    ASSERT_FALSE(trace.Levels()[0].OfKind("level").empty()) << "the first level was won";
}

// The game killed between levels comes back where it was.
TEST(EndToEnd, KilledBetweenLevelsContinuesFromTheStoredLevelAndMoney) {
    const auto base = RunFolder("");
    std::filesystem::remove_all(base);
    const auto data = base / "data";
    Strings args = {"--autoplay", "3", "--seed", "2"};
    args.insert(args.end(), kKillInSecondLevel.begin(), kKillInSecondLevel.end());
    GameProcess first(base / "first", data, args);
    ASSERT_NO_FATAL_FAILURE(KillInSecondLevel(first));
    std::string error;

    const TraceLog before(first.Trace());
    const Paid paid = PaidIn(before.lines());
    ASSERT_GT(paid.balance, 0);
    const auto stored = ReadStoredSettings(data);
    ASSERT_TRUE(stored) << "settings.db survives a kill";
    EXPECT_EQ(stored->at("level"), "1") << "the won level's advance was kept";
    EXPECT_EQ(stored->at("dollar"), std::to_string(paid.balance)) << "every coin paid was kept";

    GameProcess second(base / "second", data, {"--autoplay", "1", "--seed", "2"});
    ASSERT_TRUE(second.Start(&error)) << error;
    ASSERT_EQ(second.Wait(kRunWallSeconds), 0) << second.Describe();
    const TraceLog after(second.Trace());
    EXPECT_EQ(second.Stdout().find("level 2 (classic): "), 0u) << second.Stdout();
    EXPECT_EQ(after.Count("screen", "screen", "nameEntry"), 0) << "the name was kept";
    const auto outcome = after.OfKind("levelOutcome");
    ASSERT_EQ(outcome.size(), 1u);
    if (outcome[0].value("won", false)) {
        EXPECT_EQ(after.LastSetting("level"), 2);
    }
    const auto money = after.OfKind("money");
    ASSERT_FALSE(money.empty()) << second.Describe();
    EXPECT_EQ(money.front().value("dollar", 0) - money.front().value("change", 0), paid.balance)
        << "the wallet starts from what was stored";
}

// A kill just after a theme's last level: the next theme is kept with the
// level, so the two never fall out of step.
TEST(EndToEnd, KilledAfterAThemeChangeKeepsTheNextTheme) {
    const auto base = RunFolder("");
    std::filesystem::remove_all(base);
    Strings args = {"--autoplay", "3",          "--seed", "3",          "--set-pref",
                    "level=4",    "--set-pref", "0=1",    "--set-pref", "1=1"};
    args.insert(args.end(), kKillInSecondLevel.begin(), kKillInSecondLevel.end());
    GameProcess game(base / "run", base / "data", args);
    ASSERT_NO_FATAL_FAILURE(KillInSecondLevel(game));
    const TraceLog trace(game.Trace());
    ASSERT_EQ(trace.OfKind("theme").size(), 1u) << game.Describe();
    const auto stored = ReadStoredSettings(game.DataDir());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("level"), "5");
    EXPECT_EQ(stored->at("theme"), "1");
    EXPECT_EQ(stored->at("dollar"), std::to_string(PaidIn(trace.lines()).balance));
}

}  // namespace
}  // namespace rr::e2e
