#pragma once
#include <array>

#include "content/Designer.h"
#include "game/bonus/BonusLook.h"
#include "platform/core/Math.h"

// Every value the scene sets for the boss levels: the ten environments and
// their looks, the five set pieces, the ten bosses, the floating labels, the
// money burst and the boss HUD. The player fires from the first stage's
// point down +x; the boss waits further down the range, where the camera
// looks at the level's start.
namespace rr::design::bonus {

inline constexpr int kLevelCount = 10;

// --- Where things stand ---------------------------------------------------------
// Everything of a bonus level lies inside this box in front of the gun.
inline constexpr float kFloorFromX = -4.0f, kFloorToX = 44.0f;
inline constexpr float kFloorHalfZ = 24.0f;
inline constexpr float kFloorY = kGroundY + 0.05f;  // the floor's top, over the course's lane
// The boss stands here (in view of the camera's look at the boss) on a low podium.
inline constexpr Vec3 kBossAt{24.0f, kGroundY, -1.0f};
inline constexpr float kBossScale = 1.7f;
inline constexpr Vec3 kPodiumSize{3.4f, 0.3f, 3.4f};
// The back of every environment, hiding the course's finish and backstop.
inline constexpr float kBackdropX = 30.0f;
// The player's pickups stand around here; the boss's next to the boss.
inline constexpr Vec3 kPlayerPileAt{14.0f, kFloorY, 1.2f};
inline constexpr Vec3 kBossPileAt{22.5f, kFloorY, -5.2f};

// --- The looks ----------------------------------------------------------------
// Outdoor levels also switch the fog on, in this colour.
inline constexpr Color kNatureFog{0.70f, 0.80f, 0.86f, 1};
inline constexpr std::array<BonusLook, kLevelCount> kLooks{{
    {{0.80f, 0.74f, 0.62f, 1}, {0.50f, 0.46f, 0.40f, 1}, 18, 80},  // junkyard: dusty noon
    {{0.46f, 0.66f, 0.92f, 1}, {0.50f, 0.48f, 0.52f, 1}, 16, 70},  // fairground: festive sky
    {{0.64f, 0.78f, 0.84f, 1}, {0.40f, 0.46f, 0.42f, 1}, 12, 60},  // forest camp: misty
    {{0.10f, 0.10f, 0.12f, 1}, {0.46f, 0.44f, 0.42f, 1}, 20, 90},  // warehouse: indoors
    {{0.94f, 0.70f, 0.42f, 1}, {0.56f, 0.44f, 0.34f, 1}, 20, 90},  // western town: sunset
    {{0.52f, 0.80f, 0.96f, 1}, {0.52f, 0.52f, 0.50f, 1}, 18, 80},  // beach: bright
    {{0.78f, 0.84f, 0.92f, 1}, {0.56f, 0.58f, 0.64f, 1}, 10, 55},  // snow peak: white-out
    {{0.03f, 0.05f, 0.10f, 1}, {0.36f, 0.42f, 0.52f, 1}, 20, 90},  // lab: dark, cold
    {{0.86f, 0.78f, 0.60f, 1}, {0.54f, 0.48f, 0.38f, 1}, 20, 90},  // ruins: desert haze
    {{0.60f, 0.82f, 0.98f, 1}, {0.46f, 0.50f, 0.42f, 1}, 16, 70},  // archery meadow
}};

// --- The set pieces -------------------------------------------------------------
// A set piece is a pile of breakable things for the player (tagged "Pickup",
// paid when they break) and, for a crusher, a pile the boss breaks one at a
// time (tagged "Pickup2"). Rows of a pyramid from the bottom up, `counts[row]`
// objects each. Every pile pays at least the limit of each boss that uses it,
// so a crusher level can always be finished.
enum class Look { Crate, IceBlock, Flask, Vase, Box };
struct Pile {
    Look look;
    std::array<int, 6> counts;  // objects per row, bottom first; 0 ends
    float size;                 // edge (or diameter) of one object
    int point;
    Color color, trim;
};
struct SetPiece {
    const char* name;
    Pile player;
    Pile boss;   // counts all zero: no boss side
    bool shelf;  // the player's pile stands on a long table
};
inline constexpr std::array<SetPiece, 5> kSetPieces{{
    {"BonusCrateTower",
     {Look::Crate,
      {5, 4, 3, 2, 1, 0},
      0.9f,
      40,
      {0.66f, 0.46f, 0.24f, 1},
      {0.42f, 0.28f, 0.14f, 1}},
     {Look::Crate,
      {4, 4, 3, 1, 0, 0},
      0.8f,
      50,
      {0.50f, 0.30f, 0.22f, 1},
      {0.25f, 0.16f, 0.10f, 1}},
     false},
    {"BonusIceBlocks",
     {Look::IceBlock,
      {5, 4, 3, 2, 1, 0},
      0.85f,
      40,
      {0.72f, 0.90f, 1.0f, 1},
      {0.92f, 0.98f, 1.0f, 1}},
     {Look::IceBlock,
      {4, 4, 3, 1, 0, 0},
      0.8f,
      50,
      {0.55f, 0.78f, 0.95f, 1},
      {0.85f, 0.95f, 1.0f, 1}},
     false},
    {"BonusLabFlasks",
     {Look::Flask,
      {7, 5, 0, 0, 0, 0},
      0.55f,
      30,
      {0.35f, 0.95f, 0.55f, 1},
      {0.85f, 0.95f, 1.0f, 1}},
     {Look::Flask, {0, 0, 0, 0, 0, 0}, 0.5f, 0, {0, 0, 0, 1}, {0, 0, 0, 1}},
     true},
    {"BonusVasePyramid",
     {Look::Vase, {6, 5, 4, 3, 2, 0}, 0.8f, 40, {0.80f, 0.46f, 0.26f, 1}, {0.30f, 0.16f, 0.10f, 1}},
     {Look::Vase,
      {5, 4, 3, 2, 0, 0},
      0.75f,
      50,
      {0.70f, 0.60f, 0.42f, 1},
      {0.32f, 0.22f, 0.14f, 1}},
     false},
    {"BonusPalletBoxes",
     {Look::Box, {4, 3, 2, 1, 0, 0}, 0.95f, 40, {0.78f, 0.62f, 0.40f, 1}, {0.55f, 0.40f, 0.22f, 1}},
     {Look::Box, {3, 3, 2, 0, 0, 0}, 0.9f, 50, {0.72f, 0.56f, 0.36f, 1}, {0.40f, 0.28f, 0.16f, 1}},
     false},
}};
// Player pickups break on a firm knock; the boss's only when the boss breaks them.
inline constexpr float kPickupStrength = 6.0f;
inline constexpr float kBossPileStrength = 1.0e6f;
inline constexpr float kPickupMass = 2.0f;
inline constexpr float kPickupBreakSeconds = 6.0f;  // from the break to removal

// --- Points on the environments -------------------------------------------------
inline constexpr int kSignPoints[] = {10, 15, 20, 25};
inline constexpr int kArcheryRingPoints[] = {10, 25, 50};  // outer ring, inner ring, gold

// --- The bosses -----------------------------------------------------------------
enum class Hat { HardHat, TopHat, Ranger, Cap, Cowboy, Tricorn, Horns, Goggles, Headdress, Hood };
struct BossLook {
    const char* name;
    Color skin, shirt, trousers, hatColor, accent;
    Hat hat;
    float bulk;  // width of the body
};
inline constexpr std::array<BossLook, kLevelCount> kBosses{{
    {"SCRAPPER JOE",
     {0.93f, 0.72f, 0.56f, 1},
     {0.22f, 0.36f, 0.62f, 1},
     {0.20f, 0.30f, 0.52f, 1},
     {1.0f, 0.78f, 0.10f, 1},
     {0.55f, 0.55f, 0.58f, 1},
     Hat::HardHat,
     1.15f},
    {"RINGMASTER ROSA",
     {0.96f, 0.78f, 0.66f, 1},
     {0.80f, 0.10f, 0.14f, 1},
     {0.12f, 0.12f, 0.14f, 1},
     {0.10f, 0.10f, 0.12f, 1},
     {0.98f, 0.82f, 0.22f, 1},
     Hat::TopHat,
     0.95f},
    {"RANGER BRUNO",
     {0.86f, 0.64f, 0.48f, 1},
     {0.36f, 0.44f, 0.22f, 1},
     {0.40f, 0.32f, 0.20f, 1},
     {0.55f, 0.42f, 0.24f, 1},
     {0.30f, 0.20f, 0.12f, 1},
     Hat::Ranger,
     1.2f},
    {"FORKLIFT FRANK",
     {0.90f, 0.68f, 0.52f, 1},
     {1.0f, 0.55f, 0.10f, 1},
     {0.25f, 0.26f, 0.30f, 1},
     {0.16f, 0.30f, 0.60f, 1},
     {0.86f, 0.95f, 0.20f, 1},
     Hat::Cap,
     1.1f},
    {"SHERIFF DUSTY",
     {0.88f, 0.66f, 0.50f, 1},
     {0.72f, 0.52f, 0.30f, 1},
     {0.26f, 0.30f, 0.44f, 1},
     {0.36f, 0.24f, 0.14f, 1},
     {0.98f, 0.84f, 0.30f, 1},
     Hat::Cowboy,
     1.0f},
    {"CAPTAIN CORAL",
     {0.84f, 0.60f, 0.44f, 1},
     {0.95f, 0.95f, 0.95f, 1},
     {0.16f, 0.22f, 0.44f, 1},
     {0.12f, 0.14f, 0.20f, 1},
     {0.95f, 0.36f, 0.40f, 1},
     Hat::Tricorn,
     1.05f},
    {"YETI GRIM",
     {0.70f, 0.80f, 0.90f, 1},
     {0.94f, 0.96f, 1.0f, 1},
     {0.88f, 0.92f, 0.98f, 1},
     {0.62f, 0.70f, 0.80f, 1},
     {0.30f, 0.55f, 0.85f, 1},
     Hat::Horns,
     1.4f},
    {"DOCTOR VOLT",
     {0.94f, 0.80f, 0.70f, 1},
     {0.95f, 0.97f, 1.0f, 1},
     {0.24f, 0.26f, 0.32f, 1},
     {0.20f, 0.85f, 0.95f, 1},
     {0.55f, 0.25f, 0.85f, 1},
     Hat::Goggles,
     0.9f},
    {"PHARAOH REX",
     {0.78f, 0.56f, 0.36f, 1},
     {0.96f, 0.90f, 0.72f, 1},
     {0.96f, 0.90f, 0.72f, 1},
     {0.16f, 0.30f, 0.70f, 1},
     {0.98f, 0.78f, 0.18f, 1},
     Hat::Headdress,
     1.0f},
    {"ROBIN ARROW",
     {0.92f, 0.72f, 0.58f, 1},
     {0.20f, 0.50f, 0.22f, 1},
     {0.44f, 0.32f, 0.18f, 1},
     {0.16f, 0.42f, 0.18f, 1},
     {0.62f, 0.42f, 0.20f, 1},
     Hat::Hood,
     0.95f},
}};
// The boss's moves: a slow breath at rest, arms thrown up twice to show off.
inline constexpr float kIdleSeconds = 1.6f;
inline constexpr float kShowoffSeconds = 1.8f;

// --- Floating labels and the money burst -----------------------------------------
inline constexpr int kLabelCount = 10;
inline constexpr float kLabelScale = 0.12f;  // font 50 stands 0.6 units tall
inline constexpr Color kBurstGold{1.0f, 0.84f, 0.20f, 1};
inline constexpr Color kBurstFade{1.0f, 0.95f, 0.55f, 0};
inline constexpr int kBurstCount = 26;

// --- The boss HUD ---------------------------------------------------------------
inline constexpr float kHudFromTop = 250;  // below the level label
inline constexpr Vec2 kHudSize{1000, 250};
inline constexpr Vec2 kBarSize{330, 44};
inline constexpr float kPortraitSize = 150;
inline constexpr Color kHudPanel{0.08f, 0.10f, 0.18f, 0.82f};
inline constexpr Color kBarBack{0.20f, 0.22f, 0.30f, 1};
inline constexpr Color kPlayerBar{0.25f, 0.80f, 0.40f, 1};
inline constexpr Color kBossBar{0.92f, 0.24f, 0.20f, 1};
inline constexpr Color kVersus{1.0f, 0.82f, 0.20f, 1};
inline constexpr float kNameFont = 40;
inline constexpr float kScoreFont = 46;

}  // namespace rr::design::bonus
