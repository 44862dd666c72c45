/*
 * Picks one gun out of the scene's list and remembers it in currentGun. The choice comes either
 * from the stored index, resolved on the first GetCurrentGun, or from ActiveCurrentGun, which also
 * switches the gun objects. Both go through GunAt, which throws instead of returning null.
 */
#include "game/flow/GunManager.h"

#include <fmt/format.h>

#include "game/flow/GameManager.h"
#include "game/shooting/Gun.h"
#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"

namespace rr {

void GunManager::DeclareOperations(OperationTable<GunManager>& ops) {
    ops.Add("ActiveCurrentGun", &GunManager::ActiveCurrentGun);
}

void GunManager::OnCreate() {
    ClaimInstance(this);
}

Gun* GunManager::GunAt(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= allGunScript.size() ||
        !allGunScript[static_cast<size_t>(index)])
        throw ContentError(fmt::format("GunManager on '{}': no gun {} in allGunScript ({} guns)",
                                       gameObject()->name, index, allGunScript.size()));
    return allGunScript[static_cast<size_t>(index)];
}

Gun* GunManager::GetCurrentGun() {
    if (!currentGun) {
        auto* store = engine().Get<SettingsStore>();
        int claimed = store ? store->GetInt(kClaimedGunKey, 0) : 0;
        // The range is tested here so that a bad stored number falls back to gun 0 instead of
        // throwing. An empty list or a null first entry still throws in GunAt.
        if (claimed < 0 || static_cast<size_t>(claimed) >= allGunScript.size()) {
            // A stored value the shop never writes; the first gun is always owned.
            Log::Warnf("GunManager: stored claimedGun {} is not a gun of the scene, using gun 0",
                       claimed);
            claimed = 0;
        }
        currentGun = GunAt(claimed);
    }
    return currentGun;
}

void GunManager::ActiveCurrentGun(int index) {
    // Looked up before anything is hidden, so a bad index throws while the previous gun is still
    // shown and in hand.
    Gun* chosen = GunAt(index);
    for (Gun* gun : allGunScript)
        if (gun) gun->gameObject()->SetActive(false);
    chosen->gameObject()->SetActive(true);
    currentGun = chosen;
    if (GameManager::Instance) GameManager::Instance->SetCrossHairForCurrentGun();
}

}  // namespace rr
