/*
 * Checks that reported events are counted in memory and written as one JSON object per line, both
 * to a file and to the trace. Attribution passes its tokens through the same Analytics object, so
 * they land in the same count and the same files. The tests let the writers close before they read
 * a file back. The rest covers bad events, the limit on remembered events and a file that cannot
 * be written.
 */
#include "platform/services/Analytics.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/Log.h"
#include "platform/services/Attribution.h"
#include "platform/services/Trace.h"
#include "platform/storage/Files.h"
#include "platform/time/Engine.h"
#include "tests/platform/storage/TempFolder.h"

namespace rr {
namespace {

// Reads a file as one JSON value per line. A file that cannot be read gives an empty list, while a
// line that is not JSON makes parse throw and so fails the test.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::istringstream in(ReadWholeFile(file).value_or(""));
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

TEST(Analytics, EveryEventIsALineOfTheAnalyticsFileAndOfTheTrace) {
    TempFolder dir;
    Engine engine;
    Trace trace(&engine);
    ASSERT_TRUE(trace.Open(dir / "trace.jsonl"));
    {
        // The inner scope destroys Analytics, and with it the open file, before the file is read.
        // Attribution refers to analytics, so it is declared after it and goes first.
        Analytics analytics(trace, dir / "analytics.jsonl");
        Attribution attribution(analytics);
        analytics.LevelStarted(4);
        analytics.LevelCompleted(4);
        analytics.LevelFailed(5);
        analytics.CustomEvent("notification_tapped", 0,
                              {{"type", std::string("notification_tapped")},
                               {"level", 12},
                               {"notifTxt", std::string("New guns")}});
        attribution.TrackEvent("x1y2z3");
        EXPECT_EQ(analytics.total(), 5u);
        EXPECT_EQ(analytics.Count("analytics", "notification_tapped"), 1);
        EXPECT_EQ(analytics.Count("attribution", "x1y2z3"), 1);
    }
    trace.Close();
    const auto file = Lines(dir / "analytics.jsonl");
    ASSERT_EQ(file.size(), 5u);
    EXPECT_EQ(file[0]["event"], "level_started");
    EXPECT_EQ(file[0]["level"], 4);
    EXPECT_EQ(file[1]["event"], "level_completed");
    EXPECT_EQ(file[2]["event"], "level_failed");
    EXPECT_EQ(file[3]["event"], "custom");
    EXPECT_EQ(file[3]["name"], "notification_tapped");
    EXPECT_EQ(file[3]["params"]["level"], 12);
    EXPECT_EQ(file[3]["params"]["notifTxt"], "New guns");
    EXPECT_EQ(file[4]["kind"], "attribution");
    EXPECT_EQ(file[4]["token"], "x1y2z3");
    for (auto& l : file) EXPECT_TRUE(l["unix"].is_number_integer());
    // The lines match down to their time stamps.
    EXPECT_EQ(Lines(dir / "trace.jsonl"), file) << "the trace holds the very same lines";
}

TEST(Analytics, TheFileGrowsAcrossRuns) {
    TempFolder dir;
    Trace trace;
    // A new Analytics on the same path stands for a new run, and it must append to the file, not
    // start it afresh.
    for (int run = 0; run < 2; ++run) {
        Analytics analytics(trace, dir / "analytics.jsonl");
        analytics.LevelStarted(run);
    }
    auto lines = Lines(dir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["level"], 1);
}

TEST(Analytics, BadEventsAreWarnedAboutAndMemoryStaysBounded) {
    LogCapture log;
    Trace trace;
    Analytics analytics(trace);
    Attribution attribution(analytics);
    // An event with an empty name, or an empty token, is dropped with a warning and does not
    // count.
    analytics.CustomEvent("", 1);
    attribution.TrackEvent("");
    EXPECT_EQ(analytics.total(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    // A token of the wrong form is still recorded, unlike an empty one, but it also brings a
    // warning, the third.
    attribution.TrackEvent("TOO-LONG-TOKEN");
    EXPECT_EQ(analytics.total(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    for (int i = 0; i < 1000; ++i) analytics.CustomEvent("miss", i);
    // Only the newest events are kept, so the last one is still level 999, while total goes on
    // counting: 1 token and 1000 events make 1001.
    EXPECT_EQ(analytics.recent().size(), Analytics::kRecentLimit);
    EXPECT_EQ(analytics.recent().back().level, 999);
    EXPECT_EQ(analytics.total(), 1001u);
}

TEST(Analytics, AnUnwritableFileIsWarnedAboutOnce) {
    TempFolder dir;
    LogCapture log;
    Trace trace;
    // The folder "missing" does not exist, so the file cannot be opened.
    Analytics analytics(trace, dir / "missing/analytics.jsonl");
    analytics.LevelStarted(1);
    analytics.LevelStarted(2);
    // Two events but one warning, and both are still counted in memory.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(analytics.total(), 2u);
}

}  // namespace
}  // namespace rr
