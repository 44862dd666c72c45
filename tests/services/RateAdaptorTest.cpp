/*
 * Checks the rating pop-up: pressing a star lights the row up to it, opens the store page from
 * four stars on, and closes the pop-up half a second later. The fixture builds and starts a
 * complete hub, so each test begins with the pop-up hidden and calls RequestReview to show it.
 * Closing destroys the adaptor's object, so tests then look at the hub's `rate` reference and the
 * store history instead of the adaptor. The hub and its other adaptors have to survive that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/UrlOpener.h"
#include "platform/ui/Canvas.h"
#include "services/RateAdaptor.h"
#include "tests/services/HubFixture.h"

namespace Zorvad {
namespace {

constexpr const char* kStorePage = "market://details?id=com.rangerivals.game";

// The hub with the rate adaptor on a child of its own, the pop-up (a canvas)
// under that child and five lit-star images in the pop-up.
class RateAdaptorTest : public HubFixture {
  protected:
    // Everything is wired before Start, including the pop-up, the star list and the hub's
    // reference, so the adaptor finds them when it starts. The pop-up hangs under `holder`, so
    // destroying that object takes the pop-up and its stars along and leaves the hub's root in
    // place.
    RateAdaptorTest() {
        NewEngine();
        opener = &engine().Add<rr::UrlOpener>(*trace);
        parts = MakeHub();
        holder = scene().CreateObject("RateAdaptor", parts.root);
        rate = holder->AddComponent<RateAdaptor>();
        popup = scene().CreateObject("RatePopup", holder);
        popup->AddComponent<rr::RectTransform>();
        popup->AddComponent<rr::Canvas>();
        rate->popup = popup;
        // Pushed from left to right, so index i stands for star i + 1; LitFromTheLeft depends on
        // this order.
        for (int i = 0; i < 5; ++i)
            rate->goStar.push_back(scene().CreateObject("Lit" + std::to_string(i + 1), popup));
        parts.hub->rate = rate;
        Start();
    }

    int LitStars() const {
        int n = 0;
        for (const auto& s : rate->goStar) n += s->activeSelf() ? 1 : 0;
        return n;
    }
    // The lit stars are the first ones, with no gap.
    bool LitFromTheLeft(int count) const {
        // Compares every star with its expected state, so a gap or one star too many fails even
        // when the total is right. For a count of 3, indexes 0 to 2 must be lit and 3 and 4 dark.
        for (size_t i = 0; i < rate->goStar.size(); ++i)
            if (rate->goStar[i]->activeSelf() != (static_cast<int>(i) < count)) return false;
        return true;
    }
    // Counts openings of the exact store address; any other address in the history is left out.
    int StoreOpens() const {
        int n = 0;
        for (const auto& e : opener->history()) n += e.url == kStorePage ? 1 : 0;
        return n;
    }

    rr::UrlOpener* opener = nullptr;
    HubParts parts;
    rr::GameObject* holder = nullptr;
    RateAdaptor* rate = nullptr;
    rr::GameObject* popup = nullptr;
};

TEST_F(RateAdaptorTest, StartsHiddenWithNoStarsLitAndDrawsJustUnderTheHubsNotices) {
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(LitStars(), 0);
    // Zero means that no star has been chosen, since star ids start at 1.
    EXPECT_EQ(rate->selectedStar, 0);
    // The order has to stay between two bounds: above 20, and below the order of the hub's
    // notices.
    const int popupOrder = popup->GetComponent<rr::Canvas>()->sortingOrder;
    const int noticeOrder = parts.overlay->GetComponent<rr::Canvas>()->sortingOrder;
    EXPECT_LT(popupOrder, noticeOrder) << "a LOADING AD... notice must show over the pop-up";
    EXPECT_GT(popupOrder, 20) << "above the game's screens";
    rate->RequestReview();
    EXPECT_TRUE(rate->popupShown());
}

struct StarCase {
    int star;
    bool opensStore;
};

class RateStars : public RateAdaptorTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(RateStars, LightUpToThePressedStarOpenTheStoreFromFourAndCloseHalfASecondLater) {
    const StarCase c = GetParam();
    // Turns false once the adaptor is destroyed. The raw `rate` pointer would dangle at that
    // point, so it is not used after the close.
    rr::Ref<RateAdaptor> alive = rate;
    rate->RequestReview();
    rate->OnClickStar(c.star);
    EXPECT_EQ(rate->selectedStar, c.star);
    EXPECT_TRUE(LitFromTheLeft(c.star));
    EXPECT_EQ(StoreOpens(), c.opensStore ? 1 : 0);
    // 0.45 is just before the close and 0.45 + 0.1 = 0.55 just after it. The ASSERT stops the test
    // if the adaptor is already gone, because the next line goes through `rate`.
    Seconds(0.45);
    ASSERT_TRUE(alive) << "closed before half a second";
    EXPECT_TRUE(rate->popupShown());
    Seconds(0.1);
    EXPECT_FALSE(alive) << "still up after half a second";
    EXPECT_FALSE(parts.hub->rate);
    // Counted again after the close, so that closing cannot open the store a second time.
    EXPECT_EQ(StoreOpens(), c.opensStore ? 1 : 0);
}

// Covers the whole row, with the store's limit between 3 and 4. The star number goes into the test
// name and so must differ from case to case.
INSTANTIATE_TEST_SUITE_P(Stars, RateStars,
                         ::testing::Values(StarCase{1, false}, StarCase{2, false},
                                           StarCase{3, false}, StarCase{4, true},
                                           StarCase{5, true}),
                         [](const auto& info) { return "Star" + std::to_string(info.param.star); });

TEST_F(RateAdaptorTest, ASecondPressBeforeTheCloseOpensTheStoreOnce) {
    rate->RequestReview();
    rate->OnClickStar(5);
    Seconds(0.2);
    // Star 4 would open the store by itself, so a count of 1 shows that this press was ignored.
    // Star 1 checks that a lower choice cannot replace the 5 or darken stars.
    rate->OnClickStar(4);
    rate->OnClickStar(1);
    EXPECT_EQ(StoreOpens(), 1);
    EXPECT_EQ(rate->selectedStar, 5);
    EXPECT_TRUE(LitFromTheLeft(5));
    // 0.2 + 0.4 = 0.6 since the first press. If a later press restarted the wait, the close would
    // come at 0.7 and the adaptor would still be there.
    Seconds(0.4);  // the first press's close still comes on time
    EXPECT_FALSE(parts.hub->rate);
    EXPECT_EQ(StoreOpens(), 1);
}

TEST_F(RateAdaptorTest, AStarOutsideTheRowIsIgnored) {
    rate->RequestReview();
    // 0 and 6 are the nearest ids outside the row of 1 to 5. An ignored press must not schedule
    // the close either, or a bad id would take the pop-up away.
    for (int id : {0, -1, 6, 1000}) rate->OnClickStar(id);
    EXPECT_EQ(LitStars(), 0);
    EXPECT_EQ(StoreOpens(), 0);
    EXPECT_FALSE(rate->IsCallPending("OnClickClose"));
    EXPECT_TRUE(rate->popupShown());
}

TEST_F(RateAdaptorTest, ClosingRemovesOnlyThePopupsObjectAndTheOtherAdaptorsKeepWorking) {
    rate->RequestReview();
    rate->OnClickClose();
    // Gives the destruction a frame to take effect before the scene is searched.
    Frames(1);
    EXPECT_FALSE(parts.hub->rate);
    // The search covers inactive objects too, so a pop-up that was merely hidden would fail here.
    EXPECT_EQ(scene().FindIncludingInactive("RatePopup"), nullptr);
    // An ASSERT, because everything below works through the hub's other parts.
    ASSERT_EQ(ZRVManager::instance, parts.hub);
    EXPECT_TRUE(parts.root->activeInHierarchy());
    EXPECT_EQ(StoreOpens(), 0);

    parts.unlock->init({{RewardedType::Gun, 3}}, {}, {});
    parts.unlock->UnlockItem(RewardedType::Gun, 1, false);
    EXPECT_TRUE(parts.unlock->GetItem(RewardedType::Gun, 1));
    parts.claim->init({RewardedType::Claim3x, RewardedType::Claim4x});
    EXPECT_EQ(parts.claim->GetClaim(), RewardedType::Claim3x);
    RewardCaller* caller = MakeCaller();
    parts.ad->ShowRewarded(RewardedType::Money, caller, "RewardCallback", -1);
    // Long enough for the rewarded ad to play to its end and answer.
    Seconds(6);
    EXPECT_EQ(caller->results, std::vector<bool>{true});
    // The hub's notice still shows and closes by itself.
    parts.hub->ToggleUI(true, "LOADING AD...", true);
    EXPECT_TRUE(parts.hub->uiVisible());
    Seconds(1.1);
    EXPECT_FALSE(parts.hub->uiVisible());
}

TEST_F(RateAdaptorTest, TheCloseButtonAfterAStarPressClosesAtOnceAndOnlyOnce) {
    rate->RequestReview();
    rate->OnClickStar(2);
    rate->OnClickClose();
    // Closing by hand has to cancel the close that the star press scheduled.
    EXPECT_FALSE(rate->IsCallPending("OnClickClose"));
    // Runs past the half second at which the star's own close was due, to show that it does no
    // harm to the hub once the adaptor is gone.
    Seconds(0.6);
    EXPECT_FALSE(parts.hub->rate);
    EXPECT_EQ(ZRVManager::instance, parts.hub);
}

}  // namespace
}  // namespace Zorvad
