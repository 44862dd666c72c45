#pragma once
#include <array>

#include "platform/core/Math.h"

// Every value the scene sets for the bottles theme: the shelf on the stand's
// bottles variant, the bottles and how they break, and the arrangements of
// each variant, one per stage. Variant space is the stand's: +x down the
// range (away from the shooter), +y up, +z across the lane; the variant rests
// one unit above the stand's foot.
namespace rr::design::bottles {

// --- The shelf (stand c(1) c(0)) and its top tier (c(1) c(1)) ---------------------
// Shots that land on the wood are misses, like the board around a target.
inline constexpr Vec3 kShelfAt{-0.1f, 0.45f, 0};
inline constexpr Vec3 kShelfSize{0.72f, 0.06f, 3.3f};
inline constexpr float kGroundY = -1.0f;  // the stand's foot, in variant space
// A floor at the stand's foot catches what falls off the shelf (nothing is seen of it).
inline constexpr Vec3 kFloorSize{1.6f, 0.08f, 4.2f};
inline constexpr float kFloorX = 0.1f;  // from the shelf, down the range
inline constexpr float kLegInset = 0.08f;
inline constexpr float kLegWidth = 0.07f;
inline constexpr Vec3 kSkirtSize{0.03f, 0.22f, 3.3f};
inline constexpr Vec3 kTopAt{0.12f, 2.05f, 0};
inline constexpr Vec3 kTopSize{0.62f, 0.05f, 2.6f};
inline constexpr float kTopPostZ = 1.22f;
inline constexpr Color kShelfWood{0.62f, 0.42f, 0.24f, 1};
inline constexpr Color kShelfDark{0.40f, 0.26f, 0.15f, 1};
inline constexpr Color kSkirtRed{0.75f, 0.16f, 0.13f, 1};
inline constexpr Color kSkirtCream{0.95f, 0.90f, 0.78f, 1};
inline constexpr int kSkirtStripes = 9;

// --- The anchor (stand c(1) c(2)): the lower shelf's top, where groups are built ---
inline constexpr Vec3 kAnchorAt{kShelfAt.x, kShelfAt.y + kShelfSize.y * 0.5f, 0};
// The top tier's surface and depth, in the group's space.
inline constexpr float kTopTierY = kTopAt.y + kTopSize.y * 0.5f - kAnchorAt.y;
inline constexpr float kTopTierX = kTopAt.x - kAnchorAt.x;

// --- Bottles ----------------------------------------------------------------------
struct Shape {
    float radius;      // of the body
    float body;        // height of the body, which carries the collider
    float neckRadius;  // of the neck
    float neck;        // height of the shoulder and neck above the body
};
// Fairground bottles, stout so that each reads at least 40 pixels across
// from the firing position.
inline constexpr Shape kBeer{0.32f, 0.80f, 0.10f, 0.42f};
inline constexpr Shape kWine{0.32f, 0.86f, 0.09f, 0.50f};
inline constexpr Shape kSoda{0.32f, 0.62f, 0.12f, 0.30f};
inline constexpr float kBottleMass = 0.4f;
// A fall from the shelf to the ground breaks a bottle; tipping over on the shelf does not.
inline constexpr float kStrength = 2.2f;
// The shards: light, pushed hard enough to knock a close neighbour over or break it.
inline constexpr int kShards = 8;  // two of them fly straight along the row
inline constexpr Vec3 kShardSize{0.12f, 0.18f, 0.03f};
inline constexpr float kShardMass = 0.04f;
inline constexpr float kShardPush = 6.0f;
inline constexpr float kShardSpin = 0.01f;
inline constexpr float kLabelHeight = 0.26f;
inline constexpr Color kCap{0.85f, 0.75f, 0.25f, 1};
inline constexpr Color kFoil{0.55f, 0.12f, 0.16f, 1};

struct Glass {
    Color glass;
    Color label;
};
inline constexpr Glass kGreen{{0.16f, 0.52f, 0.24f, 1}, {0.96f, 0.92f, 0.80f, 1}};
inline constexpr Glass kBrown{{0.48f, 0.26f, 0.10f, 1}, {0.92f, 0.78f, 0.28f, 1}};
inline constexpr Glass kBlue{{0.52f, 0.74f, 0.86f, 1}, {0.86f, 0.18f, 0.16f, 1}};
inline constexpr Glass kRed{{0.50f, 0.08f, 0.14f, 1}, {0.95f, 0.95f, 0.92f, 1}};

enum class Kind { Beer, Wine, Soda };
struct Place {
    Kind kind;
    bool top;  // on the top tier, else on the lower shelf
    float z;   // across the lane
};
inline constexpr int kMaxBottles = 8;
struct Arrangement {
    int count;
    std::array<Place, kMaxBottles> places;
};
struct Variant {
    const char* name;
    std::array<Glass, 3> glass;  // beer, wine and soda glass of this variant
    std::array<Arrangement, 3> stages;
};
using K = Kind;
// Stage 1 is a full row; stage 2 adds the top tier; stage 3 spreads a few far apart.
inline constexpr std::array<Variant, 2> kVariants = {{
    {"barShelf",
     {kBrown, kGreen, kBlue},
     {{{5,
        {{{K::Beer, false, -1.3f},
          {K::Wine, false, -0.65f},
          {K::Beer, false, 0},
          {K::Wine, false, 0.65f},
          {K::Beer, false, 1.3f}}}},
       {7,
        {{{K::Soda, false, -1.3f},
          {K::Beer, false, -0.43f},
          {K::Beer, false, 0.43f},
          {K::Soda, false, 1.3f},
          {K::Wine, true, -0.8f},
          {K::Wine, true, 0},
          {K::Wine, true, 0.8f}}}},
       {4,
        {{{K::Beer, false, -1.3f},
          {K::Soda, false, 0},
          {K::Beer, false, 1.3f},
          {K::Wine, true, 0.0f}}}}}}},
    {"picnicCrates",
     {kGreen, kRed, kBlue},
     {{{5,
        {{{K::Soda, false, -1.3f},
          {K::Soda, false, -0.65f},
          {K::Wine, false, 0},
          {K::Soda, false, 0.65f},
          {K::Soda, false, 1.3f}}}},
       {6,
        {{{K::Beer, false, -1.1f},
          {K::Beer, false, 0},
          {K::Beer, false, 1.1f},
          {K::Soda, true, -0.9f},
          {K::Soda, true, 0},
          {K::Soda, true, 0.9f}}}},
       {3, {{{K::Wine, true, -0.9f}, {K::Beer, false, 0}, {K::Wine, true, 0.9f}}}}}}},
}};

}  // namespace rr::design::bottles
