#pragma once
#include <array>

#include "platform/core/Math.h"

// Every value the scene sets for the farm theme: the farm group on the
// stand's farm variant (fence, hay, the gantries and the three moving
// holders at three depths down the range, so that their sway lines the
// objects up for a shot through all three) and the breakable farm objects.
// Variant space is the stand's: +x down the range (away from the shooter),
// +y up, +z across the lane; the variant rests one unit above the foot.
namespace rr::design::farm {

// --- The farm group (stand c(3) c(0)) ---------------------------------------------
// The holders sway between heights -1 and -0.35 of the group.
inline constexpr Vec3 kGroupAt{0, 1.35f, 0};
inline constexpr float kGroundY = -2.35f;  // the stand's foot, in group space
// Holders c(3), c(7), c(8) and their anchors c(9), c(10), c(11), nearest first.
inline constexpr std::array<float, 3> kDepths = {-0.62f, -0.27f, 0.08f};
inline constexpr float kHolderY = -0.675f;  // between the two heights of the sway
// A gantry over every holder's line (c(4) ... c(6)).
inline constexpr float kGantryY = -0.02f;
inline constexpr float kGantryZ = 0.64f;
inline constexpr float kPoleWidth = 0.05f;
// The fence behind the holders (c(0)) and the hay at the sides (c(1), c(2)).
inline constexpr float kFenceX = 0.2f;
inline constexpr float kFenceHeight = 0.75f;
inline constexpr float kFenceHalfWidth = 1.35f;
inline constexpr int kPickets = 11;
inline constexpr Vec3 kBaleSize{0.5f, 0.42f, 0.55f};
inline constexpr float kBaleX = -0.3f;
inline constexpr float kBaleZ = 1.05f;
inline constexpr Color kFenceWhite{0.93f, 0.91f, 0.86f, 1};
inline constexpr Color kGantryWood{0.46f, 0.31f, 0.18f, 1};
inline constexpr Color kHay{0.88f, 0.74f, 0.34f, 1};
inline constexpr Color kHayTwine{0.55f, 0.36f, 0.18f, 1};

// --- The farm objects -----------------------------------------------------------
// Every object sits on its holder at the same height and depth, so that three
// of them line up as the holders cross.
inline constexpr float kRestY = 0;
inline constexpr float kRestZ = 0;
inline constexpr int kPieces = 6;
inline constexpr float kPieceMass = 0.25f;
inline constexpr float kPiecePush = 20.0f;
inline constexpr float kPieceSpin = 0.05f;

inline constexpr float kPumpkinRadius = 0.17f;
inline constexpr Vec3 kPumpkinSize{0.34f, 0.28f, 0.36f};
inline constexpr Color kPumpkin{0.93f, 0.48f, 0.10f, 1};
inline constexpr Color kPumpkinRib{0.80f, 0.36f, 0.06f, 1};
inline constexpr Color kPumpkinFlesh{0.98f, 0.72f, 0.30f, 1};
inline constexpr Color kStem{0.38f, 0.42f, 0.16f, 1};

inline constexpr float kCanRadius = 0.12f;
inline constexpr float kCanHeight = 0.36f;
inline constexpr Color kCanSteel{0.80f, 0.82f, 0.84f, 1};
inline constexpr Color kCanBand{0.20f, 0.42f, 0.72f, 1};
inline constexpr Color kMilk{0.98f, 0.98f, 0.96f, 1};

inline constexpr float kMelonRadius = 0.16f;
inline constexpr Vec3 kMelonSize{0.30f, 0.30f, 0.42f};
inline constexpr Color kMelon{0.20f, 0.50f, 0.18f, 1};
inline constexpr Color kMelonStripe{0.10f, 0.30f, 0.10f, 1};
inline constexpr Color kMelonFlesh{0.92f, 0.22f, 0.25f, 1};
inline constexpr std::array<float, 3> kStripeTurns = {-38.0f, 0.0f, 38.0f};

}  // namespace rr::design::farm
