/*
 * Drives the ads adaptor of a hub on a scripted engine and checks which ads show, which notice is
 * up, what is logged and what the rewarded caller hears. A test boots a hub, calls the adaptor
 * directly, then lets engine time run with Frames or Seconds so that ads play and delayed calls
 * come due. Pacing normally follows a second clock, the `now` member, which moves when a test
 * assigns it. Settings that the start-up reads, such as remote values or the platform, have to be
 * changed between Boot and Start.
 */
#include <gtest/gtest.h>

#include "services/ADHub.h"
#include "tests/services/HubFixture.h"

namespace Zorvad {
namespace {

using RT = RewardedType;

// Holds the state that the hub's hooks read and the parts that tests act on. Boot can run several
// times in one test: it replaces `p` and `caller`, while `now` and `level` keep their last values,
// so a loop that relies on them has to reset them.
class OstrelAdaptorTest : public HubFixture {
  protected:
    // A hub on a fresh engine whose ads adaptor paces by `now` and reads `level`.
    void Boot(rr::AdsScript script = {}) {
        // The hub is built on the engine just made, and its ad part has to exist before the hooks
        // below can be set on it.
        NewEngine(script);
        p = MakeHub();
        // Both hooks capture `this` and read the members when they are called, so assigning `now`
        // or `level` affects the adaptor's next call without another Boot.
        p.ad->clock = [this] { return now; };
        p.ad->currentLevelProvider = [this] { return level; };
        caller = MakeCaller();
    }
    // For tests that have nothing to change between building the hub and starting it.
    void BootAndStart(rr::AdsScript script = {}) {
        Boot(script);
        Start();
    }
    void AskRewarded(RewardCaller* who, const char* name = "RewardCallback") {
        p.ad->ShowRewarded(RT::ClaimMultiply, who, name, -1);
    }
    int interstitials() const { return ads->shownCount(rr::AdFormat::Interstitial); }
    // Checks visibility and text together, so text left in a hidden notice does not count as
    // shown.
    bool noticeShows(const char* text) const { return p.hub->uiVisible() && p.title->text == text; }

    // Start records this as the beginning of the first pacing window, so with the default of 30
    // the first interstitial is due at 1030.
    int64_t now = 1000;
    // Equal to the default first level for interstitials, so the level holds nothing back unless a
    // test lowers it or raises the limit.
    int level = 3;
    HubParts p;
    RewardCaller* caller = nullptr;
};

TEST_F(OstrelAdaptorTest, InterstitialsWaitForThePacingTimeAndTheFirstLevel) {
    BootAndStart();
    EXPECT_EQ(p.ad->timer, 1000);
    // 1029 - 1000 = 29, one short of the 30 needed. The refused call must leave the timer at 1000,
    // or repeated early calls would keep pushing the next ad away.
    now = 1029;
    p.ad->ShowInterstitial();
    EXPECT_EQ(interstitials(), 0);
    EXPECT_EQ(p.ad->timer, 1000);

    // 1030 - 1000 = 30 is just enough, as the later call at the same time proves, so here level 2
    // (below 3) is what holds the ad back.
    now = 1030;
    level = 2;
    {
        rr::LogCapture log;
        p.ad->ShowInterstitial();
        EXPECT_TRUE(log.Contains(rr::LogLevel::Info,
                                 "[ZRV-ADS] Interstitial time has not expired. It is 30"));
    }
    EXPECT_EQ(interstitials(), 0);
    EXPECT_EQ(p.ad->timer, 1000);  // the window did not restart

    level = 3;
    p.ad->ShowInterstitial();
    EXPECT_EQ(interstitials(), 1);
    // The window restarts at the moment of the request, 1030, which makes the next ad due at 1060.
    EXPECT_EQ(p.ad->timer, 1030);
    EXPECT_TRUE(noticeShows("LOADING AD..."));
    Frames(1);  // the ad reports itself shown
    EXPECT_FALSE(p.hub->uiVisible());
    EXPECT_EQ(p.ad->GetInterstitalPlacement(), "BeforeLC");

    // 1059 - 1030 = 29, so the second interstitial is refused and the count stays at 1.
    now = 1059;
    p.ad->ShowInterstitial();
    EXPECT_EQ(interstitials(), 1);
}

TEST_F(OstrelAdaptorTest, AnInterstitialThatIsNotReadyStillRestartsTheWindow) {
    rr::AdsScript script;
    script.interstitialReady = false;
    BootAndStart(script);
    // 40 has passed and the level is 3, so the request gets through both checks. With no ad ready
    // nothing shows, yet the timer still moves to 1040 and the next try has to wait until 1070.
    now = 1040;
    rr::LogCapture log;
    p.ad->ShowInterstitial();
    EXPECT_EQ(interstitials(), 0);
    EXPECT_EQ(p.ad->timer, 1040);
    EXPECT_FALSE(p.hub->uiVisible());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(OstrelAdaptorTest, RemoteValuesSetThePacingAndFailingReadsKeepTheDefaults) {
    Boot();
    // The values must be in place before Start, which is when the adaptor takes them over.
    remote->SetValue("InterAdTime", 10);
    remote->SetValue("AfterThisLevelShowInter", 1);
    Start();
    EXPECT_EQ(p.ad->InterAdTime, 10);
    EXPECT_EQ(p.ad->FirstInterAdShowLevel, 1);
    // Both values sit exactly on the new limits: level 1 with a first level of 1, and 1010 - 1000
    // = 10. The defaults of 3 and 30 would refuse either one.
    level = 1;
    now = 1010;
    p.ad->ShowInterstitial();
    EXPECT_EQ(interstitials(), 1);

    Boot();
    // Set again on the fresh engine, so that a read which got through would give 10 and be told
    // apart from the default 30.
    remote->SetValue("InterAdTime", 10);
    remote->FailAllReads();
    rr::LogCapture log;
    Start();
    EXPECT_EQ(p.ad->InterAdTime, 30);
    EXPECT_EQ(p.ad->FirstInterAdShowLevel, 3);
    // One error covers the whole failed fetch, not one for each value.
    EXPECT_EQ(log.Count(rr::LogLevel::Error), 1);
}

TEST_F(OstrelAdaptorTest, WithoutTheGamesLevelNoInterstitialShows) {
    Boot();
    // The provider is removed before Start. Without a level to compare, the adaptor holds
    // interstitials back rather than assume the level is high enough.
    p.ad->currentLevelProvider = nullptr;
    Start();
    now = 2000;
    rr::LogCapture log;
    p.ad->ShowInterstitial();
    // The second call checks that the warning is not repeated: two refused calls, one line.
    p.ad->ShowInterstitial();
    EXPECT_EQ(interstitials(), 0);
    EXPECT_EQ(log.Count(rr::LogLevel::Warning), 1);
}

TEST_F(OstrelAdaptorTest, ByDefaultThePacingFollowsTheTimeTheRunHasPlayed) {
    Boot();
    // With no clock set, pacing falls back to engine time, so here Seconds moves the window and
    // `now` has no part in it.
    p.ad->clock = nullptr;
    Start();
    Seconds(29);
    p.ad->ShowInterstitial();
    EXPECT_EQ(interstitials(), 0);
    // 29 + 1.1 = 30.1, a little past the limit so that frame steps cannot leave the total just
    // short of 30.
    Seconds(1.1);
    p.ad->ShowInterstitial();
    EXPECT_EQ(interstitials(), 1);
}

// Runs each outcome through the same steps on a fresh hub. The "closed early" case is scripted to
// finish, so its false comes from the close and not from the script.
TEST_F(OstrelAdaptorTest, EachRewardedResultReachesTheCallerOnce) {
    struct Case {
        const char* name;
        rr::AdsOutcome outcome;
        bool closeEarly;
        std::vector<bool> expected;
        bool failureNotice;
    };
    const Case cases[] = {
        {"finished", rr::AdsOutcome::Finished, false, {true}, false},
        {"skipped", rr::AdsOutcome::Skipped, false, {false}, false},
        {"closed early", rr::AdsOutcome::Finished, true, {false}, false},
        {"failed to play", rr::AdsOutcome::Failed, false, {false}, true},
    };
    for (const Case& c : cases) {
        rr::AdsScript script;
        script.rewarded = c.outcome;
        // The previous case left this at 1500. Without the reset the timer would already start at
        // 1500 and the check after the result would prove nothing.
        now = 1000;
        BootAndStart(script);
        AskRewarded(caller);
        // Even an ad that fails to play is not answered inside the request, unlike one that is
        // unavailable from the start.
        EXPECT_TRUE(caller->results.empty()) << c.name << ": answered before the ad ended";
        if (c.closeEarly) {
            Seconds(1);
            ASSERT_TRUE(ads->Close()) << c.name;
        }
        // Moved after the request, so a timer of 1500 shows that the window restarts when the
        // result arrives; a restart at the request would leave 1000.
        now = 1500;
        // Stops at the frame that brings the answer, so the failure notice is checked before its
        // delayed hide can run. The limit of 400 keeps a missing answer from looping forever.
        for (int frame = 0; frame < 400 && caller->results.empty(); ++frame) Frames(1);
        EXPECT_EQ(caller->results, c.expected) << c.name;
        EXPECT_EQ(p.ad->timer, 1500) << c.name;
        if (c.failureNotice) {
            EXPECT_TRUE(noticeShows("AD FAILED TO LOAD")) << c.name;
            EXPECT_TRUE(p.hub->IsCallPending("HideUI")) << c.name;
        } else {
            EXPECT_FALSE(p.hub->uiVisible()) << c.name;
        }
        // Long enough for the failure notice to close by itself and for a second answer, if there
        // were one, to arrive.
        Seconds(6);
        EXPECT_FALSE(p.hub->uiVisible()) << c.name;
        EXPECT_EQ(caller->results, c.expected) << c.name << ": answered twice";
    }
}

TEST_F(OstrelAdaptorTest, NoAdAvailableGivesTheFailureNoticeAndFalseAtOnce) {
    rr::AdsScript script;
    script.rewarded = rr::AdsOutcome::Unavailable;
    BootAndStart(script);
    now = 1100;
    AskRewarded(caller);
    // No frame has run since the request, so the answer was given inside the ShowRewarded call
    // itself.
    EXPECT_EQ(caller->results, std::vector<bool>{false});
    EXPECT_TRUE(noticeShows("AD FAILED TO LOAD"));
    EXPECT_EQ(p.ad->timer, 1100);
    // The notice closes after about one second: still up at 0.9, gone at 0.9 + 0.2 = 1.1.
    Seconds(0.9);
    EXPECT_TRUE(p.hub->uiVisible());
    Seconds(0.2);
    EXPECT_FALSE(p.hub->uiVisible());
    EXPECT_EQ(caller->results, std::vector<bool>{false});
    EXPECT_EQ(ads->shownCount(rr::AdFormat::Rewarded), 0);
}

TEST_F(OstrelAdaptorTest, ARewardedAdBlocksInterstitialsForThePacingTime) {
    BootAndStart();
    now = 1100;
    AskRewarded(caller);
    EXPECT_TRUE(noticeShows("LOADING AD..."));
    EXPECT_FALSE(p.hub->IsCallPending("HideUI"));  // stays until the ad shows
    Frames(1);
    EXPECT_FALSE(p.hub->uiVisible());
    // Set while the ad plays, so the window is expected to count from the end of the ad at 1200
    // and not from the request at 1100.
    now = 1200;  // the ad finishes at 1200
    Seconds(5.2);
    ASSERT_EQ(caller->results, std::vector<bool>{true});
    EXPECT_EQ(p.ad->GetRewardedPlacement(), "ClaimMultiply");
    // 1229 - 1200 = 29 is refused, and 1230 gives the 30 needed. Counted from the request, 129
    // would have passed and this first call would show an ad.
    now = 1229;
    p.ad->ShowInterstitial();
    EXPECT_EQ(interstitials(), 0);
    now = 1230;
    p.ad->ShowInterstitial();
    EXPECT_EQ(interstitials(), 1);
}

TEST_F(OstrelAdaptorTest, ACallerDestroyedWhileItsAdPlaysIsNotCalled) {
    BootAndStart();
    std::vector<bool> heard;
    // The caller is destroyed during the test, so its own `results` cannot be read afterwards;
    // answers are collected in a vector that outlives it.
    caller->sink = &heard;
    AskRewarded(caller);
    Seconds(1);
    scene().Destroy(caller->gameObject());
    now = 1300;
    Seconds(5);
    EXPECT_TRUE(heard.empty());
    // The ad still runs to its end. Losing the caller skips the callback alone: the notice is gone
    // and the timer moves to 1300 as usual.
    EXPECT_EQ(ads->resultCount(rr::RewardedResult::Finished), 1);
    EXPECT_FALSE(p.hub->uiVisible());
    EXPECT_EQ(p.ad->timer, 1300);
}

TEST_F(OstrelAdaptorTest, AnEmptyOrUnknownCallbackNameCallsNothing) {
    rr::AdsScript script;
    script.rewarded = rr::AdsOutcome::Unavailable;
    BootAndStart(script);
    AskRewarded(caller, "");
    EXPECT_TRUE(caller->results.empty());
    EXPECT_FALSE(p.hub->uiVisible());  // the notice went with the result
    rr::LogCapture log;
    // A name the caller does not offer is reported as an error that contains the name, and no
    // other callback is run in its place.
    AskRewarded(caller, "NoSuchCallback");
    EXPECT_TRUE(caller->results.empty());
    EXPECT_TRUE(log.Contains(rr::LogLevel::Error, "NoSuchCallback"));
}

TEST_F(OstrelAdaptorTest, OnlyTheLatestRequestIsAnsweredAndOnlyOnce) {
    BootAndStart();
    RewardCaller* second = MakeCaller("Second");
    Frames(1);
    AskRewarded(caller);
    Frames(1);
    AskRewarded(second);  // the first ad still plays; this one fails to play
    // By now the second request has been answered with false and the first ad has finished. That
    // finish must not reach the first caller, whose request was replaced, nor the second, who
    // already has an answer.
    Seconds(6);
    EXPECT_TRUE(caller->results.empty());
    EXPECT_EQ(second->results, std::vector<bool>{false});
    EXPECT_EQ(ads->resultCount(rr::RewardedResult::Finished), 1);
    // A stray result for an answered request grants nothing more.
    p.ad->HandleRewardedResult(rr::RewardedResult::Finished);
    EXPECT_EQ(second->results, std::vector<bool>{false});
}

TEST_F(OstrelAdaptorTest, ACallbackMayAskForTheNextAd) {
    // Asks for another ad from inside its own callback. This works only if the adaptor has
    // finished with the first request before it calls back; clearing the request afterwards would
    // wipe out the new one.
    class Chain : public rr::Component {
      public:
        OstrelAdaptor* ad = nullptr;
        std::vector<bool> results;
        static void DeclareOperations(rr::OperationTable<Chain>& ops) {
            ops.Add("Again", &Chain::Again);
        }
        void Again(bool isRewarded) {
            results.push_back(isRewarded);
            // Only the first answer asks again, so the chain ends after two ads.
            if (results.size() == 1) ad->ShowRewarded(RewardedType::Money, this, "Again", -1);
        }
    };
    BootAndStart();
    auto* chain = scene().CreateObject("Chain")->AddComponent<Chain>();
    chain->ad = p.ad;
    Frames(1);
    p.ad->ShowRewarded(RT::Money, chain, "Again", -1);
    // Room for two ads in a row; a single one is over within 5.2 seconds in the test above.
    Seconds(12);
    EXPECT_EQ(chain->results, (std::vector<bool>{true, true}));
}

TEST_F(OstrelAdaptorTest, ServiceErrorsAreLoggedAndTheRewardedCallerHearsFalse) {
    rr::AdsScript script;
    script.callsThrow = true;
    BootAndStart(script);
    // Captured after the start, so the error count below covers the three service calls of this
    // test alone.
    rr::LogCapture log;
    AskRewarded(caller);
    EXPECT_EQ(caller->results, std::vector<bool>{false});
    EXPECT_TRUE(noticeShows("AD FAILED TO LOAD"));
    EXPECT_TRUE(log.Contains(rr::LogLevel::Error, "[ZRV] ads network: showing a rewarded ad"));
    // 100 has passed, so the interstitial reaches the service and throws there. The timer still
    // moves to 1100, as it does when no ad is ready.
    now = 1100;
    p.ad->ShowInterstitial();
    p.ad->LoadBanner();
    // One error for each failing call: the rewarded ad, the interstitial and the banner.
    EXPECT_EQ(log.Count(rr::LogLevel::Error), 3);
    EXPECT_EQ(p.ad->timer, 1100);
}

TEST_F(OstrelAdaptorTest, AFailedStartIsLoggedAndTheGameGoesOn) {
    rr::AdsScript script;
    script.failInitialize = true;
    Boot(script);
    // Has to exist before Start, because the failure is logged while starting.
    rr::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains(rr::LogLevel::Error, "initialisation failed"));
    // The service never came up, but the caller still gets an answer, so a game waiting on the
    // reward is not left hanging.
    AskRewarded(caller);
    EXPECT_EQ(caller->results, std::vector<bool>{false});
}

TEST_F(OstrelAdaptorTest, TheServiceIsStartedWithThePlatformsAdUnits) {
    BootAndStart();
    EXPECT_TRUE(ads->initialized());
    EXPECT_TRUE(p.ad->callbackMethod.empty());
    EXPECT_EQ(p.ad->item, -1);
    EXPECT_EQ(p.ad->titles[0], "LOADING AD...");
    EXPECT_EQ(p.ad->titles[1], "AD FAILED TO LOAD");
    // The impression report names the first rewarded unit it was given.
    rr::LogCapture log;
    AskRewarded(caller);
    Frames(1);
    EXPECT_TRUE(log.Contains(rr::LogLevel::Info, "[ZRV-ADS] adunit_id: rewarded-unit"));

    Boot();
    // Platform and unit list are set before Start, which is when the adaptor picks the units to
    // hand to the service.
    info->platform = rr::Platform::IOS;
    p.ad->iOSRewardedId = {"ios-rewarded"};
    Start();
    // A separate capture, so that lines from the first run cannot satisfy the check.
    rr::LogCapture iosLog;
    AskRewarded(caller);
    Frames(1);
    EXPECT_TRUE(iosLog.Contains(rr::LogLevel::Info, "[ZRV-ADS] adunit_id: ios-rewarded"));
}

TEST_F(OstrelAdaptorTest, DevelopmentRunsSimulateRewardedAdsAndOnlyLogInterstitials) {
    Boot();
    info->developmentRun = true;
    Start();
    rr::LogCapture log;
    AskRewarded(caller);
    // The reward is granted inside the call, with no frame run and, as the last check confirms, no
    // rewarded ad shown.
    EXPECT_EQ(caller->results, std::vector<bool>{true});
    EXPECT_TRUE(log.Contains(rr::LogLevel::Info, "[ZRV-ADS] ClaimMultiplyRewarded is simulated."));
    now = 1100;
    p.ad->ShowInterstitial();
    EXPECT_EQ(interstitials(), 0);
    // An interstitial that is merely logged restarts the window too, so pacing behaves as it does
    // with real ads.
    EXPECT_EQ(p.ad->timer, 1100);
    EXPECT_TRUE(log.Contains(rr::LogLevel::Info, "[ZRV-ADS] Interstitial Loaded"));
    p.ad->LoadBanner();
    p.ad->ShowBanner();
    Frames(2);
    EXPECT_FALSE(ads->bannerLoaded());
    EXPECT_FALSE(ads->bannerVisible());
    EXPECT_EQ(ads->shownCount(rr::AdFormat::Rewarded), 0);
}

TEST_F(OstrelAdaptorTest, BannersOnlyOnScreensTallerThanThreeToTwo) {
    struct Case {
        int width, height;
        bool banners;
    };
    // Height over width: 1920 / 1080 is about 1.78 and gets banners, 2048 / 1536 is about 1.33 and
    // does not. 1500 / 1000 is exactly 1.5, which shows that the limit itself is excluded.
    for (Case c : {Case{1080, 1920, true}, Case{1536, 2048, false}, Case{1000, 1500, false}}) {
        rr::Screen::width = c.width;
        rr::Screen::height = c.height;
        BootAndStart();
        p.ad->LoadBanner();
        Frames(1);
        EXPECT_EQ(ads->bannerLoaded(), c.banners) << c.width << "x" << c.height;
        EXPECT_EQ(p.bannerLayer->gameObject()->activeSelf(), c.banners);
        p.ad->ShowBanner();
        EXPECT_EQ(ads->bannerVisible(), c.banners);
        // Also called where no banner was loaded, so hiding has to work without one.
        p.ad->HideBanner();
        EXPECT_FALSE(ads->bannerVisible());
        EXPECT_FALSE(p.bannerLayer->gameObject()->activeSelf());
    }
}

TEST_F(OstrelAdaptorTest, TheBannerLayerFitsTheDevice) {
    struct Case {
        float dpi;
        int width, height;
        rr::Platform platform;
        float scale, layerHeight;
        const char* logLine;
    };
    // Most scales are dpi / 160: 326 gives 2.0375, 480 gives 3. The 1125x2436 and 1242x2688 rows
    // expect 2.8625, which is 458 / 160, although the screen reports 326. The layer height depends
    // on platform as well as size: 1080x1920 gives 50 on Android and 88 on iOS.
    const Case cases[] = {
        {326, 828, 1792, rr::Platform::Android, 2.0375f, 88,
         "[ZRV] [ZRV] SCALE FACTOR: 2.0375 = 326 = 1792 / 828"},
        {480, 1080, 1920, rr::Platform::Android, 3, 50,
         "[ZRV] [ZRV] SCALE FACTOR: 3 = 480 = 1920 / 1080"},
        {480, 1080, 1920, rr::Platform::IOS, 3, 88, nullptr},
        {480, 1242, 2208, rr::Platform::IOS, 3, 50, nullptr},
        {326, 1125, 2436, rr::Platform::Android, 2.8625f, 50, nullptr},
        {326, 1125, 2436, rr::Platform::IOS, 2.8625f, 88, nullptr},
        {326, 1242, 2688, rr::Platform::Android, 2.8625f, 50, nullptr},
        {320, 720, 1280, rr::Platform::IOS, 2, 50, nullptr},
    };
    for (const Case& c : cases) {
        // Screen values are static and carry over from one case to the next, so every row sets all
        // three before the hub is built.
        rr::Screen::dpi = c.dpi;
        rr::Screen::width = c.width;
        rr::Screen::height = c.height;
        Boot();
        info->platform = c.platform;
        rr::LogCapture log;
        Start();
        const std::string what = fmt::format("{} dpi {}x{}", c.dpi, c.width, c.height);
        EXPECT_FLOAT_EQ(p.bannerCanvas->constantScaleFactor, c.scale) << what;
        EXPECT_EQ(p.bannerCanvas->sortingOrder, 99) << what;
        EXPECT_FLOAT_EQ(p.bannerLayer->rect().height, c.layerHeight) << what;
        // Half the layer's height, for example 44 for a height of 88, so the offset has to follow
        // whenever the height changes.
        EXPECT_FLOAT_EQ(p.bannerLayer->anchoredPosition().y, c.layerHeight / 2) << what;
        EXPECT_FLOAT_EQ(p.bannerLayer->anchoredPosition().x, 7) << what;
        EXPECT_FALSE(p.bannerLayer->gameObject()->activeSelf()) << what;
        if (c.logLine) {
            EXPECT_TRUE(log.Contains(rr::LogLevel::Info, c.logLine)) << what;
        }
    }
}

TEST_F(OstrelAdaptorTest, TheAdHubAsksForTheBannerFourSecondsIn) {
    Boot();
    scene().CreateObject("ADHub")->AddComponent<ADHub>();
    Start();
    // 3.9 and then 3.9 + 0.2 = 4.1 enclose the four seconds, with room for frame steps on both
    // sides.
    Seconds(3.9);
    EXPECT_FALSE(ads->bannerLoaded());
    Seconds(0.2);
    EXPECT_TRUE(ads->bannerLoaded());
    EXPECT_TRUE(p.bannerLayer->gameObject()->activeSelf());
}

TEST_F(OstrelAdaptorTest, ImpressionReportsAreWrittenFieldByField) {
    BootAndStart();
    // Started after the boot, because the whole list of lines is compared and start-up lines would
    // break the match.
    rr::LogCapture log;
    p.ad->ReportImpression(R"({"adunit_id":"u1","adunit_name":"Rewarded","adunit_format":"REWARDED",
        "app_version":"1.2","currency":"USD","publisher_revenue":"0.0125",
        "network_name":"net","precision":"exact","country":"ZZ"})");
    std::vector<std::string> lines;
    for (const auto& l : log.lines()) lines.push_back(l.text);
    const std::string banner =
        "[ZRV-ADS] ========================== IMPRESSTION DATA ==========================";
    // Order and number of lines both count. The revenue appears as received and again as the
    // parsed number, and `country` is in the report but is not written out.
    const std::vector<std::string> expected = {
        banner,
        "[ZRV-ADS] adunit_id: u1",
        "[ZRV-ADS] adunit_name: Rewarded",
        "[ZRV-ADS] adunit_format: REWARDED",
        "[ZRV-ADS] app_version: 1.2",
        "[ZRV-ADS] currency: USD",
        "[ZRV-ADS] publisher_revenue: 0.0125 (0.0125)",
        "[ZRV-ADS] network_name: net",
        "[ZRV-ADS] precision: exact",
        banner,
    };
    EXPECT_EQ(lines, expected);

    log.Clear();
    // Revenue that does not parse is still logged, marked as not a number, and fields missing from
    // the report are written with an empty value.
    p.ad->ReportImpression(R"({"publisher_revenue":"lots"})");
    EXPECT_TRUE(log.Contains(rr::LogLevel::Info, "publisher_revenue: lots (not a number)"));
    EXPECT_TRUE(log.Contains(rr::LogLevel::Info, "[ZRV-ADS] adunit_id: "));
    log.Clear();
    p.ad->ReportImpression("not json");
    EXPECT_EQ(log.Count(rr::LogLevel::Error), 1);
    // The error is the sole line, so nothing of the report, not even its heading, is written
    // before the text has been parsed.
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(OstrelAdaptorTest, PerTypeDiagnosticsAreOnlyLogLines) {
    Boot();
    // Both lists are filled to full length first, so that index 3, the entry used for Power,
    // exists when it is assigned.
    p.ad->attributionTokens.assign(OstrelAdaptor::kPerTypeEntries, "");
    p.ad->analyticsKeys.assign(OstrelAdaptor::kPerTypeEntries, "");
    p.ad->attributionTokens[3] = "abc123";
    p.ad->analyticsKeys[3] = "Getit_Power";
    Start();
    rr::LogCapture log;
    p.ad->ShowRewarded(RT::Power, caller, "RewardCallback", -1);
    EXPECT_TRUE(log.Contains(rr::LogLevel::Info, "[ZRV-ADS] PowerRewarded is loaded."));
    EXPECT_TRUE(log.Contains(rr::LogLevel::Info, "abc123"));
    EXPECT_TRUE(log.Contains(rr::LogLevel::Info, "Getit_Power"));
    log.Clear();
    // Lets the first ad end before the next request. The log was cleared before this, so the later
    // check for "fired" also covers what the first ad logs as it finishes.
    Seconds(6);
    // Types past the lists (Gun ... BonusAgain) have no diagnostics.
    p.ad->ShowRewarded(RT::BonusAgain, caller, "RewardCallback", -1);
    EXPECT_TRUE(log.Contains(rr::LogLevel::Info, "BonusAgainRewarded is loaded."));
    EXPECT_FALSE(log.Contains(rr::LogLevel::Info, "fired"));
}

}  // namespace
}  // namespace Zorvad
