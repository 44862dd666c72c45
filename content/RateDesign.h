#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"

// The rating pop-up, the notification texts and the presentation overlay:
// layout in reference units of the 1080x1920 canvas (y up, origin at the
// centre), colours and timings.
namespace rr::design::rate {

inline constexpr Color kDim{0.02f, 0.03f, 0.08f, 0.70f};
inline constexpr Vec2 kPanelSize{920, 720};
inline constexpr int kPanelRadius = 60;
inline constexpr Vec2 kTitlePos{0, 230};
inline constexpr Vec2 kTitleSize{840, 110};
inline constexpr float kTitleFont = 62;
inline constexpr Vec2 kPromptPos{0, 130};
inline constexpr Vec2 kPromptSize{840, 70};
inline constexpr float kPromptFont = 44;
inline constexpr int kStars = 5;
inline constexpr float kStarSize = 150;
inline constexpr float kStarSpacing = 164;
inline constexpr float kStarRowY = -40;
inline constexpr Color kStarUnlit{0.30f, 0.33f, 0.44f, 1};
inline constexpr Vec2 kHintPos{0, -210};
inline constexpr Vec2 kHintSize{840, 60};
inline constexpr float kHintFont = 36;
inline constexpr Vec2 kCloseSize{110, 110};
inline constexpr Vec2 kClosePos{kPanelSize.x * 0.5f - 40, kPanelSize.y * 0.5f - 40};
inline constexpr Color kClose{0.88f, 0.22f, 0.20f, 1};
inline constexpr float kCloseFont = 56;

inline const char* const kTitle = "ENJOYING RANGE RIVALS?";
inline const char* const kPrompt = "Tap a star to rate the game";
inline const char* const kHint = "4 or 5 stars take you to the store page";

// Local-notification texts; the adaptor moves on to the next at every start.
inline const std::vector<std::string> kMessages{
    "Your rivals are on the range. Come back and outshoot them!",
    "A new crate is waiting to be filled.",
    "The boss has raised the score limit. Dare to race it?",
    "Your gun is loaded. One more level?",
};
inline constexpr bool kSendAutomaticallyRandom = true;

}  // namespace rr::design::rate

// The keyboard-driven presentation overlay: a pointing finger and a win or
// lose badge over a dimmer, on a canvas above everything else.
namespace rr::design::utility {

// Above the ad screen (1000): the finger shows over whatever is recorded.
inline constexpr int kCanvasOrder = 2000;
// The finger's layer is scaled by the divisor, so the finger's anchored
// position (pointer / divisor + offset) lands its tip under the pointer.
inline constexpr float kPointerDivisor = 1.2f;
inline constexpr Vec2 kFingerOffset{0, -280};
// The finger picture: its tip sits 280 units above its centre.
inline constexpr float kFingerHeight = 560;
inline constexpr float kPressedTilt = 40;
inline constexpr float kFingerFade = 0.2f;
inline constexpr float kDimAlpha = 0.4f;
inline constexpr float kOpenAlpha = 0.1f;
inline constexpr float kDimFade = 0.2f;
inline constexpr float kBadgeIn = 0.5f;
inline constexpr float kBadgeOut = 0.3f;
inline constexpr Vec2 kBadgeSize{760, 420};
inline constexpr int kBadgeRadius = 80;
inline constexpr Color kWin{0.24f, 0.78f, 0.36f, 1};
inline constexpr Color kLose{0.88f, 0.22f, 0.20f, 1};
inline constexpr float kBadgeFont = 120;
inline constexpr Vec2 kBadgeIconSize{170, 170};
inline constexpr float kBadgeIconY = 95;
inline constexpr float kBadgeTextY = -90;
inline const char* const kWinText = "YOU WIN!";
inline const char* const kLoseText = "YOU LOSE";

}  // namespace rr::design::utility
