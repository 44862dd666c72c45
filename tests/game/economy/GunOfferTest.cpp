/*
 * Tests what the game offers a player outside the shop: guns in the menu spinner's three slots, a
 * skin on the offer screen some time after a free crate, and the next gun framed on the end
 * screen. Scene cases set ownership or open a crate, drive the UI manager or press a slot, then
 * read back slots, layers and wallet. The offer screen and the end screen share one offer camera,
 * and a gun appears in it only while on the offer layer, so the tests also check that closing puts
 * the gun back. The framing distance is checked separately as plain arithmetic.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/economy/GunSelectionUIElement.h"
#include "game/economy/GunType.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "tests/game/economy/CrateFixture.h"

namespace rr::test {
namespace {

class GunOffer : public CrateSuite {
  protected:
    UIManager& ui() { return *UIManager::Instance; }
    // Slots are read by child position: child 0 is the background, child 2 the badge of a gun that
    // costs an ad. Reordering the slot's children breaks these helpers without a compile error.
    static bool Badge(const GunSelectionUIElement* e) {
        return e->transform().GetChild(2)->gameObject()->activeSelf();
    }
    Color Back(const GunSelectionUIElement* e) {
        return e->transform().GetChild(0)->gameObject()->GetComponent<Image>()->color;
    }
    bool OwnedBack(const GunSelectionUIElement* e) {
        return Back(e) == ui().ownedGunBackgroundColor;
    }
    int Events(const std::string& name) { return w().analytics.Count("analytics", name); }
    // One more arrival in the main menu, as after a level or the shop.
    void ArriveInMenu() {
        // Passing through the gallery makes the next line a real change of state, not a repeat of
        // the menu state the game may already be in.
        game().SetGameState(GameState::IN_CUP_GALLERY);
        game().SetGameState(GameState::IN_MAIN_MENU);
    }
    // The list is indexed by gun number and operator[] checks no bounds, so the number must be
    // between 0 and the list's last index.
    ShopItem& Item(int gun) { return *shop().gunsAtShop[static_cast<size_t>(gun)]; }
};

// --- The spinner's three slots ----------------------------------------------------

TEST_F(GunOffer, AtTheStartBothSideSlotsOfferTwoDifferentGunsForAnAd) {
    ui().SetUpGunSpinner();
    auto* current = ui().currentGunSpinner;
    auto* previous = ui().previousGunSpinner;
    auto* rewarded = ui().RewardedGunSpinner;
    EXPECT_EQ(current->index, 0);
    EXPECT_TRUE(OwnedBack(current));
    EXPECT_TRUE(current->outline->gameObject()->activeSelf());
    // With only gun 0 owned, both side slots have to find a gun to win, and they must not settle
    // on the same one.
    EXPECT_NE(previous->index, rewarded->index);
    for (auto* slot : {previous, rewarded}) {
        EXPECT_FALSE(CrateWorld::Owns(slot->index)) << slot->index;
        EXPECT_TRUE(Badge(slot));
        EXPECT_FALSE(OwnedBack(slot));
        EXPECT_FALSE(slot->outline->gameObject()->activeSelf());
    }
    // A press asks for an ad (none is installed here, so nothing is given).
    const int asked = Events("spinnerClickedRW");
    rewarded->GetComponent<Button>()->Click();
    EXPECT_EQ(Events("spinnerClickedRW"), asked + 1);
    EXPECT_FALSE(CrateWorld::Owns(rewarded->index));
    EXPECT_EQ(shop().currentGunIndex, 0);
}

TEST_F(GunOffer, WithOneMoreGunOwnedThePreviousSlotShowsItAndTheRewardedOneAGunToWin) {
    // One owned gun besides the equipped one is enough to fill the previous slot, so only the
    // rewarded slot still advertises.
    CrateWorld::OwnOnly({0, 3});
    ui().SetUpGunSpinner();
    EXPECT_EQ(ui().previousGunSpinner->index, 3);
    EXPECT_FALSE(Badge(ui().previousGunSpinner));
    EXPECT_TRUE(OwnedBack(ui().previousGunSpinner));
    EXPECT_FALSE(CrateWorld::Owns(ui().RewardedGunSpinner->index));
    EXPECT_TRUE(Badge(ui().RewardedGunSpinner));
    // The owned one is equipped at a press, without an ad.
    const int asked = Events("spinnerClickedRW");
    ui().previousGunSpinner->GetComponent<Button>()->Click();
    EXPECT_EQ(shop().currentGunIndex, 3);
    EXPECT_EQ(Events("spinnerClickedRW"), asked);
    EXPECT_TRUE(ui().previousGunSpinner->outline->gameObject()->activeSelf());
    EXPECT_FALSE(ui().currentGunSpinner->outline->gameObject()->activeSelf());
}

TEST_F(GunOffer, WithEveryGunOwnedNoSlotAsksForAnAd) {
    // These are all 17 guns. With nothing left to win, both side slots fall back to owned guns,
    // which must differ from each other and from the equipped gun 0.
    CrateWorld::OwnOnly({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    ui().SetUpGunSpinner();
    auto* rewarded = ui().RewardedGunSpinner;
    auto* previous = ui().previousGunSpinner;
    EXPECT_NE(rewarded->index, 0);
    EXPECT_NE(previous->index, 0);
    EXPECT_NE(rewarded->index, previous->index);
    EXPECT_FALSE(Badge(rewarded));
    EXPECT_TRUE(OwnedBack(rewarded));
    EXPECT_TRUE(OwnedBack(previous));
    const int asked = Events("spinnerClickedRW");
    rewarded->GetComponent<Button>()->Click();
    EXPECT_EQ(Events("spinnerClickedRW"), asked);
    EXPECT_EQ(shop().currentGunIndex, rewarded->index);
}

TEST_F(GunOffer, TheRewardedSlotGivesItsGunOnlyForAWatchedAd) {
    ui().SetUpGunSpinner();
    auto* rewarded = ui().RewardedGunSpinner;
    const int gun = rewarded->index;
    const int dollars = Dollars();
    // An ad that was not watched to the end leaves both the gun and the badge as they were, so the
    // same slot can still be used for the next call.
    rewarded->BuyGunWithRewarded(false);
    EXPECT_FALSE(CrateWorld::Owns(gun));
    EXPECT_TRUE(Badge(rewarded));
    rewarded->BuyGunWithRewarded(true);
    EXPECT_TRUE(CrateWorld::Owns(gun));
    EXPECT_EQ(shop().currentGunIndex, gun);
    EXPECT_FALSE(Badge(rewarded));
    EXPECT_TRUE(rewarded->outline->gameObject()->activeSelf());
    EXPECT_FALSE(ui().currentGunSpinner->outline->gameObject()->activeSelf());
    EXPECT_EQ(Dollars(), dollars);
    // A later press equips it and asks for no ad.
    const int asked = Events("spinnerClickedRW");
    // Gun 0 is put back in hand first. Otherwise the gun just won would still be equipped and the
    // press below would prove nothing.
    shop().selectedGunIndex = 0;
    shop().ClaimGun();
    rewarded->GetComponent<Button>()->Click();
    EXPECT_EQ(shop().currentGunIndex, gun);
    EXPECT_EQ(Events("spinnerClickedRW"), asked);
}

// --- The skin offer ------------------------------------------------------------------

TEST_F(GunOffer, TheSkinOfferOpensOnTheSecondMenuArrivalAfterAFreeCrateOnly) {
    // The crate opened with this count at 0 hands out gun 12, which every later line relies on.
    crate().GunGiveWays = 0;
    w().OpenCrate();
    crate().ClaimCaseItemNormal();  // the claim itself arrives in the menu once
    ASSERT_TRUE(CrateWorld::Owns(12));
    // The counter is 1 after the claim's own arrival, and the next arrival takes it to 0, the
    // value at which the offer opens.
    EXPECT_EQ(crate().giveOfferCounter, 1);
    EXPECT_FALSE(Shown(ui().offerScreen));
    ArriveInMenu();
    EXPECT_EQ(crate().giveOfferCounter, 0);
    ASSERT_TRUE(Shown(ui().offerScreen));
    EXPECT_TRUE(Shown(ui().offerCamera));
    EXPECT_EQ(ui().offerShownGun(), 12);
    EXPECT_EQ(Item(12).gameObject()->layer(), ShopItem::kOfferLayer);
    // Skin 1 is only previewed at this point. The argument -1 further down stands for the look the
    // gun has equipped.
    EXPECT_EQ(Item(12).shownSkin(), Item(12).SkinShownFor(1));
    // The offer camera draws the offer layer and nothing else; no other camera draws it.
    auto* offerCam = ui().offerCamera->GetComponent<Camera>();
    // Each layer is one bit of the mask. Comparing the whole mask, not just testing the bit, also
    // catches any extra layer being drawn.
    EXPECT_EQ(offerCam->cullingMask, 1u << ShopItem::kOfferLayer);
    EXPECT_FALSE(
        game().cam->gameObject()->GetComponent<Camera>()->DrawsLayer(ShopItem::kOfferLayer));

    // Turned down: the preview goes and the gun goes back to its shelf.
    ui().CloseOfferScreen();
    EXPECT_FALSE(Shown(ui().offerScreen));
    EXPECT_EQ(Item(12).shownSkin(), Item(12).SkinShownFor(-1));
    EXPECT_EQ(Item(12).gameObject()->layer(), ShopItem::kShelfLayer);
    ArriveInMenu();  // below 0 now: never again
    EXPECT_FALSE(Shown(ui().offerScreen));
}

TEST_F(GunOffer, AWatchedAdGivesTheOfferedSkinFreeAndOnlyOnce) {
    crate().GunGiveWays = 0;
    w().OpenCrate();
    crate().ClaimCaseItemNormal();
    ArriveInMenu();
    ASSERT_EQ(ui().offerShownGun(), 12);
    const int dollars = Dollars();
    // An unwatched ad keeps the screen open and gives nothing, so the offer is still there for the
    // next call.
    ui().ClaimOfferSkinWithRewaredCallback(false);
    EXPECT_TRUE(Shown(ui().offerScreen));
    EXPECT_FALSE(Item(12).SkinOwned(1));
    ui().ClaimOfferSkinWithRewaredCallback(true);
    EXPECT_TRUE(Item(12).SkinOwned(1));
    EXPECT_EQ(Item(12).currentSkin, 1);
    EXPECT_EQ(shop().currentGunIndex, 12);
    EXPECT_EQ(Dollars(), dollars);  // the ad paid for it
    EXPECT_FALSE(Shown(ui().offerScreen));
    EXPECT_EQ(w().store.GetInt(ShopItem::CurrentSkinKey(12), 0), 1);
    // A second answer for the closed offer changes nothing.
    Item(12).EquipSkin(0);
    ui().ClaimOfferSkinWithRewaredCallback(true);
    EXPECT_EQ(Item(12).currentSkin, 0);
}

TEST_F(GunOffer, AGunWithOneLookIsNeverOffered) {
    crate().GunGiveWays = 0;
    w().OpenCrate();
    crate().ClaimCaseItemNormal();
    auto kept = Item(12).skinMats;
    // Only the base look remains, so there is no skin 1 to offer. The counter still runs down to
    // 0; just the screen stays shut.
    Item(12).skinMats.resize(1);
    ArriveInMenu();
    EXPECT_EQ(crate().giveOfferCounter, 0);
    EXPECT_FALSE(Shown(ui().offerScreen));
    Item(12).skinMats = kept;
}

// --- The end-screen framing ------------------------------------------------------------

struct FramingCase {
    Vec3 size;
    float fov;
    float factor;
    bool pistol;
    float distance;
};

class Framing : public ::testing::TestWithParam<FramingCase> {};

// With largest side s, the distance is s/2 + factor * (s/2) / tan(fov/2), the second term doubled
// for a pistol. For s = 2 and 30 degrees that is 1 + 1/0.26795 = 4.732. In the last row the factor
// 0.5 and the pistol's doubling cancel out, which shows that the factor leaves the first term
// alone.
TEST_P(Framing, HalfTheLargestSideThenTheFitDistanceTwiceForAPistol) {
    const FramingCase c = GetParam();
    // The centre is deliberately away from the origin: only the size may influence the distance.
    const Bounds b{{3, 1, -2}, c.size};
    EXPECT_NEAR(UIManager::EndScreenFramingDistance(b, c.fov, c.factor, c.pistol), c.distance,
                1e-3f);
}

// tan(30°) = 0.57735: a side of 1 fits at 0.866 with a 60° field of view.
INSTANTIATE_TEST_SUITE_P(
    PistolAndRifle, Framing,
    ::testing::Values(FramingCase{{0.4f, 0.2f, 1.0f}, 60, 1, false, 0.5f + 0.8660254f},
                      FramingCase{{0.4f, 0.2f, 1.0f}, 60, 1, true, 0.5f + 2 * 0.8660254f},
                      FramingCase{{0.1f, 0.3f, 2.0f}, 30, 1, false, 1.0f + 3.7320508f},
                      FramingCase{{0.1f, 0.3f, 2.0f}, 30, 0.5f, true, 1.0f + 3.7320508f}));

TEST_F(GunOffer, TheEndScreenFramesTheNextGunAndReleasesIt) {
    // Stops the test here if the order changes, since everything below reads gun 12.
    ASSERT_EQ(shop().GetNextGunIndex(), 12);
    ui().SetEndScreenGunFillCamera();
    ASSERT_EQ(ui().endScreenFramedGun(), 12);
    ShopItem& gun = Item(12);
    EXPECT_EQ(gun.gameObject()->layer(), ShopItem::kOfferLayer);
    // The item's root draws nothing: its bounds are those of the model under it.
    const Bounds b = UIManager::getBounds(*gun.gameObject());
    EXPECT_GT(b.size.x, 0.0f);
    const Bounds all = Renderer::BoundsOf(*gun.gameObject());
    EXPECT_LT(glm::distance(b.center, all.center), 1e-3f);
    Transform& cam = ui().offerCamera->transform();
    // The expected distance is built from the live camera's field of view and the UI's own factor,
    // so tuning the scene does not break the test.
    const float d = UIManager::EndScreenFramingDistance(
        b, ui().offerCamera->GetComponent<Camera>()->fieldOfView, ui().endScreenGunCameraDistance,
        gun.type == GunType::PISTOL);
    // The camera stands d behind the centre along its own view direction, which puts the gun in
    // the middle of the picture whichever way the camera is turned.
    EXPECT_LT(glm::distance(cam.position(), b.center - d * cam.forward()), 1e-3f);
    EXPECT_TRUE(Shown(ui().offerCamera));
    ui().CloseEndScreenFillCamera();
    EXPECT_FALSE(Shown(ui().offerCamera));
    EXPECT_EQ(gun.gameObject()->layer(), ShopItem::kShelfLayer);
    EXPECT_EQ(ui().endScreenFramedGun(), -1);
}

TEST_F(GunOffer, NoNextGunLeavesNothingToFrame) {
    // The order holds only an owned gun: the next gun is -1 while some guns are unowned.
    shop().gunOrder = {0};
    ASSERT_EQ(shop().GetNextGunIndex(), -1);
    ui().SetEndScreenGunFillCamera();
    EXPECT_EQ(ui().endScreenFramedGun(), -1);
    EXPECT_FALSE(Shown(ui().offerCamera));
    // Closing runs with the framed gun at -1, so it must cope with having no gun to put back.
    ui().CloseEndScreenFillCamera();
    for (ShopItem* item : shop().gunsAtShop)
        EXPECT_NE(item->gameObject()->layer(), ShopItem::kOfferLayer);
}

}  // namespace
}  // namespace rr::test
