#pragma once
#include "game/flow/LevelManager.h"
#include "platform/services/Analytics.h"
#include "platform/services/Haptics.h"
#include "platform/time/Engine.h"

// Small lookups the screen files of UIManager share.
namespace rr::screens {

// The level counter (from 0) the screens report and compute with.
inline int CurrentLevel() {
    return LevelManager::Instance ? LevelManager::Instance->currentLevel : 0;
}

inline void Haptic(Engine& engine, HapticKind kind) {
    if (auto* haptics = engine.Get<Haptics>()) haptics->Play(kind);
}

inline Analytics* AnalyticsOf(Engine& engine) {
    return engine.Get<Analytics>();
}

}  // namespace rr::screens
