#include "game/economy/ShopManager.h"

#include <exception>

#include "game/flow/GameManager.h"
#include "game/flow/GunManager.h"
#include "platform/core/Log.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"
#include "services/ClaimAdaptor.h"
#include "services/RewardedType.h"
#include "services/UnlockAdaptor.h"
#include "services/ZRVManager.h"

namespace rr {

void ShopManager::DeclareOperations(OperationTable<ShopManager>& ops) {
    ops.Add("ClaimGun", &ShopManager::ClaimGun);
    ops.Add("ShowShop", &ShopManager::ShowShop);
}

void ShopManager::OnCreate() {
    // minimal: completed with the remote gun order
    ClaimInstance(this);
    InitLedgers();
}

void ShopManager::InitLedgers() {
    auto* hub = Zorvad::ZRVManager::instance;
    Zorvad::UnlockAdaptor* unlock = hub ? hub->unlock.get() : nullptr;
    Zorvad::ClaimAdaptor* claim = hub ? hub->claim.get() : nullptr;
    if (!unlock || !claim) {
        Log::Warn("ShopManager: no service hub with the unlock and claim adaptors");
        return;
    }
    using Zorvad::RewardedType;
    try {
        // One placeholder entry in the walk order, quota 0: the shop walks
        // guns by its own order, not the ledger's.
        unlock->init({{RewardedType::Gun, kGunCount}}, {RewardedType::Jersey}, {0});
        claim->init({RewardedType::Claim3x, RewardedType::Claim4x, RewardedType::Claim5x});
        // The first gun is always owned.
        unlock->UnlockItem(RewardedType::Gun, 0, false);
    } catch (const std::exception& e) {
        Log::Errorf("ShopManager: the unlock and claim ledgers could not be set up: {}", e.what());
    }
}

void ShopManager::OnStart() {
    // minimal: completed with the shop items
    auto* store = engine().Get<SettingsStore>();
    currentGunIndex = selectedGunIndex = store ? store->GetInt(GunManager::kClaimedGunKey, 0) : 0;
    auto* guns = GunManager::Instance;
    if (!guns) return;
    if (currentGunIndex < 0 || static_cast<size_t>(currentGunIndex) >= guns->allGunScript.size())
        currentGunIndex = selectedGunIndex = 0;
    guns->ActiveCurrentGun(currentGunIndex);
}

namespace {
bool Owned(int gun) {
    auto* hub = Zorvad::ZRVManager::instance;
    auto* unlock = hub ? hub->unlock.get() : nullptr;
    try {
        return unlock && unlock->GetItem(Zorvad::RewardedType::Gun, gun);
    } catch (const std::exception&) {
        return false;
    }
}
}  // namespace

bool ShopManager::HasAllGuns() const {
    for (int g = 0; g < kGunCount; ++g)
        if (!Owned(g)) return false;
    return true;
}

int ShopManager::GetNextGunIndex() const {
    for (int g : gunOrder)
        if (!Owned(g)) return g;
    return -1;
}

void ShopManager::BuyNextGunByOrder() {
    const int g = GetNextGunIndex();
    if (g < 0) return;
    auto* hub = Zorvad::ZRVManager::instance;
    if (auto* unlock = hub ? hub->unlock.get() : nullptr)
        unlock->UnlockItem(Zorvad::RewardedType::Gun, g, false);
    selectedGunIndex = g;
    ClaimGun();
}

void ShopManager::ShowShop() {
    auto* gm = GameManager::Instance;
    if (gm && gm->gameState == GameState::IN_CRATE_OPENING) comingFromCrateOpening = true;
    if (gm) gm->SetGameState(GameState::IN_SHOP);
}

void ShopManager::ClaimGun() {
    currentGunIndex = selectedGunIndex;
    if (auto* store = engine().Get<SettingsStore>())
        store->SetInt(GunManager::kClaimedGunKey, currentGunIndex);
    if (GunManager::Instance) GunManager::Instance->ActiveCurrentGun(currentGunIndex);
}

}  // namespace rr
