/*
 * These tests start a hub with a notification adaptor and check what it reads from its stored
 * section, how it moves through its messages and what it reports to analytics. A test first sets
 * launch, storedLevel or the stored section, then calls StartWith, which adds the extra services,
 * builds the hub and runs the first frame. The adaptor does its reading and stepping in that
 * frame, so anything set later comes too late. The stored section is checked through a separate
 * Database on the same folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/services/Analytics.h"
#include "platform/services/Notifications.h"
#include "platform/storage/SettingsStore.h"
#include "services/NotificationAdaptor.h"
#include "tests/services/HubFixture.h"

namespace Zorvad {
namespace {

class NotificationAdaptorTest : public HubFixture {
  protected:
    NotificationAdaptorTest() { NewEngine(); }

    // The hub with a notification adaptor, started.
    NotificationAdaptor* StartWith(std::vector<std::string> messages, bool automatic) {
        // The services go in before the hub starts, so they are there when the adaptor first runs.
        analytics = &engine().Add<rr::Analytics>(*trace);
        notifications = &engine().Add<rr::Notifications>(*trace);
        settings = &engine().Add<rr::SettingsStore>(folder / "settings.db");
        if (launch) notifications->SetLaunchNotification(launch);
        if (storedLevel >= 0) settings->SetInt("level", storedLevel);
        HubParts p = MakeHub();
        auto* n = p.root->AddComponent<NotificationAdaptor>();
        // Both fields have to be filled before Start, because the step to the next message happens
        // there.
        n->messages = std::move(messages);
        n->sendAutomaticallyRandom = automatic;
        p.hub->notification = n;
        Start();
        return n;
    }
    // Writes the file directly, so it has to come before StartWith. A failed ASSERT leaves this
    // helper and not the calling test.
    void Store(const Map& section) { ASSERT_TRUE(Database(folder).Save("NOTIFICATION", section)); }
    int Tapped() const { return analytics->Count("analytics", "custom"); }

    // Empty means a normal start. Set it before StartWith to act as if the player had opened the
    // game from a notification.
    std::optional<rr::LaunchNotification> launch;
    // A negative value means that no level is written to the settings at all.
    int storedLevel = -1;
    rr::Analytics* analytics = nullptr;
    rr::Notifications* notifications = nullptr;
    rr::SettingsStore* settings = nullptr;
};

TEST_F(NotificationAdaptorTest, AMissingSectionReadsAsNothingAskedAndTheFirstMessage) {
    NotificationAdaptor* n = StartWith({"a", "b"}, false);
    EXPECT_FALSE(n->isRequested);
    EXPECT_FALSE(n->isGranted);
    EXPECT_EQ(n->msgIndex, 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "zorvad")) << "reading creates no file";
}

TEST_F(NotificationAdaptorTest, AStoredSectionIsReadAtStart) {
    Map m;
    m.Set(std::string("isRequested"), true);
    m.Set(std::string("isGranted"), true);
    m.Set(std::string("msgIndex"), 2);
    Store(m);
    NotificationAdaptor* n = StartWith({"a", "b", "c"}, false);
    EXPECT_TRUE(n->isRequested);
    EXPECT_TRUE(n->isGranted);
    EXPECT_EQ(n->msgIndex, 2);
    // Its own save writes the same section back.
    n->isGranted = false;
    // Changing the field does not write anything by itself; the section is written by this call.
    n->Save();
    const Map back = Database(folder).Load("NOTIFICATION");
    EXPECT_TRUE(back.GetBool(std::string("isRequested")));
    // The default of true makes the check strict: if the key were missing, the read would give
    // true and fail.
    EXPECT_FALSE(back.GetBool(std::string("isGranted"), true));
    EXPECT_EQ(back.GetInt(std::string("msgIndex")), 2);
}

TEST_F(NotificationAdaptorTest, WronglyTypedKeysReadAsTheirDefaults) {
    // Each value is one that a loose conversion would accept: 1 as true, "yes" as true, and true
    // as index 1. The adaptor must fall back to false and 0.
    Map m;
    m.Set(std::string("isRequested"), 1);
    m.Set(std::string("isGranted"), std::string("yes"));
    m.Set(std::string("msgIndex"), true);
    Store(m);
    NotificationAdaptor* n = StartWith({"a", "b"}, false);
    EXPECT_FALSE(n->isRequested);
    EXPECT_FALSE(n->isGranted);
    EXPECT_EQ(n->msgIndex, 0);
}

TEST_F(NotificationAdaptorTest, ADamagedStoreFileIsSetAsideAndTheGameStarts) {
    {
        std::ofstream out(folder / "zorvad", std::ios::binary);
        out << "\x00\x01\x00\x00\x00\xff\xff damaged" << std::string(100, '\x07');
    }
    NotificationAdaptor* n = StartWith({"a", "b"}, true);
    EXPECT_FALSE(n->isRequested);
    EXPECT_EQ(n->msgIndex, 1);  // from 0, one step on
    Frames(3);
    EXPECT_EQ(ZRVManager::instance->notification.get(), n);
}

struct StepCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    int messages;
    int stored;
    // Goes into sendAutomaticallyRandom. Despite that name, the expected step is to the next
    // message in order, not to a random one.
    bool automatic;
    int expected;
};

class NotificationSteps : public NotificationAdaptorTest,
                          public ::testing::WithParamInterface<StepCase> {};

TEST_P(NotificationSteps, TheStartMovesToTheNextMessage) {
    const StepCase c = GetParam();
    Map m;
    m.Set(std::string("msgIndex"), c.stored);
    Store(m);
    std::vector<std::string> messages;
    for (int i = 0; i < c.messages; ++i) messages.push_back("message " + std::to_string(i));
    NotificationAdaptor* n = StartWith(messages, c.automatic);
    EXPECT_EQ(n->msgIndex, c.expected);
    // The step is not saved: nothing writes the section.
    EXPECT_EQ(Database(folder).Load("NOTIFICATION").GetInt(std::string("msgIndex")), c.stored);
}

// With messages present and the switch on, the rows fit (stored + 1) modulo the count: 7 in a list
// of three gives 8 mod 3 = 2, and -1 gives 0. An empty list has no such remainder, so the step is
// skipped and 4 stays.
INSTANTIATE_TEST_SUITE_P(
    Messages, NotificationSteps,
    ::testing::Values(StepCase{"SecondOfTwoWrapsToTheFirst", 2, 1, true, 0},
                      StepCase{"FirstOfThreeStepsOn", 3, 0, true, 1},
                      StepCase{"LastOfThreeWraps", 3, 2, true, 0},
                      StepCase{"AnIndexPastAShorterListStaysInIt", 3, 7, true, 2},
                      StepCase{"ANegativeIndexStaysInTheList", 3, -1, true, 0},
                      StepCase{"OneMessageStaysOnIt", 1, 0, true, 0},
                      StepCase{"NoMessagesSkipTheStep", 0, 4, true, 4},
                      StepCase{"WithoutAutomaticMessagesNothingMoves", 2, 1, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotificationAdaptorTest, AStartFromANotificationReportsItOnceWithTheStoredLevel) {
    launch = rr::LaunchNotification{"Come back", "New guns", "09:00"};
    storedLevel = 7;
    StartWith({"a"}, true);
    // The extra frames would show a report that is repeated on each frame.
    Frames(5);
    ASSERT_EQ(Tapped(), 1);
    const rr::AnalyticsRecord& r = analytics->recent().back();
    EXPECT_EQ(r.name, "notification_tapped");
    // The record's own level stays 0; the stored 7 travels in the parameters.
    EXPECT_EQ(r.level, 0);
    EXPECT_EQ(r.params, (nlohmann::json{{"type", "notification_tapped"},
                                        {"level", 7},
                                        {"notifTxt", "New guns"},
                                        {"notifTitle", "Come back"},
                                        {"time", "09:00"}}));
}

TEST_F(NotificationAdaptorTest, ANormalStartReportsNothing) {
    // A level is stored here as well, so it is the missing launch notification alone that keeps
    // the report away.
    storedLevel = 3;
    StartWith({"a"}, true);
    Frames(5);
    EXPECT_EQ(Tapped(), 0);
}

TEST_F(NotificationAdaptorTest, AskingAndSchedulingGoToThePlatformsRecordedStandIn) {
    NotificationAdaptor* n = StartWith({"a"}, false);
    // Both calls are passed on to the platform service, which counts them. Asking does not write
    // the stored section, so no file appears.
    n->NotificationRequest();
    n->ScheduleNotification("see you");
    EXPECT_EQ(notifications->permissionRequests(), 1);
    EXPECT_EQ(notifications->scheduled(), 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "zorvad")) << "nothing writes the section";
}

}  // namespace
}  // namespace Zorvad
