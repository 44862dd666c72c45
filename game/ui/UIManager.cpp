#include "game/ui/UIManager.h"

#include <fmt/format.h>
#include <cmath>

#include "game/competition/ScoreboardManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GunManager.h"
#include "game/flow/LevelManager.h"
#include "game/shooting/Gun.h"
#include "game/targets/TargetsManager.h"
#include "game/targets/ThemeManager.h"
#include "game/ui/TutorialManager.h"
#include "platform/services/Analytics.h"
#include "platform/time/Engine.h"

namespace rr {

namespace {
int CurrentLevel() {
    return LevelManager::Instance ? LevelManager::Instance->currentLevel : 0;
}
}  // namespace

void UIManager::DeclareOperations(OperationTable<UIManager>& ops) {
    ops.Add("UpdateUI", &UIManager::UpdateUI);
    ops.Add("UpdateLevelText", &UIManager::UpdateLevelText);
    ops.Add("SetDollarTxt", &UIManager::SetDollarTxt);
    ops.Add("CountDown", &UIManager::CountDown);
    ops.Add("NextButtonDecision", &UIManager::NextButtonDecision);
    ops.Add("FailButtonDecision", &UIManager::FailButtonDecision);
}

void UIManager::OnCreate() {
    ClaimInstance(this, true);
    InterAdShowWay = 1;
}

void UIManager::UpdateUI() {
    // minimal: completed with the menus, HUD and level-end screens
    ++updateUICount_;
    auto* gm = GameManager::Instance;
    if (!gm) return;
    auto* analytics = engine().Get<Analytics>();
    switch (gm->gameState) {
        case GameState::LEVEL_STARTED:
            if (TutorialManager::Instance) TutorialManager::Instance->OpenTutorial("0");
            break;
        case GameState::LEVEL_END:
            lastLevelWon_ =
                ScoreboardManager::Instance && ScoreboardManager::Instance->IsPlayerFirst();
            if (analytics) {
                if (lastLevelWon_)
                    analytics->LevelCompleted(CurrentLevel());
                else
                    analytics->LevelFailed(CurrentLevel());
            }
            break;
        case GameState::IN_MAIN_MENU:
            if (analytics) analytics->LevelStarted(CurrentLevel());
            break;
        default:
            break;
    }
}

void UIManager::UpdateLevelText() {
    // minimal: completed with the level label
    auto* gm = GameManager::Instance;
    if (gm && gm->mechanicState == MechanicState::BONUS)
        levelCaption = "BOSS LEVEL";
    else
        levelCaption = fmt::format("LEVEL {}", CurrentLevel() + 1);
}

void UIManager::SetDollarTxt(int amount) {
    // minimal: completed with the money label
    dollarCaption = fmt::format("{}", amount);
}

float UIManager::GetCrateFillValue() const {
    const int level = CurrentLevel();
    if (level < 3) return static_cast<float>(level + 1) / 3.0f;
    const float f = static_cast<float>((level + 1 - 3) % 5) / 5.0f;
    return f == 0.0f ? 1.0f : f;
}

void UIManager::CountDown() {}

void UIManager::NextButtonDecision() {
    // minimal: completed with the crate opening, path map and bonus-level branches
    if (TargetsManager::Instance) TargetsManager::Instance->IncreaseNumbers();
    auto* gm = GameManager::Instance;
    if (gm) gm->SetGameState(GameState::IN_MAIN_MENU);
    if (LevelManager::Instance) LevelManager::Instance->NextLevel();
    if (ThemeManager::Instance) ThemeManager::Instance->CheckThemeChange();
    if (gm && ThemeManager::Instance && !ThemeManager::Instance->themes.empty()) {
        auto* tm = ThemeManager::Instance;
        const bool spray =
            tm->themes[static_cast<size_t>(tm->currentTheme)].mechanicState == MechanicState::SPRAY;
        gm->SetMechanicState(spray ? MechanicState::SPRAY : MechanicState::NORMAL);
    }
    if (GunManager::Instance)
        if (Gun* gun = GunManager::Instance->GetCurrentGun()) gun->PrepareGunRespectToMechanic();
}

void UIManager::FailButtonDecision() {
    // minimal: completed with the bonus-level retry
    if (GameManager::Instance) GameManager::Instance->SetGameState(GameState::IN_MAIN_MENU);
    if (LevelManager::Instance) LevelManager::Instance->RestartLevel();
}

}  // namespace rr
