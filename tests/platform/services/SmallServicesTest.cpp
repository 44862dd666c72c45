/*
 * Checks two services that stand in for device features, Haptics and Notifications. Haptics passes
 * each pulse to a player callback and counts it, as long as it is switched on. Notifications
 * parses the JSON of a launch notification under strict rules and merely counts permission
 * requests and scheduled texts. Both are built on a Trace that is never opened, so they have to
 * work without a trace file.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/services/Haptics.h"
#include "platform/services/Notifications.h"
#include "platform/services/Trace.h"
#include "platform/time/Engine.h"

namespace rr {
namespace {

TEST(Haptics, PlaysByKindOnlyWhileSwitchedOn) {
    Trace trace;
    Haptics haptics(trace);
    std::vector<HapticKind> felt;
    haptics.SetPlayer([&](HapticKind k, HapticPulse p) {
        felt.push_back(k);
        EXPECT_GT(p.strength, 0.0f);
        EXPECT_LE(p.strength, 1.0f);
        EXPECT_GT(p.seconds, 0.0f);
    });
    // The kinds are numbered from 0 without gaps, so counting up to kHapticKinds plays each of
    // them once.
    for (int i = 0; i < kHapticKinds; ++i) haptics.Play(static_cast<HapticKind>(i));
    EXPECT_EQ(haptics.PlayedTotal(), kHapticKinds);
    haptics.SetEnabled(false);
    haptics.Play(HapticKind::Heavy);
    // The one Heavy pulse is from the loop. A play while switched off is neither counted nor
    // passed to the player.
    EXPECT_EQ(haptics.PlayedCount(HapticKind::Heavy), 1);
    EXPECT_EQ(felt.size(), static_cast<size_t>(kHapticKinds));
    haptics.SetEnabled(true);
    haptics.Play(HapticKind::Failure);
    EXPECT_EQ(haptics.lastPlayed(), HapticKind::Failure);
    // One from the loop and one after switching back on.
    EXPECT_EQ(haptics.PlayedCount(HapticKind::Failure), 2);
}

TEST(Haptics, KindNamesRoundTrip) {
    for (int i = 0; i < kHapticKinds; ++i) {
        auto kind = static_cast<HapticKind>(i);
        // Name and Parse have to be changed together: a kind added to one of them alone breaks the
        // round trip.
        EXPECT_EQ(Haptics::Parse(Haptics::Name(kind)), kind);
    }
    EXPECT_EQ(Haptics::Parse("loud"), std::nullopt);
}

TEST(Notifications, TheLaunchNotificationIsReadFromJson) {
    std::string error;
    auto n =
        Notifications::Parse(R"({"title":"Come back","text":"New guns","time":"09:00"})", error);
    ASSERT_TRUE(n) << error;
    EXPECT_EQ(n->title, "Come back");
    EXPECT_EQ(n->text, "New guns");
    EXPECT_EQ(n->time, "09:00");
    // A numeric time is turned into its decimal text, and fields left out become empty strings
    // instead of errors.
    n = Notifications::Parse(R"({"time": 1700000000})", error);
    ASSERT_TRUE(n) << error;
    EXPECT_EQ(n->time, "1700000000");
    EXPECT_EQ(n->title, "");
}

TEST(Notifications, AnythingButAnObjectIsAClearErrorNeverACrash) {
    // Besides broken JSON, the list holds objects that parse but do not fit: a title that is a
    // number, a text that is a list and an unknown field name.
    const char* bad[] = {"[1,2]",
                         "\"text\"",
                         "42",
                         "null",
                         "{\"title\":",
                         "",
                         "\x01\x02\xff",
                         "{\"title\": 5}",
                         "{\"when\": \"9\"}",
                         "{\"text\": [\"a\"]}"};
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(Notifications::Parse(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // Texts no notification could carry.
    const std::string longTitle(Notifications::kMaxFieldBytes + 1, 'x');
    // The filler alone is as long as the whole JSON may be, so the 12 characters around it push
    // the text past the limit.
    const std::string huge =
        "{\"text\": \"" + std::string(Notifications::kMaxJsonBytes, 'y') + "\"}";
    for (const std::string& text : {"{\"title\": \"" + longTitle + "\"}", huge}) {
        std::string error;
        EXPECT_FALSE(Notifications::Parse(text, error));
        EXPECT_NE(error.find("bytes"), std::string::npos) << error;
    }
    std::string error;
    // The limit itself is still allowed: exactly kMaxFieldBytes passes, one more was refused
    // above.
    const std::string longest(Notifications::kMaxFieldBytes, 'z');
    EXPECT_TRUE(Notifications::Parse("{\"text\": \"" + longest + "\"}", error)) << error;
    LogCapture log;
    Trace trace;
    Notifications notifications(trace);
    // Parse hands its error to the caller, while this call logs it, once, and leaves no launch
    // notification.
    EXPECT_FALSE(notifications.SetLaunchNotificationJson("[]"));
    EXPECT_FALSE(notifications.launchNotification());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(Notifications, PermissionAndSchedulingAreRecordedNoOps) {
    Trace trace;
    Notifications notifications(trace);
    notifications.RequestPermission();
    notifications.Schedule("Your guns miss you");
    EXPECT_EQ(notifications.permissionRequests(), 1);
    EXPECT_EQ(notifications.scheduled(), 1);
    // Scheduling a text must not make it look as if the game had been launched from one.
    EXPECT_FALSE(notifications.launchNotification());
}

}  // namespace
}  // namespace rr
