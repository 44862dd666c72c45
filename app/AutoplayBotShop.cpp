// AutoplayBot in the shop: buys the first gun it can afford, looks at one of
// its skins, buys that too when the money allows, and goes home.
#include <fmt/format.h>

#include <string>

#include "app/AutoplayBot.h"
#include "game/economy/GunSelectionUIElement.h"
#include "game/economy/ShopItem.h"
#include "game/economy/ShopManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerData.h"
#include "game/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/time/Engine.h"

namespace rr {

namespace {
// Taps the bot makes in one visit before it gives up and goes home.
constexpr int kShopTapLimit = 12;
// Long enough for the camera's glide and the gun's step forward.
constexpr double kShopLook = 0.8;
}  // namespace

int AutoplayBot::AffordableGun() const {
    const ShopManager* shop = ShopManager::Instance;
    const PlayerData* wallet = PlayerData::Instance;
    if (!shop || !wallet || !shop->canBuyGunFromShop) return -1;
    for (const ShopItem* item : shop->gunsAtShop)
        if (item && !shop->IsOwned(item->index) && item->price <= wallet->dollar)
            return item->index;
    return -1;
}

bool AutoplayBot::GoShopping() {
    if (!shopping_) return false;
    const int gun = AffordableGun();
    if (gun < 0) return false;
    if (!TapButton("ShopButton")) return false;
    shopTarget_ = gun;
    shopTaps_ = 0;
    skinLooked_ = false;
    WaitFor(kShopLook * 2);  // the shutters rise
    return true;
}

void AutoplayBot::InShop() {
    ShopManager* shop = ShopManager::Instance;
    UIManager* ui = UIManager::Instance;
    const auto leave = [this] {
        shopTarget_ = -1;
        if (!TapButton("HomeButton")) WaitFor(0.3);
    };
    if (!shop || !ui || shopTarget_ < 0 || ++shopTaps_ > kShopTapLimit ||
        static_cast<size_t>(shopTarget_) >= shop->gunsAtShop.size())
        return leave();
    const ShopItem& item = *shop->gunsAtShop[static_cast<size_t>(shopTarget_)];
    if (shop->IsOwned(shopTarget_)) {
        if (shop->currentGunIndex != shopTarget_) {
            if (TapButton("ShopClaimButton")) WaitFor(kShopLook);
            return;
        }
        // A look at the first painted skin, bought when the money allows.
        if (!skinLooked_ && item.skinCount() > 1) {
            if (TapButton("ShopSkin1")) {
                skinLooked_ = true;
                WaitFor(kShopLook);
            }
            return;
        }
        const bool canPay =
            PlayerData::Instance && PlayerData::Instance->dollar >= shop->skinPrices;
        if (item.selectedSkinIndex > 0 && !item.SkinOwned(item.selectedSkinIndex) && canPay &&
            TapButton("ShopBuyButton")) {
            WaitFor(kShopLook);
            return;
        }
        ++gunsBought_;
        return leave();
    }
    if (shop->selectedGunIndex != shopTarget_) {
        // Its kind's tab first, then its button in the row.
        const ShopItem* shown = shop->gunsAtShop[static_cast<size_t>(shop->selectedGunIndex)];
        if (!shown || shown->type != item.type) {
            if (!TapButton(fmt::format("ShopTab{}", static_cast<int>(item.type))))
                WaitFor(0.3);
            else
                WaitFor(kShopLook);
            return;
        }
        for (const GunSelectionUIElement* e : ui->gunSelectionUIElements)
            if (e && e->index == shopTarget_ && TapButton(e->gameObject()->name)) {
                WaitFor(kShopLook);
                return;
            }
        WaitFor(0.3);
        return;
    }
    if (!TapButton("ShopBuyButton"))
        WaitFor(0.3);
    else
        WaitFor(kShopLook);
}

}  // namespace rr
