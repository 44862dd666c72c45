#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/flow/MechanicState.h"
#include "platform/anim/SceneEvent.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/RaycastHit.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class AudioClip;
class AudioSource;
class GameObject;
class Input;
class Transform;

// One of the player's guns: aiming and firing by dragging (single shots in a
// normal level, continuous fire in bonus and spray levels), the hand loading
// of three loose bullets into the magazine, and putting the gun back between
// levels.
class Gun : public Component {
  public:
    // Aiming and firing.
    Transform* shootingBullet = nullptr;        // muzzle: aiming ray and projectile pose
    std::vector<Transform*> shootingParticles;  // each carries a particle system
    float rateOfFire = 0.3f;                    // seconds between shots of continuous fire
    std::string bulletTag;                      // this gun's projectile in the pool
    Vec3 firstRotOfGun{0, 0, 0};
    Vec3 initMousePos{999, 999, 999};  // (999, 999, 999): no drag yet
    Vec3 currentMousePos{0, 0, 0};
    bool imSniper = false;
    bool isScopeOn = false;
    GameObject* sniperScope = nullptr;  // the scope overlay with its own view
    Transform* cam = nullptr;           // the camera the gun moves
    AudioSource* audioSource = nullptr;
    std::shared_ptr<AudioClip> shoot, metalImpact, woodImpact;
    SceneEvent beforeShoot, afterShoot;

    // Loading and preparation.
    std::vector<GameObject*> bullets;  // the three loose bullets
    std::array<Vec3, 3> firstPosesOfBullets{};
    std::array<Vec3, 3> firstRotsOfBullets{};
    std::vector<Transform*> bulletTargets;  // magazine slots in loading order
    int bulletTargetIndex = -1;
    int totalBullet = 3;
    int reloadedBullet = 0;
    Transform* magazine = nullptr;
    Transform* magazineTargetPos = nullptr;      // the magazine seated in the gun
    Transform* afterCompleteReloadTr = nullptr;  // the firing pose after loading
    Transform* camTarget = nullptr;              // the camera pose of stage 1
    float gunMovDuration = 1.0f;
    bool isReloadedOnce = false;
    std::shared_ptr<AudioClip> reload, bulletPut;
    SceneEvent beforeReload, afterReload, afterTotalBulletReload;

    static void DeclareOperations(OperationTable<Gun>& ops);

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;

    void Shoot();
    bool CheckSpecialCondition(const std::vector<RaycastHit>& hits);
    void SetFollowBulletCamSpecial();
    void OpenSniperScope();
    void CloseSniperScope();
    void CancelAllInvokes();

    void SetPosAndRotForBullet(GameObject* bullet, float duration);
    Transform* GetNextBulletTarget();
    void AfterCompleteReload(float duration, bool fromBonusLevel, bool newCondition);
    void PrepareGunRespectToMechanic();
    void ResetGun();
    void ResetMagazine();
    void PrepareGunForBonus();
    void GetStartPositions();

    // Seats every loose bullet at once and brings the gun up (autoplay, tools).
    void LoadAtOnce();
    // A release with the gun as it is aimed now: fires if the aiming ray
    // hits something and, in a normal level, ends the stage's shot.
    void FireStraight();

    const Vec3& firstPosOfGun() const { return firstPosOfGun_; }
    const Vec3& firstEulerOfGun() const { return firstRotOfGun_; }
    const Vec3& deltaSprayValue() const { return deltaSprayValue_; }
    bool specialCondition() const { return specialCondition_; }
    // Shots fired since the scene started, and those that found no projectile.
    int shotsFired() const { return shotsFired_; }
    int shotsWithoutProjectile() const { return shotsWithoutProjectile_; }

    // Aiming: the drag offset divided by `divisor` turns the gun from the
    // angles it had when the drag began, within these limits (degrees).
    struct AimLimits {
        float divisor;
        float pitchMin, pitchMax;
        float yawMin, yawMax;
    };
    static constexpr AimLimits kSingleShotAim{40, -15, 10, 82, 100};
    static constexpr AimLimits kContinuousAim{20, -20, 20, 70, 125};

  private:
    void RecordStartPoses();
    static Vec3 SignedPitch(const Vec3& euler);
    void SingleShotFrame(const Input& input);
    void ContinuousFireFrame(const Input& input);
    void Aim(const Vec3& pointer, const AimLimits& limits, float recoilPitch);
    Vec3 AimedEuler(const AimLimits& limits, float recoilPitch) const;
    void EndOfDrag();
    // Casts the aiming ray; `all` collects every hit, else only whether there is one.
    bool AimingRayHits(std::vector<RaycastHit>* all) const;
    bool Release();
    void Launch(GameObject& projectile, bool special);
    void Recoil(MechanicState mechanic);
    void FreezeMovingTargets();

    Vec3 deltaSprayValue_{0, 0, 0};
    bool specialCondition_ = false;
    std::vector<RaycastHit> releaseHits_;  // kept from shot to shot
    Vec3 firstPosOfMagazine_{0, 0, 0};
    Vec3 firstRotOfMagazine_{0, 0, 0};
    Vec3 firstPosOfGun_{0, 0, 0};
    Vec3 firstRotOfGun_{0, 0, 0};
    int shotsFired_ = 0;
    int shotsWithoutProjectile_ = 0;
};

}  // namespace rr
