#pragma once
#include "platform/core/Math.h"

// The crate a full crate meter opens: where it stands, its look, the two
// camera poses, the opening's motions and the screen's buttons.
namespace rr::design::crate {

// Far from the course and the path map: no other camera sees it.
inline constexpr Vec3 kRoot{-4000, 0, 4000};

// The crate: a wooden box, its lid hinged at the back top edge, chains
// crossing its front and a lock where they meet.
inline constexpr Vec3 kBoxSize{1.8f, 1.0f, 1.1f};
inline constexpr float kPlank = 0.06f;
inline constexpr float kLidThickness = 0.12f;
inline constexpr Color kWood{0.55f, 0.34f, 0.16f, 1};
inline constexpr Color kWoodDark{0.36f, 0.21f, 0.09f, 1};
inline constexpr Color kIron{0.30f, 0.31f, 0.34f, 1};
inline constexpr Color kChain{0.62f, 0.63f, 0.66f, 1};
inline constexpr Color kLock{0.86f, 0.68f, 0.22f, 1};
inline constexpr Color kInside{0.16f, 0.09f, 0.04f, 1};
inline constexpr Color kFloor{0.20f, 0.17f, 0.22f, 1};
inline constexpr Color kBackdrop{0.13f, 0.10f, 0.20f, 1};
inline constexpr Color kSky{0.10f, 0.08f, 0.16f, 1};
inline constexpr int kChainLinks = 9;

// The prizes stand on a riser inside, their tops just above the rim.
inline constexpr float kPrizeY = 1.08f;
inline constexpr float kGunShowScale = 0.9f;
inline constexpr float kPistolShowScale = 1.9f;   // a pistol is a third as long
inline constexpr Vec3 kGunShowEuler{0, 90, -30};  // barrel to the right, its side up to the camera
inline constexpr Color kBill{0.36f, 0.66f, 0.32f, 1};
inline constexpr Color kBillBand{0.95f, 0.92f, 0.70f, 1};
inline constexpr Color kCoin{0.95f, 0.76f, 0.18f, 1};

// The camera: where it starts, and the close-up over the open crate.
inline constexpr Vec3 kFirstCamPosition{0, 2.4f, -6.6f};
inline constexpr Vec3 kFirstCamLookAt{0, 0.55f, 0};
inline constexpr Vec3 kLastCamPosition{0, 3.2f, -3.4f};
inline constexpr Vec3 kLastCamLookAt{0, 0.8f, 0.05f};
inline constexpr float kCameraFov = 50;
inline constexpr float kCameraDepth = 12;  // over the course's camera

// The opening: waits, turns and slides.
inline constexpr float kOpenDelay = 1.0f;
inline constexpr float kChainsTurn = -175.0f;
inline constexpr float kChainsSeconds = 1.0f;
inline constexpr float kCapTurn = 125.0f;
inline constexpr float kCapDelay = 1.0f;
inline constexpr float kCapSeconds = 2.0f;
inline constexpr float kCamMoveSeconds = 2.0f;
inline constexpr float kCamTurnSeconds = 1.5f;

// The screen: over the level-complete screen, under the path map.
inline constexpr int kCanvasOrder = 25;
inline constexpr float kButtonHiddenY = -1200;
inline constexpr float kButtonShownY = 0;
inline constexpr float kButtonDelay = 2.0f;
inline constexpr float kButtonSlide = 0.5f;
inline constexpr float kNoThanksDelay = 2.0f;
inline constexpr Vec2 kButtonSize{620, 170};
inline constexpr float kButtonsY = -560;  // the buttons' holder, from the centre
inline constexpr Vec2 kNoThanksSize{420, 90};
inline constexpr float kNoThanksY = -790;
inline constexpr float kUnlockedY = 560;
inline constexpr Vec2 kUnlockedSize{760, 130};
inline constexpr float kTitleY = 780;
// The ribbon over the shop's sheet on the first visit after a crate.
inline constexpr Vec2 kFirstShopSize{900, 110};
inline constexpr float kFirstShopY = 40;

}  // namespace rr::design::crate
