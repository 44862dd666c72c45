#include "game/shooting/Bullet.h"

#include "game/flow/GunManager.h"
#include "game/shooting/FollowCursor.h"
#include "game/shooting/Gun.h"
#include "game/ui/TutorialManager.h"
#include "platform/core/GameObject.h"
#include "platform/services/Haptics.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tweens.h"

namespace rr {

void Bullet::Touched(GameObject& other) {
    // minimal: completed with the trigger contact and the bullet's own collider switched off
    if (other.tag != "magazine") return;
    if (auto* drag = GetComponent<FollowCursor>()) drag->movable = false;
    Tweens::KillTarget(gameObject());
    if (GunManager::Instance)
        if (Gun* gun = GunManager::Instance->GetCurrentGun())
            gun->SetPosAndRotForBullet(gameObject(), 0.5f);
    if (auto* haptics = engine().Get<Haptics>()) haptics->Play(HapticKind::Selection);
    if (TutorialManager::Instance) TutorialManager::Instance->CloseTutorialById("0");
}

}  // namespace rr
