/*
 * Exercises the gun shop on a built game scene: which guns are owned and handed out next, buying
 * guns and skins, the gun row and its tabs, skin looks on the models, opening and closing the
 * shop, and rewarded money. A typical case sets remote or stored values, builds the scene, acts
 * through taps or the shop's own methods, and compares the shop, the gun in hand, the wallet and
 * the store. Values meant to affect startup must be set before the build. Purchases are also read
 * back from disk, and one case starts a second engine on the same files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/economy/GunSelectionUIElement.h"
#include "game/flow/GameManager.h"
#include "game/pathmap/PathManager.h"
#include "platform/core/ContentError.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/Database.h"
#include "tests/game/economy/ShopFixture.h"

namespace rr::test {
namespace {

// The texture every part of `root` wears (null when they differ).
std::shared_ptr<Texture> WornSkin(GameObject* root) {
    // A null result has several meanings: the parts differ, they all lack a texture, or there are
    // no parts. Callers that expect a certain skin compare with that skin and so are not misled.
    std::shared_ptr<Texture> worn;
    bool first = true;
    for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>(true)) {
        auto t = r->sharedMaterial()->baseMap();
        // The flag is needed because null is also a possible texture. Without it the first
        // textured part would be compared with the initial null and reported as a difference.
        if (!first && t != worn) return nullptr;
        worn = t;
        first = false;
    }
    return worn;
}

// Reaches the label through the button's first child, so that child has to stay the one holding
// the price text.
std::string BuyButtonCaption() {
    auto* ui = UIManager::Instance;
    return ui->shopBuyButton->transform()
        .children()[0]
        ->gameObject()
        ->GetComponentInChildren<Text>()
        ->text;
}

// --- Ownership, the gun order and HasAllGuns ---------------------------------------

TEST_F(ShopTest, AFreshInstallOwnsAndHoldsGunZeroAndHasAllGunsCountsEveryOne) {
    BuildNamed();
    ASSERT_EQ(shop().gunsAtShop.size(), 17u);
    EXPECT_TRUE(item(0).isBought);
    EXPECT_TRUE(item(0).claimed);
    EXPECT_EQ(InHand(), GunNumber(0));
    // Holding gun 0 is the default and is not written, so a missing key has to be read as gun 0.
    EXPECT_FALSE(store.HasKey(GunManager::kClaimedGunKey));
    EXPECT_EQ(shop().gunOrder, ShopManager::FallbackGunOrder());

    struct Step {
        int upTo;  // guns 1..upTo given
        bool all;
        int next;
    };
    EXPECT_FALSE(shop().HasAllGuns()) << "only gun 0 owned";
    // The first round gives guns 1 to 15, making 16 owned with only gun 16 left. The second makes
    // 17, and the next gun becomes -1.
    for (const Step& s : {Step{15, false, 16}, Step{16, true, -1}}) {
        // The second round gives guns 1 to 15 again, so giving an owned gun must be harmless.
        // Passing false means no money is taken.
        for (int g = 1; g <= s.upTo; ++g) shop().BuyGun(g, false);
        const int owned = s.upTo + 1;
        EXPECT_EQ(shop().HasAllGuns(), s.all) << owned << " owned";
        EXPECT_EQ(shop().GetNextGunIndex(), s.next) << owned << " owned";
    }
    // Nothing left: the crate's gift changes nothing.
    const int held = shop().currentGunIndex;
    shop().BuyNextGunByOrder();
    EXPECT_EQ(shop().currentGunIndex, held);
}

TEST_F(ShopTest, TheFallbackOrderSkipsOwnedGuns) {
    BuildNamed();
    shop().BuyGun(12, false);
    shop().BuyGun(14, false);
    // With 12 and 14 owned the next gift is 16, not gun 1, so the order decides and not the lowest
    // free number.
    EXPECT_EQ(shop().GetNextGunIndex(), 16);
    shop().BuyNextGunByOrder();
    EXPECT_TRUE(LedgerOwns(16));
    EXPECT_EQ(shop().currentGunIndex, 16);
    EXPECT_EQ(InHand(), GunNumber(16));
    EXPECT_EQ(Dollars(), 0) << "a gift costs nothing";
}

TEST_F(ShopTest, AnOrderOfSomeGunsRunsOutWhileOthersAreStillLocked) {
    // The second 3 and the out-of-range 40 are dropped, leaving 3, 1, 2. The text is set before
    // the build because the shop takes its order during startup.
    remote.SetValue(ShopManager::kRemoteOrderKey, "3,1,2,3,40");
    BuildNamed();
    EXPECT_EQ(shop().gunOrder, (std::vector<int>{3, 1, 2}));
    for (int expected : {3, 1, 2}) {
        EXPECT_EQ(shop().GetNextGunIndex(), expected);
        shop().BuyNextGunByOrder();
    }
    EXPECT_EQ(shop().GetNextGunIndex(), -1);
    EXPECT_FALSE(shop().HasAllGuns());
    shop().BuyNextGunByOrder();
    // The extra gift finds no gun, so the last one given stays in hand. Gun 4 staying locked shows
    // that a used-up remote order does not continue with the built-in one.
    EXPECT_EQ(shop().currentGunIndex, 2);
    EXPECT_FALSE(LedgerOwns(4));
    // The level-complete screen has no next gun to show: it fills the crate.
    board().player.score = 150;
    game().SetGameState(GameState::LEVEL_END);
    Frames(2);
    EXPECT_FALSE(ui().levelCompleteGunObject->activeSelf());
    EXPECT_TRUE(ui().levelCompleteCrateObject->activeSelf());
    EXPECT_EQ(ui().crateFill, ui().crateObjectFill);
}

TEST_F(ShopTest, AnUnreachableRemoteLeavesTheShopsDefaults) {
    remote.SetValue(ShopManager::kRemoteOrderKey, "3,1,2");
    remote.SetValue(ShopManager::kCanBuyGunKey, false);
    // Both values set above would change the result if they were read, so the defaults below can
    // only come from the failed reads being ignored.
    remote.FailAllReads();
    BuildNamed();
    EXPECT_TRUE(shop().canBuyGunFromShop);
    EXPECT_TRUE(shop().remoteOrder.empty());
    EXPECT_EQ(shop().gunOrder, ShopManager::FallbackGunOrder());
}

// --- Buying guns for money ----------------------------------------------------------

TEST_F(ShopTest, AGunIsBoughtOnceWithEnoughMoneyAndNothingChangesWithTooLittle) {
    BuildNamed();
    game().SetGameState(GameState::IN_SHOP);
    struct Case {
        int gun;
        int price;
        int money;
        bool bought;
    };
    // Follows the gun that should be in hand: it starts at gun 0 and moves only when a purchase
    // succeeds.
    int equipped = 0;
    // The rows cover one dollar too little, the exact price, money to spare, and a free gun with
    // an empty wallet.
    for (const Case& c : {Case{3, 10000, 9999, false}, Case{4, 10000, 10000, true},
                          Case{5, 12000, 30000, true}, Case{6, 0, 0, true}}) {
        SCOPED_TRACE("gun " + std::to_string(c.gun));
        item(c.gun).price = c.price;
        SetDollars(c.money);
        shop().SelectGun(c.gun);
        EXPECT_EQ(shop().currentGunIndex, equipped) << "selecting an unowned gun equips nothing";
        // Reads the lock, child 1 of the first skin image, afresh at each call, because the
        // purchase is expected to switch it off between two checks.
        const auto plainSkinLock = [&] {
            return ui().skinImages[0]->transform().children()[1]->gameObject()->activeSelf();
        };
        EXPECT_TRUE(plainSkinLock()) << "an unowned gun's skins are locked";
        EXPECT_TRUE(Shown(ui().shopBuyButton));
        EXPECT_EQ(BuyButtonCaption(), "<sprite=0> " + std::to_string(c.price));
        // Tapped twice, as fast as the finger goes.
        Tap("ShopBuyButton");
        Tap("ShopBuyButton");
        // Gun 5 is the telling case: 30000 would pay for two purchases at 12000, so a repeated
        // charge would leave 6000 where 18000 is expected. For gun 4 the wallet is already empty
        // after the first.
        shop().BuyGun(c.gun, true);  // and once more by a caller
        EXPECT_EQ(LedgerOwns(c.gun), c.bought);
        EXPECT_EQ(item(c.gun).isBought, c.bought);
        EXPECT_EQ(shop().selectedGunIndex, c.gun);
        if (c.bought) equipped = c.gun;
        EXPECT_EQ(plainSkinLock(), !c.bought) << "the plain skin comes with the gun";
        EXPECT_EQ(Dollars(), c.bought ? c.money - c.price : c.money);
        EXPECT_GE(Dollars(), 0);
        EXPECT_EQ(shop().currentGunIndex, equipped);
        EXPECT_EQ(InHand(), GunNumber(equipped));
        // What a kill right now would find on the next launch.
        auto disk = OnDisk();
        // The default of -1 tells a missing key from a stored balance of 0.
        EXPECT_EQ(disk->GetInt(PlayerData::kDollarKey, -1), Dollars());
        // Here the default is 0 on purpose: until a first gun is bought the key may be absent, and
        // that means gun 0.
        EXPECT_EQ(disk->GetInt(GunManager::kClaimedGunKey, 0), equipped);
        Frames(2);
    }
}

TEST_F(ShopTest, WithoutShopSalesTheBuyButtonHidesAndTheRowShowsTheMark) {
    remote.SetValue(ShopManager::kCanBuyGunKey, false);
    BuildNamed();
    SetDollars(50000);
    shop().ShowShop();
    Frames(2);
    shop().SelectGun(1);
    EXPECT_FALSE(Shown(ui().shopBuyButton));
    EXPECT_FALSE(Shown(ui().shopClaimButton));
    // The button is hidden, so the action is called directly: the ban on sales must hold in the
    // action itself and not only in what the screen shows.
    shop().BuyAction();
    EXPECT_FALSE(LedgerOwns(1));
    EXPECT_EQ(Dollars(), 50000);
    int locked = 0;
    for (GunSelectionUIElement* e : ui().gunSelectionUIElements) {
        // Row elements not needed for the current kind are switched off, and their index says
        // nothing about this tab.
        if (!e->gameObject()->activeSelf()) continue;
        const bool owned = shop().IsOwned(e->index);
        EXPECT_EQ(e->lockPanel->activeSelf(), !owned) << "gun " << e->index;
        // This reads the mark's own switch, not whether it can be seen, so it holds for the owned
        // gun too, whose whole lock panel is off.
        EXPECT_TRUE(e->lockPanel->transform().children()[1]->gameObject()->activeSelf());
        locked += owned ? 0 : 1;
    }
    EXPECT_EQ(locked, 3) << "three pistols besides gun 0";
}

TEST_F(ShopTest, TheRowShowsTheSelectedKindWithOwnedAndLockedGuns) {
    BuildNamed();
    shop().BuyGun(11, false);
    game().SetGameState(GameState::IN_SHOP);
    shop().GoToSelectedTab(static_cast<int>(GunType::ASSAULT_RIFLE));
    // The tab selects the first gun of its kind, 10, although 11 is the one owned.
    EXPECT_EQ(shop().selectedGunIndex, 10);
    EXPECT_EQ(ui().gunTypeText->text, "ASSAULT RIFLE");
    std::vector<int> shown;
    for (GunSelectionUIElement* e : ui().gunSelectionUIElements) {
        if (!e->gameObject()->activeSelf()) continue;
        shown.push_back(e->index);
        const bool owned = e->index == 11;
        EXPECT_EQ(e->lockPanel->activeSelf(), !owned);
        EXPECT_FALSE(e->lockPanel->transform().children()[1]->gameObject()->activeSelf());
        EXPECT_EQ(e->gunImage->color.r, owned ? 1.0f : 0.2f);
        // The outline follows the selection and not ownership: gun 10 is locked here and still
        // outlined.
        EXPECT_EQ(e->outline->gameObject()->activeSelf(), e->index == 10);
    }
    EXPECT_EQ(shown, (std::vector<int>{10, 11, 12, 13}));
    for (int t = 0; t < kGunTypes; ++t)
        EXPECT_EQ(ui().gunTypeTabs[static_cast<size_t>(t)]->color.r,
                  t == static_cast<int>(GunType::ASSAULT_RIFLE) ? 1.0f : 0.5f);
    // A press on the owned rifle selects and equips it.
    Tap(ui().gunSelectionUIElements[1]->gameObject()->name);
    EXPECT_EQ(shop().selectedGunIndex, 11);
    EXPECT_EQ(shop().currentGunIndex, 11);
}

// --- Skins --------------------------------------------------------------------------

TEST_F(ShopTest, SkinsAreBoughtOnceStoredByGunAndSkinAndKeptOverARelaunch) {
    BuildNamed();
    shop().BuyGun(12, false);
    game().SetGameState(GameState::IN_SHOP);
    shop().SelectGun(12);
    SetDollars(12000);
    // Selecting a skin only previews it and brings up the buy button; the purchase comes with the
    // tap.
    shop().ChangeSkin(1);
    EXPECT_TRUE(Shown(ui().shopBuyButton)) << "a skin not owned on an owned gun";
    EXPECT_EQ(BuyButtonCaption(), "<sprite=0> 5000");
    Tap("ShopBuyButton");
    Tap("ShopBuyButton");
    shop().BuySkin(1);  // the offer screen's claim of a skin already owned
    // One charge of 5000 from 12000 leaves 7000. If the second tap or the direct call had charged
    // as well, 2000 would be left.
    EXPECT_EQ(Dollars(), 7000);
    // The key is the gun number followed by the skin number: "121" is gun 12, skin 1, and "122"
    // below is gun 12, skin 2.
    EXPECT_EQ(store.GetInt("121"), 1);
    EXPECT_EQ(store.GetInt("currentSkin12"), 1);
    EXPECT_FALSE(Shown(ui().shopBuyButton));
    EXPECT_EQ(OnDisk()->GetInt("121"), 1);
    EXPECT_EQ(OnDisk()->GetInt(PlayerData::kDollarKey), 7000);
    // Too little for the next one: nothing is stored or taken.
    SetDollars(4999);
    shop().ChangeSkin(2);
    shop().BuyAction();
    EXPECT_EQ(Dollars(), 4999);
    EXPECT_EQ(store.GetInt("122"), 0);
    EXPECT_EQ(store.GetInt("currentSkin12"), 1);
    // The gun in hand wears the equipped skin, not the preview.
    EXPECT_EQ(WornSkin(item(12).gunInHand), item(12).skinMats[1]);
    // The shop's model shows the preview of skin 2 while the one in hand keeps skin 1, so the two
    // models must not share what they wear.
    EXPECT_EQ(WornSkin(item(12).gunOriginal), item(12).skinMats[2]);
    // No other gun took the skin.
    EXPECT_EQ(WornSkin(item(11).gunOriginal), item(11).skinMats[0]);
    EXPECT_EQ(WornSkin(GunNumber(0)->gameObject()), nullptr) << "its own parts, not skinned";

    // A relaunch on the same files.
    Engine again;
    again.Add<TweenSystem>(again);
    again.Add<UiSystem>(again);
    auto& againStore = again.Add<SettingsStore>(folder / "settings.db");
    (void)againStore;
    again.Add<RemoteConfig>();
    again.Add<PlatformInfo>();
    // The systems and the store are added first because building and loading the scene reads the
    // saved guns, skins and money.
    BuildGameScene(again);
    again.scene().Load();
    again.RunFrames(1, kStep);
    // From here the Instance pointers lead to the second scene. The first engine still exists, but
    // the fixture's shop() and item() no longer reach its shop.
    ShopItem& relaunched = *ShopManager::Instance->gunsAtShop[12];
    EXPECT_EQ(relaunched.currentSkin, 1);
    EXPECT_TRUE(relaunched.skinUnlocked[1]);
    EXPECT_FALSE(relaunched.skinUnlocked[2]);
    EXPECT_TRUE(relaunched.isBought);
    EXPECT_EQ(ShopManager::Instance->currentGunIndex, 12);
    EXPECT_EQ(PlayerData::Instance->dollar, 4999);
    EXPECT_EQ(WornSkin(relaunched.gunInHand), relaunched.skinMats[1]);
}

TEST_F(ShopTest, PreviewsAndEquipsFollowTheSkinRules) {
    BuildNamed();
    ShopItem& gun = item(5);
    ASSERT_GE(gun.skinCount(), 3);
    // The value goes straight into the store, behind the item's back, so CheckSkins has to run
    // before the item knows about it.
    store.SetInt("52", 1);  // skin 2 of gun 5 owned
    gun.CheckSkins();
    struct Case {
        const char* what;
        int call;      // ChangeSkin argument
        int shown;     // skin shown on the model
        int selected;  // selectedSkinIndex after
    };
    // The argument -1 asks for the equipped skin, which is still the base look here, so the last
    // row ends on skin 0 as well.
    for (const Case& c : {Case{"a skin not owned", 1, 1, 1}, Case{"the base look", 0, 0, 0},
                          Case{"back to the equipped one", -1, 0, 0}}) {
        gun.ChangeSkin(c.call);
        EXPECT_EQ(gun.shownSkin(), gun.skinMats[static_cast<size_t>(c.shown)]) << c.what;
        EXPECT_EQ(gun.selectedSkinIndex, c.selected) << c.what;
    }
    gun.EquipSkin(1);
    EXPECT_EQ(store.GetInt("currentSkin5", 0), 0) << "a preview of a skin not owned does not equip";
    gun.EquipSkin(2);
    EXPECT_EQ(gun.currentSkin, 2);
    gun.ChangeSkin(1);
    gun.ChangeSkin(-1);
    EXPECT_EQ(gun.shownSkin(), gun.skinMats[2]) << "the equipped skin comes back";
    // Returning with -1 sets the selected index to 0 even though skin 2 is shown and equipped. The
    // index therefore does not tell which skin the model wears.
    EXPECT_EQ(gun.selectedSkinIndex, 0);
    gun.ChangeSkin(2);
    EXPECT_EQ(gun.shownSkin(), gun.skinMats[2]);
    gun.EquipSkin(0);
    // The default of -1 proves that 0 was really stored. The earlier check for an unowned skin
    // uses 0, so there an absent key passes too.
    EXPECT_EQ(store.GetInt("currentSkin5", -1), 0) << "the base look is always worn";

    // A gun with fewer than two skins keeps showing the equipped one.
    ShopItem& plain = item(6);
    plain.skinMats.resize(1);
    plain.CheckSkins();
    plain.ChangeSkin(2);
    EXPECT_EQ(plain.shownSkin(), plain.skinMats[0]);
    // The index records the request even when the gun has no such skin, so it must be checked
    // against the skin count before it is used to index the list.
    EXPECT_EQ(plain.selectedSkinIndex, 2);
    plain.skinMats.clear();
    plain.CheckSkins();
    plain.ChangeSkin(1);
    // With no skins at all there is no texture to show, and the answer is null rather than a read
    // from an empty list.
    EXPECT_EQ(plain.shownSkin(), nullptr);
}

TEST_F(ShopTest, WoodKeepsItsGrainWithTheBaseLookAndTakesAPaintedSkinOverIt) {
    BuildNamed();
    ShopItem& pump = item(4);  // a walnut stock and pump
    // Parts wearing a pattern of their own, not one of the skins.
    auto grained = [&](GameObject* root) {
        int n = 0;
        for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>(true)) {
            const auto& t = r->sharedMaterial()->baseMap();
            n += t &&
                 std::find(pump.skinMats.begin(), pump.skinMats.end(), t) == pump.skinMats.end();
        }
        return n;
    };
    EXPECT_GT(grained(pump.gunInHand), 0);
    pump.ChangeSkin(0);
    EXPECT_GT(grained(pump.gunOriginal), 0);
    pump.ChangeSkin(1);
    EXPECT_EQ(WornSkin(pump.gunOriginal), pump.skinMats[1]);
    pump.ChangeSkin(0);
    // The painted skin replaced the texture on every part, so getting the grain back requires that
    // each part's own pattern was kept.
    EXPECT_GT(grained(pump.gunOriginal), 0);
}

TEST_F(ShopTest, APaintedSkinKeepsTheMetalsShine) {
    BuildNamed();
    ShopItem& pump = item(4);
    // The strongest specular value among the parts stands for the metal; weaker values on other
    // parts may change unnoticed.
    auto shine = [](GameObject* root) {
        float most = 0;
        for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>(true))
            most = std::max(most, r->sharedMaterial()->specular);
        return most;
    };
    const float shop = shine(pump.gunOriginal), hand = shine(pump.gunInHand);
    // Without this guard a model with no shine at all would pass the comparisons below.
    EXPECT_GT(shop, 0);
    // The item's own method is used here: gun 4 was never bought and the wallet was never filled,
    // yet the skin is worn on both models.
    pump.BuySkin(1);
    EXPECT_EQ(WornSkin(pump.gunOriginal), pump.skinMats[1]);
    EXPECT_EQ(WornSkin(pump.gunInHand), pump.skinMats[1]);
    EXPECT_EQ(shine(pump.gunOriginal), shop);
    EXPECT_EQ(shine(pump.gunInHand), hand);
}

TEST_F(ShopTest, SkinImagesNeverReadPastTheGunsSkins) {
    BuildNamed();
    shop().BuyGun(1, false);
    shop().SelectGun(1);
    const int skins = item(1).skinCount();
    // There must be more images than skins, otherwise no image lies past the end and the test
    // checks nothing.
    ASSERT_LT(skins, static_cast<int>(ui().skinImages.size()));
    // The last image's index is beyond the gun's skins, which makes it the worst selection a
    // caller could pass.
    shop().UpdateSkinImagesAtShop(static_cast<int>(ui().skinImages.size()) - 1);
    for (size_t i = 0; i < ui().skinImages.size(); ++i) {
        Image* image = ui().skinImages[i];
        const bool exists = static_cast<int>(i) < skins;
        EXPECT_EQ(image->gameObject()->activeSelf(), exists) << "image " << i;
        auto kids = image->transform().children();
        // Only the base look is unlocked along with the gun. The lock is set for the hidden images
        // as well.
        EXPECT_EQ(kids[1]->gameObject()->activeSelf(), i != 0) << "lock of image " << i;
        if (i >= 1) {
            EXPECT_EQ(kids[2]->gameObject()->GetComponent<Text>()->text, "<sprite=0>5000");
        }
    }
}

// Two signals are kept apart: the outline's alpha tells selection, the dark fill tells a gun not
// owned. Each gun goes from rest to selected, back to rest, and then to the end screen.
TEST_F(ShopTest, TheOutlineShowsOwnershipAndSelection) {
    BuildNamed();
    shop().BuyGun(2, false);
    struct Case {
        int gun;
        bool owned;
    };
    for (const Case& c : {Case{2, true}, Case{3, false}}) {
        ShopItem& gun = item(c.gun);
        const float fill = c.owned ? 0.0f : 0.85f;
        gun.Init();
        EXPECT_EQ(gun.outline->outlineColor.a, 0.0f) << c.gun << " on the wall";
        EXPECT_FLOAT_EQ(gun.outline->fillColor.a, fill);
        gun.ComeForward();
        EXPECT_EQ(gun.outline->outlineColor, ShopItem::kSelectedOutline) << c.gun << " selected";
        EXPECT_FLOAT_EQ(gun.outline->fillColor.a, fill);
        gun.GoBack();
        EXPECT_EQ(gun.outline->outlineColor.a, 0.0f);
        EXPECT_FLOAT_EQ(gun.outline->fillColor.a, fill);
        gun.ComeForwardForEndScreen();
        EXPECT_EQ(gun.outline->outlineColor, ShopItem::kSelectedOutline);
        // The end screen drops the dark fill even from a gun not owned, so gun 3 goes from 0.85 to
        // 0.
        EXPECT_FLOAT_EQ(gun.outline->fillColor.a, 0.0f) << "the end screen shows it lit";
    }
}

// --- The shop view --------------------------------------------------------------------

TEST_F(ShopTest, TheShopOpensOverTheWallAndClosesToWhereItCameFrom) {
    BuildNamed();
    const bool spinner = ui().spinnerPanel->gameObject()->activeSelf();
    ASSERT_TRUE(spinner) << "the menu shows its gun spinner";
    Tap("ShopButton");
    EXPECT_EQ(game().gameState, GameState::IN_SHOP);
    EXPECT_FALSE(ui().spinnerPanel->gameObject()->activeSelf());
    // Long enough for the shutters, the light and the gun to finish moving; the checks below are
    // about where they come to rest.
    Seconds(2.0);
    EXPECT_NEAR(shop().shutters->position().y, ShopManager::kShuttersUpY, 1e-3);
    EXPECT_TRUE(shop().shopSpotLight->enabled());
    EXPECT_NEAR(shop().shopSpotLight->intensity, shop().spotLightIntensity, 1e-3);
    EXPECT_NEAR(item(0).transform().position().x, ShopItem::kForwardX, 1e-3);
    EXPECT_EQ(item(0).gameObject()->layer(), ShopItem::kSelectedLayer);
    Tap("HomeButton");
    EXPECT_EQ(game().gameState, GameState::IN_MAIN_MENU);
    EXPECT_EQ(ui().spinnerPanel->gameObject()->activeSelf(), spinner);
    Seconds(1.5);
    EXPECT_NEAR(shop().shutters->position().y, ShopManager::kShuttersDownY, 1e-3);
    // The light ends up switched off, not merely faded out.
    EXPECT_FALSE(shop().shopSpotLight->enabled());
    EXPECT_NEAR(item(0).transform().position().x, ShopItem::kWallX, 1e-3);

    // From a crate: to the path map only when the map is switched on.
    for (bool map : {false, true}) {
        ui().ShowPathScene = map;
        game().SetGameState(GameState::IN_CRATE_OPENING);
        // The shop learns where it was opened from by the state at this moment, so the crate state
        // has to be set before the call.
        shop().ShowShop();
        EXPECT_TRUE(shop().comingFromCrateOpening);
        Seconds(1.0);
        shop().CloseShop();
        EXPECT_EQ(game().gameState, map ? GameState::IN_PATH_MAP : GameState::IN_MAIN_MENU);
        // The mark must be cleared on closing, or the next visit from the menu would be treated as
        // one from a crate.
        EXPECT_FALSE(shop().comingFromCrateOpening);
        if (map) PathManager::Instance->ClosePathScene();
        Seconds(1.5);
    }
}

TEST_F(ShopTest, TheRewardedMoneyPaysOnceForAWatchedAd) {
    BuildNamed();
    game().SetGameState(GameState::IN_SHOP);
    Frames(2);
    Tap("ShopRewardedMoneyButton");
    // Gives the ad started by the tap time to run to its end and answer.
    Seconds(7.0);
    EXPECT_EQ(Dollars(), ShopManager::kRewardedMoney);
    // The money is tied to an open request. With none waiting, even a positive answer pays
    // nothing.
    shop().Gain1500Callback(true);  // a second answer to the same ad
    EXPECT_EQ(Dollars(), ShopManager::kRewardedMoney);
}

class SkippedAdShopTest : public ShopTest {
  protected:
    // The script goes through the base constructor because that is where the ad service is
    // created.
    SkippedAdShopTest() : ShopTest(AdsScript{AdsOutcome::Skipped}) {}
};

TEST_F(SkippedAdShopTest, ASkippedAdPaysNothing) {
    BuildNamed();
    shop().Gain1500WithRw();
    Seconds(7.0);
    // The wallet starts empty, so any payment at all would show.
    EXPECT_EQ(Dollars(), 0);
}

// --- Stored data that disagrees ---------------------------------------------------------

TEST_F(ShopTest, AnEquippedGunMissingFromTheLedgerIsOwnedAgain) {
    // Only the equipped gun is stored, with no ownership entry for it. Startup lets the equipped
    // gun win and adds the missing entry, so the player does not lose the gun in hand.
    store.SetInt(GunManager::kClaimedGunKey, 7);
    BuildNamed();
    EXPECT_TRUE(LedgerOwns(7));
    EXPECT_TRUE(item(7).isBought);
    EXPECT_EQ(shop().currentGunIndex, 7);
    EXPECT_EQ(InHand(), GunNumber(7));
}

TEST_F(ShopTest, AGunWithMoreThanTenSkinsIsAContentError) {
    EXPECT_THROW(Build([&] {
                     ShopItem& gun =
                         *Object("GameManagers").GetComponent<ShopManager>()->gunsAtShop.at(3);
                     // The loop stops at one skin over the limit. Skin keys join gun and skin
                     // number without a separator, so keeping the skin to a single digit stops
                     // them colliding: "121" could otherwise also be gun 1, skin 21.
                     while (gun.skinMats.size() <= ShopItem::kMaxSkins)
                         gun.skinMats.push_back(gun.skinMats[0]);
                 }),
                 ContentError);
}

}  // namespace
}  // namespace rr::test
