/*
 * Answers what an impact row asks about one touch and carries out the feedback steps the rows
 * share. Managers and services are looked up afresh on each call, through their static Instance
 * pointers or the projectile's engine, so an Impact stores nothing but its two references. A
 * missing manager, service, gun or sound turns a query into a default value and a feedback step
 * into a no-op, so a row can ask for feedback without checking first.
 */
#include "game/shooting/Impact.h"

#include "game/competition/ScoreboardManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GunManager.h"
#include "game/flow/LevelManager.h"
#include "game/shooting/Gun.h"
#include "game/shooting/ShootingBullet.h"
#include "game/targets/Target.h"
#include "game/targets/ThemeManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/services/Analytics.h"
#include "platform/time/Engine.h"

namespace rr {

// Both objects are held by reference and not owned, so an Impact must not outlive the touch it
// describes.
Impact::Impact(ShootingBullet& b, GameObject& o) : bullet(b), other(o) {}

const std::string& Impact::tag() const {
    return other.tag;
}

Engine& Impact::engine() const {
    return bullet.engine();
}

MechanicState Impact::mechanic() const {
    // Without a GameManager this reads as NORMAL, so a row condition that asks for another
    // mechanic fails.
    return GameManager::Instance ? GameManager::Instance->mechanicState : MechanicState::NORMAL;
}

int Impact::themeKind() const {
    return ThemeManager::Instance ? ThemeManager::Instance->GetCurrentThemeIndex() : 0;
}

int Impact::stage() const {
    return GameManager::Instance ? GameManager::Instance->currentStage : 0;
}

Gun* Impact::gun() const {
    // Callers must test the result, as the sound steps below do: without a GunManager there is no
    // gun.
    return GunManager::Instance ? GunManager::Instance->GetCurrentGun() : nullptr;
}

void Impact::Haptic(HapticKind kind) const {
    if (auto* haptics = engine().Get<Haptics>()) haptics->Play(kind);
}

void Impact::PlayMetalImpact() const {
    if (Gun* g = gun(); g && g->audioSource && g->metalImpact)
        g->audioSource->PlayOneShot(g->metalImpact);
}

void Impact::PlayWoodImpact() const {
    if (Gun* g = gun(); g && g->audioSource && g->woodImpact)
        g->audioSource->PlayOneShot(g->woodImpact);
}

void Impact::PlayerScores(int points) const {
    if (ScoreboardManager::Instance) ScoreboardManager::Instance->PlayerGainScore(points);
}

void Impact::SendMiss() const {
    if (auto* analytics = engine().Get<Analytics>())
        analytics->CustomEvent("miss",
                               LevelManager::Instance ? LevelManager::Instance->currentLevel : 0);
}

Target* Impact::TargetInParents() const {
    return other.GetComponentInParent<Target>();
}

void Impact::WoodenImpact() const {
    if (Target* t = TargetInParents()) t->PlayWoodenImpactAt(bullet.gameObject());
}

}  // namespace rr
