#pragma once
#include <array>

#include "content/Designer.h"
#include "platform/core/Math.h"

// Designer values of the gun shop: the wall, its shutters and light, the
// guns' prices and skins, and the shop sheet's layout.
namespace rr::design::shop {

// --- Prices and skins, by gun number --------------------------------------------
// The first gun to buy is in reach after a few levels.
inline constexpr std::array<int, 17> kGunPrices{0,     2000,  8000,  12000, 9000,  11000,
                                                14000, 10000, 13000, 16000, 12000, 15000,
                                                18000, 22000, 20000, 24000, 28000};
inline constexpr std::array<int, 17> kSkinCounts{4, 3, 5, 3, 4,  6, 3, 5, 4,
                                                 3, 7, 4, 3, 10, 5, 4, 8};
inline constexpr int kSkinPrice = 5000;
// How far a painted skin lifts a part's colour towards white.
inline constexpr float kSkinLift = 0.8f;

// --- The wall: one column per kind, guns of a kind one above the other ------------
inline constexpr float kColumnSpacing = 2.4f;  // along world z
inline constexpr float kBottomRowY = 1.2f;
inline constexpr float kRowSpacing = 1.1f;
// Guns are shown at about one length on the wall, small pistols larger than in hand.
inline constexpr float kDisplayLength = 1.05f;
inline constexpr float kMinDisplayScale = 0.75f;
inline constexpr float kMaxDisplayScale = 2.2f;
inline constexpr float kShelfBelow = 0.52f;
inline constexpr float kBackWallX = -7.3f;
inline constexpr float kSilhouetteX = -7.22f;  // the painted outlines on the back wall
inline constexpr float kSilhouetteDepth = 0.04f;
inline constexpr Color kBackWall{0.16f, 0.17f, 0.2f, 1};
inline constexpr Color kPegBoard{0.22f, 0.2f, 0.18f, 1};
inline constexpr Color kSilhouette{0.07f, 0.07f, 0.08f, 1};
inline constexpr Color kShelf{0.36f, 0.26f, 0.18f, 1};
inline constexpr Color kShopFloor{0.25f, 0.24f, 0.23f, 1};
inline constexpr Vec3 kWallSize{0.2f, 7.5f, 14.0f};
inline constexpr float kWallCentreY = 2.2f;

// --- Shutters: slats in front of the wall, their object's y is 0 when closed -----
inline constexpr float kShuttersX = -4.2f;
inline constexpr int kSlats = 16;
inline constexpr float kSlatHeight = 0.48f;
inline constexpr float kSlatBottomY = -2.3f;
inline constexpr float kShuttersWidth = 13.0f;
inline constexpr Color kSlat{0.55f, 0.58f, 0.62f, 1};
inline constexpr Color kSlatGroove{0.36f, 0.38f, 0.42f, 1};
inline constexpr Color kHeader{0.2f, 0.22f, 0.26f, 1};

// --- The camera's turn in the shop and the spotlight over the forward guns --------
// Turned a little towards the gun, which stands camOffsetX to the camera's left.
inline constexpr Vec3 kShopCameraEuler{-5, 260.5f, 0};
inline constexpr Pose kSpotLight{{-1.2f, 7.0f, 0.0f}, {40, 270, 0}};
inline constexpr Color kSpotColor{1.0f, 0.95f, 0.85f, 1};
inline constexpr float kSpotRange = 16.0f;
inline constexpr float kSpotAngle = 110.0f;
inline constexpr float kSpotIntensity = 4.1f;
inline constexpr float kOutlineWidth = 0.02f;

// --- The shop sheet (positions from its centre) -------------------------------------
// Lower than the other sheets' cards, so the wall shows above it.
inline constexpr Vec2 kSheetSize{1000, 900};
inline constexpr float kTabsY = 375;
inline constexpr Vec2 kTabSize{176, 92};
inline constexpr float kTabSpacing = 186;
inline constexpr float kKindLabelY = 288;
inline constexpr float kRowY = 170;
inline constexpr Vec2 kRowElementSize{220, 130};
inline constexpr float kRowSpacing2D = 232;
inline constexpr int kRowElements = 4;
inline constexpr float kSkinsY = -50;
inline constexpr Vec2 kSkinImageSize{150, 100};
inline constexpr float kSkinSpacingX = 176;
inline constexpr float kSkinRowSpacing = 150;
inline constexpr int kSkinImages = 10;
inline constexpr Vec2 kButtonSize{420, 130};
inline constexpr float kButtonsY = -355;
inline constexpr float kRewardedButtonX = -230;
inline constexpr float kBuyButtonX = 230;
// HOME stands over the wall, clear of the sheet (whose top edge is at y 250).
inline constexpr float kHomeButtonY = 420;
inline constexpr int kGunPictureWidth = 192;
inline constexpr int kGunPictureHeight = 96;
inline constexpr Color kRowBack{0.16f, 0.19f, 0.32f, 1};
inline constexpr Color kLockDim{0.02f, 0.03f, 0.08f, 0.55f};
inline constexpr Color kFrame{1.0f, 0.85f, 0.2f, 1};
inline constexpr Color kBadge{0.98f, 0.36f, 0.3f, 1};

}  // namespace rr::design::shop
