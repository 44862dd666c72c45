#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Singleton.h"
#include "platform/render/Bounds.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class AudioClip;
class AudioSource;
class Button;
class GameObject;
class Image;
class InputField;
class RectTransform;
class GunSelectionUIElement;
struct Sprite;
class Text;

// Every screen and HUD element of the game: the main menu, the in-game HUD,
// the shop and cup-gallery slides, the settings drawer, the name entry, the
// money label and flying coins, the level-end screens and the feedback word.
// UpdateUI shows what belongs to the game state each time it really changes.
// The operations are split over the files UIManager*.cpp by screen.
class UIManager : public Component, public Singleton<UIManager> {
  public:
    // Stored settings owned here.
    static constexpr const char* kInputNameKey = "inputName";
    static constexpr const char* kNameKey = "name";
    // What the player is called before a name is entered.
    static constexpr const char* kDefaultName = "YOU";

    // --- Main menu and HUD ---------------------------------------------------
    GameObject* tapToPlay = nullptr;
    RectTransform* spinnerPanel = nullptr;
    GameObject* inputName = nullptr;  // the first-launch name panel
    InputField* nameInput = nullptr;
    RectTransform* shop = nullptr;  // each of these three carries a Button
    RectTransform* home = nullptr;
    RectTransform* cupGallery = nullptr;
    RectTransform* inGameScoreBoard = nullptr;
    Text* levelText = nullptr;
    GameObject* cupGalleryPanel = nullptr;
    // The path map's league caption; its text label is on a child.
    RectTransform* pathCupNameParent = nullptr;
    RectTransform* shopBackground = nullptr;
    GameObject* skinContainer = nullptr;
    RectTransform* shopBuyCoinRewardedButton = nullptr;
    RectTransform* shopClaimButton = nullptr;
    RectTransform* shopBuyButton = nullptr;

    // --- Settings drawer -----------------------------------------------------
    RectTransform* settingsPanel = nullptr;
    RectTransform* settingsButton = nullptr;  // the gear, with a Button
    RectTransform* settingsOpeningBackground = nullptr;
    Image* soundButton = nullptr;
    Image* hapticButton = nullptr;
    // Whether the drawer was last opened by the gear; only the gear changes it.
    bool isSettingsOpen = false;

    // --- Money ---------------------------------------------------------------
    Text* dollarTxt = nullptr;  // its parent is the coin icon the coins fly to
    Text* coinTxt = nullptr;    // the amount on the level-complete screen
    std::string coinUI;         // template of one flying coin
    GameObject* canvas = nullptr;
    int coinAmount = 0;  // money earned on the level-complete screen
    bool fromNormalClaim = false;

    // --- Level-end screens ---------------------------------------------------
    Image* black = nullptr;  // the dimmer behind the end screens
    GameObject* levelCompletePanel = nullptr;
    RectTransform* levelCompleteText = nullptr;
    RectTransform* levelCompleteCrate = nullptr;
    GameObject* levelCompleteGunObject = nullptr;
    GameObject* levelCompleteCrateObject = nullptr;
    Image* gunFill = nullptr;
    Image* crateObjectFill = nullptr;
    Image* crateFill = nullptr;  // gunFill or crateObjectFill, chosen per completed level
    Text* crateFillText = nullptr;
    RectTransform* levelCompleteNextButton = nullptr;
    RectTransform* coinCont = nullptr;
    GameObject* minigameEnd = nullptr;  // the claim area
    Button* claimMultiply = nullptr;
    RectTransform* levelNodesParent = nullptr;
    RectTransform* bossBigImg = nullptr;  // first child: the overlay after the fade
    GameObject* bossLevelEndObj = nullptr;
    GameObject* bossPlayAgainNoThanks = nullptr;
    RectTransform* claimBtnForAgainBoss = nullptr;
    bool againBossLevelPlayed = false;
    GameObject* levelFailPanel = nullptr;
    RectTransform* levelFailText = nullptr;
    RectTransform* levelFailEmoji = nullptr;
    RectTransform* levelFailAgainButton = nullptr;
    // The crate cycle: the meter is first full after this many levels, then
    // every `openCrateAtLevel` levels.
    int crateLevelOffset = 3;
    int openCrateAtLevel = 5;

    // --- Boss-level HUD and feedback -----------------------------------------
    GameObject* bossLevelPanel = nullptr;  // in place of the scoreboard during a boss level
    Image* bossPicture = nullptr;
    Text* bossName = nullptr;
    Text* playerNameInBoss = nullptr;
    Image* playerFill = nullptr;
    Image* bossFill = nullptr;
    Text* playerScoreText = nullptr;
    Text* bossScoreText = nullptr;
    GameObject* bonusLvlEndTxtCont = nullptr;  // the two scores on the boss win screen
    Text* bonusLvlEndPlayerText = nullptr;
    Text* bonusLvlEndBossText = nullptr;
    Text* feedbackText = nullptr;
    std::vector<std::string> feedbacksLower50, feedbacksLower100, feedbacksLower150;

    // --- Sounds of the screens (silent without a source) ----------------------
    AudioSource* uiSound = nullptr;
    std::shared_ptr<AudioClip> buttonSound;  // every button of the screens
    std::shared_ptr<AudioClip> coinSound;    // each coin landing in the wallet
    std::shared_ptr<AudioClip> levelCompleteSound, levelFailedSound;
    std::shared_ptr<AudioClip> multiplierSound;  // the multiplied claim paid
    void PlayUiSound(const std::shared_ptr<AudioClip>& clip) const;

    // --- Gun offer and spinner screens ---------------------------------------
    float endScreenGunCameraDistance = 1.0f;
    Color ownedGunBackgroundColor{1, 0.85f, 0.38f, 1};
    std::vector<Image*> skinImages;
    // The main menu's spinner: the equipped gun, one more gun, and a gun for an ad.
    GunSelectionUIElement* previousGunSpinner = nullptr;
    GunSelectionUIElement* currentGunSpinner = nullptr;
    GunSelectionUIElement* RewardedGunSpinner = nullptr;
    // Draws only the offer layer, into the part of the screen each use gives.
    GameObject* offerCamera = nullptr;
    GameObject* offerScreen = nullptr;
    Vec4 offerScreenViewport{0, 0, 1, 1};  // x, y, width, height as screen fractions
    Vec4 endScreenViewport{0, 0, 1, 1};
    // How far from its shelf place the offer camera films the skin offer's gun.
    float offerCameraSideDistance = 4.0f;

    // --- Shop sheet: the kind tabs, the gun row and the kind label ------------
    std::vector<Image*> gunTypeTabs;  // one per gun kind, in kind order
    std::vector<GunSelectionUIElement*> gunSelectionUIElements;
    Text* gunTypeText = nullptr;
    std::vector<std::shared_ptr<Sprite>> smallGunTextures;  // by gun number

    // --- Remote switches and modes -------------------------------------------
    bool isNameTakenForGame = false;  // "nameTake"
    bool showSpinner = false;         // "ShowSpinner"
    bool ShowPathScene = false;       // "ShowPathScene"
    // Where interstitials are shown; 1 = when the third stage ends.
    int InterAdShowWay = 0;

    // The captions as last written (also without labels in the scene).
    std::string levelCaption;
    std::string dollarCaption;

    static void DeclareOperations(OperationTable<UIManager>& ops);

    void OnCreate() override;
    void OnStart() override;

    // Shows the panels of the current game state.
    void UpdateUI();

    // Menus and HUD.
    void OpenMainMenu();
    void InGameMenu();
    void OpenShopMenu();
    void CloseShopMenu(bool toPath);
    void OpenCupGallery();
    void CloseCupGallery();
    void OpenPathMap();
    void OpenCrateOpeningMenu();
    void ShowLevelText();
    void HideLevelText();
    void UpdateLevelText();
    void OpenOrCloseSettings();
    void OpenSettings();
    void CloseSettings();
    void ShowSettings();
    void HideSettings();
    void TakeName();
    void SetDollarTxt(int amount);
    void ChangeToFullBulletImg(int index);
    void ResetAllBulletImgs();

    // Coins.
    void CoinAnim();
    void CoinAnimMultilply(int multiply);
    void AnimCoin(RectTransform* rect, float delay, GameObject* coin);

    // Level-end screens.
    void OpenLevelComplete();
    void SetLevelCompleteInteractableTrue();
    void NextButtonDecision();
    void CloseLevelCompletePanel();
    void OpenLevelFailed();
    void OpenLevelFailedBonus();
    void failwait();
    void FailButtonDecision();
    void CloseLevelFailPanel();
    // Crate meter after the level being played: 1/3, 2/3, 1, then 0.2 ... 1 every five levels.
    float GetCrateFillValue() const;
    void PlayAgainBossLevel();
    void PlayAgainBossCallback(bool isRewarded);
    void OpenNoThanksBossPlayAgain();
    void BonusLevelReset();
    void OpenCrateUI();
    void CloseCrateUI();

    // Boss-level HUD and the feedback word.
    void OpenFeedbackText(float point, const std::string& txt = {});
    void OpenBossLevelUI();
    void CloseBossLevelUI();
    void ResetBossLevelUI();
    void PlayerLevelScoreCalculation(float playerScore, float maxScore);
    void BossLevelScoreCalculation(float bossScore, float maxScore);
    void ControlWithPoints(bool fromPlayer);
    // Ends a boss level in which neither side has anything left to score.
    void EndStalledBonusLevel();
    void HidePointsOfBonusLvl();
    void ShowPointsOfBonusLvl();
    void OpenBonusLevelElements();
    void CloseBonusLevelElements();
    void timerStart();
    void CountDown();

    // Gun offer and spinner screens.
    void SetUpGunSpinner();
    void UpdateGunUIElements();
    void SetOfferScreen();
    void ClaimOfferSkinWithRewared();
    void ClaimOfferSkinWithRewaredCallback(bool isRewarded);
    void CloseOfferScreen();
    void SetEndScreenGunFillCamera();
    void CloseEndScreenFillCamera();
    // World bounds of a gun: its own renderer's, else those of everything under it.
    static Bounds getBounds(const GameObject& o);
    static Bounds getRenderBounds(const GameObject& o);
    // How far before the centre of `b` the end-screen camera stands to frame
    // it whole: half the largest side plus the distance that fits that side in
    // the vertical field of view, twice that for a pistol (a short gun).
    static float EndScreenFramingDistance(const Bounds& b, float fieldOfViewDegrees,
                                          float distanceFactor, bool pistol);
    // The gun the skin offer shows, or -1 when it is not up.
    int offerShownGun() const { return offerShownGun_; }
    // The gun the end screen frames, or -1 when it frames none.
    int endScreenFramedGun() const { return endScreenFramedGun_; }

    // How often the HUD was refreshed for a state change, and the last outcome shown.
    int updateUICount() const { return updateUICount_; }
    bool lastLevelWon() const { return lastLevelWon_; }
    // Coins of a payout are on their way to the money counter.
    bool payoutInFlight() const { return payoutInFlight_; }
    // This level end's money has been paid (or is on its way): every later
    // claim, NEXT tap or rewarded answer of the same screen pays nothing.
    bool levelEndPaid() const { return levelEndPaid_; }

  private:
    void ReadRemoteConfig();
    void SendCoins();
    void CoinLanded(GameObject* coin, bool last);
    void CountUpFinished();
    std::string ChooseWord(float point);
    void EndBonusLevel();
    static void ShowScore(Text* label, Image* fill, float score, float maxScore);
    void TraceScreen(const char* screen) const;
    static void SetInteractable(RectTransform* rect, bool on);
    static void SetInteractable(Button* button, bool on);

    void UseOfferCamera(const Vec4& viewport);
    int offerShownGun_ = -1;
    int endScreenFramedGun_ = -1;
    int updateUICount_ = 0;
    bool lastLevelWon_ = false;
    bool payoutInFlight_ = false;
    bool levelEndPaid_ = false;
};

}  // namespace rr
