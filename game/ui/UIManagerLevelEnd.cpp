// UIManager: the level-complete screen with its crate meter, money count-up
// and claim area, the decision what follows the next button, the
// level-failed screen with its retry button, and their boss-level variants.
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "game/bonus/BonusLevelManager.h"
#include "game/bonus/Boss.h"
#include "game/competition/ScoreboardManager.h"
#include "game/economy/ClaimController.h"
#include "game/economy/CrateOpening.h"
#include "game/economy/ShopManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GunManager.h"
#include "game/flow/LevelManager.h"
#include "game/pathmap/PathManager.h"
#include "game/shooting/Gun.h"
#include "game/targets/TargetsManager.h"
#include "game/targets/ThemeManager.h"
#include "game/ui/ScreenContext.h"
#include "game/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "services/OstrelAdaptor.h"
#include "services/ZRVManager.h"

namespace rr {

namespace {
constexpr float kDimmerAlpha = 0.85f;
constexpr float kDimmerFade = 0.3f;
constexpr float kScoreBoardAwayX = 310.0f;
constexpr float kSlide = 0.5f;
// The complete screen.
constexpr float kCompleteTitleShownY = -80.0f;
constexpr float kCompleteTitleHiddenY = 700.0f;
constexpr float kCrateShownScale = 0.8f;
constexpr float kCrateGrow = 0.8f;
constexpr float kCoinRowScaleTime = 0.5f;
constexpr float kCrateFillTime = 0.8f;
// Longer than kCrateFillTime: the meter comes to rest at 0.8 s, and the money starts counting up
// at 1.5 s.
constexpr float kInteractableDelay = 1.5f;
constexpr float kCountUpTime = 1.0f;
// Every won normal level pays this on top of the player's score.
constexpr int kWinBonus = 80;
constexpr float kClaimAreaShownY = -460.0f;
constexpr float kClaimAreaHiddenY = -1600.0f;
constexpr float kClaimAreaIn = 0.2f;
constexpr float kLevelNodesSquash = 0.1f;
// The boss portrait on a boss win.
constexpr float kBossPortraitShownX = 0.0f;
constexpr float kBossPortraitHiddenX = -1000.0f;
constexpr float kBossPortraitOut = 1.0f;
constexpr float kBossPortraitAlpha = 0.7f;
constexpr float kBossPortraitFadeDelay = 1.0f;
// Counted from the moment the replay offer appears, not from the opening of the screen.
constexpr float kBossOfferNoThanksDelay = 2.0f;
constexpr float kAgainBossClaimShownY = 200.0f;
constexpr float kAgainBossClaimHiddenY = -2000.0f;
// The fail screen.
constexpr float kFailTitleShownY = 0.0f;
constexpr float kFailTitleHiddenY = 1736.0f;
constexpr float kFailEmojiGrow = 0.8f;
constexpr float kFailEmojiShrink = 0.3f;
constexpr float kFailButtonShownY = 0.0f;
constexpr float kFailButtonHiddenY = -800.0f;
// The retry button slides in within 0.5 s but answers taps only after this wait, so it is visible
// for about 2 s before it works.
constexpr float kFailWait = 2.5f;

// Accepts null, so a screen piece that is not bound is skipped and the rest of the screen still
// opens.
void SetActive(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// A third of a crate reads 33 and two thirds read 67; an exact 12.5 becomes 12, while 37.5 becomes
// 38.
int Percent(float fill) {
    // Halves go to the even neighbour.
    return static_cast<int>(std::nearbyint(fill * 100.0f));
}

// Looked up afresh on each call because a retry rebuilds the bonus level: a pointer kept from
// before the rebuild may belong to the old boss. Null without a manager or a current boss.
Boss* CurrentBoss() {
    auto* bonus = BonusLevelManager::Instance;
    return bonus && bonus->currentBoss ? bonus->currentBoss->GetComponent<Boss>() : nullptr;
}

// Without a GameManager this answers main menu, so the callers take their normal-level branches.
GameState StateNow() {
    return GameManager::Instance ? GameManager::Instance->gameState : GameState::IN_MAIN_MENU;
}

void SetState(GameState state) {
    if (GameManager::Instance) GameManager::Instance->SetGameState(state);
}

// No gun is left for a crate to hand out: every gun is owned, or the crate
// order (which may name only some guns) has none left. The end screen then
// fills the crate, not the next gun.
bool NothingLeftToWin() {
    // Without a shop the answer is false, and the end screen shows the gun rather than the crate.
    const ShopManager* shop = ShopManager::Instance;
    return shop && (shop->HasAllGuns() || shop->GetNextGunIndex() < 0);
}

void PrepareCurrentGun() {
    if (GunManager::Instance)
        if (Gun* gun = GunManager::Instance->GetCurrentGun()) gun->PrepareGunRespectToMechanic();
}
}  // namespace

// Share of the crate filled once the current level is won. Levels 0, 1 and 2 give 1/3, 2/3 and 1;
// after that a crate takes five levels, so level 3 gives 0.2, level 6 gives 0.8 and level 7 wraps
// to 0, which is returned as 1. Full crates therefore fall on levels 2, 7, 12 and so on. The full
// value is exactly 1.0f, which NextButtonDecision relies on when it compares with ==.
float UIManager::GetCrateFillValue() const {
    const int level = screens::CurrentLevel();
    if (level < 3) return static_cast<float>(level + 1) / 3.0f;
    const float f = static_cast<float>((level + 1 - 3) % 5) / 5.0f;
    return f == 0.0f ? 1.0f : f;
}

// Opens the screen for a normal win and a boss win alike, with the next button locked. The rest is
// a chain: the scheduled SetLevelCompleteInteractableTrue counts the money up, CountUpFinished
// unlocks the buttons, and the coin payout ends in NextButtonDecision.
void UIManager::OpenLevelComplete() {
    // SendCoins sets this flag, and while it is set CoinAnim, CoinAnimMultilply and the boss
    // replay all return at once.
    levelEndPaid_ = false;  // a new level end: its money is still to be paid
    SetActive(levelCompletePanel, true);
    PlayUiSound(levelCompleteSound);
    if (black) UiTweens::Fade(*black, kDimmerAlpha, kDimmerFade);
    if (inGameScoreBoard) UiTweens::AnchorPosX(*inGameScoreBoard, kScoreBoardAwayX, kSlide);
    if (levelCompleteText) UiTweens::AnchorPosY(*levelCompleteText, kCompleteTitleShownY, kSlide);

    if (StateNow() == GameState::BONUS_LEVEL_END) {
        ShowPointsOfBonusLvl();
        if (bossBigImg) {
            auto* image = bossBigImg->GetComponent<Image>();
            if (Boss* boss = CurrentBoss(); boss && image) image->sprite = boss->bigBossImg;
            RectTransform* portrait = bossBigImg;
            Ref<UIManager> self(this);
            // The portrait slides in for 0.5 s, waits 1 s, then fades to 0.7 over 0.5 s; only then
            // does its first child appear, about 2 s after the screen opened. Each callback checks
            // self first, since the manager may be gone by the time it runs.
            UiTweens::AnchorPosX(*bossBigImg, kBossPortraitShownX, kSlide)
                .OnComplete([self, portrait, image] {
                    if (!self || !image) return;
                    UiTweens::Fade(*image, kBossPortraitAlpha, kSlide)
                        .SetDelay(kBossPortraitFadeDelay)
                        .OnComplete([self, portrait] {
                            if (!self) return;
                            if (portrait->transform().childCount() > 0)
                                portrait->transform().GetChild(0)->gameObject()->SetActive(true);
                            screens::Haptic(self->engine(), HapticKind::Heavy);
                        });
                });
        }
    } else {
        if (levelCompleteCrate)
            Tweens::Scale(levelCompleteCrate->transform(), kCrateShownScale, kCrateGrow)
                .SetEase(Ease::OutBack);
        // Picks which image the meter below will fill. CloseLevelCompletePanel asks the same
        // question to decide whether the fill camera has to be closed.
        if (NothingLeftToWin()) {
            crateFill = crateObjectFill;
            SetActive(levelCompleteGunObject, false);
            SetActive(levelCompleteCrateObject, true);
        } else {
            SetActive(levelCompleteGunObject, true);
            SetActive(levelCompleteCrateObject, false);
            SetEndScreenGunFillCamera();
            crateFill = gunFill;
        }
    }

    if (coinCont) Tweens::Scale(coinCont->transform(), 1.0f, kCoinRowScaleTime);
    if (coinTxt) coinTxt->SetText("0");
    SetInteractable(levelCompleteNextButton, false);

    const float v = GetCrateFillValue();
    // The callback keeps its own copies of the image and label, so a later change of crateFill
    // cannot redirect a running tween. The label follows the image's live amount: on level 0 it
    // climbs from %0 to %33.
    if (Image* fill = crateFill) {
        fill->SetFillAmount(0);
        Text* label = crateFillText;
        UiTweens::FillAmount(*fill, v, kCrateFillTime).OnUpdate([fill, label] {
            if (label) label->SetText(fmt::format("%{}", Percent(fill->fillAmount())));
        });
    }
    Schedule("SetLevelCompleteInteractableTrue", kInteractableDelay);

    auto* gm = GameManager::Instance;
    // During a boss fight the scoreboard is not in use. EndBonusLevel sets the mechanic back to
    // NORMAL only after its state change returns, so the mechanic is still BONUS for a screen
    // opened within that change.
    if (!(gm && gm->mechanicState == MechanicState::BONUS) && ScoreboardManager::Instance)
        ScoreboardManager::Instance->MoveScoreBoardToLevelComplete();
    TraceScreen("levelComplete");
}

// Despite the name, this only starts the count-up; the button is unlocked by CountUpFinished when
// the tween ends. A player score of 120 on a normal level counts to 200, which SendCoins then pays
// as ten coins of 20.
void UIManager::SetLevelCompleteInteractableTrue() {
    int target = 0;
    if (StateNow() == GameState::BONUS_LEVEL_END) {
        target =
            BonusLevelManager::Instance ? BonusLevelManager::Instance->totalPointEarnedInBonus : 0;
        // A win in the replay pays double: 45 points become 90. The flag must still be set here;
        // CountUpFinished clears it a second later.
        if (againBossLevelPlayed) target *= 2;
    } else {
        target = (ScoreboardManager::Instance ? ScoreboardManager::Instance->player.score : 0) +
                 kWinBonus;
    }
    Ref<UIManager> self(this);
    Tweens::ToInt([] { return 0; },
                  [self](int64_t value) {
                      if (!self) return;
                      const int v = static_cast<int>(value);
                      if (self->coinTxt) self->coinTxt->SetText(fmt::format("{}", v));
                      screens::Haptic(self->engine(), HapticKind::Selection);
                      // coinAmount is the sum SendCoins pays, and it grows with the displayed
                      // number. This is why the next button has to stay locked until the count is
                      // complete.
                      self->coinAmount = v;
                  },
                  target, kCountUpTime)
        .SetTarget(this)
        .OnComplete([self] {
            if (self) self->CountUpFinished();
        });
}

// Unlocks the next button in every case, then takes one of three ways: the claim area after a
// normal win, the replay offer after a first boss win, or the claim button after a won replay.
void UIManager::CountUpFinished() {
    SetInteractable(levelCompleteNextButton, true);
    if (StateNow() != GameState::BONUS_LEVEL_END) {
        SetInteractable(claimMultiply, true);
        // The claim area rises over the band where the next gun is filmed:
        // the close-up makes room for it (the gun is released as before).
        if (endScreenFramedGun_ >= 0 && offerCamera) offerCamera->SetActive(false);
        if (minigameEnd)
            if (auto* area = minigameEnd->GetComponent<RectTransform>())
                UiTweens::AnchorPosY(*area, kClaimAreaShownY, kClaimAreaIn);
        // Must wait for the end of the count-up, because only then does coinAmount hold the full
        // reward.
        if (auto* claim = minigameEnd ? minigameEnd->GetComponent<ClaimController>() : nullptr)
            claim->Init(coinAmount);
    } else if (!againBossLevelPlayed) {
        // The replay offer stands alone at first; the button that declines it follows two seconds
        // later.
        SetActive(bossLevelEndObj, true);
        Schedule("OpenNoThanksBossPlayAgain", kBossOfferNoThanksDelay);
    } else {
        SetActive(bossLevelEndObj, false);
        if (claimBtnForAgainBoss)
            UiTweens::AnchorPosY(*claimBtnForAgainBoss, kAgainBossClaimShownY, kSlide);
        // Cleared once the doubled sum has been counted, so the next boss win starts at the single
        // reward and gets its own replay offer.
        againBossLevelPlayed = false;
    }
}

// Runs when the last coin lands, inside CoinLanded's settings batch, so the level change made here
// is saved together with the money. It leaves the finished level, chooses the next screen, then
// sets up the next level.
void UIManager::NextButtonDecision() {
    if (TargetsManager::Instance) TargetsManager::Instance->IncreaseNumbers();
    SetInteractable(levelCompleteNextButton, false);
    auto* bonus = BonusLevelManager::Instance;
    // Has to be tested before the state changes below, which overwrite BONUS_LEVEL_END. The index
    // moves on only here, after a win; BonusLevelReset does not advance it, so a retry meets the
    // same boss.
    if (StateNow() == GameState::BONUS_LEVEL_END && bonus) {
        bonus->DeleteBonusLvl();
        bonus->IncreaseBonusIndex();
    }

    // Judged before NextLevel moves the counter: level 2 gives a full crate, but level 3 would
    // already read 0.2. A full crate takes precedence over the path map.
    const bool crateFull = GetCrateFillValue() == 1.0f;
    if (crateFull) {
        if (CrateOpening::Instance) CrateOpening::Instance->StartCrateOpening();
        SetState(GameState::IN_CRATE_OPENING);
    } else if (ShowPathScene) {
        SetState(GameState::IN_PATH_MAP);
        if (PathManager::Instance) PathManager::Instance->OpenPathScene();
    } else {
        SetState(GameState::IN_MAIN_MENU);
    }

    // Read once, before NextLevel, so the test below concerns the level just finished.
    const int level = screens::CurrentLevel();
    // Reads the state anew at each call. While the crate or the path map is up, the code below
    // must not force the main menu over it.
    auto offMenuScreen = [] {
        const GameState s = StateNow();
        return s == GameState::IN_CRATE_OPENING || s == GameState::IN_PATH_MAP;
    };
    // False for levels 8, 18, 28 and so on, whose successors 9, 19 and 29 are the bonus levels.
    if ((level + 2) % 10 != 0) {
        if (LevelManager::Instance) LevelManager::Instance->NextLevel();
        if (ThemeManager::Instance) ThemeManager::Instance->CheckThemeChange();
        if (!offMenuScreen()) SetState(GameState::IN_MAIN_MENU);
        if (auto* gm = GameManager::Instance) {
            // Stays false when there is no theme manager or its index is out of range, which gives
            // the NORMAL mechanic. The theme is read after CheckThemeChange, since that call may
            // have switched it.
            bool spray = false;
            if (auto* tm = ThemeManager::Instance;
                tm && tm->currentTheme >= 0 &&
                static_cast<size_t>(tm->currentTheme) < tm->themes.size())
                spray = tm->themes[static_cast<size_t>(tm->currentTheme)].mechanicState ==
                        MechanicState::SPRAY;
            gm->SetMechanicState(spray ? MechanicState::SPRAY : MechanicState::NORMAL);
        }
        // Comes after SetMechanicState, because the gun is prepared for the mechanic now in force.
        PrepareCurrentGun();
    } else {
        // The next level is a bonus level: build it before the counter moves on.
        if (!offMenuScreen()) SetState(GameState::IN_MAIN_MENU);
        // The first start of a bonus level passes 1; both retry paths pass 0.
        if (bonus) bonus->StartBonusLevel(1);
        if (LevelManager::Instance) LevelManager::Instance->NextLevel();
    }
}

// Sends the pieces of both variants back to their hidden places, whichever one was open, so it
// needs no knowledge of how the level ended.
void UIManager::CloseLevelCompletePanel() {
    if (black) UiTweens::Fade(*black, 0.0f, kDimmerFade);
    if (levelCompleteText) UiTweens::AnchorPosY(*levelCompleteText, kCompleteTitleHiddenY, kSlide);
    if (levelCompleteCrate)
        Tweens::Scale(levelCompleteCrate->transform(), 0.0f, kCrateGrow).SetEase(Ease::InQuad);
    CloseOfferScreen();
    if (!NothingLeftToWin()) CloseEndScreenFillCamera();
    if (minigameEnd)
        if (auto* area = minigameEnd->GetComponent<RectTransform>())
            UiTweens::AnchorPosY(*area, kClaimAreaHiddenY, kSlide);
    if (levelNodesParent)
        Tweens::ScaleX(levelNodesParent->transform(), 0.0f, kLevelNodesSquash)
            .SetEase(Ease::InQuad);
    if (bossBigImg) {
        RectTransform* portrait = bossBigImg;
        // The opacity and the child are restored only once the portrait is off screen. Done
        // earlier, the change would show during the slide; left out, the next boss win would start
        // with a portrait faded to 0.7 and its child already visible.
        UiTweens::AnchorPosX(*bossBigImg, kBossPortraitHiddenX, kBossPortraitOut)
            .OnComplete([portrait] {
                if (auto* image = portrait->GetComponent<Image>()) image->SetAlpha(1.0f);
                if (portrait->transform().childCount() > 0)
                    portrait->transform().GetChild(0)->gameObject()->SetActive(false);
            });
    }
    if (coinCont) Tweens::Scale(coinCont->transform(), 0.0f, kCoinRowScaleTime);
    SetActive(bossLevelEndObj, false);
    SetActive(bossPlayAgainNoThanks, false);
    if (claimBtnForAgainBoss)
        UiTweens::AnchorPosY(*claimBtnForAgainBoss, kAgainBossClaimHiddenY, kSlide);
    HidePointsOfBonusLvl();
}

void UIManager::OpenLevelFailed() {
    SetActive(levelFailPanel, true);
    PlayUiSound(levelFailedSound);
    if (black) UiTweens::Fade(*black, kDimmerAlpha, kDimmerFade);
    if (inGameScoreBoard) UiTweens::AnchorPosX(*inGameScoreBoard, kScoreBoardAwayX, kSlide);
    if (levelFailText) UiTweens::AnchorPosY(*levelFailText, kFailTitleShownY, kSlide);
    if (levelFailEmoji)
        Tweens::Scale(levelFailEmoji->transform(), 1.0f, kFailEmojiGrow).SetEase(Ease::OutBack);
    // Locked until failwait runs, so a tap left over from the shooting cannot restart the level at
    // once.
    SetInteractable(levelFailAgainButton, false);
    if (levelFailAgainButton)
        UiTweens::AnchorPosY(*levelFailAgainButton, kFailButtonShownY, kSlide);
    Schedule("failwait", kFailWait);
    if (ScoreboardManager::Instance) ScoreboardManager::Instance->MoveScoreBoardToLevelComplete();
    TraceScreen("levelFailed");
}

void UIManager::OpenLevelFailedBonus() {
    // As the fail screen; the scoreboard never came in during a bonus level.
    SetActive(levelFailPanel, true);
    PlayUiSound(levelFailedSound);
    if (black) UiTweens::Fade(*black, kDimmerAlpha, kDimmerFade);
    if (levelFailText) UiTweens::AnchorPosY(*levelFailText, kFailTitleShownY, kSlide);
    if (levelFailEmoji)
        Tweens::Scale(levelFailEmoji->transform(), 1.0f, kFailEmojiGrow).SetEase(Ease::OutBack);
    SetInteractable(levelFailAgainButton, false);
    if (levelFailAgainButton)
        UiTweens::AnchorPosY(*levelFailAgainButton, kFailButtonShownY, kSlide);

    if (auto* bonus = BonusLevelManager::Instance) {
        // The old level is destroyed and its pointer cleared before StartBonusLevel builds the
        // replacement behind the fail screen.
        if (bonus->currentBonusLvl) {
            scene().Destroy(bonus->currentBonusLvl);
            bonus->currentBonusLvl = nullptr;
        }
        // EndBonusLevel has already compared the two scores when its state change leads here, so
        // they can be cleared. Points left over would count towards the limit that
        // ControlWithPoints checks in the retry.
        bonus->totalPointEarnedInBonus = 0;
        if (Boss* boss = CurrentBoss()) {
            boss->bossPoint = 0;
            boss->bossInAction = false;
        }
        bonus->StartBonusLevel(0);
    }
    Schedule("failwait", kFailWait);
    TraceScreen("levelFailed");
}

void UIManager::failwait() {
    SetInteractable(levelFailAgainButton, true);
}

// The level number is kept, so the same level is played again. On a bonus level, BonusLevelReset
// also replaces the copy that OpenLevelFailedBonus built behind the fail screen.
void UIManager::FailButtonDecision() {
    SetState(GameState::IN_MAIN_MENU);
    if (LevelManager::Instance) LevelManager::Instance->RestartLevel();
    if (LevelManager::IsBonusLevel(screens::CurrentLevel())) BonusLevelReset();
}

void UIManager::CloseLevelFailPanel() {
    SetActive(levelCompletePanel, false);
    if (levelFailText) UiTweens::AnchorPosY(*levelFailText, kFailTitleHiddenY, kSlide);
    if (levelFailEmoji)
        Tweens::Scale(levelFailEmoji->transform(), 0.0f, kFailEmojiShrink).SetEase(Ease::InQuad);
    if (levelFailAgainButton)
        UiTweens::AnchorPosY(*levelFailAgainButton, kFailButtonHiddenY, kSlide);
    if (levelNodesParent)
        Tweens::ScaleX(levelNodesParent->transform(), 0.0f, kLevelNodesSquash)
            .SetEase(Ease::InQuad);
}

// Shared by the retry after a loss and the replay won through an ad. The order matters: the level
// is rebuilt first, so that the gun and the boss handled afterwards belong to the new one.
void UIManager::BonusLevelReset() {
    auto* bonus = BonusLevelManager::Instance;
    if (bonus) {
        bonus->DeleteBonusLvl();
        bonus->StartBonusLevel(0);
    }
    PrepareCurrentGun();
    if (Boss* boss = CurrentBoss()) boss->ResetBoss();
    // Also kills the running fill tweens, which would otherwise pull the emptied bars back to the
    // old scores. The panel must then be closed, because OpenBossLevelUI returns early while it is
    // active and would keep the old picture and name.
    ResetBossLevelUI();
    // The lost level's HUD stayed behind the fail screen; the retry opens it afresh.
    CloseBossLevelUI();
}

void UIManager::PlayAgainBossLevel() {
    // Once NO THANKS has paid, the boss is behind the player: a replay now would
    // pay the same win again on the next level.
    if (payoutInFlight_ || levelEndPaid_) return;
    auto* hub = Zorvad::ZRVManager::instance;
    Zorvad::OstrelAdaptor* ads = hub ? hub->ad.get() : nullptr;
    // Without an adaptor the offer simply stays open, and the player can still decline it and be
    // paid.
    if (!ads) {
        Log::Warn("UIManager: no ads adaptor for the boss replay offer");
        return;
    }
    try {
        // The answer arrives later, through the callback named here, so PlayAgainBossCallback has
        // to repeat the payout checks made above.
        ads->ShowRewarded(Zorvad::RewardedType::BonusAgain, this, "PlayAgainBossCallback", -1);
    } catch (const std::exception& e) {
        Log::Errorf("UIManager: the boss replay ad failed: {}", e.what());
    }
}

void UIManager::PlayAgainBossCallback(bool isRewarded) {
    // A late answer to an ad asked for before NO THANKS paid.
    if (!isRewarded || payoutInFlight_ || levelEndPaid_) return;
    // The first win is left unpaid: no coins were sent, and the replay's own result is what gets
    // counted, at double value.
    SetState(GameState::IN_MAIN_MENU);
    if (LevelManager::Instance) LevelManager::Instance->RestartLevel();
    BonusLevelReset();
    // Read at the next boss win by SetLevelCompleteInteractableTrue. FailButtonDecision does not
    // clear it, so losing the replay and trying again keeps the doubled reward.
    againBossLevelPlayed = true;
}

// Scheduled by CountUpFinished after a first boss win; CoinAnim and CloseLevelCompletePanel hide
// the button again.
void UIManager::OpenNoThanksBossPlayAgain() {
    SetActive(bossPlayAgainNoThanks, true);
}

// Kept for the scene's bindings; the crate screen has its own manager.
void UIManager::OpenCrateUI() {}
void UIManager::CloseCrateUI() {}

}  // namespace rr
