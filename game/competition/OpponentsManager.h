#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class EnemyAI;

// The two computer opponents, started and reset together.
class OpponentsManager : public Component, public Singleton<OpponentsManager> {
  public:
    std::vector<EnemyAI*> allEnemies;  // entry 0 races on row opp1, entry 1 on opp2

    static void DeclareOperations(OperationTable<OpponentsManager>& ops);

    void OnCreate() override;

    void StartEnemyAIs();
    void ResetEnemyAIs();
    const std::vector<EnemyAI*>& GetAllEnemis() const { return allEnemies; }
};

}  // namespace rr
