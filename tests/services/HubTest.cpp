/*
 * These tests check the life of the hub and the two things it serves to others: the notice overlay
 * and the switch for the framework log. Each builds one or two hubs, starts the scene and then
 * watches the shared instance, the overlay's state or the captured log lines. The instance is
 * global, so the tests look at who holds it after loading, after a duplicate shows up and after
 * the hub is destroyed.
 */
#include <gtest/gtest.h>

#include "services/Logger.h"
#include "tests/services/HubFixture.h"

namespace Zorvad {
namespace {

class HubTest : public HubFixture {
  protected:
    // Makes the engine alone: the tests differ in how many hubs they build and in what they change
    // before Start.
    HubTest() { NewEngine(); }
};

TEST_F(HubTest, TheFirstHubIsTheInstanceAndOwnsTheStoreAndOverlay) {
    HubParts p = MakeHub();
    Start();
    EXPECT_EQ(ZRVManager::instance, p.hub);
    EXPECT_TRUE(p.root->keepAcrossScenes);
    ASSERT_NE(p.hub->database, nullptr);
    EXPECT_EQ(p.hub->database->path(), folder / "zorvad");
    // Comparing addresses shows that Store hands out the hub's own database and not a second one
    // on the same path.
    EXPECT_EQ(&ZRVManager::Store(), p.hub->database.get());
    // Started: the overlay draws above the game's screens, hidden, with its title found.
    EXPECT_EQ(p.overlay->GetComponent<rr::Canvas>()->sortingOrder, 99);
    EXPECT_FALSE(p.overlay->activeSelf());
    EXPECT_EQ(p.hub->title.get(), p.title);
}

TEST_F(HubTest, ASecondHubRemovesItselfBeforeAnyOfItsAdaptorsStart) {
    HubParts first = MakeHub("Hub1");
    HubParts second = MakeHub("Hub2");
    // These references turn false once their targets are destroyed, which the raw pointers in
    // HubParts cannot show.
    rr::Ref<rr::GameObject> secondRoot = second.root;
    rr::Ref<OstrelAdaptor> secondAd = second.ad;
    RewardCaller* caller = MakeCaller();
    scene().Load();
    EXPECT_EQ(ZRVManager::instance, first.hub);
    // After Load the second hub is just switched off and its object still exists, so the raw
    // pointer may be used here. It is gone after the next step.
    EXPECT_FALSE(second.root->activeSelf());
    engine().Step(kFrame);
    EXPECT_FALSE(secondRoot);
    EXPECT_FALSE(secondAd);
    EXPECT_EQ(ZRVManager::instance, first.hub);
    // The ad service's results still reach the first hub's adaptor.
    first.ad->ShowRewarded(RewardedType::Money, caller, "RewardCallback", -1);
    // Six seconds leave time for the ad to load, play and report. The single true also shows that
    // the result was not delivered twice.
    Seconds(6);
    EXPECT_EQ(caller->results, std::vector<bool>{true});
}

TEST_F(HubTest, TheInstanceEmptiesWhenTheHubGoes) {
    HubParts p = MakeHub();
    Start();
    scene().Destroy(p.root);
    Frames(1);
    EXPECT_EQ(ZRVManager::instance, nullptr);
}

TEST_F(HubTest, AutoCloseHidesOneSecondLaterAndANewNoticeRestartsTheWait) {
    HubParts p = MakeHub();
    Start();
    p.hub->ToggleUI(true, "LOADING AD...", true);
    EXPECT_TRUE(p.hub->uiVisible());
    EXPECT_EQ(p.title->text, "LOADING AD...");
    Seconds(0.5);
    p.hub->ToggleUI(true, "AD FAILED TO LOAD", true);
    EXPECT_EQ(p.title->text, "AD FAILED TO LOAD");
    Seconds(0.9);  // 1.4 s after the first notice: its close was cancelled
    EXPECT_TRUE(p.hub->uiVisible());
    // The second notice came at 0.5 s, so its close falls at 1.5 s. The checks at 1.4 s and 1.55 s
    // sit on either side of it.
    Seconds(0.15);
    EXPECT_FALSE(p.hub->uiVisible());
}

TEST_F(HubTest, APlainHideKeepsTheTitleAndCancelsThePendingClose) {
    HubParts p = MakeHub();
    Start();
    p.hub->ToggleUI(true, "LOADING AD...", true);
    Seconds(0.3);
    // An empty optional as the title means "leave the text as it is", which is not the same as an
    // empty string.
    p.hub->ToggleUI(false, std::nullopt, false);
    EXPECT_FALSE(p.hub->uiVisible());
    EXPECT_EQ(p.title->text, "LOADING AD...");
    EXPECT_FALSE(p.hub->IsCallPending("HideUI"));
    // Shown again without auto-close it stays up past the old close time.
    p.hub->ToggleUI(true, std::nullopt, false);
    Seconds(2);
    EXPECT_TRUE(p.hub->uiVisible());
    EXPECT_EQ(p.title->text, "LOADING AD...");
    p.hub->HideUI();
    EXPECT_FALSE(p.hub->uiVisible());
}

TEST_F(HubTest, WithoutAnOverlayNoticesDoNothing) {
    HubParts p = MakeHub();
    // Cleared before Start, so the hub never gets to touch the overlay. That is why it is still
    // active at the end, while a started hub would have hidden it.
    p.hub->ui = nullptr;
    Start();
    p.hub->ToggleUI(true, "LOADING AD...", true);
    EXPECT_FALSE(p.hub->uiVisible());
    EXPECT_FALSE(p.hub->IsCallPending("HideUI"));
    EXPECT_TRUE(p.overlay->activeSelf());  // untouched
}

TEST_F(HubTest, TheHubsDebugSwitchDrivesTheFrameworkLog) {
    HubParts p = MakeHub("ZRVManager", /*debug=*/false);
    Start();
    {
        // The inner scope ends this capture before the next one begins, so the two do not overlap.
        rr::LogCapture log;
        Logger::Log("ADS", "quiet");
        Logger::Log("quiet");
        Logger::Error("ADS", "quiet");
        EXPECT_TRUE(log.lines().empty());
    }
    // Changing the field is enough; the hub is not restarted and nothing is registered again.
    p.hub->debug = true;
    rr::LogCapture log;
    Logger::Log("ADS", "T");
    Logger::Error("ADS", "T");
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].text, "[ZRV-ADS] T");
    EXPECT_EQ(log.lines()[1].level, rr::LogLevel::Error);
    EXPECT_EQ(log.lines()[1].text, "[ZRV] T");
}

TEST_F(HubTest, WithoutAHubTheFrameworkLogIsSilent) {
    HubParts p = MakeHub();
    Start();
    scene().Destroy(p.root);
    // The hub is checked a frame after Destroy, once its removal has been carried out.
    Frames(1);
    rr::LogCapture log;
    Logger::Log("ADS", "nobody listens");
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace Zorvad
