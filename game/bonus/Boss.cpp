#include "game/bonus/Boss.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace rr {

void Boss::DeclareOperations(OperationTable<Boss>& ops) {
    ops.Add("BossAction", &Boss::BossAction);
    ops.Add("ResetBoss", &Boss::ResetBoss);
    ops.Add("DisposeBoss", &Boss::DisposeBoss);
}

void Boss::OnCreate() {
    // minimal: completed with the remote tick intervals
    if (!self) self = GetComponent<Animator>();
}

void Boss::BossAction() {
    // minimal: completed with the boss HUD and the boss's scoring ticks
    bossInAction = true;
}

void Boss::ResetBoss() {
    CancelCalls();
    bossInAction = false;
}

void Boss::DisposeBoss() {
    ResetBoss();
    gameObject()->SetActive(false);
}

}  // namespace rr
