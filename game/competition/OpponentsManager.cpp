/*
 * Starts and resets the listed rivals together, skipping empty entries.
 */
#include "game/competition/OpponentsManager.h"

#include "game/competition/EnemyAI.h"

namespace rr {

void OpponentsManager::DeclareOperations(OperationTable<OpponentsManager>& ops) {
    ops.Add("StartEnemyAIs", &OpponentsManager::StartEnemyAIs);
    ops.Add("ResetEnemyAIs", &OpponentsManager::ResetEnemyAIs);
}

void OpponentsManager::OnCreate() {
    ClaimInstance(this);
}

void OpponentsManager::StartEnemyAIs() {
    for (EnemyAI* e : allEnemies)
        if (e) e->StartEnemyAI();
}

void OpponentsManager::ResetEnemyAIs() {
    for (EnemyAI* e : allEnemies)
        if (e) {
            e->ResetAI();
            // ResetAI leaves the state as it was, and StartEnemyAI ignores a rival that is not
            // IDLE, so the next race depends on this line.
            e->state = AIState::IDLE;
        }
}

}  // namespace rr
