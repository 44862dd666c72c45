#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"

// Every value the scene sets for the screens: colours, font sizes, the
// layout of the 1080x1920 canvas (reference units, y up, origin at the
// centre unless an anchor says otherwise) and the feedback words. The
// slide targets themselves are the screens' own (game/ui); the start
// positions here put each element where those targets expect it.
namespace rr::design::screens {

// --- Colours ------------------------------------------------------------------
inline constexpr Color kInk{0.08f, 0.10f, 0.18f, 1};        // dark navy
inline constexpr Color kPanel{0.09f, 0.11f, 0.21f, 0.92f};  // cards and pills
inline constexpr Color kPanelSoft{0.09f, 0.11f, 0.21f, 0.70f};
inline constexpr Color kPlayerRow{0.16f, 0.36f, 0.80f, 0.95f};
inline constexpr Color kOpponentRow{0.09f, 0.11f, 0.21f, 0.85f};
inline constexpr Color kText{1, 1, 1, 1};
inline constexpr Color kTextDim{0.78f, 0.82f, 0.92f, 1};
inline constexpr Color kGold{1.0f, 0.80f, 0.20f, 1};
inline constexpr Color kGreen{0.24f, 0.78f, 0.36f, 1};
inline constexpr Color kGreenLip{0.13f, 0.50f, 0.22f, 1};
inline constexpr Color kBlue{0.22f, 0.56f, 0.98f, 1};
inline constexpr Color kBlueLip{0.12f, 0.33f, 0.66f, 1};
inline constexpr Color kOrange{1.0f, 0.55f, 0.16f, 1};
inline constexpr Color kOrangeLip{0.72f, 0.32f, 0.06f, 1};
inline constexpr Color kRibbonWin{0.98f, 0.72f, 0.12f, 1};
inline constexpr Color kRibbonFail{0.88f, 0.22f, 0.20f, 1};
inline constexpr Color kMeterEmpty{0.20f, 0.22f, 0.30f, 0.95f};
inline constexpr Color kMeterGlow{1.0f, 1.0f, 1.0f, 0.10f};
inline constexpr Color kFeedback{1.0f, 0.84f, 0.18f, 1};
inline constexpr Color kDimmer{0, 0, 0, 0};  // faded in by the end screens
inline constexpr Color kNameDim{0.02f, 0.03f, 0.08f, 0.78f};
inline constexpr Color kField{0.96f, 0.97f, 1.0f, 1};
inline constexpr Color kFieldText{0.10f, 0.12f, 0.20f, 1};
inline constexpr Color kFieldHint{0.55f, 0.58f, 0.66f, 1};
// Rank badges of the scoreboard: gold, silver, bronze.
inline constexpr Color kFirstBadge{1.0f, 0.78f, 0.16f, 1};
inline constexpr Color kSecondBadge{0.74f, 0.78f, 0.86f, 1};
inline constexpr Color kThirdBadge{0.84f, 0.52f, 0.28f, 1};
// A switch's track when on and off.
inline constexpr Color kToggleOn{0.24f, 0.78f, 0.36f, 1};
inline constexpr Color kToggleOff{0.45f, 0.48f, 0.56f, 1};

// --- Type -----------------------------------------------------------------------
inline constexpr float kTitleFont = 92;
inline constexpr float kButtonFont = 64;
inline constexpr float kLabelFont = 52;
inline constexpr float kSmallFont = 40;
inline constexpr float kMoneyFont = 58;
inline constexpr float kLevelFont = 56;
inline constexpr float kTapFont = 84;
inline constexpr float kFeedbackFont = 112;
inline constexpr float kRowFont = 38;

// --- Top bar ------------------------------------------------------------------
// Money pill at the top left: the coin icon with the counter beside it.
inline constexpr Vec2 kMoneyPillPos{28, -84};  // from the top-left corner to its left middle
inline constexpr Vec2 kMoneyPillSize{310, 100};
inline constexpr float kMoneyIconSize = 86;
// The counter right of the icon; a longer wallet is drawn smaller to stay inside the pill.
inline constexpr Vec2 kMoneyTextSize{180, 80};
// Level label under the top edge.
inline constexpr float kLevelLabelFromTop = 84;
inline constexpr Vec2 kLevelLabelSize{380, 96};

// --- Settings drawer (top right) ----------------------------------------------
// The drawer hangs from the top edge; its contents are placed around its
// centre, which sits this far below the top.
inline constexpr Vec2 kDrawerSize{180, 676};
inline constexpr float kDrawerInX = -103.4f;
inline constexpr float kGearY = 228;  // the gear, 110 units below the top edge
inline constexpr float kGearSize = 112;
inline constexpr Vec2 kGearTabSize{160, 260};
inline constexpr float kGearTabY = 272;
inline constexpr Vec2 kDrawerBackSize{150, 320};
inline constexpr float kDrawerBackClosedY = 303.6f;
inline constexpr float kDrawerButtonSize = 100;
inline constexpr float kSoundClosedY = 266;
inline constexpr float kHapticClosedY = 416;

// --- Main menu ------------------------------------------------------------------
// The tap-to-play area covers the middle of the screen between these heights.
inline constexpr float kTapAreaTop = 700;
inline constexpr float kTapAreaBottom = -560;
inline constexpr float kTapLabelY = -220;
inline constexpr Vec2 kTapPillSize{620, 150};
inline constexpr float kTapPulseScale = 1.08f;
inline constexpr float kTapPulseSeconds = 0.65f;
// Side buttons on the left (their left edge sits at the anchored x).
inline constexpr float kMenuButtonX = -508;
inline constexpr float kMenuButtonOffX = -1000;
inline constexpr float kShopButtonY = -470;
inline constexpr float kCupButtonY = -290;
inline constexpr float kMenuButtonSize = 156;
inline constexpr float kSpinnerPanelY = -770;
inline constexpr Vec2 kSpinnerPanelSize{1000, 260};

// --- In-game scoreboard ------------------------------------------------------
// Where the race's board waits until a level starts (the HUD slides it in).
inline constexpr float kBoardAwayX = 310;

// --- Level-end screens -----------------------------------------------------------
// Top to bottom: the title, the progress picture (or the sad face), the
// results board (the scoreboard's rows, which the race places between y 400
// and y 40 on a 9:16 screen), then the money row, the claim area and the next
// button (or the retry button).
inline constexpr float kCompleteTitleFromTop = 180;
inline constexpr float kTitleHiddenY = 700;
inline constexpr Vec2 kRibbonSize{880, 176};
// The progress picture hangs from the top edge, like the title above it and the
// results board below it, so the three keep their spacing on taller screens.
inline constexpr float kCrateFromTop = 455;
inline constexpr Vec2 kCrateSize{600, 260};  // shown at 0.8 scale
inline constexpr float kPictureX = -130;
inline constexpr float kPictureDisc = 270;
inline constexpr Vec2 kGunPictureSize{290, 184};
inline constexpr float kCratePictureSize = 200;
inline constexpr Vec2 kPercentPos{160, -25};
inline constexpr float kPercentFont = 100;
inline constexpr Vec2 kPictureCaptionPos{160, 75};
// A calm card under the results board: the rows hang from the top-right corner with the
// race's board, so the card does too (its centre this far from that corner).
inline constexpr Vec2 kResultsCardPos{-540, -740};
inline constexpr Vec2 kResultsCardSize{840, 430};
inline constexpr float kCoinRowY = -110;
inline constexpr Vec2 kCoinRowSize{440, 116};
inline constexpr float kClaimAreaHolderY = 0;  // the claim area shows 460 below it
inline constexpr Vec2 kClaimAreaSize{900, 230};
inline constexpr float kClaimAreaHiddenY = -1600;
inline constexpr Vec2 kClaimButtonSize{560, 140};
inline constexpr float kNextButtonY = -700;
inline constexpr Vec2 kNextButtonSize{380, 112};
inline constexpr float kBossPortraitY = 250;
inline constexpr float kBossPortraitSize = 420;
inline constexpr float kBossPortraitHiddenX = -1000;
inline constexpr float kBossOfferY = -460;
inline constexpr float kBossNoThanksY = -125;
inline constexpr float kAgainClaimHolderY = -660;  // the claim after a replay shows 200 above it
inline constexpr float kAgainClaimHiddenY = -2000;
// Measured from the top, as the results board is (700 and 500 above the middle
// on a 9:16 screen).
inline constexpr float kFailTitleFromTop = 260;
inline constexpr float kFailTitleHiddenY = 1736;
inline constexpr float kFailEmojiFromTop = 460;
inline constexpr float kFailEmojiSize = 210;
inline constexpr float kRetryY = -250;
inline constexpr float kRetryHiddenY = -800;
inline constexpr Vec2 kRetrySize{560, 150};

// --- Feedback word ----------------------------------------------------------------
// Over the lane below the stand, so the score popups rising from the stand stay clear of it.
inline constexpr float kFeedbackY = -330;
inline constexpr Vec2 kFeedbackSize{760, 180};

// --- Shop sheet, cup gallery, name entry ----------------------------------------
inline constexpr Vec2 kShopSheetSize{1000, 1100};
inline constexpr float kShopSheetHiddenY = -1800;
inline constexpr Vec2 kNameCardSize{860, 600};
inline constexpr float kNameCardY = 180;
inline constexpr Vec2 kNameFieldSize{700, 120};
inline constexpr int kNameCharacters = 12;

// --- Flying coin --------------------------------------------------------------
inline constexpr float kFlyingCoinSize = 84;

// --- Feedback words -------------------------------------------------------------
inline const std::vector<std::string> kFeedbacksLower50{"NICE!", "NOT BAD!", "OK SHOT!"};
inline const std::vector<std::string> kFeedbacksLower100{"GREAT!", "SWEET!", "COOL!"};
inline const std::vector<std::string> kFeedbacksLower150{"AWESOME!", "AMAZING!", "PERFECT!"};

}  // namespace rr::design::screens
