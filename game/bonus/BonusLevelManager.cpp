#include "game/bonus/BonusLevelManager.h"

#include "game/bonus/Boss.h"
#include "game/competition/EnemyAI.h"
#include "game/competition/OpponentsManager.h"
#include "game/flow/GameManager.h"
#include "game/targets/TargetsManager.h"
#include "game/targets/ThemeManager.h"
#include "platform/core/GameObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"

namespace rr {

namespace {
// How each of the ten bosses scores, by bonus index.
constexpr BossState kBossAction[10] = {BossState::CRUSHER, BossState::HOUSE,   BossState::SHOOTER,
                                       BossState::CRUSHER, BossState::SHOOTER, BossState::CRUSHER,
                                       BossState::CRUSHER, BossState::SHOOTER, BossState::CRUSHER,
                                       BossState::SHOOTER};
}  // namespace

void BonusLevelManager::DeclareOperations(OperationTable<BonusLevelManager>& ops) {
    ops.Add("StartBonusLevel", &BonusLevelManager::StartBonusLevel);
    ops.Add("SetCameraForBonus", &BonusLevelManager::SetCameraForBonus);
    ops.Add("ActiveBonusObjects", &BonusLevelManager::ActiveBonusObjects);
    ops.Add("IncreaseBonusIndex", &BonusLevelManager::IncreaseBonusIndex);
    ops.Add("DeleteBonusLvl", &BonusLevelManager::DeleteBonusLvl);
}

void BonusLevelManager::OnCreate() {
    // minimal: completed with the remote boss limits
    ClaimInstance(this);
    for (size_t k = 0; k < allBoses.size() && k < bossLimit.size(); ++k)
        if (auto* boss = allBoses[k] ? allBoses[k]->GetComponent<Boss>() : nullptr)
            boss->limit = bossLimit[k];
}

void BonusLevelManager::OnStart() {
    if (auto* store = engine().Get<SettingsStore>()) bonusIndex = store->GetInt("bonusI", 0);
}

void BonusLevelManager::StartBonusLevel(int /*inc*/) {
    // minimal: completed with the environments, set pieces, fog and crosshair distance
    xl = true;
    totalPointEarnedInBonus = 0;
    if (bonusIndex < 0 || bonusIndex >= 10) bonusIndex = 0;
    for (GameObject* env : enviroments)
        if (env) env->SetActive(false);
    if (TargetsManager::Instance) TargetsManager::Instance->CloseAll();
    if (static_cast<size_t>(bonusIndex) < allBoses.size())
        OpenBossInBonus(bonusIndex, kBossAction[bonusIndex]);
    if (auto* gm = GameManager::Instance) {
        gm->SetMechanicState(MechanicState::BONUS);
        gm->SetGameState(GameState::BONUS_LEVEL_STARTED);
    }
    if (ThemeManager::Instance && ThemeManager::Instance->themeParent)
        ThemeManager::Instance->themeParent->SetActive(false);
    if (bonusEnvironment) bonusEnvironment->SetActive(true);
    if (OpponentsManager::Instance)
        for (EnemyAI* e : OpponentsManager::Instance->allEnemies)
            if (e) e->gameObject()->SetActive(false);
}

void BonusLevelManager::OpenBossInBonus(int val, BossState state) {
    for (GameObject* b : allBoses)
        if (b) b->SetActive(false);
    if (val < 0 || static_cast<size_t>(val) >= allBoses.size() ||
        !allBoses[static_cast<size_t>(val)])
        return;
    currentBoss = allBoses[static_cast<size_t>(val)];
    currentBoss->SetActive(true);
    if (auto* boss = currentBoss->GetComponent<Boss>()) {
        currentBossLimit = boss->limit;
        boss->currentState = state;
        boss->bossInAction = false;
        boss->bossPoint = 0;
    }
}

void BonusLevelManager::SetCameraForBonus() {
    // minimal: completed with the camera hung on the gun through the pivot
}

void BonusLevelManager::ActiveBonusObjects() {
    // minimal: completed with the set piece's physics waking up
}

void BonusLevelManager::IncreaseBonusIndex() {
    ++bonusIndex;
    const int count = enviroments.empty() ? 10 : static_cast<int>(enviroments.size());
    if (bonusIndex >= count) bonusIndex = 0;
    if (auto* store = engine().Get<SettingsStore>()) {
        store->SetInt("bonusI", bonusIndex);
        store->Save();
    }
}

void BonusLevelManager::DeleteBonusLvl() {
    // minimal: completed with the set piece, camera and environment teardown
    if (bonusEnvironment) bonusEnvironment->SetActive(false);
    if (ThemeManager::Instance && ThemeManager::Instance->themeParent)
        ThemeManager::Instance->themeParent->SetActive(true);
    if (OpponentsManager::Instance)
        for (EnemyAI* e : OpponentsManager::Instance->allEnemies)
            if (e) e->gameObject()->SetActive(true);
}

}  // namespace rr
