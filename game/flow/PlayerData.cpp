/*
 * Keeps the balance in memory and sends each change through Change, which clamps it, optionally
 * stores and saves it, traces it and refreshes the display. OnStart has to load the stored balance
 * before the first change, or that change would start from 0.
 */
#include "game/flow/PlayerData.h"

#include <algorithm>
#include <cstdint>

#include "game/ui/UIManager.h"
#include "platform/core/Log.h"
#include "platform/services/Trace.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/StoredKeys.h"
#include "platform/time/Engine.h"

namespace rr {

void PlayerData::DeclareOperations(OperationTable<PlayerData>& ops) {
    ops.Add("IncreaseDollar", &PlayerData::IncreaseDollar);
    ops.Add("DecreaseDollar", &PlayerData::DecreaseDollar);
}

void PlayerData::OnCreate() {
    ClaimInstance(this);
}

void PlayerData::OnStart() {
    if (auto* store = engine().Get<SettingsStore>()) dollar = store->GetInt(kDollarKey, 0);
    if (UIManager::Instance) UIManager::Instance->SetDollarTxt(dollar);
}

void PlayerData::IncreaseDollar(int amount) {
    Change(amount, true);
}

void PlayerData::DecreaseDollar(int amount) {
    // Negated in 64 bits, because negating the lowest int as an int would overflow.
    Change(-static_cast<int64_t>(amount), true);
}

void PlayerData::IncreaseDollarShownOnly(int amount) {
    Change(amount, false);
}

void PlayerData::Change(int64_t delta, bool storeIt) {
    const int64_t wanted = static_cast<int64_t>(dollar) + delta;  // no int can overflow it
    dollar = static_cast<int>(std::clamp<int64_t>(wanted, -kMaxStoredDollar, kMaxStoredDollar));
    // An unstored change still counts in dollar, so the next stored one writes it too: 100, plus
    // 30 shown only, plus 20 stored, writes 150.
    if (auto* store = engine().Get<SettingsStore>(); store && storeIt) {
        store->SetInt(kDollarKey, dollar);
        // A purchase must survive the app being killed right after it; a
        // failed save is reported by the store, once.
        store->Save();
    }
    // The change traced is the one asked for, even where the clamp cut it short.
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("money", {{"dollar", dollar}, {"change", delta}});
    if (UIManager::Instance) UIManager::Instance->SetDollarTxt(dollar);
}

}  // namespace rr
