#include "game/economy/ShopManager.h"

#include "game/flow/GunManager.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"

namespace rr {

void ShopManager::DeclareOperations(OperationTable<ShopManager>& ops) {
    ops.Add("ClaimGun", &ShopManager::ClaimGun);
}

void ShopManager::OnCreate() {
    // minimal: completed with the unlock and claim ledgers and the remote gun order
    ClaimInstance(this);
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

bool ShopManager::HasAllGuns() const {
    // minimal: completed with the unlock ledger
    return false;
}

void ShopManager::ClaimGun() {
    currentGunIndex = selectedGunIndex;
    if (auto* store = engine().Get<SettingsStore>())
        store->SetInt(GunManager::kClaimedGunKey, currentGunIndex);
    if (GunManager::Instance) GunManager::Instance->ActiveCurrentGun(currentGunIndex);
}

}  // namespace rr
