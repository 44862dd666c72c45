#pragma once
#include "platform/core/Math.h"

// The hints' designer values: texts, timing, the hand and the line's layout.
namespace rr::design::tutorial {

inline constexpr const char* kLoadText = "DRAG THE BULLETS INTO THE MAGAZINE";
inline constexpr const char* kAimText = "DRAG TO AIM, RELEASE TO FIRE";
inline constexpr const char* kHoldAimText = "HOLD TO FIRE, DRAG TO AIM";
inline constexpr const char* kBonusText = "HOLD TO FIRE, BEAT THE BOSS";

// Seconds for one slide of the hand.
inline constexpr float kLoadSlide = 0.9f;
inline constexpr float kAimSlide = 1.1f;
inline constexpr float kBonusSlide = 0.6f;

// The hand, in world units. It sits a little towards the camera from what it
// points at, so the bench and the gun never hide it.
inline constexpr float kLoadHandSize = 0.11f;
inline constexpr float kAimHandSize = 0.2f;
inline constexpr float kTowardsCamera = 0.08f;
// In front of the first stage's camera: distance, and the drag from the lower left
// up to the right.
inline constexpr float kAimDistance = 1.6f;
inline constexpr Vec2 kAimFrom{-0.18f, -0.32f};  // right, up
inline constexpr Vec2 kAimTo{0.12f, -0.12f};
inline constexpr Vec2 kHoldFrom{0.0f, -0.30f};
inline constexpr Vec2 kHoldTo{0.0f, -0.22f};
inline constexpr Color kHandColor{1, 1, 1, 0};  // faded in when a hint opens
inline constexpr Color kHighlight{1.0f, 0.85f, 0.2f, 1};
inline constexpr float kHighlightWidth = 0.012f;
inline constexpr float kStandHighlightWidth = 0.05f;

// The line and its backdrop (reference units, y up, from the screen's centre): in the
// sky above the loading bench, clear of the gun, the bullets and the magazine.
inline constexpr int kCanvasOrder = 20;
inline constexpr Vec2 kLinePos{0, 380};
inline constexpr Vec2 kLineSize{960, 140};
inline constexpr float kLineFontSize = 46;
inline constexpr Color kLineColor{1, 1, 1, 0};
inline constexpr Color kBackdropColor{0.08f, 0.10f, 0.18f, 0};

}  // namespace rr::design::tutorial
