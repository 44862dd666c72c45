#pragma once
#include <array>
#include <vector>

#include "game/competition/AIState.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class Animator;
class GameObject;
class Transform;

// A computer opponent: shoots its own stands along its lane and runs on,
// credited with points from a difficulty table.
class EnemyAI : public Component {
  public:
    Animator* animator = nullptr;
    bool hasPistol = true;
    bool hasRifle = false;
    Transform* currentGun = nullptr;  // first child: the muzzle
    GameObject* bullet = nullptr;
    std::vector<Transform*> shootingPoints;
    std::vector<GameObject*> targets;  // targets[i] stands in front of stop i
    int nextShootingPointIndex = 1;
    float startShootingTime = 9;
    float runningTime = 2;
    float stopAndShootTime = 1;
    float randomMin = 0, randomMax = 2;
    int oppNumber = 0;
    Vec3 firstPos{0, 0, 0}, firstRot{0, 0, 0};
    AIState state = AIState::IDLE;
    std::array<int, 10> themeRt{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int diffPlus = 0;

    static void DeclareOperations(OperationTable<EnemyAI>& ops);

    void OnStart() override;

    void StartEnemyAI();
    void EnemyLoop();
    void EnemyShooting();
    void EnemyJumpAndRun();
    void ResetAI();
    AIState GetState() const { return state; }
    int GetShootingPointIndex() const { return nextShootingPointIndex; }
};

}  // namespace rr
