#pragma once
#include <string>

#include "game/flow/MechanicState.h"
#include "platform/services/Haptics.h"

namespace rr {

class Engine;
class GameObject;
class Gun;
class ShootingBullet;
class Target;

// One touch of a projectile, as the rows of the impact table see it: the
// projectile, the object whose collider it touched and the game around them,
// with the small feedback steps the rows share.
class Impact {
  public:
    Impact(ShootingBullet& bullet, GameObject& other);

    ShootingBullet& bullet;  // the projectile's own component
    GameObject& other;       // the touched collider's object
    const std::string& tag() const;

    Engine& engine() const;
    MechanicState mechanic() const;
    int themeKind() const;  // the theme kind being played, 0 without themes
    int stage() const;      // currentStage of the course
    Gun* gun() const;       // the gun in hand, whose sounds the impacts play

    void Haptic(HapticKind kind) const;
    void PlayMetalImpact() const;
    void PlayWoodImpact() const;
    void PlayerScores(int points) const;
    // The analytics event "miss" with the current level.
    void SendMiss() const;
    // The stand above the touched object (the object itself included).
    Target* TargetInParents() const;
    // The stand's wooden-impact effect at the projectile.
    void WoodenImpact() const;
};

}  // namespace rr
