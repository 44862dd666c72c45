#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/competition/AIState.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class Animator;
class GameObject;
class Transform;

// A computer opponent: aims at its own stand, fires a visible bullet that
// knocks it down, is credited with points from a difficulty table and runs
// on to the next stop, where its next stand rises. Its cycle is the delayed
// calls "EnemyLoop", "EnemyShooting" and "EnemyJumpAndRun".
class EnemyAI : public Component {
  public:
    static constexpr int kThemeKinds = 10;

    Animator* animator = nullptr;  // looked up on the object when empty
    bool hasPistol = true;
    bool hasRifle = false;
    Transform* currentGun = nullptr;  // first child: the muzzle
    GameObject* bullet = nullptr;
    std::vector<Transform*> shootingPoints;  // index 0: the start
    std::vector<GameObject*> targets;        // targets[i] stands in front of stop i
    int nextShootingPointIndex = 1;
    float startShootingTime = 9;
    float runningTime = 2;
    float stopAndShootTime = 1;
    float randomMin = 0, randomMax = 2;
    int oppNumber = 0;  // 0: row opp1, 1: row opp2
    Vec3 firstPos{0, 0, 0}, firstRot{0, 0, 0};
    AIState state = AIState::IDLE;
    // Difficulty rating per theme kind: "theme1Rt" ... "theme10Rt".
    std::array<int, kThemeKinds> themeRt{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int diffPlus = 0;  // rating offset of the first opponent

    static void DeclareOperations(OperationTable<EnemyAI>& ops);

    void OnCreate() override;
    void OnStart() override;

    void StartEnemyAI();
    void EnemyLoop();
    void EnemyShooting();
    void EnemyJumpAndRun();
    void ResetAI();
    void SetDiffForOpp0();
    int GetAIBalance();
    AIState GetState() const { return state; }
    int GetShootingPointIndex() const { return nextShootingPointIndex; }

    const std::string& triggerString() const { return triggerString_; }
    float randomTimerValue() const { return randomTimerValue_; }

  private:
    void ReadRatings();
    GameObject* TargetAt(int index) const;
    Transform* ShootingPointAt(int index) const;
    Transform* Muzzle() const;
    void TraceEvent(const char* event) const;

    std::string triggerString_ = "pistol";
    float randomTimerValue_ = 0;
};

}  // namespace rr
