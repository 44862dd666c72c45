/*
 * Checks the command line options of the services and what InstallServices builds from them.
 * ParseServiceOption turns a name and a value into a field of ServiceOptions, or returns false
 * with a one-line error. InstallServices then puts the services on an Engine, from which the tests
 * fetch them by type. It also sets the data folder, which is shared state outside the engine, so
 * each installing test resets it at its end.
 */
#include "platform/services/ServiceOptions.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/Haptics.h"
#include "platform/services/Notifications.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/Services.h"
#include "platform/services/Trace.h"
#include "platform/services/UrlOpener.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"
#include "tests/platform/storage/TempFolder.h"

namespace rr {
namespace {

TEST(ServiceOptions, GoodValuesAreTaken) {
    ServiceOptions o;
    std::string error;
    // All the calls share one options object and one error text, so a later option must not undo
    // an earlier one, and success must leave the error empty.
    auto take = [&](const char* name, const char* value) {
        bool ok = ParseServiceOption(name, value, o, error);
        EXPECT_TRUE(ok) << name << " " << value << ": " << error;
        EXPECT_TRUE(error.empty());
    };
    take("--data-dir", "/tmp/rr");
    take("--remote-config", "rc.json");
    take("--trace", "out/trace.jsonl");
    take("--ads", "skipped");
    take("--interstitial", "none");
    take("--ad-seconds", "0.5");
    take("--launch-notification", R"({"title":"Hi","text":"Play","time":"now"})");
    take("--platform", "ios");
    take("--development-run", "on");
    EXPECT_EQ(o.dataDir, "/tmp/rr");
    EXPECT_EQ(o.remoteConfigFile, "rc.json");
    EXPECT_EQ(o.traceFile, "out/trace.jsonl");
    EXPECT_EQ(o.adsOutcome, AdsOutcome::Skipped);
    EXPECT_FALSE(o.interstitialReady);
    EXPECT_EQ(o.adSeconds, 0.5f);
    EXPECT_EQ(o.platform, Platform::IOS);
    EXPECT_TRUE(o.developmentRun);
    // The list of names, the recognizer and the help text have to agree; an option added to the
    // list but left out of the help fails here.
    for (auto name : ServiceOptionNames()) {
        EXPECT_TRUE(IsServiceOption(name));
        EXPECT_NE(ServiceOptionsHelp().find(name), std::string::npos) << name;
    }
}

TEST(ServiceOptions, BadValuesAreClearErrors) {
    // mentions is a piece the message must contain, mostly the accepted values. "Finished" shows
    // that values are case-sensitive. "nan" needs its own check because it compares false with
    // every bound, and "2s" shows that a number followed by other text is refused as a whole.
    struct Case {
        const char* name;
        const char* value;
        const char* mentions;
    } cases[] = {
        {"--ads", "sometimes", "finished, skipped, failed or unavailable"},
        {"--ads", "", "--ads"},
        {"--ads", "Finished", "'Finished'"},
        {"--interstitial", "yes", "ready or none"},
        {"--ad-seconds", "-1", "seconds"},
        {"--ad-seconds", "nan", "seconds"},
        {"--ad-seconds", "2s", "seconds"},
        {"--platform", "windows", "android or ios"},
        {"--development-run", "maybe", "on or off"},
        {"--data-dir", "", "folder"},
        {"--trace", "", "file"},
        {"--volume", "3", "unknown option"},
    };
    for (const auto& c : cases) {
        ServiceOptions o;
        // The copy shows that a refused value leaves the options as they were.
        const ServiceOptions before = o;
        std::string error;
        EXPECT_FALSE(ParseServiceOption(c.name, c.value, o, error)) << c.name << " " << c.value;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
        EXPECT_EQ(o.adsOutcome, before.adsOutcome);
        EXPECT_EQ(o.launchNotificationJson, before.launchNotificationJson);
    }
    EXPECT_FALSE(IsServiceOption("--volume"));
}

TEST(ServiceOptions, AMalformedLaunchNotificationIsKeptForTheServicesToLogAndIgnore) {
    // Parsing accepts even an empty or broken text and stores it unchanged. It is judged later,
    // when InstallServices hands it to Notifications.
    for (const char* value : {"[1]", "{\"title\":", "{\"title\": 5}", ""}) {
        ServiceOptions o;
        std::string error;
        EXPECT_TRUE(ParseServiceOption("--launch-notification", value, o, error)) << value;
        EXPECT_EQ(error, "") << value;
        EXPECT_EQ(o.launchNotificationJson, value);
    }
}

TEST(InstallServices, EveryServiceIsThereAndReadsItsOptions) {
    TempFolder dir;
    ASSERT_TRUE(WriteFileAtomically(dir / "rc.json", R"({"InterAdTime": 12})"));
    {
        // The block closes this store before InstallServices opens the same settings.db in the
        // data folder, so the level of 7 has to come from disk.
        SettingsStore seed(dir / "data/settings.db");
        seed.SetInt("level", 7);
    }
    LogCapture log;
    Engine engine;
    ServiceOptions o;
    o.dataDir = dir / "data";
    o.remoteConfigFile = dir / "rc.json";
    // These choices differ from what a plain run would show, so the checks below can tell that the
    // options reached the services.
    o.adsOutcome = AdsOutcome::Unavailable;
    o.interstitialReady = false;
    o.platform = Platform::IOS;
    o.launchNotificationJson = R"({"title":"T","text":"X","time":"9"})";
    ASSERT_TRUE(InstallServices(engine, o));

    EXPECT_EQ(DataFolder(), dir / "data");
    EXPECT_EQ(engine.Get<SettingsStore>()->GetInt("level"), 7);
    EXPECT_EQ(engine.Get<RemoteConfig>()->GetInt("InterAdTime", 30), 12);
    EXPECT_EQ(engine.Get<PlatformInfo>()->platform, Platform::IOS);
    ASSERT_TRUE(engine.Get<Notifications>()->launchNotification());
    EXPECT_EQ(engine.Get<Notifications>()->launchNotification()->title, "T");
    auto* ads = engine.Get<AdsNetwork>();
    // Initialize comes before the two availability checks, so a false answer is not merely that of
    // a network not yet set up.
    ads->Initialize({}, {}, {});
    EXPECT_FALSE(ads->IsRewardedAvailable());
    EXPECT_FALSE(ads->IsInterstitialReady());
    EXPECT_NE(engine.Get<Haptics>(), nullptr);
    EXPECT_NE(engine.Get<UrlOpener>(), nullptr);
    EXPECT_NE(engine.Get<Trace>(), nullptr);
    engine.Get<Analytics>()->LevelStarted(1);
    // The engine is still alive here, so the event must reach the file without waiting for
    // shutdown.
    EXPECT_TRUE(FileExists(dir / "data/analytics.jsonl"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // The temporary folder belongs to this test alone, and a data folder still pointing at it
    // would carry over into later tests in the same process.
    SetDataFolder({});
}

TEST(InstallServices, BadInputIsLoggedAndTheRunGoesOn) {
    TempFolder dir;
    ASSERT_TRUE(WriteFileAtomically(dir / "rc.json", "{\"InterAdTime\": 1"));
    // The damaged database has to be in place before InstallServices opens the store.
    ASSERT_TRUE(WriteFileAtomically(dir / "data/settings.db", "garbage, not a database"));
    LogCapture log;
    Engine engine;
    ServiceOptions o;
    o.dataDir = dir / "data";
    o.remoteConfigFile = dir / "rc.json";
    o.launchNotificationJson = "\"not an object\"";
    // Bad content in these inputs does not make the installation fail; each one is logged and
    // replaced by defaults or nothing.
    EXPECT_TRUE(InstallServices(engine, o));
    EXPECT_EQ(engine.Get<RemoteConfig>()->GetInt("InterAdTime", 30), 30);
    EXPECT_FALSE(engine.Get<Notifications>()->launchNotification());
    // The unreadable database is set aside with a warning and a new one takes its place, so the
    // store still saves to disk instead of living in memory only.
    EXPECT_TRUE(engine.Get<SettingsStore>()->durable());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "kept it as"));
    // One error is for the cut-off config file and one for the notification that is not an object.
    // The damaged database counts as a warning.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    engine.RunFrames(10);
    SetDataFolder({});
}

TEST(InstallServices, SettingsWrittenDuringTheRunAreKeptWhenTheEngineCloses) {
    TempFolder dir;
    {
        Engine engine;
        ServiceOptions o;
        o.dataDir = dir.path();
        ASSERT_TRUE(InstallServices(engine, o));
        // Nothing calls Save after this, so the value reaches the disk only if closing the engine
        // does it.
        engine.Get<SettingsStore>()->SetInt("dollar", 320);
    }
    // The store is opened again only after the engine is gone, which makes this a read of the file
    // and not of shared memory.
    SettingsStore store(dir / "settings.db");
    EXPECT_EQ(store.GetInt("dollar"), 320);
    SetDataFolder({});
}

}  // namespace
}  // namespace rr
