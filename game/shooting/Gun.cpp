/*
 * Takes a gun from loading through aiming to firing, and puts it back for another round. Loading
 * counts the bullets seated in the magazine; at the full count a chain of tweens seats the
 * magazine, brings the gun to its firing pose and sets SHOOTING_START, the state in which OnFrame
 * begins to read the pointer. Frames then go to single-shot or continuous handling, which share
 * Aim, the aiming ray and Shoot. Shoot reads specialCondition_, so that flag must be settled
 * before the call. The start poses must be recorded before ResetGun, which restores the gun,
 * magazine and bullets from them.
 */
#include "game/shooting/Gun.h"

#include <algorithm>

#include "game/bonus/BonusLevelManager.h"
#include "game/bonus/Boss.h"
#include "game/flow/GameManager.h"
#include "game/flow/GunManager.h"
#include "game/shooting/FollowCursor.h"
#include "game/shooting/ObjectPooler.h"
#include "game/shooting/ShotRules.h"
#include "game/targets/TargetCircle.h"
#include "game/targets/ThemeManager.h"
#include "game/ui/TutorialManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Haptics.h"
#include "platform/services/Trace.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/Tweens.h"

namespace rr {

namespace {
constexpr float kSignedPitchAbove = 200.0f;
// Must equal the header's initial value of initMousePos, because Aim tests for it with an exact
// comparison.
const Vec3 kNotSet{999, 999, 999};
// Also the firing range: with nothing hit within this length, Release and the first press of
// continuous fire do not shoot.
constexpr float kAimingRayLength = 100.0f;

constexpr float kShotSpeed = 60.0f;
constexpr float kSpecialShotSpeed = 7.0f;
constexpr Vec3 kProjectileScale{10, 10, 10};

// Recoil: one id so that a new shot replaces the running kick.
const TweenId kRecoilId("12");
// Only x is used: ContinuousFireFrame adds it to the pitch while the pointer is held.
constexpr Vec3 kSprayKick{-2.5f, 0, 0};
constexpr float kSprayKickSeconds = 0.25f;
constexpr Vec3 kMuzzleKick{-10, 0, 0};
constexpr float kMuzzleKickSeconds = 0.25f;
constexpr float kPushBack = 0.1f;
constexpr float kPushBackSeconds = 0.15f;

// The bullet-follow camera of a special shot.
constexpr float kSpecialTimeScale = 0.8f;
constexpr float kFollowRise = 0.5f;
constexpr float kFollowRiseSeconds = 1.0f;
constexpr float kFollowDrift = 10.5f;
constexpr float kFollowDriftSeconds = 3.0f;

// Tween ids of the classic target's movement, frozen by a third-stage shot.
constexpr int kRingMoveId = 99;
// Same digits as kRingMoveId, but built from text instead of a number; FreezeMovingTargets kills
// both ids.
const TweenId kRingPathId("99");
const TweenId kObstacleLoopId("5");
// The farm variant's moving holders, under the stand's child 3's first child.
constexpr int kFarmVariantChild = 3;
// Child indices in the farm variant, so reordering those children in the scene means changing this
// list too.
constexpr int kFarmHolders[] = {3, 7, 8};
constexpr int kCellVariantChild = 6;

Haptics* HapticsOf(Engine& e) {
    return e.Get<Haptics>();
}

MechanicState CurrentMechanic() {
    return GameManager::Instance ? GameManager::Instance->mechanicState : MechanicState::NORMAL;
}

int CurrentThemeKind() {
    return ThemeManager::Instance ? ThemeManager::Instance->GetCurrentThemeIndex() : 0;
}
}  // namespace

// The strings are the keys by which operations are started. ContinuousFireFrame schedules "Shoot"
// this way, so renaming an entry means changing the string there as well.
void Gun::DeclareOperations(OperationTable<Gun>& ops) {
    ops.Add("Shoot", &Gun::Shoot);
    ops.Add("CancelAllInvokes", &Gun::CancelAllInvokes);
    ops.Add("GetStartPositions", &Gun::GetStartPositions);
    ops.Add("OpenSniperScope", &Gun::OpenSniperScope);
    ops.Add("CloseSniperScope", &Gun::CloseSniperScope);
    ops.Add("PrepareGunRespectToMechanic", &Gun::PrepareGunRespectToMechanic);
    ops.Add("ResetGun", &Gun::ResetGun);
    ops.Add("ResetMagazine", &Gun::ResetMagazine);
    ops.Add("PrepareGunForBonus", &Gun::PrepareGunForBonus);
    ops.Add("SetFollowBulletCamSpecial", &Gun::SetFollowBulletCamSpecial);
    ops.Add("LoadAtOnce", &Gun::LoadAtOnce);
    ops.Add("FireStraight", &Gun::FireStraight);
}

// Turns a pitch above 200 into its negative equivalent: 350 becomes -10, while 10 stays 10.
// AimedEuler clamps against limits such as -15 to 10, where a raw 350 would be cut to 10 and the
// gun would jump from one limit to the other.
Vec3 Gun::SignedPitch(const Vec3& euler) {
    Vec3 e = euler;
    if (e.x > kSignedPitchAbove) e.x -= 360.0f;
    return e;
}

void Gun::OnCreate() {
    RecordStartPoses();
}

// The gun is recorded in world space, the magazine and bullets relative to their parents; ResetGun
// and ResetMagazine write back in the same spaces. The pose arrays hold three entries, so a fourth
// bullet would get no recorded pose and ResetGun would leave its position alone.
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
    // A zero position counts as not recorded yet, so a later call does not replace the start pose
    // with wherever the gun is by then.
    if (firstPosOfGun_ == Vec3(0)) RecordStartPoses();
}

void Gun::OnStart() {
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    initMousePos = kNotSet;
    isReloadedOnce = false;
}

// Relies on the start poses being recorded already, since the reset moves the gun to them.
void Gun::OnEnable() {
    PrepareGunRespectToMechanic();
}

// --- Aiming and firing ------------------------------------------------------

void Gun::OnFrame() {
    auto* gm = GameManager::Instance;
    if (!gm || gm->gameState != GameState::SHOOTING_START) return;
    const MechanicState mechanic = gm->mechanicState;
    if (mechanic == MechanicState::BONUS) {
        if (auto* bonus = BonusLevelManager::Instance) {
            bonus->ActiveBonusObjects();
            if (GameObject* boss = bonus->currentBoss)
                if (auto* b = boss->GetComponent<Boss>()) b->BossAction();
            if (bonus->xl) {
                // Lowered as soon as it is read, so the tutorial opens once and not again on the
                // next frame.
                bonus->xl = false;
                if (TutorialManager::Instance) TutorialManager::Instance->OpenTutorial2("2");
            }
        }
    }
    const Input* input = engine().Get<Input>();
    if (!input) return;
    if (mechanic == MechanicState::NORMAL)
        SingleShotFrame(*input);
    else
        ContinuousFireFrame(*input);
}

void Gun::SingleShotFrame(const Input& input) {
    const Vec3 pointer = input.pointerPosition();
    // The press fixes both reference points of the drag, the gun's angles and the pointer
    // position. Later frames compute the aim from these two instead of adding up small steps, so
    // no error builds up.
    if (input.PointerDown()) {
        firstRotOfGun = SignedPitch(transform().eulerAngles());
        initMousePos = pointer;
    }
    if (input.PointerHeld()) Aim(pointer, kSingleShotAim, 0.0f);
    if (input.PointerUp()) {
        // Fires before EndOfDrag, so the shot leaves with the aim of this frame and a sniper scope
        // closes only after it.
        Release();
        EndOfDrag();
    }
}

bool Gun::Release() {
    // On a miss nothing is fired and the state stays SHOOTING_START, so the player can drag again.
    // The full list of hits is needed here because CheckSpecialCondition counts objects lying
    // behind one another.
    if (!AimingRayHits(&releaseHits_)) return false;
    specialCondition_ = CheckSpecialCondition(releaseHits_);
    Shoot();
    // Leaving SHOOTING_START makes OnFrame return early from the next frame on, which limits a
    // normal stage to one shot.
    if (GameManager::Instance) GameManager::Instance->SetGameState(GameState::SHOOTING_END);
    return true;
}

void Gun::ContinuousFireFrame(const Input& input) {
    // Continuous fire has no special shots; clearing the flag keeps a value left by an earlier
    // single shot from reaching Shoot.
    specialCondition_ = false;
    const Vec3 pointer = input.pointerPosition();
    if (input.PointerDown()) {
        firstRotOfGun = SignedPitch(transform().eulerAngles());
        initMousePos = pointer;
        // The ray is tested at the press only. Once started, shots follow every rateOfFire seconds
        // until the pointer goes up, even if the aim drifts off the target.
        if (AimingRayHits(nullptr)) ScheduleRepeating("Shoot", 0.0f, rateOfFire);
    }
    if (input.PointerHeld()) Aim(pointer, kContinuousAim, deltaSprayValue_.x);
    if (input.PointerUp()) {
        CancelCalls();
        if (TutorialManager::Instance) TutorialManager::Instance->CloseTutorialById("2");
        // Sets the aim once more without recoil, so that EndOfDrag stores the plain angles and not
        // a pitch caught in the middle of a kick.
        transform().SetEulerAngles(AimedEuler(kContinuousAim, 0.0f));
        EndOfDrag();
    }
}

// Dragging up lowers the pitch and dragging right raises the yaw. With kSingleShotAim, a start of
// pitch 0 and yaw 90 and a drag of (200, 80) give an offset of (5, 2), hence pitch -2 and yaw 95;
// a drag of (600, 0) would reach yaw 105 and is held at 100. Recoil is added after the clamp, so a
// kick may pass the pitch limit. Roll is kept as it is.
Vec3 Gun::AimedEuler(const AimLimits& limits, float recoilPitch) const {
    const float pitch =
        std::clamp(firstRotOfGun.x - currentMousePos.y, limits.pitchMin, limits.pitchMax);
    const float yaw = std::clamp(firstRotOfGun.y + currentMousePos.x, limits.yawMin, limits.yawMax);
    return {pitch + recoilPitch, yaw, transform().eulerAngles().z};
}

void Gun::Aim(const Vec3& pointer, const AimLimits& limits, float recoilPitch) {
    if (imSniper && !isScopeOn) OpenSniperScope();
    // A finger that went down before shooting started drags from where it is now.
    if (initMousePos == kNotSet) initMousePos = pointer;
    currentMousePos = (pointer - initMousePos) / limits.divisor;
    transform().SetEulerAngles(AimedEuler(limits, recoilPitch));
}

// Clearing initMousePos makes the next drag start from its own pointer position, and the angles
// stored here become the base it turns from.
void Gun::EndOfDrag() {
    initMousePos = kNotSet;
    firstRotOfGun = SignedPitch(transform().eulerAngles());
    if (imSniper && isScopeOn) CloseSniperScope();
}

// Returns false when there is no physics world or no muzzle, which the callers treat as a miss.
bool Gun::AimingRayHits(std::vector<RaycastHit>* all) const {
    auto* world = engine().Get<PhysicsWorld>();
    if (!world || !shootingBullet) return false;
    const Vec3 origin = shootingBullet->position();
    const Vec3 direction = shootingBullet->forward();
    if (!all) return world->RayCast(origin, direction, kAimingRayLength);
    world->RayCastAll(origin, direction, kAimingRayLength, *all);
    return !all->empty();
}

void Gun::Shoot() {
    const MechanicState mechanic = CurrentMechanic();
    if (auto* haptics = HapticsOf(engine()))
        haptics->Play(mechanic == MechanicState::NORMAL ? HapticKind::Heavy
                                                        : HapticKind::Selection);
    if (audioSource && shoot) audioSource->PlayOneShot(shoot);
    for (Transform* p : shootingParticles)
        if (p)
            if (auto* ps = p->gameObject()->GetComponent<ParticleSystem>()) ps->Play();

    // Bonus levels never get a special shot, whatever the flag says.
    const bool special = specialCondition_ && mechanic != MechanicState::BONUS;
    GameObject* projectile = ObjectPooler::SharedInstance
                                 ? ObjectPooler::SharedInstance->GetPooledObject(bulletTag)
                                 : nullptr;
    // Counts before the projectile is known, so shotsFired_ includes the shots that found none.
    ++shotsFired_;
    if (projectile) {
        Launch(*projectile, special);
    } else {
        // The pool is sized so that this never happens; the shot still kicks and sounds.
        if (shotsWithoutProjectile_++ == 0)
            Log::Errorf("Gun '{}': the pool has no free projectile tagged '{}'", gameObject()->name,
                        bulletTag);
    }

    if (TutorialManager::Instance) TutorialManager::Instance->CloseTutorialById("1");
    afterShoot.Raise();
    Recoil(mechanic);
    FreezeMovingTargets();

    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("shot", {{"gun", gameObject()->name},
                              {"mechanic", MechanicStateName(mechanic)},
                              {"special", special},
                              {"projectile", projectile != nullptr}});
}

void Gun::Launch(GameObject& projectile, bool special) {
    // A pooled projectile is reused, so its pose, scale, mesh, collider and velocity are all set
    // again here instead of relying on what its last flight left behind.
    projectile.SetActive(true);
    if (shootingBullet)
        projectile.transform().SetPositionAndRotation(shootingBullet->position(),
                                                      shootingBullet->rotation());
    projectile.transform().SetLocalScale(kProjectileScale);
    if (auto* mesh = projectile.GetComponent<MeshRenderer>()) mesh->SetEnabled(true);
    if (auto* collider = projectile.GetComponent<Collider>()) collider->SetEnabled(true);
    // A special shot flies at 7 instead of 60, slow enough for the camera move started below to
    // accompany it.
    const float speed = special ? kSpecialShotSpeed : kShotSpeed;
    if (auto* body = projectile.GetComponent<Rigidbody>())
        body->SetVelocity(transform().forward() * speed);
    if (special) SetFollowBulletCamSpecial();
}

// Runs up to three tweens under one id: the spray value, the muzzle rotation and the push-back.
// Ending that id first keeps kicks from piling up when shots come faster than a kick lasts.
void Gun::Recoil(MechanicState mechanic) {
    if (Tweens::IsTweening(kRecoilId)) Tweens::Kill(kRecoilId, true);
    Tweens::PunchVec3([this] { return deltaSprayValue_; },
                      [this](const Vec3& v) { deltaSprayValue_ = v; }, kSprayKick,
                      kSprayKickSeconds, 10, 1.0f)
        .SetEase(Ease::OutQuart)
        .SetId(kRecoilId)
        .SetTarget(this);
    // Rotation is punched directly only in normal levels. In continuous fire Aim rewrites the
    // rotation on each held frame and would overwrite such a tween, so the kick goes through
    // deltaSprayValue_ instead.
    if (mechanic == MechanicState::NORMAL)
        Tweens::PunchRotation(transform(), kMuzzleKick, kMuzzleKickSeconds, 0, 0.0f)
            .SetEase(Ease::OutQuart)
            .SetId(kRecoilId);
    Tweens::PunchPosition(transform(), -kPushBack * transform().forward(), kPushBackSeconds, 0,
                          0.0f)
        .SetEase(Ease::OutQuart)
        .SetId(kRecoilId);
}

// Called for each shot, special or not. A stage outside the target list, or one with an empty
// entry, is skipped.
void Gun::FreezeMovingTargets() {
    auto* gm = GameManager::Instance;
    if (!gm) return;
    const int stage = gm->currentStage;
    if (stage < 0 || static_cast<size_t>(stage) >= gm->targets.size() || !gm->targets[stage])
        return;
    Transform& stand = gm->targets[static_cast<size_t>(stage)]->transform();
    switch (CurrentThemeKind()) {
        case shot::kFarmTheme: {
            // Depends on the stand's layout: child 3, then its first child, then the children
            // listed in kFarmHolders.
            Transform* farm = stand.GetChild(kFarmVariantChild)->GetChild(0);
            for (int holder : kFarmHolders) Tweens::KillTarget(farm->GetChild(holder));
            break;
        }
        case shot::kClassicTheme:
            // Other stages of the classic theme keep moving after a shot.
            if (stage != shot::kThirdStage) break;
            Tweens::Kill(TweenId(kRingMoveId));
            Tweens::Kill(kRingPathId);
            Tweens::Pause(kObstacleLoopId);
            break;
        case shot::kCellTheme:
            for (TweenAnimation* swing : stand.GetChild(kCellVariantChild)
                                             ->gameObject()
                                             ->GetComponentsInChildren<TweenAnimation>())
                swing->Pause();
            break;
        default:
            break;
    }
}

// Decides from what lies along the aiming ray, and each theme has its own rule. Release stores the
// result for the Shoot call that follows.
bool Gun::CheckSpecialCondition(const std::vector<RaycastHit>& hits) {
    const int stage = GameManager::Instance ? GameManager::Instance->currentStage : 0;
    auto tagged = [&](const char* tag) {
        int n = 0;
        for (const RaycastHit& h : hits)
            if (h.object && h.object->tag == tag) ++n;
        return n;
    };
    switch (CurrentThemeKind()) {
        case shot::kClassicTheme: {
            const GameObject* ring = nullptr;
            // With several rings on the ray, the last one in the list is the one judged.
            for (const RaycastHit& h : hits)
                if (h.object && h.object->tag == shot::kRingTag) ring = h.object;
            const auto* circle = ring ? ring->GetComponent<TargetCircle>() : nullptr;
            return circle && stage == shot::kThirdStage && circle->point >= shot::kHeadShotPoints;
        }
        case shot::kFarmTheme:
            // Exactly three tagged objects are required: five hits with three tagged pass, four
            // tagged do not.
            return hits.size() >= 3 && tagged(shot::kFarmBreakableTag) == 3;
        case shot::kCellTheme:
            return hits.size() >= 2 && tagged(shot::kRopeBreakableTag) > 1;
        default:
            return false;
    }
}

// Slows the game and moves the camera along with the projectile. Without a camera the time scale
// goes straight back to 1, because no tween would be there to restore it.
void Gun::SetFollowBulletCamSpecial() {
    if (CurrentMechanic() == MechanicState::BONUS) return;
    Engine* e = &engine();
    e->clock.timeScale = kSpecialTimeScale;
    if (auto* haptics = HapticsOf(*e)) haptics->Play(HapticKind::Soft);
    if (!cam) {
        e->clock.timeScale = 1.0f;
        return;
    }
    // Saved before the tweens start, since both are relative and the camera has to return to
    // exactly this point.
    const Vec3 home = cam->position();
    Tweens::MoveY(*cam, kFollowRise, kFollowRiseSeconds).SetRelative();
    Ref<GameObject> camera(cam->gameObject());
    // The sideways move lasts 3 seconds against 1 for the rise, so its completion marks the end of
    // both and is where time and position are restored. The callback holds the engine and a Ref to
    // the camera, not the gun, so it does not depend on the gun still existing.
    Tweens::MoveX(*cam, kFollowDrift, kFollowDriftSeconds)
        .SetRelative()
        .OnComplete([e, camera, home] {
            e->clock.timeScale = 1.0f;
            if (camera) camera->transform().SetPosition(home);
        });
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
    // Aim runs on each held frame and checks this flag, so the scope is opened once per drag.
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

// Hands out slots in order. ResetGun sets the index to -1, so three calls give slots 0, 1 and 2; a
// fourth call with three slots logs an error and returns null. A single slot is shared by all
// bullets and leaves the index untouched.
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

// Slides a loose bullet into the next slot. Move and rotation take the same time, and the
// rotation's completion does the counting, so each bullet counts once and only after it has
// arrived.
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
        if (auto* trace = self->engine().Get<Trace>(); trace && trace->enabled())
            trace->Write("bulletSeated",
                         {{"gun", self->gameObject()->name}, {"bullets", self->reloadedBullet}});
        self->afterReload.Raise();
        // As a child of the magazine the bullet travels along when the magazine is seated in the
        // gun.
        if (seated && self->magazine) seated->transform().SetParent(self->magazine, true);
        self->AfterCompleteReload(self->gunMovDuration, false, false);
    });
}

void Gun::AfterCompleteReload(float duration, bool fromBonusLevel, bool newCondition) {
    // Called after every seated bullet: with totalBullet at 3, counts 1 and 2 return here and the
    // third goes on. newCondition skips the count but still needs a magazine.
    if (!magazine || !(reloadedBullet == totalBullet || newCondition)) return;
    // From now on PrepareGunRespectToMechanic presents the gun as loaded, and LoadAtOnce refuses
    // to run.
    isReloadedOnce = true;
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("gunLoaded", {{"gun", gameObject()->name},
                                   {"bullets", reloadedBullet},
                                   {"preloaded", fromBonusLevel}});
    afterTotalBulletReload.Raise();
    if (auto* haptics = HapticsOf(engine())) haptics->Play(HapticKind::Soft);
    // A bonus level seats the magazine at once, but the gun still takes the full duration to rise.
    // With a duration of 1 second, shooting starts after about 2 seconds normally and 1 second
    // there.
    const float seat = fromBonusLevel ? 0.0f : duration;
    Ref<Gun> self(this);
    if (magazineTargetPos) Tweens::Move(*magazine, magazineTargetPos->position(), seat);
    // Without a target the magazine turns to its own present angles. The tween is still needed,
    // because its completion starts the next step; the missing pose further down is handled the
    // same way.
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
            // The aim base has to match the new pose before SHOOTING_START is set, since OnFrame
            // acts on the pointer from then on.
            gun.firstRotOfGun = SignedPitch(gun.transform().eulerAngles());
            // A finger already down carries on from here instead of jerking the gun.
            if (const Input* input = gun.engine().Get<Input>())
                gun.initMousePos = input->pointerPosition();
            if (gm) gm->SetGameState(GameState::SHOOTING_START);
            if (TutorialManager::Instance) TutorialManager::Instance->OpenTutorial("1");
        });
    });
}

void Gun::PrepareGunRespectToMechanic() {
    // Must come first: the reset shows the bullets and zeroes the count, and would undo
    // PrepareGunForBonus if it ran after it.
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
        // A bullet still sliding into its slot must not land after the reset.
        Tweens::KillTarget(b);
        // Seated bullets hang under the magazine. They go back under the gun before their local
        // poses are written, because those poses are meant relative to the gun.
        b->transform().SetParent(&transform(), true);
        if (i < firstPosesOfBullets.size()) {
            b->transform().SetLocalPosition(firstPosesOfBullets[i]);
            b->transform().SetLocalEulerAngles(firstRotsOfBullets[i]);
        }
        if (auto* collider = b->GetComponent<Collider>()) collider->SetEnabled(true);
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

// Puts the gun in the loaded state without any animation. It neither moves the gun to the firing
// pose nor changes the game state; that is left to AfterCompleteReload, whose check passes with
// the count set here.
void Gun::PrepareGunForBonus() {
    for (GameObject* b : bullets)
        if (b) b->SetActive(false);
    if (magazine && magazineTargetPos) {
        magazine->SetPosition(magazineTargetPos->position());
        magazine->SetEulerAngles(magazineTargetPos->eulerAngles());
    }
    reloadedBullet = totalBullet;
}

// Works only in LEVEL_STARTED and before the first loading, so it cannot restart the sequence once
// the gun has been loaded.
void Gun::LoadAtOnce() {
    auto* gm = GameManager::Instance;
    if (!gm || gm->gameState != GameState::LEVEL_STARTED || isReloadedOnce) return;
    for (GameObject* b : bullets)
        if (b) b->SetActive(false);
    if (TutorialManager::Instance) TutorialManager::Instance->CloseTutorialById("0");
    // Filling the count lets AfterCompleteReload pass its check without newCondition.
    reloadedBullet = totalBullet;
    AfterCompleteReload(gunMovDuration, false, false);
}

void Gun::FireStraight() {
    auto* gm = GameManager::Instance;
    if (!gm || gm->gameState != GameState::SHOOTING_START) return;
    // Takes the same two steps as lifting the pointer, so a miss leaves the stage open here too.
    if (gm->mechanicState == MechanicState::NORMAL) {
        Release();
        EndOfDrag();
        return;
    }
    // Outside normal levels one call gives at most one shot and schedules no repeats.
    specialCondition_ = false;
    if (AimingRayHits(nullptr)) Shoot();
}

}  // namespace rr
