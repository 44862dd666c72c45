/*
 * Moves the stored level counter forward and drives what depends on it. OnCreate reads the
 * milestone tokens, and OnStart loads the counter and may start a bonus level. NextLevel advances
 * and stores the counter first, then informs the other managers, resets them through ResetLevel
 * and saves last. RestartLevel goes straight to ResetLevel, leaving the counter alone. Managers
 * that have no instance are skipped.
 */
#include "game/flow/LevelManager.h"

#include <exception>

#include <fmt/format.h>

#include "game/bonus/BonusLevelManager.h"
#include "game/competition/OpponentsManager.h"
#include "game/competition/ScoreboardManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GunManager.h"
#include "game/flow/HubGateway.h"
#include "game/pathmap/CupManager.h"
#include "game/shooting/Gun.h"
#include "game/targets/TargetsManager.h"
#include "game/ui/UIManager.h"
#include "platform/core/Log.h"
#include "platform/services/Attribution.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/Trace.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/StoredKeys.h"
#include "platform/time/Engine.h"

namespace rr {

namespace {
// The counter values at which the one-time requests are made.
constexpr int kNotificationLevel = 2;
constexpr int kReviewLevel = 5;
}  // namespace

std::string LevelManager::MilestoneTokenKey(int displayedLevel) {
    return fmt::format("levelMilestoneToken{}", displayedLevel);
}

void LevelManager::DeclareOperations(OperationTable<LevelManager>& ops) {
    ops.Add("NextLevel", &LevelManager::NextLevel);
    ops.Add("RestartLevel", &LevelManager::RestartLevel);
    ops.Add("ResetLevel", &LevelManager::ResetLevel);
    ops.Add("CheckForBonusLevel", &LevelManager::CheckForBonusLevel);
    ops.Add("SendLevelMilestoneEvent", &LevelManager::SendLevelMilestoneEvent);
}

void LevelManager::OnCreate() {
    ClaimInstance(this);
    ReadMilestoneTokens();
}

// Index 0 takes the token for displayed level 10 and index 4 the one for 50. If a read throws, the
// tokens already read stay and the rest remain empty, which SendLevelMilestoneEvent treats as not
// configured.
void LevelManager::ReadMilestoneTokens() {
    auto* remote = engine().Get<RemoteConfig>();
    if (!remote) return;
    try {
        for (int i = 0; i < kMilestoneCount; ++i)
            milestoneTokens[static_cast<size_t>(i)] =
                remote->GetString(MilestoneTokenKey((i + 1) * kMilestoneStep), "");
    } catch (const std::exception& e) {
        Log::Errorf("LevelManager: remote config failed, milestone tokens not read: {}", e.what());
    }
}

void LevelManager::OnStart() {
    auto* store = engine().Get<SettingsStore>();
    if (store) {
        // The first run writes the key, so the setting exists from then on even if no level is
        // ever won.
        if (!store->HasKey(kLevelKey)) store->SetInt(kLevelKey, 0);
        currentLevel = store->GetInt(kLevelKey, 0);
    }
    CheckForBonusLevel();
    if (UIManager::Instance) UIManager::Instance->UpdateLevelText();
}

void LevelManager::StoreLevel() {
    if (auto* store = engine().Get<SettingsStore>()) store->SetInt(kLevelKey, currentLevel);
}

void LevelManager::CheckForBonusLevel() {
    // The test takes the counter, not the displayed number: counter 9 is displayed level 10 and
    // starts the bonus level.
    if (IsBonusLevel(currentLevel) && BonusLevelManager::Instance)
        BonusLevelManager::Instance->StartBonusLevel(1);
}

void LevelManager::NextLevel() {
    // The counter stops at the last level the screens can show.
    if (currentLevel < kMaxStoredLevel) ++currentLevel;
    // From here on both the setting and currentLevel hold the new value. The calls below rely on
    // that; OpenCup, for one, reads currentLevel itself.
    StoreLevel();
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("level", {{"level", currentLevel}, {"displayed", currentLevel + 1}});
    HubGateway* hub = HubGateway::Of(engine());
    // Equality makes the request when the counter arrives at the value, not on later levels.
    // Counter 2 is the level displayed as 3.
    if (currentLevel == kNotificationLevel && hub) hub->NotificationRequest();
    if (currentLevel == kReviewLevel && hub) hub->RequestReview();
    // Milestones use displayed numbers, so the step from counter 8 to 9 reports level 10.
    SendLevelMilestoneEvent(currentLevel + 1);
    if (UIManager::Instance) UIManager::Instance->UpdateLevelText();
    if (TargetsManager::Instance) TargetsManager::Instance->IncreaseCurrentObstacleIndex();
    if (CupManager::Instance) CupManager::Instance->OpenCup();
    ResetLevel();
    // A won level must survive the game being killed before the next one
    // ends; a failed save is reported by the store, once.
    if (auto* store = engine().Get<SettingsStore>()) store->Save();
}

void LevelManager::RestartLevel() {
    ResetLevel();
}

void LevelManager::ResetLevel() {
    if (GameManager::Instance) GameManager::Instance->ResetGameManager();
    if (TargetsManager::Instance) TargetsManager::Instance->ResetTargets();
    // GetCurrentGun may settle the gun from the settings here if nothing has asked for it before.
    if (GunManager::Instance)
        if (Gun* gun = GunManager::Instance->GetCurrentGun()) gun->PrepareGunRespectToMechanic();
    if (OpponentsManager::Instance) OpponentsManager::Instance->ResetEnemyAIs();
    if (ScoreboardManager::Instance) ScoreboardManager::Instance->ResetScoreBoard();
}

void LevelManager::SendLevelMilestoneEvent(int level) {
    // Lets through 10, 20, 30, 40 and 50 alone, which keeps the index below within the array:
    // level 30 gives 30 / 10 - 1 = 2. Zero would pass the remainder test, hence the lower bound.
    if (level % kMilestoneStep != 0 || level < kMilestoneStep ||
        level > kMilestoneStep * kMilestoneCount)
        return;
    const std::string& token = milestoneTokens[static_cast<size_t>(level / kMilestoneStep - 1)];
    if (token.empty()) {
        Log::Warnf("LevelManager: no attribution token configured for the level {} milestone ({})",
                   level, MilestoneTokenKey(level));
        return;
    }
    if (auto* attribution = engine().Get<Attribution>()) attribution->TrackEvent(token);
}

}  // namespace rr
