// UIManager: the main menu, the in-game HUD, the shop and cup-gallery slides,
// the level label, the settings drawer, the name entry and the money label.
#include <fmt/format.h>

#include "game/competition/ScoreboardManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/ScreenContext.h"
#include "game/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/services/Trace.h"
#include "platform/storage/SettingsStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace rr {

namespace {
// Where the menu elements slide to; the scene lays them out so that these
// put them on or off the screen.
constexpr float kMenuButtonX = -508.0f;
// The shop, cup-gallery and home buttons share this pair of X targets. Home takes the opposite one
// to the other two, so opening the shop swaps them for it and closing the shop to the menu swaps
// them back.
constexpr float kMenuButtonOffX = -1000.0f;
constexpr float kMenuSlide = 0.5f;
constexpr float kScoreBoardInX = -205.0f;
constexpr float kScoreBoardSlide = 0.5f;
constexpr float kShopSheetInY = -200.0f;
constexpr float kShopSheetOutY = -1800.0f;
constexpr float kDrawerInX = -103.4f;
constexpr float kDrawerOutX = 103.4f;
constexpr float kDrawerSlide = 0.3f;
constexpr float kLevelTextShownY = 0.0f;
constexpr float kLevelTextHiddenY = 700.0f;
constexpr float kLevelTextSlide = 0.2f;
// The drawer's contents: open, and tucked away under the gear.
constexpr float kDrawerMove = 0.5f;
constexpr Vec3 kGearOpenEuler{0, 0, 180};
constexpr Vec3 kGearClosedEuler{0, 0, 0};
// Sound and haptic keep about 150 units between them in both states (266 and 416 closed, -71.4 and
// 78.6 open). Both travel about 337.4 units in the same time and so move as one block; change
// these four values together.
constexpr float kSoundOpenY = -71.37122f;
constexpr float kSoundClosedY = 266.0f;
constexpr float kHapticOpenY = 78.62866f;
constexpr float kHapticClosedY = 416.0f;
constexpr float kDrawerBackOpenY = 0.0f;
constexpr float kDrawerBackClosedY = 303.6f;

// The widgets are optional, so both overloads skip a null and callers can pass a field without
// testing it first.
void SetActive(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
void SetActive(RectTransform* rt, bool on) {
    if (rt) rt->gameObject()->SetActive(on);
}
}  // namespace

// Returns from any other screen: closes the shop sheet and both end panels, then brings the
// settings drawer in. The spinner's guns are set up even when showSpinner keeps its panel from
// being switched on.
void UIManager::OpenMainMenu() {
    SetActive(tapToPlay, true);
    if (showSpinner) SetActive(spinnerPanel, true);
    // False asks for the shop and cup-gallery buttons to slide back in; they stay unpressable
    // until that slide ends.
    CloseShopMenu(false);
    CloseLevelCompletePanel();
    CloseLevelFailPanel();
    if (settingsPanel) UiTweens::AnchorPosX(*settingsPanel, kDrawerInX, kDrawerSlide);
    SetUpGunSpinner();
    TraceScreen("mainMenu");
}

// Clears the menu away for play. The buttons are made unpressable before they start to slide, so a
// late tap on a moving one can't open a menu over the running level.
void UIManager::InGameMenu() {
    SetActive(tapToPlay, false);
    SetInteractable(shop, false);
    SetInteractable(cupGallery, false);
    if (shop) UiTweens::AnchorPosX(*shop, kMenuButtonOffX, kMenuSlide);
    if (cupGallery) UiTweens::AnchorPosX(*cupGallery, kMenuButtonOffX, kMenuSlide);
    // In a bonus level the boss HUD takes the scoreboard's place.
    auto* gm = GameManager::Instance;
    // Without a GameManager the level counts as a normal one and the scoreboard still slides in.
    if (inGameScoreBoard && !(gm && gm->mechanicState == MechanicState::BONUS))
        UiTweens::AnchorPosX(*inGameScoreBoard, kScoreBoardInX, kScoreBoardSlide);
    // Folding the contents (0.5 s) and sliding the drawer out (0.3 s) start together; neither
    // waits for the other.
    CloseSettings();
    if (settingsPanel) UiTweens::AnchorPosX(*settingsPanel, kDrawerOutX, kDrawerSlide);
    ShowLevelText();
    SetActive(spinnerPanel, false);
    TraceScreen("hud");
}

// Swaps the menu for the shop sheet. The three buttons are locked first, then the sheet and home
// come in while shop and cup gallery leave, and the gun row is filled for the current selection.
void UIManager::OpenShopMenu() {
    SetActive(tapToPlay, false);
    // The menu's gun spinner would stand under the sheet, equipping behind the shop's back.
    SetActive(spinnerPanel, false);
    SetActive(skinContainer, true);
    SetActive(shopBuyCoinRewardedButton, true);
    if (Analytics* analytics = screens::AnalyticsOf(engine()))
        analytics->CustomEvent("open_shop", screens::CurrentLevel());
    SetInteractable(shop, false);
    SetInteractable(home, false);
    SetInteractable(cupGallery, false);
    if (shopBackground) UiTweens::AnchorPosY(*shopBackground, kShopSheetInY, kMenuSlide);
    if (shop) UiTweens::AnchorPosX(*shop, kMenuButtonOffX, kMenuSlide);
    if (home) {
        // Home can be pressed only once it has arrived, 0.5 s after the shop opens. The callback
        // captures the local pointer, not this manager.
        RectTransform* homeRect = home;
        UiTweens::AnchorPosX(*home, kMenuButtonX, kMenuSlide).OnComplete([homeRect] {
            SetInteractable(homeRect, true);
        });
    }
    if (cupGallery) UiTweens::AnchorPosX(*cupGallery, kMenuButtonOffX, kMenuSlide);
    CloseSettings();
    if (settingsPanel) UiTweens::AnchorPosX(*settingsPanel, kDrawerOutX, kDrawerSlide);
    // Fills the tabs and row from the shop's selectedGunIndex; with no valid selection they stay
    // as they were.
    UpdateGunUIElements();
    TraceScreen("shop");
}

// With toPath false the shop and cup-gallery buttons come back for the main menu. With true they
// stay locked and where they are, while the sheet and home still leave.
void UIManager::CloseShopMenu(bool toPath) {
    SetActive(skinContainer, false);
    SetActive(shopBuyCoinRewardedButton, false);
    SetInteractable(shop, false);
    SetInteractable(home, false);
    SetInteractable(cupGallery, false);
    if (Analytics* analytics = screens::AnalyticsOf(engine()))
        analytics->CustomEvent("close_shop", screens::CurrentLevel());
    if (shopBackground) UiTweens::AnchorPosY(*shopBackground, kShopSheetOutY, kMenuSlide);
    if (!toPath) {
        if (shop) {
            RectTransform* shopRect = shop;
            // One callback unlocks both buttons. It hangs on the shop button's slide, and the cup
            // gallery's runs for the same kMenuSlide, so both have arrived by then.
            RectTransform* cupRect = cupGallery;
            Ref<UIManager> self(this);
            UiTweens::AnchorPosX(*shop, kMenuButtonX, kMenuSlide)
                .OnComplete([self, shopRect, cupRect] {
                    // The tween can outlast this manager, so the buttons are touched only while
                    // the Ref still holds.
                    if (!self) return;
                    SetInteractable(shopRect, true);
                    SetInteractable(cupRect, true);
                });
        }
        if (cupGallery) UiTweens::AnchorPosX(*cupGallery, kMenuButtonX, kMenuSlide);
    }
    if (home) UiTweens::AnchorPosX(*home, kMenuButtonOffX, kMenuSlide);
    // Claim and buy belong to the selected gun, so they are hidden whichever way the shop is left.
    SetActive(shopClaimButton, false);
    SetActive(shopBuyButton, false);
}

void UIManager::OpenCupGallery() {
    SetActive(cupGalleryPanel, true);
}

void UIManager::CloseCupGallery() {
    SetActive(cupGalleryPanel, false);
}

void UIManager::OpenPathMap() {
    CloseLevelCompletePanel();
    CloseLevelFailPanel();
}

void UIManager::OpenCrateOpeningMenu() {
    CloseLevelCompletePanel();
}

// Slides the label to Y 0; HideLevelText sends it to 700. Neither changes the words, which
// UpdateLevelText sets.
void UIManager::ShowLevelText() {
    if (levelText)
        UiTweens::AnchorPosY(*levelText->rectTransform(), kLevelTextShownY, kLevelTextSlide);
}

void UIManager::HideLevelText() {
    if (levelText)
        UiTweens::AnchorPosY(*levelText->rectTransform(), kLevelTextHiddenY, kLevelTextSlide);
}

// Levels count from 0 but are shown from 1, so stored level 0 reads "LEVEL 1". A bonus level shows
// no number. levelCaption is updated even when there is no label to show it.
void UIManager::UpdateLevelText() {
    auto* gm = GameManager::Instance;
    if (gm && gm->mechanicState == MechanicState::BONUS)
        levelCaption = "BOSS LEVEL";
    else
        levelCaption = fmt::format("LEVEL {}", screens::CurrentLevel() + 1);
    if (levelText) levelText->SetText(levelCaption);
}

// The gear's press. The flag is read to pick the direction and flipped only at the end, so it
// names the state the drawer is now moving to.
void UIManager::OpenOrCloseSettings() {
    if (isSettingsOpen)
        CloseSettings();
    else
        OpenSettings();
    // Locks the gear while the contents move, so a second press can't reverse them halfway. The
    // end of the background's slide, started in OpenSettings or CloseSettings, unlocks it.
    SetInteractable(settingsButton, false);
    isSettingsOpen = !isSettingsOpen;
}

// Turns the gear half round and slides the contents out from under it. It leaves isSettingsOpen
// alone, as that is flipped by OpenOrCloseSettings.
void UIManager::OpenSettings() {
    if (settingsButton)
        Tweens::LocalRotate(settingsButton->transform(), kGearOpenEuler, kDrawerMove);
    if (soundButton) UiTweens::AnchorPosY(*soundButton->rectTransform(), kSoundOpenY, kDrawerMove);
    if (hapticButton)
        UiTweens::AnchorPosY(*hapticButton->rectTransform(), kHapticOpenY, kDrawerMove);
    if (settingsOpeningBackground) {
        RectTransform* gear = settingsButton;
        // The background's slide carries the unlock for the gear; all the moves here last
        // kDrawerMove, so the buttons are in place by then too.
        UiTweens::AnchorPosY(*settingsOpeningBackground, kDrawerBackOpenY, kDrawerMove)
            .OnComplete([gear] { SetInteractable(gear, true); });
    }
}

// The reverse of OpenSettings. Other screens call it without asking whether the drawer is open;
// when it is already closed the tweens end where they began.
void UIManager::CloseSettings() {
    if (settingsButton)
        Tweens::LocalRotate(settingsButton->transform(), kGearClosedEuler, kDrawerMove);
    if (soundButton)
        UiTweens::AnchorPosY(*soundButton->rectTransform(), kSoundClosedY, kDrawerMove);
    if (hapticButton)
        UiTweens::AnchorPosY(*hapticButton->rectTransform(), kHapticClosedY, kDrawerMove);
    if (settingsOpeningBackground) {
        RectTransform* gear = settingsButton;
        UiTweens::AnchorPosY(*settingsOpeningBackground, kDrawerBackClosedY, kDrawerMove)
            .OnComplete([gear] { SetInteractable(gear, true); });
    }
}

// Brings in the drawer with its gear but doesn't unfold the contents, whereas HideSettings folds
// them as well as sliding the drawer out.
void UIManager::ShowSettings() {
    if (settingsPanel) UiTweens::AnchorPosX(*settingsPanel, kDrawerInX, kDrawerSlide);
}

void UIManager::HideSettings() {
    CloseSettings();
    if (settingsPanel) UiTweens::AnchorPosX(*settingsPanel, kDrawerOutX, kDrawerSlide);
}

// Accepts the typed name, saves it and moves on to the main menu. An empty field returns at once
// and leaves the entry open, so the player can't go on without a name.
void UIManager::TakeName() {
    if (!nameInput || nameInput->text().empty()) return;
    auto* store = engine().Get<SettingsStore>();
    if (store) {
        store->SetString(kNameKey, nameInput->text());
        // Marks the name as entered, a fact the name string alone wouldn't show because reads fall
        // back to kDefaultName.
        store->SetInt(kInputNameKey, 1);
        // Typed once: a kill before the level's payout must not ask again.
        store->Save();
    }
    SetActive(tapToPlay, true);
    if (showSpinner) SetActive(spinnerPanel, true);
    // Reads back what was stored, so the scoreboard shows the same name a later read will give.
    // Without a store the typed text is used for this run only.
    const std::string name = store ? store->GetString(kNameKey, kDefaultName) : nameInput->text();
    if (auto* board = ScoreboardManager::Instance; board && board->player.name)
        board->player.name->SetText(name);
    SetActive(inputName, false);
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("name", {{"name", name}});
    TraceScreen("mainMenu");
}

// Keeps the text in dollarCaption as well, so the amount shown can be read even when there is no
// label. The number is written plain, without sign or separators: 1500 gives "1500".
void UIManager::SetDollarTxt(int amount) {
    dollarCaption = fmt::format("{}", amount);
    if (dollarTxt) dollarTxt->SetText(dollarCaption);
}

// Hooks for a magazine display; this game shows none.
void UIManager::ChangeToFullBulletImg(int) {}
void UIManager::ResetAllBulletImgs() {}

}  // namespace rr
