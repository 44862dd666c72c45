/*
 * Builds an ad screen by hand on top of the hub fixture, then starts ads through the hub's ad
 * object and watches what the overlay shows. The constructor wires up the panel, its labels and
 * its close button before Start. Each test then requests an ad and runs a frame before it looks at
 * the panel.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "services/AdScreenOverlay.h"
#include "tests/services/HubFixture.h"

namespace Zorvad {
namespace {

class AdScreenOverlayTest : public HubFixture {
  protected:
    AdScreenOverlayTest() {
        NewEngine();
        p = MakeHub();
        caller = MakeCaller();
        rr::GameObject* root = scene().CreateObject("AdScreen");
        root->AddComponent<rr::RectTransform>();
        root->AddComponent<rr::Canvas>()->sortingOrder = 1000;
        // The component sits on the root and not on the panel, so hiding the panel does not
        // deactivate the object that carries it.
        overlay = root->AddComponent<AdScreenOverlay>();
        rr::GameObject* panel = scene().CreateObject("Panel", root);
        panel->AddComponent<rr::RectTransform>();
        panel->AddComponent<rr::Image>();
        overlay->panel = panel;
        overlay->heading = Label("Heading", panel);
        overlay->countdown = Label("Countdown", panel);
        rr::GameObject* close = scene().CreateObject("Close", panel);
        close->AddComponent<rr::RectTransform>();
        close->AddComponent<rr::Image>();
        overlay->closeButton = close->AddComponent<rr::Button>();
        Start();
    }
    rr::Text* Label(const char* name, rr::GameObject* parent) {
        rr::GameObject* o = scene().CreateObject(name, parent);
        o->AddComponent<rr::RectTransform>();
        return o->AddComponent<rr::Text>();
    }
    bool panelShown() const { return overlay->panel->activeSelf(); }
    bool closeShown() const { return overlay->closeButton->gameObject()->activeSelf(); }

    HubParts p;
    RewardCaller* caller = nullptr;
    AdScreenOverlay* overlay = nullptr;
};

TEST_F(AdScreenOverlayTest, ARewardedAdCountsDownAndItsCloseButtonSkipsIt) {
    EXPECT_FALSE(panelShown());
    p.ad->ShowRewarded(RewardedType::Money, caller, "RewardCallback", -1);
    Frames(1);
    ASSERT_TRUE(panelShown());
    EXPECT_EQ(overlay->heading->text, "REWARDED AD");
    EXPECT_EQ(overlay->countdown->text, "5");
    EXPECT_TRUE(closeShown());
    Seconds(1.5);
    // The label shows the seconds left, rounded up: 5 - 1.5 = 3.5 reads as 4.
    EXPECT_EQ(overlay->countdown->text, "4");
    ASSERT_TRUE(overlay->closeButton->Click());
    EXPECT_FALSE(panelShown());
    Frames(1);
    // Comparing the whole list also proves that the caller was told once, and that a skipped ad
    // reports false.
    EXPECT_EQ(caller->results, std::vector<bool>{false});
}

TEST_F(AdScreenOverlayTest, AnInterstitialHasNoCloseButtonAndGoesWhenItEnds) {
    p.ad->currentLevelProvider = [] { return 10; };
    // The shift needs a 64-bit operand, as it would overflow an int. The value never moves, so the
    // ad's end below cannot depend on this clock.
    p.ad->clock = [] { return int64_t{1} << 40; };  // long after the start
    p.ad->ShowInterstitial();
    Frames(1);
    ASSERT_TRUE(panelShown());
    EXPECT_EQ(overlay->heading->text, "INTERSTITIAL AD");
    EXPECT_FALSE(closeShown());
    // An interstitial refuses to close even when asked directly, not just by hiding the button.
    EXPECT_FALSE(overlay->Close());
    Seconds(3.1);
    EXPECT_FALSE(panelShown());
}

}  // namespace
}  // namespace Zorvad
