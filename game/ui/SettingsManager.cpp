/*
 * Keeps two on/off switches, restores them from the settings store at start, and pushes them out
 * to the audio system, the haptics service and the colours of two buttons. Each press flips its
 * field, applies it, saves it, then recolours and traces. Every service is looked up at the moment
 * of use and skipped when absent, so the switches still flip without a store, audio or haptics.
 */
#include "game/ui/SettingsManager.h"

#include "game/ui/UIManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/services/Haptics.h"
#include "platform/services/Trace.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"
#include "platform/ui/Image.h"

namespace rr {

void SettingsManager::DeclareOperations(OperationTable<SettingsManager>& ops) {
    ops.Add("Sound", &SettingsManager::Sound);
    ops.Add("Haptic", &SettingsManager::Haptic);
}

void SettingsManager::OnStart() {
    if (auto* store = engine().Get<SettingsStore>()) {
        // With nothing stored the default of 1 starts both switches on, the same result as having
        // no store.
        haptic = store->GetInt(kHapticKey, 1);
        sound = store->GetInt(kSoundKey, 1);
    } else {
        haptic = sound = 1;
    }
    Recolour();
    ApplyVolume(sound == 1 ? kLaunchVolume : 0.0f);
    ApplyHaptics();
}

void SettingsManager::Sound() {
    // Exactly 1 counts as on. Any other stored number reads as off, and the next press turns it
    // into 1.
    if (sound == 1) {
        sound = 0;
        ApplyVolume(0.0f);
    } else {
        sound = 1;
        ApplyVolume(kSwitchedOnVolume);
    }
    if (auto* store = engine().Get<SettingsStore>()) {
        store->SetInt(kSoundKey, sound);
        store->Save();
    }
    Recolour();
    TraceSettings();
}

void SettingsManager::Haptic() {
    haptic = haptic == 1 ? 0 : 1;
    ApplyHaptics();
    if (auto* store = engine().Get<SettingsStore>()) {
        store->SetInt(kHapticKey, haptic);
        store->Save();
    }
    Recolour();
    TraceSettings();
}

void SettingsManager::ApplyVolume(float volume) {
    if (auto* audio = engine().Get<AudioSystem>()) audio->SetMasterVolume(volume);
}

void SettingsManager::ApplyHaptics() {
    if (auto* haptics = engine().Get<Haptics>()) haptics->SetEnabled(haptic == 1);
}

void SettingsManager::Recolour() {
    auto* ui = UIManager::Instance;
    // Without a UIManager the state still changes; the colours then wait for the next call that
    // finds one.
    if (!ui) return;
    if (ui->soundButton) ui->soundButton->color = sound == 1 ? kOnColor : kOffColor;
    if (ui->hapticButton) ui->hapticButton->color = haptic == 1 ? kOnColor : kOffColor;
}

void SettingsManager::TraceSettings() const {
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("settings", {{"sound", sound}, {"haptic", haptic}});
}

}  // namespace rr
