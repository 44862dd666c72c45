#pragma once
#include <array>

#include "platform/core/Math.h"

// Every value the scene sets for the race: the opponents' lanes, figures and
// timing, and the scoreboard's layout and colours. The course runs along +x;
// looking down the range, +z is to the left.
namespace rr::design::competition {

// --- The opponents' lanes -----------------------------------------------------
inline constexpr int kOpponents = 2;
// Lanes, stops and stands agree with the stand builder's: the first opponent races on
// the left (+z), the second on the right; the stops share the x of the player's stage
// cameras, the last one is the finish.
inline constexpr std::array<float, kOpponents> kLaneZ = {3.6f, -3.6f};
inline constexpr std::array<float, 4> kStopX = {0.0f, 10.0f, 20.0f, 30.0f};
// The opponent's shot flies 17 along x; the stand stands just past where it lands.
inline constexpr float kStandAhead = 17.5f;
inline constexpr float kStandRestY = -32.23f;  // out of sight until raised by 30
inline constexpr float kLaneGroundY = -2.3f;
inline constexpr float kLaneHalfWidth = 0.7f;

// --- Timing (seconds) -----------------------------------------------------------
inline constexpr float kStartShootingTime = 9.0f;
inline constexpr float kRunningTime = 2.0f;
inline constexpr float kStopAndShootTime = 1.0f;  // the first level after launch
inline constexpr float kRandomMin = 0.0f;
inline constexpr float kRandomMax = 2.0f;
// The first opponent's rating offset; 0 keeps it one step below the remote rating in
// the classic theme and equal to it elsewhere.
inline constexpr int kDiffPlus = 0;
inline constexpr float kAnimatorSpeed = 1.0f;

// --- The figures ------------------------------------------------------------------
struct Figure {
    bool hasPistol;
    bool hasRifle;
    Color shirt;
    Color trousers;
    Color cap;
};
inline constexpr std::array<Figure, kOpponents> kFigures = {{
    {true, false, {0.80f, 0.18f, 0.16f, 1}, {0.20f, 0.22f, 0.30f, 1}, {0.95f, 0.85f, 0.20f, 1}},
    {false, true, {0.15f, 0.40f, 0.80f, 1}, {0.28f, 0.24f, 0.20f, 1}, {0.10f, 0.10f, 0.12f, 1}},
}};
inline constexpr Color kSkin{0.93f, 0.74f, 0.58f, 1};
inline constexpr Color kBoots{0.15f, 0.11f, 0.08f, 1};
inline constexpr Color kGunMetal{0.18f, 0.18f, 0.20f, 1};
inline constexpr Color kBulletGlow{1.0f, 0.78f, 0.25f, 1};
inline constexpr Color kLaneSand{0.76f, 0.66f, 0.48f, 1};
inline constexpr float kHipHeight = 0.95f;
inline constexpr float kShoulderHeight = 0.55f;  // above the hips
inline constexpr float kLegSwing = 35.0f;        // degrees either way while running
inline constexpr float kJumpHeight = 0.35f;
inline constexpr float kJumpSeconds = 0.35f;
inline constexpr float kRunCycleSeconds = 0.5f;
inline constexpr float kIdleCycleSeconds = 2.0f;

// --- The scoreboard (reference units, y up) -----------------------------------------
// The board hangs from the top-right corner. It waits off the right edge, at kBoardAwayX;
// the HUD slides it in at a level start and back out on the level-end screens.
inline constexpr Vec2 kBoardSize{400, 330};
inline constexpr float kBoardAwayX = 310.0f;
inline constexpr float kBoardY = -330.0f;
inline constexpr Color kBoardBackdrop{0.05f, 0.06f, 0.10f, 0.45f};
inline constexpr Vec2 kClockPos{0, 125};
inline constexpr float kClockFontSize = 50;
inline constexpr Color kClockColor{1.0f, 0.95f, 0.70f, 1};
// The rows start in rank order player, opp1, opp2.
inline constexpr std::array<Vec2, 3> kRowPos = {{{0, 50}, {0, -30}, {0, -110}}};
inline constexpr Vec2 kRowSize{380, 72};
// A row that climbs steps this far left, clear of the board, while it passes.
inline constexpr float kOvertakeAside = -(kRowSize.x + 16);
inline constexpr Vec2 kBadgePos{-155, 0};
inline constexpr float kBadgeSize = 56;
inline constexpr Vec2 kNamePos{-20, 0};
inline constexpr Vec2 kNameSize{190, 60};
inline constexpr Vec2 kScorePos{125, 0};
inline constexpr Vec2 kScoreSize{120, 60};
inline constexpr float kRowFontSize = 34;
inline constexpr Color kRowText{1, 1, 1, 1};
inline constexpr Color kBadgeText{0.10f, 0.08f, 0.05f, 1};
inline constexpr Color kFirstColor{1.0f, 0.80f, 0.18f, 1};
inline constexpr Color kSecondColor{0.78f, 0.80f, 0.86f, 1};
inline constexpr Color kThirdColor{0.80f, 0.50f, 0.28f, 1};
// The results board's rank slots, in the board's own space: they sit in the middle of
// the screen while the board itself is away (at kBoardAwayX).
inline constexpr std::array<Vec2, 3> kResultSlotPos = {{{-850, -270}, {-850, -410}, {-850, -550}}};
inline constexpr Vec2 kTimeLabelSize{260, 60};
inline constexpr float kTimeFontSize = 44;
inline constexpr Color kTimeColor{1.0f, 0.92f, 0.45f, 1};

}  // namespace rr::design::competition
