/*
 * Seats a loose bullet once it enters the magazine's trigger: dragging is switched off, then the
 * gun in hand moves it into place over half a second.
 */
#include "game/shooting/Bullet.h"

#include "game/flow/GunManager.h"
#include "game/shooting/FollowCursor.h"
#include "game/shooting/Gun.h"
#include "game/ui/TutorialManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/services/Haptics.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tweens.h"

namespace rr {

namespace {
constexpr float kSeatSeconds = 0.5f;
}

void Bullet::OnTriggerEnter(Collider& other) {
    if (GameObject* o = other.gameObject()) Touched(*o);
}

void Bullet::Touched(GameObject& other) {
    if (other.tag != kMagazineTag) return;
    // Once on its way into the magazine it is no longer the player's to drag.
    if (auto* collider = GetComponent<Collider>()) collider->SetEnabled(false);
    // FollowCursor tests this flag on press, drag and release, so a drag under way stops here and
    // letting go starts no slide back to firstPos.
    if (auto* drag = GetComponent<FollowCursor>()) drag->movable = false;
    Tweens::KillTarget(gameObject());
    if (GunManager::Instance)
        if (Gun* gun = GunManager::Instance->GetCurrentGun())
            gun->SetPosAndRotForBullet(gameObject(), kSeatSeconds);
    if (auto* haptics = engine().Get<Haptics>()) haptics->Play(HapticKind::Selection);
    if (TutorialManager::Instance) TutorialManager::Instance->CloseTutorialById("0");
}

}  // namespace rr
