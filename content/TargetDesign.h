#pragma once
#include <array>

#include "content/Designer.h"
#include "platform/core/Math.h"

// Every value the scene sets for the target stands: where the stands stand,
// the classic board, its ring sets and points, the obstacles, the popups and
// the impact effects. Stand-local space: +x points down the range (away from
// the shooter), +y up, +z across the lane.
namespace rr::design::targets {

// --- Where the stands are -------------------------------------------------------
// The player's stand of stage s stands kStandAhead in front of the stage's
// camera point. Stands rest out of sight and are brought up when raised.
inline constexpr float kRestY = -32.23f;

// --- The stand ---------------------------------------------------------------
// Every variant rests one unit above the foot; the movement patterns move it
// around that rest.
inline constexpr Vec3 kVariantRest{0, 1, 0};
// The classic board, in the variant's space: a square card facing the shooter.
inline constexpr float kBoardCentreY = 0.75f;
inline constexpr float kBoardSize = 1.6f;
inline constexpr float kBoardThickness = 0.08f;
inline constexpr float kBoardTrimWidth = 0.06f;
// The rings lie just in front of the board's face.
inline constexpr float kRingFace = -0.055f;
inline constexpr float kRingDepth = 0.04f;
// The backboard behind the moving board catches shots that miss it; it covers
// everywhere the board can move to.
inline constexpr Vec3 kBackboardCentre{0.3f, 1.95f, 0};
inline constexpr Vec3 kBackboardSize{0.1f, 3.0f, 2.9f};
// The frame: two legs and a foot.
inline constexpr float kLegHeight = 0.9f;
inline constexpr float kLegZ = 0.55f;
// Popups start just above the rings and rise clear of the board; high enough
// that, even from where the slow-follow shot ends, they start above the HUD's
// feedback word.
inline constexpr Vec3 kPopupAt{-0.3f, 2.6f, 0};
inline constexpr float kPopupFontSize = 6.0f;
// However close the camera comes (the slow-follow shot ends a few units from the
// stand), a popup's line takes at most this share of the screen's height.
inline constexpr float kPopupMaxScreenHeight = 0.08f;
inline constexpr Color kRingPopupColor{1.0f, 0.86f, 0.2f, 1};
inline constexpr Color kScorePopupColor{1.0f, 1.0f, 1.0f, 1};
// How much larger than modelled each theme kind draws and hits its targets, so
// that every one of them reads at least 40 pixels across on a 540x960 screen
// from the firing position. Colliders grow with the look; the stand, its
// backboard and the rivals' stands keep their places.
inline constexpr std::array<float, 10> kThemeTargetScale = {1.0f,  1.0f, 1.75f, 2.2f, 1.85f,
                                                            1.55f, 1.3f, 1.8f,  1.2f, 2.2f};
// The obstacles stand this far in front of the board; their holder's x runs
// across the lane, so sliding it to x = 1 moves the obstacle aside.
inline constexpr Vec3 kObstacleFrame{-0.5f, 0, 0};

// --- Ring sets (the classic variant's visual variants) -------------------------
struct Ring {
    float outerRadius;
    int point;
    Color color;
};
inline constexpr int kMaxRings = 5;
struct RingSet {
    const char* name;
    int count;
    std::array<Ring, kMaxRings> rings;  // centre first
};
inline constexpr Color kGold{0.98f, 0.80f, 0.16f, 1};
inline constexpr Color kRed{0.86f, 0.17f, 0.14f, 1};
inline constexpr Color kCream{0.97f, 0.95f, 0.88f, 1};
inline constexpr Color kBlue{0.18f, 0.40f, 0.80f, 1};
inline constexpr Color kInk{0.12f, 0.12f, 0.14f, 1};
inline constexpr Color kGreen{0.20f, 0.62f, 0.30f, 1};
inline constexpr std::array<RingSet, 3> kRingSets = {{
    {"classicRings",
     4,
     {{{0.16f, 150, kGold}, {0.34f, 100, kRed}, {0.52f, 75, kCream}, {0.70f, 50, kBlue}}}},
    {"bullseyeRings",
     5,
     {{{0.13f, 150, kGold},
       {0.27f, 120, kRed},
       {0.41f, 90, kCream},
       {0.56f, 60, kInk},
       {0.70f, 30, kCream}}}},
    {"wideRings", 3, {{{0.22f, 150, kRed}, {0.47f, 100, kCream}, {0.72f, 50, kGreen}}}},
}};
// A ring's sprite has a thin dark rim on its outer edge.
inline constexpr float kRingRimFraction = 0.035f;
inline constexpr Color kRingRim{0.10f, 0.09f, 0.09f, 1};

// --- Obstacles ------------------------------------------------------------------
// Obstacle loops: their tweens carry the id the target plays and pauses.
// Obstacle sizes and places are in the holder's space: across, up, depth.
inline constexpr const char* kObstacleLoopId = "5";
inline constexpr Vec3 kPlankSize{2.0f, 0.26f, 0.06f};
inline constexpr float kPlankLowY = 1.15f, kPlankHighY = 2.5f;
inline constexpr float kPlankSeconds = 1.4f;
inline constexpr Vec3 kCrateSize{0.55f, 0.55f, 0.55f};
inline constexpr float kCrateY = 1.3f, kCrateReach = 0.75f;
inline constexpr float kCrateSeconds = 1.2f;
inline constexpr Vec3 kBarSize{0.14f, 1.7f, 0.05f};
inline constexpr float kSpinnerY = 1.75f;
inline constexpr float kSpinnerSeconds = 3.0f;
inline constexpr Color kPlankWood{0.55f, 0.36f, 0.20f, 1};
inline constexpr Color kCrateWood{0.70f, 0.52f, 0.30f, 1};
inline constexpr Color kSpinnerMetal{0.45f, 0.47f, 0.52f, 1};
// Painted so that they read as obstacles, never as a fault in the picture:
// the plank and the crate in hazard stripes, the spinner's bars red and white.
inline constexpr Color kHazardYellow{0.98f, 0.80f, 0.10f, 1};
inline constexpr Color kHazardBlack{0.10f, 0.10f, 0.11f, 1};
inline constexpr Color kPoleRed{0.88f, 0.14f, 0.12f, 1};
inline constexpr Color kPoleWhite{0.97f, 0.97f, 0.95f, 1};
inline constexpr int kPlankStripes = 9, kCrateStripes = 3, kBarStripes = 7;

// --- Impact effects ---------------------------------------------------------------
inline constexpr Color kRingSpark{1.0f, 0.85f, 0.3f, 1};
inline constexpr Color kMetalSpark{1.0f, 0.6f, 0.2f, 1};
inline constexpr Color kWoodChip{0.55f, 0.38f, 0.20f, 1};

// --- Colours of the stand -------------------------------------------------------------
inline constexpr Color kBoardFace{0.93f, 0.90f, 0.82f, 1};
inline constexpr Color kBoardTrim{0.25f, 0.22f, 0.20f, 1};
inline constexpr Color kBackboardWood{0.36f, 0.25f, 0.16f, 1};
inline constexpr const char* kBackboardMaterial = "standBackboard";
inline constexpr Color kFrameWood{0.42f, 0.28f, 0.16f, 1};

}  // namespace rr::design::targets
