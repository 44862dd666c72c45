#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class GameObject;
class Target;

// A group of moving archery targets on the archery theme's stand, made from a
// template when the stand rises. Each target has health; every hit scores,
// wears it down by the gun's speed and, once it is gone, bursts the target.
// Half a second after the last target bursts the stage ends and the sum goes
// to the player. The level reset destroys the group. A copy on an
// opponent's stand takes no hits.
class ArcheryGroup : public Component {
  public:
    static constexpr const char* kGroupTag = "archeryTarget";
    static constexpr int kFullHealth = 100;
    // Guns firing faster than this (seconds between shots) deal less damage.
    static constexpr float kFastGunRate = 0.5f;
    static constexpr int kFastGunDamage = 17;
    static constexpr int kSlowGunDamage = 50;
    static constexpr float kStageEndDelay = 0.5f;
    static constexpr Vec3 kPopupAt{0, 5.5f, 0};

    int animationIndex = 0;            // which movement the targets make (0 ... 4)
    int targetExecutionIndex = 0;      // targets burst in this stage
    std::vector<GameObject*> targets;  // the direct children, collected at start
    std::vector<int> healths;          // by child index

    static void DeclareOperations(OperationTable<ArcheryGroup>& ops);

    void OnStart() override;

    void AddAnimations();
    void AddPoint(int point);
    // One more target burst (the argument is not used).
    void CheckExecution(int unused);
    // The delayed call after the last burst.
    void NextStageFromArcheryTargets();
    void ResetArcheryGroup();

    // What one hit takes off a target's health with the gun in hand.
    static int DamageFor(float rateOfFire);

    int sumOfPoints() const { return sumOfPoints_; }
    const std::vector<Vec3>& targetPositions() const { return targetPositions_; }

  private:
    Target& Stand() const;
    Transform& TargetAt(int index) const;

    std::vector<Vec3> targetPositions_;
    int sumOfPoints_ = 0;
};

}  // namespace rr
