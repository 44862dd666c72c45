/*
 * Runs crate tests against one loaded game scene that is built once per suite and put back to a
 * known state before each case. CrateWorld owns the engine, its services and the scene, while
 * CrateSuite keeps a static pointer to it and offers shortcuts to the scene's singletons. Because
 * cases share the world, whatever a case changes must be undone by Reset, which runs in SetUp.
 * Time moves only when a case asks for seconds.
 */
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "content/GameScene.h"
#include "game/economy/CrateOpening.h"
#include "game/economy/ShopItem.h"
#include "game/economy/ShopManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/PlayerData.h"
#include "game/pathmap/PathManager.h"
#include "game/ui/UIManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/Haptics.h"
#include "platform/services/Notifications.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/Trace.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "services/RewardedType.h"
#include "services/UnlockAdaptor.h"
#include "services/Value.h"
#include "services/ZRVManager.h"
#include "tests/game/ui/ScreensFixture.h"

namespace rr::test {

// The game's scene, built once for a whole suite (a build costs seconds);
// every case starts from the main menu with only the guns it names owned,
// the shop's order back to its fallback and the crate shut.
class CrateWorld {
  public:
    // A power of two is exact in binary floating point, so adding up steps brings no rounding
    // drift: 64 steps are exactly 1 s.
    static constexpr float kStep = 1.0f / 64.0f;

    CrateWorld() {
        Screen::width = 540;
        Screen::height = 960;
        engine.Add<TweenSystem>(engine);
        engine.Add<UiSystem>(engine);
        // Stored before the scene is built, so that it finds a player name already entered.
        store.SetString(UIManager::kNameKey, "ACE");
        store.SetInt(UIManager::kInputNameKey, 1);
        BuildGameScene(engine);
        engine.scene().Load();
        engine.RunFrames(1, kStep);
        // Copied after the load and one frame, when the shop exists and no case has changed its
        // order yet.
        fallbackOrder = ShopManager::Instance->gunOrder;
    }

    void Seconds(double s) { engine.RunSeconds(s, kStep); }

    // Only these guns owned, gun `equipped` in hand, the order and the crate as at a launch.
    void Reset(std::initializer_list<int> owned = {0}) {
        auto& crate = *CrateOpening::Instance;
        // Declining closes the crate but also moves its gun to the back of the order and goes on
        // to another screen, so it must come before the resets below.
        if (crate.isOpen()) crate.ClaimNoThanks();
        auto& gm = *GameManager::Instance;
        gm.SetGameState(GameState::IN_MAIN_MENU);
        if (PathManager::Instance && PathManager::Instance->isOpen())
            PathManager::Instance->ClosePathScene();
        gm.crateToShop = 0;
        UIManager::Instance->ShowPathScene = false;
        // Set again because closing the path map may have moved the game on, and only now are both
        // detours switched off.
        gm.SetGameState(GameState::IN_MAIN_MENU);
        OwnOnly(owned);
        ShopManager::Instance->gunOrder = fallbackOrder;
        UIManager::Instance->CloseOfferScreen();
        UIManager::Instance->CloseEndScreenFillCamera();
        // Cases rely on these values: way 1 is the one with an ad, and -1 stays in the counter
        // unless a case opens a crate with way 0.
        crate.GunGiveWays = 1;
        crate.giveOfferCounter = -1;
        LevelManager::Instance->currentLevel = 3;
        remote.Clear();
        Seconds(1.0);  // the menu's slides settle
    }

    // Rewrites the unlock ledger so that exactly `owned` are owned.
    static void OwnOnly(std::initializer_list<int> owned) {
        auto* unlock = Zorvad::ZRVManager::instance->unlock.get();
        // The empty section has to be saved before init, which keeps guns it finds stored;
        // otherwise those of the previous case would stay owned.
        Zorvad::ZRVManager::Store().Save(Zorvad::UnlockAdaptor::KEY, Zorvad::Map{});
        unlock->init({{Zorvad::RewardedType::Gun, ShopManager::kGunCount}},
                     {Zorvad::RewardedType::Jersey}, {0});
        for (int g : owned) unlock->UnlockItem(Zorvad::RewardedType::Gun, g, false);
        auto& shop = *ShopManager::Instance;
        // The shop's items hold their own copies of the state, so they are brought in line with
        // the ledger before Init refreshes them.
        for (ShopItem* item : shop.gunsAtShop) {
            item->isBought = Owns(item->index);
            item->claimed = item->index == 0;
            item->Init();
        }
        // Gun 0 is equipped whatever the list says, so `owned` should contain 0.
        shop.selectedGunIndex = 0;
        shop.ClaimGun();
    }
    static bool Owns(int gun) {
        return Zorvad::ZRVManager::instance->unlock->GetItem(Zorvad::RewardedType::Gun, gun);
    }

    // Opens a crate as the level-complete screen's next button does, and waits
    // until its buttons have arrived (1 s wait, 2 s delay, 0.5 s slide).
    void OpenCrate(double wait = 3.6) {
        // The default wait is the 3.5 s of the sequence plus 0.1 s to spare. Pass about 5.7 to see
        // the decline button as well, which follows 2 s later.
        CrateOpening::Instance->StartCrateOpening();
        GameManager::Instance->SetGameState(GameState::IN_CRATE_OPENING);
        Seconds(wait);
    }

    // Members are built in this order and destroyed in reverse: the folder must exist before the
    // settings file in it is opened and must outlast the engine. The references below belong to
    // the engine.
    ScreensScratch folder;
    Engine engine;
    Trace& trace = engine.Add<Trace>(&engine);
    SettingsStore& store = engine.Add<SettingsStore>(folder / "settings.db");
    RemoteConfig& remote = engine.Add<RemoteConfig>(&trace);
    Analytics& analytics = engine.Add<Analytics>(trace);
    Attribution& attribution = engine.Add<Attribution>(analytics);
    Haptics& haptics = engine.Add<Haptics>(trace);
    Notifications& notifications = engine.Add<Notifications>(trace);
    AudioSystem& audio = engine.Add<AudioSystem>(engine);
    std::vector<int> fallbackOrder;
};

class CrateSuite : public ::testing::Test {
  public:
    // Suites derived from this class each build a world of their own.
    static void SetUpTestSuite() { world_ = new CrateWorld; }
    static void TearDownTestSuite() {
        delete world_;
        // The old world is gone before the next suite builds one, as the accessors below go
        // through static Instance pointers.
        world_ = nullptr;
    }

  protected:
    void SetUp() override { world_->Reset(); }

    CrateWorld& w() { return *world_; }
    CrateOpening& crate() { return *CrateOpening::Instance; }
    ShopManager& shop() { return *ShopManager::Instance; }
    GameManager& game() { return *GameManager::Instance; }
    static bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }
    static bool Shown(const RectTransform* rt) { return rt && Shown(rt->gameObject()); }
    // Ready to press means visible, interactable and at the end of its slide, where y is exactly
    // 0. A button still sliding in, or a null one, is not ready.
    static bool Ready(const RectTransform* rt) {
        auto* b = rt ? rt->GetComponent<Button>() : nullptr;
        return Shown(rt) && b && b->interactable() && rt->anchoredPosition().y == 0.0f;
    }
    int Dollars() const { return PlayerData::Instance->dollar; }

  private:
    static inline CrateWorld* world_ = nullptr;
};

}  // namespace rr::test
