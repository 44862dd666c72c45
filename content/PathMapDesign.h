#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Math.h"

// The path map and the cup gallery: where the map sits, the road's course,
// the nodes, the theme blocks, the figures, the cups and their names, and
// the map's timings.
namespace rr::design::pathmap {

// Far from the course: neither camera sees the other's world.
inline constexpr Vec3 kRoot{4000, 0, 4000};
inline constexpr int kNodes = 51;  // 10 themes x 5 levels, plus the next block's first
inline constexpr float kNodeSpacing = 10;
inline constexpr float kRoadSwing = 7;  // how far the road winds to either side
inline constexpr float kRoadSwingPerNode = 0.55f;
inline constexpr float kRoadWidth = 2.4f;
inline constexpr int kRoadSamples = 400;
inline constexpr float kRoadY = 0.06f;
inline constexpr Color kRoadWalked{0.98f, 0.80f, 0.26f, 1};
inline constexpr Color kRoadAhead{0.45f, 0.40f, 0.34f, 1};

inline constexpr float kNodeRadius = 1.6f;
inline constexpr Color kNodeBase{0.93f, 0.93f, 0.96f, 1};
inline constexpr Color kFifthFlag{0.95f, 0.30f, 0.25f, 1};
inline constexpr float kLabelHeight = 2.6f;
inline constexpr float kLabelFont = 12;
inline constexpr Color kLabel{0.12f, 0.14f, 0.22f, 1};

// The theme blocks: 50 units of ground per theme, its colour and props.
inline constexpr float kThemeSpacing = 50;
inline constexpr float kThemeOffsetX = -5;
inline constexpr Vec3 kThemeGround{50, 0.2f, 34};
struct ThemeLook {
    Color ground, prop, accent;
};
inline constexpr std::array<ThemeLook, 10> kThemeLooks{{
    {{0.42f, 0.68f, 0.34f, 1}, {0.20f, 0.45f, 0.18f, 1}, {0.55f, 0.36f, 0.20f, 1}},  // classic
    {{0.62f, 0.50f, 0.36f, 1}, {0.30f, 0.62f, 0.40f, 1}, {0.80f, 0.80f, 0.85f, 1}},  // bottles
    {{0.46f, 0.60f, 0.30f, 1}, {0.52f, 0.34f, 0.18f, 1}, {0.38f, 0.24f, 0.12f, 1}},  // logs
    {{0.70f, 0.62f, 0.32f, 1}, {0.78f, 0.22f, 0.18f, 1}, {0.95f, 0.90f, 0.70f, 1}},  // farm
    {{0.55f, 0.56f, 0.60f, 1}, {0.32f, 0.40f, 0.56f, 1}, {0.85f, 0.78f, 0.40f, 1}},  // city
    {{0.40f, 0.40f, 0.44f, 1}, {0.70f, 0.45f, 0.20f, 1}, {0.25f, 0.55f, 0.35f, 1}},  // garage
    {{0.34f, 0.30f, 0.32f, 1}, {0.55f, 0.55f, 0.60f, 1}, {0.60f, 0.20f, 0.20f, 1}},  // cell
    {{0.30f, 0.32f, 0.36f, 1}, {0.85f, 0.75f, 0.20f, 1}, {0.80f, 0.35f, 0.15f, 1}},  // parking
    {{0.50f, 0.66f, 0.36f, 1}, {0.90f, 0.90f, 0.88f, 1}, {0.85f, 0.20f, 0.20f, 1}},  // archery
    {{0.60f, 0.52f, 0.44f, 1}, {0.88f, 0.86f, 0.80f, 1}, {0.30f, 0.55f, 0.80f, 1}},  // plates
}};

// Five cups, one per ten levels of a block (the name's "CUP" becomes "LEAGUE").
inline const std::vector<std::string> kCupNames{"BRONZE CUP", "SILVER CUP", "GOLD CUP",
                                                "PLATINUM CUP", "DIAMOND CUP"};
inline constexpr std::array<Color, 5> kCupColors{{{0.80f, 0.50f, 0.25f, 1},
                                                  {0.78f, 0.80f, 0.86f, 1},
                                                  {1.00f, 0.80f, 0.20f, 1},
                                                  {0.60f, 0.90f, 0.90f, 1},
                                                  {0.55f, 0.75f, 1.00f, 1}}};
// The second set's cups (blocks from level 50 on) carry a gem on top.
inline constexpr Color kCupGem{0.85f, 0.20f, 0.60f, 1};

// Figures.
inline constexpr float kBossScale = 1.7f;
inline constexpr Vec3 kBossOffset{3.2f, 0, 0.5f};
inline constexpr std::array<Color, 10> kBossShirts{{{0.55f, 0.20f, 0.20f, 1},
                                                    {0.25f, 0.30f, 0.55f, 1},
                                                    {0.30f, 0.45f, 0.25f, 1},
                                                    {0.45f, 0.25f, 0.50f, 1},
                                                    {0.15f, 0.15f, 0.18f, 1},
                                                    {0.70f, 0.35f, 0.10f, 1},
                                                    {0.10f, 0.45f, 0.50f, 1},
                                                    {0.50f, 0.50f, 0.10f, 1},
                                                    {0.60f, 0.10f, 0.35f, 1},
                                                    {0.85f, 0.85f, 0.88f, 1}}};
inline constexpr Color kManShirt{0.20f, 0.50f, 0.95f, 1};
inline constexpr Color kManTrousers{0.18f, 0.20f, 0.28f, 1};
inline constexpr Color kSkin{0.96f, 0.76f, 0.60f, 1};
inline constexpr Color kDark{0.12f, 0.12f, 0.14f, 1};

// The view follows the man from above and behind his right shoulder.
inline constexpr Vec3 kCameraOffset{-9, 13, -14};
inline constexpr Vec3 kCameraLookAt{4, 0, 6};
inline constexpr float kCameraFov = 55;
inline constexpr Color kSky{0.55f, 0.78f, 0.95f, 1};

// Timings of the walk and the ceremony.
inline constexpr float kWalkSeconds = 2.0f;
inline constexpr float kWalkDelay = 1.0f;
inline constexpr float kCeremonyWalkDelay = 8.0f;

// The map's screen: the league caption at the top, the next button at the bottom.
inline constexpr int kCanvasOrder = 30;
inline constexpr Vec2 kCaptionSize{900, 130};
// Below the money and level pills of the screens, which stay up over the map.
inline constexpr float kCaptionShownY = -230;
inline constexpr float kCaptionFont = 70;
inline constexpr Vec2 kNextSize{460, 150};
inline constexpr float kNextY = 200;
inline constexpr float kNextFont = 68;

// The gallery: pictures in rows of three, the name under each.
inline constexpr Vec2 kGalleryPicture{230, 230};
inline constexpr float kGalleryColumnX = 280;
inline constexpr float kGalleryRowY[2] = {230, -150};
inline constexpr float kGalleryNameFont = 36;
// A name keeps clear of its neighbour's, shrinking when it is longer.
inline constexpr Vec2 kGalleryNameSize{250, 60};

}  // namespace rr::design::pathmap
