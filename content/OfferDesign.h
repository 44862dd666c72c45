#pragma once
#include "platform/core/Math.h"

// The main menu's gun spinner, the skin offer screen and the offer camera
// that films a shop gun into the offer and level-complete screens.
namespace rr::design::offer {

// Spinner slots inside the spinner panel: previous, current, rewarded.
inline constexpr Vec2 kSlotSize{250, 200};
inline constexpr float kSlotSpacing = 320;
inline constexpr Vec2 kBadgeSize{64, 64};
inline constexpr Color kSlotFrame{1.0f, 0.92f, 0.2f, 1};
inline constexpr Color kBadge{1.0f, 0.55f, 0.16f, 1};

// The offer camera: draws only the offer layer, over the screens.
inline constexpr int kOfferLayer = 14;
inline constexpr float kCameraFov = 30;
inline constexpr float kCameraDepth = 20;
inline constexpr Vec3 kCameraEuler{0, 270, 0};  // looking along world -x at the shop's wall
inline constexpr float kSideDistance = 4.0f;
// Above the game's own screens (0-30), below the ad screen and pop-ups
// (1000 and up), which cover the close-up as they cover everything else.
inline constexpr int kCameraUnderScreensFrom = 100;

// The skin offer's card; the gun is filmed into its window.
inline constexpr int kCanvasOrder = 22;
inline constexpr Vec2 kCardSize{940, 1100};
inline constexpr float kCardY = 60;
inline constexpr Vec2 kWindowSize{860, 560};  // where the gun shows, on the card
inline constexpr float kWindowY = 120;
inline constexpr Color kWindow{0.14f, 0.17f, 0.30f, 1};
inline constexpr float kTitleY = 500;
inline constexpr float kClaimY = -320;
inline constexpr Vec2 kClaimSize{620, 170};
inline constexpr float kCloseY = -470;
inline constexpr Vec2 kCloseSize{420, 90};

// Viewports as fractions of the screen (x, y, width, height from the
// bottom-left), over the card's window and, on the level-complete screen,
// between the money earned and the next button, under the progress picture.
inline constexpr Vec4 kOfferViewport{(540.0f - 430.0f) / 1080.0f,
                                     (960.0f + 60 + 120 - 280) / 1920.0f, 860.0f / 1080.0f,
                                     560.0f / 1920.0f};
inline constexpr Vec4 kEndScreenViewport{0.1f, 0.19f, 0.8f, 0.2f};

// The end-screen framing's distance factor.
inline constexpr float kEndScreenDistance = 1.0f;

}  // namespace rr::design::offer
