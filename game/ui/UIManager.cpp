/*
 * Turns game states into calls that open and close screens. OnCreate claims the instance and reads
 * the remote switches, OnStart uses them to choose between the name entry and the spinner, and
 * UpdateUI picks the calls for the current GameState. For the two level-end states UpdateUI also
 * decides win or loss, keeps it in lastLevelWon_ and reports it to analytics. Managers, services
 * and scene objects may be null, and each is checked before use.
 */
#include "game/ui/UIManager.h"

#include <exception>

#include "game/bonus/BonusLevelManager.h"
#include "game/bonus/Boss.h"
#include "game/competition/ScoreboardManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/ScreenContext.h"
#include "game/ui/TutorialManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/Trace.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace rr {

// Each operation is registered under a string that stands apart from its method pointer. Renaming
// a method in C++ therefore leaves the registered name as it was, and spellings such as
// "CoinAnimMultilply" have to match wherever the string is used.
void UIManager::DeclareOperations(OperationTable<UIManager>& ops) {
    ops.Add("UpdateUI", &UIManager::UpdateUI);
    // Menus and HUD.
    ops.Add("OpenMainMenu", &UIManager::OpenMainMenu);
    ops.Add("InGameMenu", &UIManager::InGameMenu);
    ops.Add("OpenShopMenu", &UIManager::OpenShopMenu);
    ops.Add("CloseShopMenu", &UIManager::CloseShopMenu);
    ops.Add("OpenCupGallery", &UIManager::OpenCupGallery);
    ops.Add("CloseCupGallery", &UIManager::CloseCupGallery);
    ops.Add("OpenPathMap", &UIManager::OpenPathMap);
    ops.Add("OpenCrateOpeningMenu", &UIManager::OpenCrateOpeningMenu);
    ops.Add("ShowLevelText", &UIManager::ShowLevelText);
    ops.Add("HideLevelText", &UIManager::HideLevelText);
    ops.Add("UpdateLevelText", &UIManager::UpdateLevelText);
    ops.Add("OpenOrCloseSettings", &UIManager::OpenOrCloseSettings);
    ops.Add("OpenSettings", &UIManager::OpenSettings);
    ops.Add("CloseSettings", &UIManager::CloseSettings);
    ops.Add("ShowSettings", &UIManager::ShowSettings);
    ops.Add("HideSettings", &UIManager::HideSettings);
    ops.Add("TakeName", &UIManager::TakeName);
    ops.Add("SetDollarTxt", &UIManager::SetDollarTxt);
    ops.Add("ChangeToFullBulletImg", &UIManager::ChangeToFullBulletImg);
    ops.Add("ResetAllBulletImgs", &UIManager::ResetAllBulletImgs);
    // Coins.
    ops.Add("CoinAnim", &UIManager::CoinAnim);
    ops.Add("CoinAnimMultilply", &UIManager::CoinAnimMultilply);
    // Level-end screens.
    ops.Add("OpenLevelComplete", &UIManager::OpenLevelComplete);
    ops.Add("SetLevelCompleteInteractableTrue", &UIManager::SetLevelCompleteInteractableTrue);
    ops.Add("NextButtonDecision", &UIManager::NextButtonDecision);
    ops.Add("CloseLevelCompletePanel", &UIManager::CloseLevelCompletePanel);
    ops.Add("OpenLevelFailed", &UIManager::OpenLevelFailed);
    ops.Add("OpenLevelFailedBonus", &UIManager::OpenLevelFailedBonus);
    ops.Add("failwait", &UIManager::failwait);
    ops.Add("FailButtonDecision", &UIManager::FailButtonDecision);
    ops.Add("CloseLevelFailPanel", &UIManager::CloseLevelFailPanel);
    ops.Add("PlayAgainBossLevel", &UIManager::PlayAgainBossLevel);
    ops.Add("PlayAgainBossCallback", &UIManager::PlayAgainBossCallback);
    ops.Add("OpenNoThanksBossPlayAgain", &UIManager::OpenNoThanksBossPlayAgain);
    ops.Add("BonusLevelReset", &UIManager::BonusLevelReset);
    ops.Add("OpenCrateUI", &UIManager::OpenCrateUI);
    ops.Add("CloseCrateUI", &UIManager::CloseCrateUI);
    // Boss-level HUD.
    ops.Add("OpenBossLevelUI", &UIManager::OpenBossLevelUI);
    ops.Add("CloseBossLevelUI", &UIManager::CloseBossLevelUI);
    ops.Add("ResetBossLevelUI", &UIManager::ResetBossLevelUI);
    ops.Add("ControlWithPoints", &UIManager::ControlWithPoints);
    ops.Add("EndStalledBonusLevel", &UIManager::EndStalledBonusLevel);
    ops.Add("HidePointsOfBonusLvl", &UIManager::HidePointsOfBonusLvl);
    ops.Add("ShowPointsOfBonusLvl", &UIManager::ShowPointsOfBonusLvl);
    ops.Add("OpenBonusLevelElements", &UIManager::OpenBonusLevelElements);
    ops.Add("CloseBonusLevelElements", &UIManager::CloseBonusLevelElements);
    ops.Add("timerStart", &UIManager::timerStart);
    ops.Add("CountDown", &UIManager::CountDown);
    // Gun offer and spinner screens.
    ops.Add("SetUpGunSpinner", &UIManager::SetUpGunSpinner);
    ops.Add("UpdateGunUIElements", &UIManager::UpdateGunUIElements);
    ops.Add("SetOfferScreen", &UIManager::SetOfferScreen);
    ops.Add("CloseOfferScreen", &UIManager::CloseOfferScreen);
    ops.Add("ClaimOfferSkinWithRewared", &UIManager::ClaimOfferSkinWithRewared);
    ops.Add("ClaimOfferSkinWithRewaredCallback", &UIManager::ClaimOfferSkinWithRewaredCallback);
    ops.Add("SetEndScreenGunFillCamera", &UIManager::SetEndScreenGunFillCamera);
    ops.Add("CloseEndScreenFillCamera", &UIManager::CloseEndScreenFillCamera);
}

void UIManager::OnCreate() {
    // The last screen manager created is the one in charge.
    ClaimInstance(this, true);
    // Read here and not in OnStart, because OnStart already depends on isNameTakenForGame and
    // showSpinner.
    ReadRemoteConfig();
}

void UIManager::ReadRemoteConfig() {
    auto* remote = engine().Get<RemoteConfig>();
    // Having no remote service differs from having one that lacks the keys. Without the service
    // isNameTakenForGame and showSpinner keep their construction values, which are false by
    // default; with it, the fallbacks passed to GetBool make both true.
    if (!remote) {
        InterAdShowWay = 1;
        return;
    }
    // A failing read leaves this and every later field at its construction value.
    try {
        // The order of the reads matters when one throws: if "ShowSpinner" fails, the name switch
        // and InterAdShowWay already hold their new values, while showSpinner and ShowPathScene
        // keep the old ones.
        isNameTakenForGame = remote->GetBool("nameTake", true);
        InterAdShowWay = 1;
        showSpinner = remote->GetBool("ShowSpinner", true);
        ShowPathScene = remote->GetBool("ShowPathScene", false);
    } catch (const std::exception& e) {
        Log::Errorf("UIManager: remote config failed, keeping defaults: {}", e.what());
    }
}

void UIManager::OnStart() {
    auto* store = engine().Get<SettingsStore>();
    // Without a store the name counts as not yet entered, so the name panel comes up at every
    // start for which isNameTakenForGame is true.
    const int nameEntered = store ? store->GetInt(kInputNameKey, 0) : 0;
    // While the name is being asked for, the spinner is hidden whatever showSpinner says; the
    // switch decides only in the other branch.
    if (nameEntered == 0 && isNameTakenForGame) {
        if (tapToPlay) tapToPlay->SetActive(false);
        if (spinnerPanel) spinnerPanel->gameObject()->SetActive(false);
        if (inputName) inputName->SetActive(true);
        TraceScreen("nameEntry");
    } else if (spinnerPanel) {
        spinnerPanel->gameObject()->SetActive(showSpinner);
    }
    againBossLevelPlayed = false;
}

void UIManager::UpdateUI() {
    // Counted before the null check, so a call made without a GameManager is included.
    ++updateUICount_;
    auto* gm = GameManager::Instance;
    if (!gm) return;
    Analytics* analytics = screens::AnalyticsOf(engine());
    // Read once before the switch, so analytics gets the level that was current when the update
    // began, even if opening a screen were to change it.
    const int level = screens::CurrentLevel();
    switch (gm->gameState) {
        case GameState::LEVEL_STARTED:
            // The HUD comes first, then hint "0". OpenTutorial ignores the hint once its done flag
            // is stored, so asking again at every level start does no harm.
            InGameMenu();
            // The loading hint only where the player loads by hand: a continuous-fire
            // level starts with its magazine in, so there is nothing to drag.
            if (TutorialManager::Instance && gm->mechanicState != MechanicState::SPRAY &&
                gm->mechanicState != MechanicState::BONUS)
                TutorialManager::Instance->OpenTutorial("0");
            break;
        case GameState::LEVEL_END:
            // Without a scoreboard the level counts as lost. The result is stored before a screen
            // opens, so code run by that screen can already read lastLevelWon().
            lastLevelWon_ =
                ScoreboardManager::Instance && ScoreboardManager::Instance->IsPlayerFirst();
            if (lastLevelWon_) {
                OpenLevelComplete();
                if (analytics) analytics->LevelCompleted(level);
            } else {
                OpenLevelFailed();
                if (analytics) analytics->LevelFailed(level);
            }
            HideLevelText();
            break;
        case GameState::IN_MAIN_MENU:
            OpenMainMenu();
            ShowLevelText();
            // The IN_CUP_GALLERY case only opens the gallery, so a return to the main menu has to
            // close it here.
            CloseCupGallery();
            SetOfferScreen();
            // The start is reported from the main menu and not from LEVEL_STARTED, so a level the
            // player sees there but never begins is still reported as started, and each further
            // update in this state reports it again.
            if (analytics) analytics->LevelStarted(level);
            break;
        case GameState::BONUS_LEVEL_END: {
            // A missing bonus manager makes the level lost, while a manager without a boss makes
            // it won whatever the points. With a bossPoint of 100, 100 points win and 99 lose.
            auto* bonus = BonusLevelManager::Instance;
            Boss* boss =
                bonus && bonus->currentBoss ? bonus->currentBoss->GetComponent<Boss>() : nullptr;
            // A tie with the boss counts as beaten.
            lastLevelWon_ = bonus && (!boss || bonus->totalPointEarnedInBonus >= boss->bossPoint);
            if (lastLevelWon_) {
                // Disposed of only after a win; on a loss this method leaves the boss as it is.
                // `boss` is not used again after this call.
                if (boss) boss->DisposeBoss();
                OpenLevelComplete();
                HideLevelText();
                if (analytics) analytics->LevelCompleted(level);
            } else {
                OpenLevelFailedBonus();
                HideLevelText();
                if (analytics) analytics->LevelFailed(level);
            }
            break;
        }
        case GameState::IN_SHOP:
            OpenShopMenu();
            HideLevelText();
            break;
        case GameState::IN_CRATE_OPENING:
            // The closing call runs while the panel is still active; the panel is switched off
            // only afterwards.
            CloseLevelCompletePanel();
            // Nothing of the end screen stays drawn under the crate, or under
            // a shop opened from it.
            if (levelCompletePanel) levelCompletePanel->SetActive(false);
            break;
        case GameState::IN_PATH_MAP:
            // Both end screens are closed without asking how the level ended, so the map can
            // follow a win or a loss.
            CloseLevelCompletePanel();
            CloseLevelFailPanel();
            break;
        case GameState::IN_CUP_GALLERY:
            OpenCupGallery();
            break;
        // These states are listed by name and there is no default label, so a compiler that warns
        // about unhandled enum values can point out a newly added state.
        case GameState::BONUS_LEVEL_STARTED:
        case GameState::SHOOTING_START:
        case GameState::SHOOTING_END:
            break;
    }
}

void UIManager::TraceScreen(const char* screen) const {
    // The enabled() test comes first so that the current level is not looked up, nor the record
    // built, while tracing is off.
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("screen", {{"screen", screen}, {"level", screens::CurrentLevel()}});
}

void UIManager::SetInteractable(RectTransform* rect, bool on) {
    // The Button must sit on the same object as `rect`. If there is none, the other overload
    // receives null and does nothing, so callers can pass optional scene references unchecked.
    if (rect) SetInteractable(rect->GetComponent<Button>(), on);
}

void UIManager::SetInteractable(Button* button, bool on) {
    if (button) button->SetInteractable(on);
}

void UIManager::PlayUiSound(const std::shared_ptr<AudioClip>& clip) const {
    // A missing clip is as silent as a missing source, so callers can pass their clip without
    // testing it.
    if (uiSound && clip) uiSound->PlayOneShot(clip);
}

}  // namespace rr
