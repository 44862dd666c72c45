#include "game/flow/PlayerData.h"

#include "game/ui/UIManager.h"
#include "platform/core/Log.h"
#include "platform/services/Trace.h"
#include "platform/storage/SettingsStore.h"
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
    Change(amount);
}

void PlayerData::DecreaseDollar(int amount) {
    Change(-amount);
}

void PlayerData::Change(int delta) {
    dollar += delta;
    if (auto* store = engine().Get<SettingsStore>()) {
        store->SetInt(kDollarKey, dollar);
        // A purchase must survive the app being killed right after it.
        if (!store->Save()) Log::Error("PlayerData: the balance could not be saved to disk");
    }
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("money", {{"dollar", dollar}, {"change", delta}});
    if (UIManager::Instance) UIManager::Instance->SetDollarTxt(dollar);
}

}  // namespace rr
