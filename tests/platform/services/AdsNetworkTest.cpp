/*
 * Plays scripted ads through the ads network and checks which results and events come out, and in
 * which frame. The fixture installs the services into an engine, so the ad's countdown moves only
 * when the test runs frames. A test sets the script first, then makes the call, then runs frames
 * and looks at the recorded lists. The common rule is that answers never arrive inside the call
 * that asked for them. The last test builds the network by hand, without the frame loop, to check
 * the calls that throw.
 */
#include "platform/services/AdsNetwork.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/services/AdsError.h"
#include "platform/services/Services.h"
#include "platform/services/Trace.h"
#include "platform/storage/Files.h"
#include "platform/time/Engine.h"
#include "tests/platform/storage/TempFolder.h"

namespace rr {
namespace {

// The ads network as a run installs it, with its countdown in the frame loop.
struct AdsFixture : testing::Test {
    // Declared first, so it is destroyed last and outlives the engine whose services keep their
    // data there.
    TempFolder dir;
    LogCapture log;
    Engine engine;
    AdsNetwork* ads = nullptr;
    std::vector<std::string> events;
    std::vector<RewardedResult> results;
    // The frame in which the result at the same index of results arrived.
    std::vector<uint64_t> resultFrames;

    void SetUp() override {
        ServiceOptions options;
        options.dataDir = dir.path();
        ASSERT_TRUE(InstallServices(engine, options));
        ads = engine.Get<AdsNetwork>();
        ASSERT_NE(ads, nullptr);
        // The run times in the tests are chosen around these lengths: 1.9 seconds is just before
        // the end of a rewarded ad and 2.1 just after it.
        ads->script().rewardedSeconds = 2.0f;
        ads->script().interstitialSeconds = 1.0f;
        ads->Initialize({"rewarded-unit"}, {"banner-unit"}, {"inter-unit"});
        ads->AddEventListener(
            [this](AdEvent e, const std::string&) { events.push_back(AdsNetwork::Name(e)); });
        ads->SetRewardedResultHandler([this](RewardedResult r) {
            results.push_back(r);
            resultFrames.push_back(engine.clock.frame);
        });
        // One frame lets the reports caused by Initialize come in. They are then dropped, so a
        // test sees only the events it causes itself.
        engine.RunFrames(1);
        events.clear();
    }
    // The data folder is not held by the fixture's own members, so it is reset by hand for the
    // tests that follow.
    void TearDown() override { SetDataFolder({}); }
};

// One way for a rewarded ad to go: the outcome put in the script, then the result, the overlay and
// the events expected from it, in order.
struct RewardedCase {
    AdsOutcome outcome;
    RewardedResult result;
    bool showsOverlay;
    std::vector<std::string> events;
};

class ScriptedRewarded : public AdsFixture, public testing::WithParamInterface<RewardedCase> {};

TEST_P(ScriptedRewarded, ReportsItsResultOnceAfterTheAdEnds) {
    const RewardedCase& c = GetParam();
    ads->script().rewarded = c.outcome;
    // An ad scripted to fail still counts as available, since it fails only when it is shown.
    EXPECT_EQ(ads->IsRewardedAvailable(), c.outcome != AdsOutcome::Unavailable);

    ads->ShowRewarded();
    EXPECT_TRUE(results.empty()) << "a result must never arrive inside the show call";
    EXPECT_EQ(ads->onScreen().has_value(), c.showsOverlay);
    if (c.showsOverlay) {
        EXPECT_TRUE(ads->CanClose());
        engine.RunSeconds(1.9);
        EXPECT_TRUE(results.empty()) << "the ad is still on screen";
        // Of 2 seconds 1.9 have passed, so 0.1 is left. The tolerance is there because time
        // advances in whole frames.
        EXPECT_NEAR(ads->onScreen()->secondsLeft(), 0.1f, 0.02f);
    }
    // Brings the total to 2.1 seconds, past the end of the ad. The cases without an overlay get
    // their answer in this stretch too.
    engine.RunSeconds(0.2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], c.result);
    EXPECT_FALSE(ads->onScreen());
    std::vector<std::string> seen = events;
    // Loading is reported apart from showing, and the cases list only what showing the ad brings
    // about.
    std::erase(seen, "rewarded_loaded");
    EXPECT_EQ(seen, c.events);
    // Longer than a whole ad, so a countdown that was still running would give itself away with a
    // second result.
    engine.RunSeconds(3);
    EXPECT_EQ(results.size(), 1u) << "one result per shown ad";
}

INSTANTIATE_TEST_SUITE_P(
    Ads, ScriptedRewarded,
    testing::Values(
        RewardedCase{
            AdsOutcome::Finished,
            RewardedResult::Finished,
            true,
            {"rewarded_shown", "impression_tracked", "reward_received", "rewarded_closed"}},
        RewardedCase{AdsOutcome::Skipped,
                     RewardedResult::Skipped,
                     true,
                     {"rewarded_shown", "impression_tracked", "rewarded_closed"}},
        RewardedCase{
            AdsOutcome::Failed, RewardedResult::Failed, false, {"rewarded_failed_to_play"}},
        RewardedCase{
            AdsOutcome::Unavailable, RewardedResult::Failed, false, {"rewarded_failed_to_play"}}),
    [](const testing::TestParamInfo<RewardedCase>& info) {
        return std::string(AdsNetwork::Name(info.param.outcome));
    });

TEST_F(AdsFixture, AFailedAdAnswersOnTheNextFrame) {
    ads->script().rewarded = AdsOutcome::Failed;
    const uint64_t asked = engine.clock.frame;
    ads->ShowRewarded();
    engine.RunFrames(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(resultFrames[0], asked + 1);
}

TEST_F(AdsFixture, TheCloseButtonSkipsARewardedAd) {
    EXPECT_FALSE(ads->Close()) << "nothing is showing";
    ads->ShowRewarded();
    engine.RunSeconds(1);
    ASSERT_TRUE(ads->CanClose());
    EXPECT_TRUE(ads->Close());
    EXPECT_FALSE(ads->onScreen());
    // Close takes the ad off the screen at once, but the result still waits for the next frame, as
    // it does for an ad that ends by itself.
    EXPECT_TRUE(results.empty());
    engine.RunFrames(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], RewardedResult::Skipped);
    EXPECT_EQ(std::count(events.begin(), events.end(), "reward_received"), 0);
    // Runs past the point where the closed ad would have ended, which must not add a Finished
    // after the Skipped.
    engine.RunSeconds(3);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(AdsFixture, AdsCountDownInRealTimeWhileTheGameIsSlowedOrPaused) {
    // Stops game time altogether, the extreme case of a slowed game.
    engine.clock.timeScale = 0.0f;
    ads->ShowRewarded();
    engine.RunSeconds(2.05);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], RewardedResult::Finished);
    // Proves that the scale really was 0 while the ad ran. SetUp has already run one frame at
    // normal speed, so the check also relies on that frame adding no game time.
    EXPECT_EQ(engine.clock.time, 0.0);
}

TEST_F(AdsFixture, ASecondRequestWhileAnAdShowsFailsAloneAndTheFirstStillEnds) {
    ads->ShowRewarded();
    ads->ShowRewarded();
    engine.RunFrames(1);
    // The refused request answers first, one frame later, while the first ad is still on screen.
    // The results therefore come in the order Failed, Finished.
    ASSERT_EQ(results, std::vector<RewardedResult>{RewardedResult::Failed});
    ASSERT_TRUE(ads->onScreen());
    engine.RunSeconds(2.1);
    EXPECT_EQ(results,
              (std::vector<RewardedResult>{RewardedResult::Failed, RewardedResult::Finished}));
    // The refused request is not counted as shown.
    EXPECT_EQ(ads->shownCount(AdFormat::Rewarded), 1);
}

TEST_F(AdsFixture, InterstitialsShowWhenReadyAndFailOtherwise) {
    ASSERT_TRUE(ads->IsInterstitialReady());
    ads->ShowInterstitial();
    ASSERT_TRUE(ads->onScreen());
    EXPECT_EQ(ads->onScreen()->format, AdFormat::Interstitial);
    EXPECT_FALSE(ads->CanClose()) << "interstitials have no close button";
    EXPECT_FALSE(ads->Close());
    engine.RunSeconds(1.1);
    EXPECT_FALSE(ads->onScreen());
    EXPECT_EQ(events, (std::vector<std::string>{"interstitial_shown", "impression_tracked",
                                                "interstitial_dismissed"}));

    events.clear();
    ads->script().interstitialReady = false;
    EXPECT_FALSE(ads->IsInterstitialReady());
    ads->ShowInterstitial();
    EXPECT_FALSE(ads->onScreen());
    engine.RunFrames(1);
    // The failure is also reported a frame late, and no shown or dismissed event comes with it.
    EXPECT_EQ(events, std::vector<std::string>{"interstitial_failed"});
    EXPECT_TRUE(results.empty()) << "interstitials report no rewarded result";
}

TEST_F(AdsFixture, ABannerReportsLoadedOnTheNextFrame) {
    ads->LoadBanner();
    EXPECT_FALSE(ads->bannerLoaded());
    engine.RunFrames(1);
    EXPECT_TRUE(ads->bannerLoaded());
    EXPECT_EQ(events, std::vector<std::string>{"banner_loaded"});
    ads->ShowBanner();
    EXPECT_TRUE(ads->bannerVisible());
    ads->HideBanner();
    EXPECT_FALSE(ads->bannerVisible());
}

TEST_F(AdsFixture, ImpressionReportsCarryTheFifteenTextFields) {
    std::string report;
    // Added beside the fixture's own listener, which keeps only event names and drops the payload.
    ads->AddEventListener([&](AdEvent e, const std::string& payload) {
        if (e == AdEvent::ImpressionTracked) report = payload;
    });
    ads->ShowRewarded();
    engine.RunFrames(1);
    auto j = nlohmann::json::parse(report);
    const char* keys[] = {"adunit_id",         "adunit_name",  "adunit_format",
                          "app_version",       "id",           "currency",
                          "publisher_revenue", "network_name", "network_placement_id",
                          "adgroup_id",        "adgroup_name", "adgroup_type",
                          "adgroup_priority",  "country",      "precision"};
    // The equal count together with the lookups below means that the report has exactly these
    // fields and no others.
    EXPECT_EQ(j.size(), std::size(keys));
    for (const char* k : keys) {
        ASSERT_TRUE(j.contains(k)) << k;
        EXPECT_TRUE(j[k].is_string()) << k;
    }
    EXPECT_EQ(j["adunit_id"], "rewarded-unit");
    EXPECT_EQ(j["adunit_format"], "REWARDED");
    // Numbers travel as text as well, so the revenue must be a string that still reads as a
    // number.
    EXPECT_NO_THROW((void)std::stof(j["publisher_revenue"].get<std::string>()));
}

TEST_F(AdsFixture, ListenersMayUnsubscribeWhileBeingTold) {
    int first = 0, second = 0;
    int secondId = 0;
    int firstId = 0;
    // The listener captures both ids by reference, because neither is known until AddEventListener
    // has returned. By the time an event arrives they hold their final values.
    firstId = ads->AddEventListener([&](AdEvent, const std::string&) {
        ++first;
        ads->RemoveEventListener(firstId);
        ads->RemoveEventListener(secondId);
    });
    secondId = ads->AddEventListener([&](AdEvent, const std::string&) { ++second; });
    ads->ShowRewarded();
    engine.RunSeconds(2.1);
    EXPECT_EQ(first, 1);
    // The second listener is removed while the first event is being passed round, and it must not
    // hear even that one.
    EXPECT_EQ(second, 0);
    EXPECT_EQ(results.size(), 1u);
}

TEST(AdsNetwork, CallsThatCannotWorkThrowForTheAdaptorToCatch) {
    LogCapture log;
    Engine engine;
    Trace trace(&engine);
    AdsNetwork ads(trace);
    EXPECT_FALSE(ads.IsRewardedAvailable());
    EXPECT_FALSE(ads.IsInterstitialReady());
    EXPECT_THROW(ads.ShowRewarded(), AdsError);
    EXPECT_THROW(ads.ShowInterstitial(), AdsError);
    EXPECT_THROW(ads.LoadBanner(), AdsError);

    ads.script().failInitialize = true;
    EXPECT_THROW(ads.Initialize({}, {}, {}), AdsError);
    EXPECT_FALSE(ads.initialized());
    // A failed Initialize leaves the network as it was, so a second attempt can succeed.
    ads.script().failInitialize = false;
    ads.Initialize({}, {}, {});
    ads.script().callsThrow = true;
    EXPECT_THROW(ads.ShowRewarded(), AdsError);
    EXPECT_THROW(ads.HideBanner(), AdsError);
    EXPECT_FALSE(ads.onScreen());
    int results = 0;
    ads.SetRewardedResultHandler([&](RewardedResult) { ++results; });
    // There is no frame loop here, so time is moved by hand, far enough for a late result to show.
    ads.Advance(10);
    EXPECT_EQ(results, 0) << "a call that threw reports nothing later";
}

}  // namespace
}  // namespace rr
