// UIManager: the boss HUD of a bonus level (the boss's picture and name
// against the player's, two bars filling towards the boss's limit) and the
// end check that closes the level when a side reaches that limit.
#include <fmt/format.h>

#include <cmath>
#include <string_view>

#include "game/bonus/BonusLevelManager.h"
#include "game/bonus/Boss.h"
#include "game/flow/GameManager.h"
#include "game/flow/GunManager.h"
#include "game/shooting/Gun.h"
#include "game/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace rr {

namespace {
const TweenId kFillTween{"fill"};
constexpr float kFillSeconds = 0.1f;
constexpr const char* kFightWord = "FIGHT!";

// Writes the label only when its text really changes.
void Write(Text* label, std::string_view text) {
    if (label && label->text != text) label->text.assign(text);
}

// A score as the HUD prints it: whole numbers without decimals.
std::string_view ScoreDigits(float score, char (&buffer)[32]) {
    const auto end =
        score == std::floor(score)
            ? fmt::format_to_n(buffer, sizeof buffer, "{}", static_cast<long long>(score))
            : fmt::format_to_n(buffer, sizeof buffer, "{}", score);
    return {buffer, static_cast<size_t>(end.out - buffer)};
}
}  // namespace

void UIManager::OpenBossLevelUI() {
    // Called on every shooting frame: only the first call of a level fills it.
    if (bossLevelPanel && bossLevelPanel->activeSelf()) return;
    auto* bonus = BonusLevelManager::Instance;
    Boss* boss = bonus ? bonus->CurrentBossScript() : nullptr;
    if (bossLevelPanel) bossLevelPanel->SetActive(true);
    if (bossPicture && boss) bossPicture->sprite = boss->bossImg;
    if (boss) Write(bossName, boss->bossName);
    if (playerNameInBoss) {
        auto* store = engine().Get<SettingsStore>();
        const std::string name = store ? store->GetString(kNameKey, "") : std::string();
        Write(playerNameInBoss, name.empty() ? std::string_view(kDefaultName) : name);
    }
}

void UIManager::CloseBossLevelUI() {
    if (bossLevelPanel) bossLevelPanel->SetActive(false);
}

void UIManager::ResetBossLevelUI() {
    Tweens::Kill(kFillTween);
    Write(playerScoreText, "0");
    Write(bossScoreText, "0");
    if (playerFill) playerFill->SetFillAmount(0);
    if (bossFill) bossFill->SetFillAmount(0);
}

void UIManager::ShowScore(Text* label, Image* fill, float score, float maxScore) {
    char digits[32];
    Write(label, ScoreDigits(score, digits));
    if (!fill) return;
    const float part = maxScore > 0 ? score / maxScore : 1.0f;
    UiTweens::FillAmount(*fill, part, kFillSeconds).SetId(kFillTween);
}

void UIManager::PlayerLevelScoreCalculation(float playerScore, float maxScore) {
    ShowScore(playerScoreText, playerFill, playerScore, maxScore);
    ControlWithPoints(true);
}

void UIManager::BossLevelScoreCalculation(float bossScore, float maxScore) {
    ShowScore(bossScoreText, bossFill, bossScore, maxScore);
    ControlWithPoints(false);
}

void UIManager::ControlWithPoints(bool fromPlayer) {
    auto* gm = GameManager::Instance;
    auto* bonus = BonusLevelManager::Instance;
    if (!gm || gm->mechanicState != MechanicState::BONUS || !bonus) return;
    Boss* boss = bonus->CurrentBossScript();
    if (!boss) return;
    const int v = fromPlayer ? bonus->totalPointEarnedInBonus : boss->bossPoint;
    if (v < boss->limit) return;
    EndBonusLevel();
}

void UIManager::EndStalledBonusLevel() {
    auto* gm = GameManager::Instance;
    if (!gm || gm->mechanicState != MechanicState::BONUS) return;
    EndBonusLevel();
}

void UIManager::EndBonusLevel() {
    auto* gm = GameManager::Instance;
    auto* bonus = BonusLevelManager::Instance;
    Boss* boss = bonus ? bonus->CurrentBossScript() : nullptr;
    if (!gm || !bonus) return;
    // A tie with the boss counts as the player's.
    bonus->BossLevelEnded(!boss || bonus->totalPointEarnedInBonus >= boss->bossPoint);
    // The held trigger stops with the level.
    if (GunManager::Instance)
        if (Gun* gun = GunManager::Instance->GetCurrentGun()) gun->CancelCalls();
    Ref<Boss> ended(boss);
    gm->SetGameState(GameState::BONUS_LEVEL_END);
    // A lost level is rebuilt for the retry inside that state change: it is a
    // boss level again and keeps its mechanic.
    if (gm->gameState == GameState::BONUS_LEVEL_END) gm->SetMechanicState(MechanicState::NORMAL);
    // Stops the ticks of the level that ended (the rebuilt one has none yet).
    if (Boss* b = ended.get()) b->ResetBoss();
}

void UIManager::HidePointsOfBonusLvl() {
    if (bonusLvlEndTxtCont) bonusLvlEndTxtCont->SetActive(false);
}

// The bonus level's start, once the camera is on the bench: the fight is on.
void UIManager::CountDown() {
    OpenFeedbackText(0, kFightWord);
}

// The two scores of a beaten boss on the complete screen.
void UIManager::ShowPointsOfBonusLvl() {
    auto* bonus = BonusLevelManager::Instance;
    if (!bonus || !bonusLvlEndTxtCont) return;
    bonusLvlEndTxtCont->SetActive(true);
    Write(bonusLvlEndPlayerText, fmt::format("{}", bonus->endedPlayerPoints));
    Write(bonusLvlEndBossText, fmt::format("{}", bonus->endedBossPoints));
}

}  // namespace rr
