/*
 * Starts the real game with prepared options and judges it by what it leaves behind: the analytics
 * file, standard error and the trace. Two tests pass a launch notification, one well-formed and
 * one in several unusable forms, and the third follows the rate pop-up through a two-level bot
 * run. Each test empties its folders, starts the process and requires exit code 0 before it reads
 * the results.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/e2e/GameProcess.h"
#include "tests/app/e2e/StoredSettings.h"
#include "tests/app/e2e/TraceLog.h"

namespace rr::e2e {
namespace {

using nlohmann::json;

constexpr double kRunWallSeconds = 400;

// Parsing runs without exceptions, so a line that is not JSON comes back discarded and is skipped.
// A file that cannot be opened gives an empty list, just like a file without the event.
std::vector<json> AnalyticsNamed(const std::filesystem::path& dataDir, const std::string& name) {
    std::vector<json> out;
    std::ifstream in(dataDir / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        json j = json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.value("name", "") == name) out.push_back(j);
    }
    return out;
}

TEST(LaunchNotification, AStartFromANotificationIsReportedWithTheStoredLevel) {
    const auto folder = RunFolder("run");
    // The data folder lies beside the run folder, so the parent is removed to clear both; settings
    // stored by an earlier run would otherwise carry over.
    std::filesystem::remove_all(folder.parent_path());
    GameProcess game(folder, folder.parent_path() / "data",
                     {"--frames", "30", "--set-pref", "level=3", "--launch-notification",
                      R"({"title":"Come back","text":"New guns","time":"09:00"})"});
    std::string error;
    ASSERT_TRUE(game.Start(&error)) << error;
    ASSERT_EQ(game.Wait(kRunWallSeconds), 0) << game.Describe();
    const auto events = AnalyticsNamed(game.DataDir(), "notification_tapped");
    ASSERT_EQ(events.size(), 1u) << game.Describe();
    EXPECT_EQ(events[0]["params"], (json{{"type", "notification_tapped"},
                                         {"level", 3},
                                         {"notifTxt", "New guns"},
                                         {"notifTitle", "Come back"},
                                         {"time", "09:00"}}));
}

TEST(LaunchNotification, AMalformedOneIsLoggedAndTheGameStartsAsUsual) {
    const auto base = RunFolder("");
    std::filesystem::remove_all(base);
    // This one is valid JSON but 20011 bytes long, so it tests size, while the other three test
    // syntax, the outer type and a field's type.
    const std::string huge = R"({"text":")" + std::string(20000, 'x') + R"("})";
    int run = 0;
    for (const std::string& bad :
         {std::string("not json"), std::string("[1,2]"), std::string(R"({"title": 5})"), huge}) {
        SCOPED_TRACE(bad.substr(0, 40));
        const auto folder = base / ("run" + std::to_string(++run));
        GameProcess game(folder, folder / "data", {"--frames", "30", "--launch-notification", bad});
        std::string error;
        ASSERT_TRUE(game.Start(&error)) << error;
        ASSERT_EQ(game.Wait(kRunWallSeconds), 0) << game.Describe();
        EXPECT_NE(game.Stderr().find("no launch notification"), std::string::npos)
            << game.Describe();
        EXPECT_TRUE(AnalyticsNamed(game.DataDir(), "notification_tapped").empty());
        const TraceLog trace(game.Trace());
        ASSERT_FALSE(trace.States().empty()) << game.Describe();
        EXPECT_EQ(trace.States().front(), "IN_MAIN_MENU");
    }
}

// Level 5 won: the rate pop-up opens over the menu, the bot answers it, and
// level 6 is played.
TEST(RatePopup, TheBotPassesThePopupAtLevelFiveAndPlaysOn) {
    const auto folder = RunFolder("run");
    std::filesystem::remove_all(folder.parent_path());
    GameProcess game(folder, folder.parent_path() / "data",
                     {"--autoplay", "2", "--seed", "3", "--set-pref", "level=4"});
    std::string error;
    ASSERT_TRUE(game.Start(&error)) << error;
    ASSERT_EQ(game.Wait(kRunWallSeconds), 0) << game.Describe();
    const TraceLog trace(game.Trace());
    const auto rate = trace.OfKind("rate");
    ASSERT_GE(rate.size(), 2u) << game.Describe();
    EXPECT_EQ(rate.front().value("op", ""), "shown");
    EXPECT_EQ(rate.back().value("op", ""), "closed");
    EXPECT_EQ(trace.Count("rate", "op", "shown"), 1) << "once a run";
    // Shown as the counter reached 5 (displayed level 6), then level 6 was played.
    const auto levels = trace.OfKind("level");
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.front().value("level", -1), 5);
    // Adding 1 turns the strict comparison into "no later than": with the pop-up at frame 900, a
    // level line at 900 passes (900 < 901) and one at 901 fails.
    EXPECT_LT(levels.front().value("frame", 0), rate.front().value("frame", 0) + 1);
    EXPECT_EQ(trace.Count("screen", "screen", "levelComplete") +
                  trace.Count("screen", "screen", "levelFailed"),
              2)
        << game.Describe();
    // Counts starts in frames strictly after the last rate line, so a level that began before or
    // in the closing frame is left out.
    int startsAfterClose = 0;
    for (const json& l : trace.OfKind("gameState"))
        if (l.value("frame", 0) > rate.back().value("frame", 0) &&
            l.value("state", "") == "LEVEL_STARTED")
            ++startsAfterClose;
    EXPECT_EQ(startsAfterClose, 1) << "level 6 started after the pop-up closed";
}

}  // namespace
}  // namespace rr::e2e
