#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/bonus/BossState.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Singleton.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class GameObject;
class ParticleSystem;
class Transform;

// Builds and tears down the bonus level of every tenth level: environment,
// set piece, boss, and the player's bonus points.
class BonusLevelManager : public Component, public Singleton<BonusLevelManager> {
  public:
    int bonusIndex = 0;  // stored as "bonusI"
    std::vector<GameObject*> enviroments;
    GameObject* bonusEnvironment = nullptr;
    std::vector<std::string> bonusLvlObjects;  // set-piece templates
    GameObject* currentBonusLvl = nullptr;
    std::vector<GameObject*> allBoses;  // each carries a Boss, in limit-key order
    GameObject* currentBoss = nullptr;
    int currentBossLimit = 0;
    std::array<int, 10> bossLimit{500, 600, 1500, 350, 1200, 650, 500, 350, 500, 1500};
    int totalPointEarnedInBonus = 0;
    ParticleSystem* bonusMoneyParticle = nullptr;
    Transform* cameraPivotForBonus = nullptr;
    Color natureFogColor{0.6f, 0.75f, 0.85f, 1};
    bool xl = false;

    static void DeclareOperations(OperationTable<BonusLevelManager>& ops);

    void OnCreate() override;
    void OnStart() override;

    void StartBonusLevel(int inc);
    void OpenBossInBonus(int val, BossState state);
    void SetCameraForBonus();
    void ActiveBonusObjects();
    void IncreaseBonusIndex();
    void DeleteBonusLvl();
};

}  // namespace rr
