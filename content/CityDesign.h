#pragma once
#include <array>

#include "content/TargetDesign.h"
#include "platform/core/Math.h"

// Designer values of the city and cell themes: the street props the city
// stand throws into the air, the stand's street corner, the cell objects that
// hang on the cell's ropes and the cell itself. Stand-local space: +x points
// down the range (away from the shooter), +y up, +z across the lane; every
// variant's origin rests one unit above the stand's foot.
namespace rr::design::city {

// Loose pieces of a broken prop or cell object sit on the layer the stands
// keep apart from the default one: a shot flies through the debris of what it
// just broke, on to the next object and the wall.
inline constexpr int kDebrisLayer = 9;

// --- Thrown street props ---------------------------------------------------------
// The spawner throws them with a one-step push of 250 ... 380 and a spin of
// 150 ... 350: their masses set how high they fly (about 2 m for 1 kg), and
// a strong spin drag calms the tumble within half a second.
inline constexpr float kAngularDrag = 6.0f;
// Left alone, a prop breaks after this long, far below the view, and is gone
// kRemoveAfter later; a hit one goes the same time after its break.
inline constexpr float kSelfBreakAfter = 4.0f;
inline constexpr float kRemoveAfter = 2.0f;
inline constexpr float kPieceMass = 0.15f;
inline constexpr float kPieceForce = 45.0f;
inline constexpr float kPieceSpin = 0.04f;
// A hit from a projectile always breaks a prop; a stray knock never does.
inline constexpr float kPropStrength = 8.0f;

// Props are thrown a size up, so that they read and can be hit at the range's distance.
inline constexpr float kPropScale = 1.45f;
// The bottle is the slimmest prop: thrown a touch larger so that, seen lying
// in the air, it still reads 40 pixels across.
inline constexpr float kSlimPropScale = 1.15f;

enum class PropShape { Can, Bottle, Cone, Tv, Tyre, Mailbox, PotPlant, Hydrant, Bin, Ball, Radio };

struct Prop {
    const char* name;
    PropShape shape;
    float mass;
    float scale;  // the uniform scale it is thrown at
    int point;    // paid for a hit
    Color body;
    Color detail;
};

// In the order of the spawner's template indices: 0 ... 2 for the first city
// level, 3 ... 4 thrown in pairs, 5 ... 7 in threes, 8 ... 10 for later levels.
inline constexpr std::array<Prop, 11> kProps = {{
    {"cityCan",
     PropShape::Can,
     0.95f,
     1.0f,
     20,
     {0.82f, 0.12f, 0.12f, 1},
     {0.85f, 0.85f, 0.88f, 1}},
    {"cityBottle",
     PropShape::Bottle,
     1.0f,
     kSlimPropScale,
     25,
     {0.16f, 0.55f, 0.28f, 1},
     {0.9f, 0.8f, 0.3f, 1}},
    {"cityCone",
     PropShape::Cone,
     1.05f,
     1.0f,
     15,
     {0.96f, 0.45f, 0.08f, 1},
     {0.97f, 0.97f, 0.95f, 1}},
    {"cityTv",
     PropShape::Tv,
     1.1f,
     kPropScale,
     10,
     {0.22f, 0.22f, 0.25f, 1},
     {0.35f, 0.65f, 0.85f, 1}},
    {"cityTyre",
     PropShape::Tyre,
     1.05f,
     kPropScale,
     15,
     {0.1f, 0.1f, 0.11f, 1},
     {0.7f, 0.7f, 0.72f, 1}},
    {"cityMailbox",
     PropShape::Mailbox,
     1.0f,
     1.0f,
     15,
     {0.15f, 0.3f, 0.7f, 1},
     {0.92f, 0.92f, 0.95f, 1}},
    {"cityPotPlant",
     PropShape::PotPlant,
     1.0f,
     1.0f,
     20,
     {0.72f, 0.36f, 0.2f, 1},
     {0.2f, 0.6f, 0.22f, 1}},
    {"cityHydrant",
     PropShape::Hydrant,
     1.05f,
     1.0f,
     20,
     {0.85f, 0.15f, 0.1f, 1},
     {0.95f, 0.8f, 0.2f, 1}},
    {"cityBin",
     PropShape::Bin,
     1.1f,
     kPropScale,
     10,
     {0.35f, 0.42f, 0.38f, 1},
     {0.2f, 0.24f, 0.22f, 1}},
    {"cityBall",
     PropShape::Ball,
     0.9f,
     kPropScale,
     30,
     {0.95f, 0.5f, 0.12f, 1},
     {0.12f, 0.1f, 0.1f, 1}},
    {"cityRadio",
     PropShape::Radio,
     1.0f,
     1.0f,
     25,
     {0.75f, 0.72f, 0.68f, 1},
     {0.15f, 0.15f, 0.17f, 1}},
}};

// The floating "+points" label of a hit prop, rising where the shot struck.
inline constexpr const char* kPointLabel = "pointCity";
inline constexpr float kPointLabelFontSize = 5.0f;
inline constexpr Color kPointLabelColor{1.0f, 0.86f, 0.2f, 1};

// --- The city stand (variant 4) ----------------------------------------------------
// A brick wall behind the throws, which also catches the shots that miss; two
// crates the props pop up from between, and a street lamp. The spawner
// anchor sits low, so that the first throw, made while the stand is still
// turning up, leaves from nearly the same place as the later ones.
inline constexpr Vec3 kWallAt{0.16f, 0.95f, 0};
inline constexpr Vec3 kWallSize{0.12f, 3.0f, 2.9f};
inline constexpr Color kBrick{0.62f, 0.3f, 0.22f, 1};
inline constexpr Color kMortar{0.78f, 0.72f, 0.64f, 1};
inline constexpr int kBrickRows = 14;
inline constexpr Vec3 kCrateLeftAt{-0.2f, -0.6f, -1.05f};
inline constexpr Vec3 kCrateRightAt{-0.2f, -0.65f, 1.1f};
inline constexpr float kCrateEdge = 0.7f;
inline constexpr Color kCrateWood{0.66f, 0.48f, 0.27f, 1};
inline constexpr Color kCrateSlat{0.45f, 0.31f, 0.17f, 1};
inline constexpr Vec3 kLampAt{0.3f, -1.0f, -1.55f};
inline constexpr float kLampHeight = 3.4f;
inline constexpr Color kLampPost{0.16f, 0.17f, 0.19f, 1};
inline constexpr Color kLampGlow{1.0f, 0.92f, 0.6f, 1};
inline constexpr Vec3 kAnchorAt{-0.2f, -0.75f, 0};
inline constexpr Color kPavement{0.5f, 0.5f, 0.52f, 1};

// --- Cell objects (variant 6) ------------------------------------------------------
// Each hangs from its rope's end: its origin is the hook, its body below it.
enum class CellShape { Lantern, Jug, Bucket };
struct CellObject {
    const char* name;
    CellShape shape;
    float scale;
    Color body;
    Color detail;
};
// Hung a size up, so that they read at the range's distance. The ropes carry
// the same scale: one of the builders sizes a copy by its rope.
inline constexpr float kCellScale = 1.35f * targets::kThemeTargetScale[6];
inline constexpr std::array<CellObject, 3> kCellObjects = {{
    {"cellLantern",
     CellShape::Lantern,
     kCellScale,
     {0.25f, 0.24f, 0.22f, 1},
     {1.0f, 0.8f, 0.35f, 1}},
    {"cellJug", CellShape::Jug, kCellScale, {0.7f, 0.42f, 0.24f, 1}, {0.9f, 0.85f, 0.72f, 1}},
    {"cellBucket",
     CellShape::Bucket,
     kCellScale,
     {0.55f, 0.57f, 0.6f, 1},
     {0.35f, 0.25f, 0.15f, 1}},
}};
// A broken cell object goes soon after the shot: the back wall pays the
// points of every cell object still present, so last stage's must be gone
// before the next stand rises.
inline constexpr float kCellRemoveAfter = 1.2f;
inline constexpr float kCellPieceMass = 0.15f;
inline constexpr float kCellPieceForce = 40.0f;

// --- The cell (variant 6) -------------------------------------------------------------
// Three ropes hang from the roof beam across the lane; each swings from its
// pivot on the beam, its hanging object with it.
inline constexpr float kBeamY = 2.25f;
inline constexpr float kRopeLength = 1.35f;
inline constexpr std::array<float, 3> kRopeZ = {0.0f, -0.75f, 0.75f};
inline constexpr std::array<float, 3> kSwingDegrees = {9.0f, 12.0f, 11.0f};
inline constexpr std::array<float, 3> kSwingSeconds = {1.6f, 1.35f, 1.5f};
inline constexpr int kRopeLinks = 9;
inline constexpr float kLinkThickness = 0.035f;
inline constexpr Color kRope{0.62f, 0.5f, 0.32f, 1};
// The cell's back wall, in front of the stand's backboard.
inline constexpr Vec3 kBackWallAt{0.15f, 0.95f, 0};
inline constexpr Vec3 kBackWallSize{0.12f, 3.0f, 2.8f};
inline constexpr Color kStone{0.45f, 0.45f, 0.47f, 1};
inline constexpr Color kStoneDark{0.33f, 0.33f, 0.35f, 1};
inline constexpr Vec3 kFloorAt{-0.4f, -0.93f, 0};
inline constexpr Vec3 kFloorSize{1.3f, 0.08f, 2.8f};
inline constexpr Color kIron{0.2f, 0.2f, 0.22f, 1};
// The bars frame the cell's front at both sides, clear of the shots.
inline constexpr int kBarsASide = 3;
inline constexpr float kBarX = -0.55f;
inline constexpr float kBarsFromZ = 1.1f, kBarStep = 0.15f;
inline constexpr float kBarCentreY = 0.75f, kBarHeight = 3.4f;
inline constexpr float kBarDiameter = 0.05f;

}  // namespace rr::design::city
