#include "game/shooting/Gun.h"

#include <algorithm>

#include "game/bonus/BonusLevelManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GunManager.h"
#include "game/shooting/FollowCursor.h"
#include "game/targets/TargetsManager.h"
#include "game/ui/TutorialManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Haptics.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tweens.h"

namespace rr {

namespace {
constexpr float kSignedPitchAbove = 200.0f;

Haptics* HapticsOf(Engine& e) {
    return e.Get<Haptics>();
}
}  // namespace

void Gun::DeclareOperations(OperationTable<Gun>& ops) {
    ops.Add("Shoot", &Gun::Shoot);
    ops.Add("CancelAllInvokes", &Gun::CancelAllInvokes);
    ops.Add("GetStartPositions", &Gun::GetStartPositions);
    ops.Add("OpenSniperScope", &Gun::OpenSniperScope);
    ops.Add("CloseSniperScope", &Gun::CloseSniperScope);
    ops.Add("PrepareGunRespectToMechanic", &Gun::PrepareGunRespectToMechanic);
    ops.Add("LoadAtOnce", &Gun::LoadAtOnce);
    ops.Add("FireStraight", &Gun::FireStraight);
}

Vec3 Gun::SignedPitch(const Vec3& euler) {
    Vec3 e = euler;
    if (e.x > kSignedPitchAbove) e.x -= 360.0f;
    return e;
}

void Gun::OnCreate() {
    RecordStartPoses();
}

void Gun::RecordStartPoses() {
    firstPosOfGun_ = transform().position();
    firstRotOfGun_ = transform().eulerAngles();
    if (magazine) {
        firstPosOfMagazine_ = magazine->localPosition();
        firstRotOfMagazine_ = magazine->localEulerAngles();
    }
    for (size_t i = 0; i < bullets.size() && i < firstPosesOfBullets.size(); ++i) {
        if (!bullets[i]) continue;
        firstPosesOfBullets[i] = bullets[i]->transform().localPosition();
        firstRotsOfBullets[i] = bullets[i]->transform().localEulerAngles();
    }
}

void Gun::GetStartPositions() {
    if (firstPosOfGun_ == Vec3(0)) RecordStartPoses();
}

void Gun::OnStart() {
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    initMousePos = Vec3(999, 999, 999);
    isReloadedOnce = false;
}

void Gun::OnEnable() {
    PrepareGunRespectToMechanic();
}

void Gun::OnFrame() {
    // minimal: completed with aiming and firing by dragging
}

void Gun::Shoot() {
    // minimal: completed with projectiles from the pool, recoil and the special shot
    auto* gm = GameManager::Instance;
    if (auto* haptics = HapticsOf(engine()))
        haptics->Play(gm && gm->mechanicState == MechanicState::NORMAL ? HapticKind::Heavy
                                                                       : HapticKind::Selection);
    if (audioSource && shoot) audioSource->PlayOneShot(shoot);
    for (Transform* p : shootingParticles)
        if (p)
            if (auto* ps = p->gameObject()->GetComponent<ParticleSystem>()) ps->Play();
    if (TutorialManager::Instance) TutorialManager::Instance->CloseTutorialById("1");
    afterShoot.Raise();
}

bool Gun::CheckSpecialCondition(const std::vector<RaycastHit>& /*hits*/) {
    // minimal: completed with the special shots of the classic, farm and cell themes
    return false;
}

void Gun::SetFollowBulletCamSpecial() {
    // minimal: completed with the bullet-follow camera
}

void Gun::OpenSniperScope() {
    if (sniperScope) sniperScope->SetActive(true);
    if (auto* gm = GameManager::Instance) {
        if (gm->cam)
            if (auto* camera = gm->cam->gameObject()->GetComponent<Camera>())
                camera->SetEnabled(false);
        if (gm->crossHair)
            if (auto* sprite = gm->crossHair->GetComponent<SpriteRenderer>())
                sprite->SetEnabled(false);
    }
    isScopeOn = true;
}

void Gun::CloseSniperScope() {
    if (sniperScope) sniperScope->SetActive(false);
    if (auto* gm = GameManager::Instance) {
        if (gm->cam)
            if (auto* camera = gm->cam->gameObject()->GetComponent<Camera>())
                camera->SetEnabled(true);
        if (gm->crossHair)
            if (auto* sprite = gm->crossHair->GetComponent<SpriteRenderer>())
                sprite->SetEnabled(true);
    }
    isScopeOn = false;
}

void Gun::CancelAllInvokes() {
    CancelCalls();
}

Transform* Gun::GetNextBulletTarget() {
    if (bulletTargets.size() == 1) return bulletTargets.front();
    ++bulletTargetIndex;
    if (bulletTargetIndex < 0 || static_cast<size_t>(bulletTargetIndex) >= bulletTargets.size()) {
        Log::Errorf("Gun '{}': no magazine slot {} ({} slots)", gameObject()->name,
                    bulletTargetIndex, bulletTargets.size());
        return nullptr;
    }
    return bulletTargets[static_cast<size_t>(bulletTargetIndex)];
}

void Gun::SetPosAndRotForBullet(GameObject* bullet, float duration) {
    if (!bullet) return;
    Transform* slot = GetNextBulletTarget();
    beforeReload.Raise();
    Tweens::KillTarget(bullet);
    if (!slot) return;
    Tweens::Move(bullet->transform(), slot->position(), duration);
    if (audioSource && bulletPut) audioSource->PlayOneShot(bulletPut);
    Ref<Gun> self(this);
    Ref<GameObject> seated(bullet);
    Tweens::Rotate(bullet->transform(), slot->eulerAngles(), duration).OnComplete([self, seated] {
        if (!self) return;
        ++self->reloadedBullet;
        self->afterReload.Raise();
        if (seated && self->magazine) seated->transform().SetParent(self->magazine, true);
        self->AfterCompleteReload(self->gunMovDuration, false, false);
    });
}

void Gun::AfterCompleteReload(float duration, bool fromBonusLevel, bool newCondition) {
    if (!magazine || !(reloadedBullet == totalBullet || newCondition)) return;
    isReloadedOnce = true;
    afterTotalBulletReload.Raise();
    if (auto* haptics = HapticsOf(engine())) haptics->Play(HapticKind::Soft);
    const float seat = fromBonusLevel ? 0.0f : duration;
    Ref<Gun> self(this);
    if (magazineTargetPos) Tweens::Move(*magazine, magazineTargetPos->position(), seat);
    const Vec3 seatedEuler =
        magazineTargetPos ? magazineTargetPos->eulerAngles() : magazine->eulerAngles();
    Tweens::Rotate(*magazine, seatedEuler, seat).OnComplete([self, duration] {
        if (!self) return;
        Gun& g = *self;
        if (g.audioSource && g.reload) g.audioSource->PlayOneShot(g.reload);
        if (g.cam && g.camTarget) {
            Tweens::Move(*g.cam, g.camTarget->position(), duration);
            Tweens::Rotate(*g.cam, g.camTarget->eulerAngles(), duration);
        }
        Transform* pose = g.afterCompleteReloadTr;
        const Vec3 end = pose ? pose->position() : g.transform().position();
        const Vec3 endEuler = pose ? pose->eulerAngles() : g.transform().eulerAngles();
        Tweens::Move(g.transform(), end, duration);
        Tweens::Rotate(g.transform(), endEuler, duration).OnComplete([self] {
            if (!self) return;
            Gun& gun = *self;
            gun.beforeShoot.Raise();
            auto* gm = GameManager::Instance;
            if (gm && gm->mechanicState == MechanicState::BONUS && BonusLevelManager::Instance)
                BonusLevelManager::Instance->SetCameraForBonus();
            gun.firstRotOfGun = SignedPitch(gun.transform().eulerAngles());
            // minimal: completed with the pointer position once input is read
            gun.initMousePos = Vec3(999, 999, 999);
            if (gm) gm->SetGameState(GameState::SHOOTING_START);
            if (TutorialManager::Instance) TutorialManager::Instance->OpenTutorial("1");
        });
    });
}

void Gun::PrepareGunRespectToMechanic() {
    ResetGun();
    auto* gm = GameManager::Instance;
    const MechanicState m = gm ? gm->mechanicState : MechanicState::NORMAL;
    if (m == MechanicState::SPRAY || m == MechanicState::BONUS || isReloadedOnce)
        PrepareGunForBonus();
}

void Gun::ResetGun() {
    ResetMagazine();
    bulletTargetIndex = -1;
    reloadedBullet = 0;
    for (size_t i = 0; i < bullets.size(); ++i) {
        GameObject* b = bullets[i];
        if (!b) continue;
        b->transform().SetParent(&transform(), true);
        if (i < firstPosesOfBullets.size()) {
            b->transform().SetLocalPosition(firstPosesOfBullets[i]);
            b->transform().SetLocalEulerAngles(firstRotsOfBullets[i]);
        }
        // minimal: completed with the bullet's collider switched back on
        if (auto* drag = b->GetComponent<FollowCursor>()) drag->movable = true;
        b->SetActive(true);
    }
    transform().SetPosition(firstPosOfGun_);
    transform().SetEulerAngles(firstRotOfGun_);
}

void Gun::ResetMagazine() {
    if (!magazine) return;
    magazine->SetLocalPosition(firstPosOfMagazine_);
    magazine->SetLocalEulerAngles(firstRotOfMagazine_);
}

void Gun::PrepareGunForBonus() {
    for (GameObject* b : bullets)
        if (b) b->SetActive(false);
    if (magazine && magazineTargetPos) {
        magazine->SetPosition(magazineTargetPos->position());
        magazine->SetEulerAngles(magazineTargetPos->eulerAngles());
    }
    reloadedBullet = totalBullet;
}

void Gun::LoadAtOnce() {
    auto* gm = GameManager::Instance;
    if (!gm || gm->gameState != GameState::LEVEL_STARTED || isReloadedOnce) return;
    for (GameObject* b : bullets)
        if (b) b->SetActive(false);
    if (TutorialManager::Instance) TutorialManager::Instance->CloseTutorialById("0");
    reloadedBullet = totalBullet;
    AfterCompleteReload(gunMovDuration, false, false);
}

void Gun::FireStraight() {
    // minimal: completed with the aiming ray, projectiles and impact dispatch
    auto* gm = GameManager::Instance;
    if (!gm || gm->gameState != GameState::SHOOTING_START) return;
    Shoot();
    if (gm->mechanicState != MechanicState::NORMAL) return;
    gm->SetGameState(GameState::SHOOTING_END);
    if (TargetsManager::Instance && !gm->targets.empty()) {
        const size_t i = std::min(static_cast<size_t>(gm->currentStage), gm->targets.size() - 1);
        TargetsManager::Instance->GetDownTarget(gm->targets[i]);
    }
}

}  // namespace rr
