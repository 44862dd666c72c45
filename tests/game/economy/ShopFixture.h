#pragma once
#include <filesystem>
#include <string>

#include "game/economy/ShopItem.h"
#include "game/economy/ShopManager.h"
#include "game/flow/GunManager.h"
#include "game/flow/PlayerData.h"
#include "game/shooting/Gun.h"
#include "platform/services/AdsNetwork.h"
#include "platform/services/PlatformInfo.h"
#include "platform/storage/Files.h"
#include "services/UnlockAdaptor.h"
#include "services/ZRVManager.h"
#include "tests/game/ui/ScreensFixture.h"

namespace rr::test {

// The game's scene with the ad service stand-in and the framework's store in
// the test's own folder. Each test builds it once and runs its table of cases
// on it.
class ShopTest : public ScreensTest {
  protected:
    explicit ShopTest(AdsScript script = {}) : previousFolder_(DataFolder()) {
        SetDataFolder(folder / "data");
        engine.Add<PlatformInfo>();
        ads = &engine.Add<AdsNetwork>(trace, script);
        engine.AddSystem(Phase::Input, [](Engine& e) {
            if (auto* a = e.Get<AdsNetwork>()) a->Advance(e.clock.unscaledDeltaTime);
        });
    }
    ~ShopTest() override { SetDataFolder(previousFolder_); }

    ShopManager& shop() const { return *ShopManager::Instance; }
    ShopItem& item(int gun) const { return *shop().gunsAtShop.at(static_cast<size_t>(gun)); }
    int Dollars() const { return PlayerData::Instance->dollar; }
    // Sets the wallet to exactly `amount`.
    void SetDollars(int amount) const {
        PlayerData::Instance->IncreaseDollar(amount - PlayerData::Instance->dollar);
    }
    bool LedgerOwns(int gun) const {
        return Zorvad::ZRVManager::instance->unlock->GetItem(Zorvad::RewardedType::Gun, gun);
    }
    Gun* InHand() const { return GunManager::Instance->currentGun; }
    Gun* GunNumber(int gun) const {
        return GunManager::Instance->allGunScript.at(static_cast<size_t>(gun));
    }
    bool Shown(RectTransform* rt) const { return rt && rt->gameObject()->activeSelf(); }

    AdsNetwork* ads = nullptr;

  private:
    const std::filesystem::path previousFolder_;
};

}  // namespace rr::test
