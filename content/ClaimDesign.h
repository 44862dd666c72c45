#pragma once
#include <array>

#include "platform/core/Math.h"

// Designer values of the claim area on the level-complete screen, in the
// canvas's reference units, relative to the claim area's centre (the green
// multiply button sits at its centre).
namespace rr::design::claim {

// The zone bar above the multiply button; the selector sweeps x -390..390.
inline constexpr float kBarY = 185;
inline constexpr float kBarHeight = 84;
// Left edge of each zone on the bar and the bar's right end; the zones are
// drawn as wide as they count.
inline constexpr std::array<float, 8> kZoneEdges{-390, -310, -190, -73, 41, 158, 275, 390};
inline constexpr std::array<const char*, 7> kZoneCaptions{"2x", "3x", "4x", "5x", "4x", "3x", "2x"};
inline constexpr std::array<Color, 7> kZoneColors{
    Color{0.22f, 0.56f, 0.98f, 1}, Color{0.20f, 0.72f, 0.80f, 1}, Color{0.98f, 0.62f, 0.16f, 1},
    Color{0.94f, 0.26f, 0.22f, 1}, Color{0.98f, 0.62f, 0.16f, 1}, Color{0.20f, 0.72f, 0.80f, 1},
    Color{0.22f, 0.56f, 0.98f, 1}};
inline constexpr float kZoneFont = 46;
inline constexpr Color kBarFrame{0.06f, 0.07f, 0.14f, 1};
inline constexpr float kBarFramePad = 8;

// The selector: a white needle standing over the bar.
inline constexpr float kSelectorWidth = 18;
inline constexpr float kSelectorHeight = 120;
inline constexpr Color kSelectorColor{1, 1, 1, 1};

// On the multiply button's face: the multiplier on the left, the sum on the right.
inline constexpr Vec2 kMultiplyPos{-175, 0};
inline constexpr Vec2 kMultiplySize{170, 110};
inline constexpr float kMultiplyFont = 74;
inline constexpr Vec2 kSumPos{80, 0};
inline constexpr Vec2 kSumSize{330, 110};
inline constexpr float kSumFont = 66;
inline constexpr Color kMultiplyColor{1.0f, 0.86f, 0.25f, 1};

// The plain claim under the multiply button, shown after "NormalClaimTimer" s.
inline constexpr float kNormalClaimY = -150;
inline constexpr Vec2 kNormalClaimSize{440, 64};
inline constexpr float kNormalClaimFont = 40;
inline constexpr Color kNormalClaimFace{0.09f, 0.11f, 0.21f, 0.85f};
inline constexpr Color kNormalClaimText{0.78f, 0.82f, 0.92f, 1};

// Before the first zone is reached.
inline constexpr const char* kFirstMultiplyText = "2x";

}  // namespace rr::design::claim
