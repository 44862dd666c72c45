#include "game/competition/EnemyAI.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace rr {

void EnemyAI::DeclareOperations(OperationTable<EnemyAI>& ops) {
    ops.Add("EnemyLoop", &EnemyAI::EnemyLoop);
    ops.Add("EnemyShooting", &EnemyAI::EnemyShooting);
    ops.Add("EnemyJumpAndRun", &EnemyAI::EnemyJumpAndRun);
    ops.Add("StartEnemyAI", &EnemyAI::StartEnemyAI);
    ops.Add("ResetAI", &EnemyAI::ResetAI);
}

void EnemyAI::OnStart() {
    state = AIState::IDLE;
    if (!animator) animator = GetComponent<Animator>();
}

void EnemyAI::StartEnemyAI() {
    // minimal: completed with the opponent's shooting and running cycle
    if (state != AIState::IDLE) return;
    state = AIState::SHOOTING;
}

void EnemyAI::EnemyLoop() {
    // minimal: completed with the opponent's shooting and running cycle
}

void EnemyAI::EnemyShooting() {
    // minimal: completed with the opponent's visible shot
}

void EnemyAI::EnemyJumpAndRun() {
    // minimal: completed with the run to the next stop and the difficulty table
}

void EnemyAI::ResetAI() {
    CancelCalls();
    Tweens::KillTarget(&transform());
    nextShootingPointIndex = 1;
    stopAndShootTime = 3;
    transform().SetPosition(firstPos);
    transform().SetEulerAngles(firstRot);
}

}  // namespace rr
