#pragma once
#include <array>

#include "content/Designer.h"
#include "content/SurfaceTextures.h"
#include "game/flow/MechanicState.h"
#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

// Every value the scene sets for the ten themes: their names, mechanics, fog,
// sky and ambient light, and where each theme's scenery stands. The course
// runs along +x; +z is to the left looking down the range.
namespace rr::design::themes {

inline constexpr int kThemeCount = 10;

// --- How each theme looks and plays -----------------------------------------------
struct ThemeLook {
    const char* name;
    // SPRAY where a stand ends its stage only after several hits, so the gun
    // keeps firing while the finger is held.
    MechanicState mechanic;
    bool useFog;
    Color fogColor;
    float fogStart, fogEnd;  // distance from the camera
    Color clearColor;        // what the cameras show where nothing is drawn
    Color ambient;
};
inline constexpr std::array<ThemeLook, kThemeCount> kLooks = {{
    // The classic range: a clear day.
    {"classic", MechanicState::NORMAL, false, {0.5f, 0.5f, 0.5f, 1}, 10, 60, kSky, kAmbient},
    // A bar of bottles: warm lamps and a little smoke; one bottle hit frees the group.
    {"bottles",
     MechanicState::NORMAL,
     true,
     {0.30f, 0.20f, 0.14f, 1},
     16,
     75,
     {0.16f, 0.10f, 0.07f, 1},
     {0.56f, 0.44f, 0.34f, 1}},
    // A lumber yard in morning mist; the logs burst only after a run of hits.
    {"logs",
     MechanicState::SPRAY,
     true,
     {0.72f, 0.78f, 0.74f, 1},
     14,
     80,
     {0.72f, 0.78f, 0.74f, 1},
     {0.44f, 0.47f, 0.45f, 1}},
    // A farm on a bright afternoon; one shot through the objects a stage.
    {"farm",
     MechanicState::NORMAL,
     false,
     {0.5f, 0.5f, 0.5f, 1},
     10,
     60,
     {0.62f, 0.80f, 0.96f, 1},
     {0.47f, 0.45f, 0.40f, 1}},
    // A hazy city street; the objects are thrown up one after another.
    {"city",
     MechanicState::SPRAY,
     true,
     {0.66f, 0.69f, 0.75f, 1},
     16,
     90,
     {0.66f, 0.69f, 0.75f, 1},
     {0.42f, 0.43f, 0.49f, 1}},
    // A garage under strip lights; the metal plates take several hits.
    {"garage",
     MechanicState::SPRAY,
     false,
     {0.5f, 0.5f, 0.5f, 1},
     10,
     60,
     {0.12f, 0.13f, 0.15f, 1},
     {0.48f, 0.49f, 0.52f, 1}},
    // A cell block, dim and damp; one shot through the hanging objects a stage.
    {"cell",
     MechanicState::NORMAL,
     true,
     {0.10f, 0.11f, 0.14f, 1},
     12,
     60,
     {0.10f, 0.11f, 0.14f, 1},
     {0.34f, 0.35f, 0.40f, 1}},
    // A parking lot at dusk; one hit brings the barrel pile down.
    {"parking",
     MechanicState::NORMAL,
     false,
     {0.5f, 0.5f, 0.5f, 1},
     10,
     60,
     {0.96f, 0.74f, 0.55f, 1},
     {0.46f, 0.41f, 0.42f, 1}},
    // An archery field; every target has health to wear down.
    {"archery",
     MechanicState::SPRAY,
     false,
     {0.5f, 0.5f, 0.5f, 1},
     10,
     60,
     {0.52f, 0.78f, 1.0f, 1},
     kAmbient},
    // A plate range; the wheel ends its stage once every plate is hit.
    {"plates",
     MechanicState::SPRAY,
     false,
     {0.5f, 0.5f, 0.5f, 1},
     10,
     60,
     {0.68f, 0.80f, 0.92f, 1},
     {0.45f, 0.44f, 0.43f, 1}},
}};

// --- The stands' backboards and the player's lane, dressed for the theme -----------
// A pattern each and the colour that tints it.
struct StandSurfaces {
    Surface backboard;
    Color backboardColor;
    Surface lane;
    Color laneColor;
};
inline constexpr std::array<StandSurfaces, kThemeCount> kStandSurfaces = {{
    // Weathered boards on raked sand.
    {Surface::Planks, {0.62f, 0.44f, 0.28f, 1}, Surface::Concrete, {0.86f, 0.76f, 0.55f, 1}},
    // Red-stained boards on the bar's floorboards.
    {Surface::Planks, {0.58f, 0.26f, 0.18f, 1}, Surface::Floorboards, {0.62f, 0.42f, 0.26f, 1}},
    // Raw sawn boards over sawdust.
    {Surface::Planks, {0.80f, 0.62f, 0.40f, 1}, Surface::Concrete, {0.78f, 0.66f, 0.46f, 1}},
    // A wall of straw on a dirt track.
    {Surface::Straw, {0.96f, 0.82f, 0.46f, 1}, Surface::Concrete, {0.70f, 0.56f, 0.38f, 1}},
    // Brick on the pavement.
    {Surface::Bricks, {0.74f, 0.38f, 0.28f, 1}, Surface::Concrete, {0.66f, 0.65f, 0.63f, 1}},
    // Sheet steel on the workshop floor.
    {Surface::SheetMetal, {0.66f, 0.70f, 0.74f, 1}, Surface::Concrete, {0.60f, 0.60f, 0.58f, 1}},
    // Grey prison brick on wet stone.
    {Surface::Bricks, {0.52f, 0.52f, 0.55f, 1}, Surface::Concrete, {0.44f, 0.44f, 0.46f, 1}},
    // A painted steel hoarding on asphalt.
    {Surface::SheetMetal, {0.86f, 0.80f, 0.62f, 1}, Surface::Concrete, {0.40f, 0.40f, 0.42f, 1}},
    // Straw bales on the field's mown strip.
    {Surface::Straw, {0.90f, 0.78f, 0.44f, 1}, Surface::Concrete, {0.52f, 0.68f, 0.36f, 1}},
    // Cork board on gravel.
    {Surface::Cork, {0.74f, 0.56f, 0.38f, 1}, Surface::Concrete, {0.70f, 0.66f, 0.60f, 1}},
}};

// --- The space every theme leaves clear ----------------------------------------------
// The player's lane, the opponents' lanes (z = +-3.6, 0.7 either side), every
// stand and the camera's path from the menu pose to the finish: no scenery
// stands inside this box.
inline constexpr float kClearHalfWidth = 5.0f;
inline constexpr float kClearFromX = -9.0f;
inline constexpr float kClearToX = 49.0f;
inline constexpr float kClearHeight = 5.0f;  // above the ground, over the tallest stand
// A theme's own floor lies just over the shared ground and under the lanes.
inline constexpr float kFloorTop = kGroundY + 0.015f;
inline constexpr float kFloorThickness = 0.01f;

// --- Rooms (bar, garage, cell) ------------------------------------------------------
// A closed room from behind the loading bench to just in front of the backstop.
inline constexpr float kRoomFromX = -9.0f;
inline constexpr float kRoomToX = 49.4f;
inline constexpr float kRoomHalfWidth = 8.0f;
inline constexpr float kRoomHeight = 8.0f;
inline constexpr float kWallThickness = 0.2f;

// --- 1 The bar ------------------------------------------------------------------------
inline constexpr Color kBarFloor{0.34f, 0.21f, 0.12f, 1};
inline constexpr Color kBarWall{0.46f, 0.17f, 0.12f, 1};
inline constexpr Color kBarPanel{0.28f, 0.16f, 0.09f, 1};
inline constexpr Color kBarCeiling{0.20f, 0.12f, 0.08f, 1};
inline constexpr Color kBarCounter{0.42f, 0.24f, 0.12f, 1};
inline constexpr Color kBarTop{0.18f, 0.10f, 0.06f, 1};
inline constexpr Color kBarBrass{0.85f, 0.66f, 0.28f, 1};
inline constexpr Color kBarLeather{0.55f, 0.10f, 0.08f, 1};
inline constexpr Color kLampGlow{1.0f, 0.82f, 0.48f, 1};
inline constexpr Color kNeonPink{1.0f, 0.30f, 0.62f, 1};
inline constexpr Color kNeonBlue{0.30f, 0.80f, 1.0f, 1};
inline constexpr std::array<Color, 5> kBottleGlass = {{{0.20f, 0.45f, 0.20f, 1},
                                                       {0.50f, 0.28f, 0.10f, 1},
                                                       {0.75f, 0.80f, 0.82f, 1},
                                                       {0.55f, 0.12f, 0.14f, 1},
                                                       {0.16f, 0.26f, 0.55f, 1}}};
// The counter runs along the right-hand wall, the shelves of bottles above it.
inline constexpr float kCounterFromX = 14.0f;
inline constexpr float kCounterToX = 46.0f;
inline constexpr float kCounterZ = -6.6f;
inline constexpr float kCounterHeight = 1.15f;
inline constexpr float kCounterDepth = 1.1f;
inline constexpr float kStoolZ = -5.5f;
inline constexpr float kStoolSpacing = 2.6f;
inline constexpr std::array<float, 3> kShelfHeights = {1.9f, 2.6f, 3.3f};  // above the floor
inline constexpr int kBottlesPerShelf = 11;
// Tables with chairs along the left-hand wall.
inline constexpr std::array<float, 4> kBarTableX = {16.0f, 24.0f, 32.0f, 40.0f};
inline constexpr float kBarTableZ = 6.6f;
// Lamps hanging over both sides of the room.
inline constexpr std::array<float, 6> kBarLampX = {-2.0f, 8.0f, 18.0f, 28.0f, 38.0f, 46.0f};
inline constexpr float kBarLampZ = 6.0f;
inline constexpr float kBarLampDrop = 1.4f;  // below the ceiling
// Two warm lights over the counter and the tables.
inline constexpr std::array<Vec3, 2> kBarLights = {{{24.0f, 3.2f, -5.0f}, {34.0f, 3.2f, 5.0f}}};
inline constexpr Color kBarLightColor{1.0f, 0.72f, 0.42f, 1};
inline constexpr float kBarLightIntensity = 1.6f;
inline constexpr float kBarLightRange = 16.0f;

// --- 2 The lumber yard -----------------------------------------------------------------
inline constexpr Color kSawdust{0.62f, 0.52f, 0.36f, 1};
inline constexpr Color kBark{0.38f, 0.25f, 0.14f, 1};
inline constexpr Color kFreshWood{0.86f, 0.70f, 0.46f, 1};
inline constexpr Color kPineGreen{0.14f, 0.34f, 0.20f, 1};
inline constexpr Color kShedWall{0.50f, 0.34f, 0.22f, 1};
inline constexpr Color kShedRoof{0.30f, 0.32f, 0.34f, 1};
struct LogPile {
    float x, z;
    int rows;      // logs in the bottom row; each row above has one fewer
    float length;  // along x
};
inline constexpr std::array<LogPile, 6> kLogPiles = {{{18.0f, 7.5f, 4, 6.0f},
                                                      {30.0f, -7.0f, 3, 5.0f},
                                                      {40.0f, 8.0f, 5, 7.0f},
                                                      {8.0f, -8.5f, 3, 4.0f},
                                                      {44.0f, -8.5f, 4, 6.0f},
                                                      {26.0f, 10.5f, 3, 5.0f}}};
inline constexpr float kLogDiameter = 0.55f;
inline constexpr std::array<Vec3, 4> kSawhorses = {
    {{12.0f, 0, -6.2f}, {14.0f, 0, -6.4f}, {34.0f, 0, 6.1f}, {23.0f, 0, -6.5f}}};
inline constexpr Vec3 kShedAt{36.0f, 0, -12.5f};
inline constexpr Vec3 kShedSize{8.0f, 3.6f, 5.0f};
// A pine's foot (x, z) and height; a forest line closes the yard behind the backstop.
struct TreeSpot {
    float x, z, height;
};
inline constexpr std::array<TreeSpot, 12> kYardPines = {{{-2, 10, 7},
                                                         {6, 12, 8.5f},
                                                         {14, 13.5f, 7.5f},
                                                         {22, 14, 9},
                                                         {34, 14, 8},
                                                         {46, 12.5f, 9.5f},
                                                         {-1, -11, 8},
                                                         {10, -12.5f, 9},
                                                         {18, -14, 7.5f},
                                                         {26, -12, 8.5f},
                                                         {48, -13, 9},
                                                         {54, -10, 10}}};
inline constexpr int kForestPines = 14;
inline constexpr float kForestFromX = 60.0f;
inline constexpr float kForestHalfWidth = 30.0f;

// --- 3 The farm ---------------------------------------------------------------------------
inline constexpr Color kBarnRed{0.70f, 0.14f, 0.10f, 1};
inline constexpr Color kBarnTrim{0.95f, 0.94f, 0.90f, 1};
inline constexpr Color kBarnRoof{0.30f, 0.24f, 0.22f, 1};
inline constexpr Color kSiloMetal{0.74f, 0.76f, 0.78f, 1};
inline constexpr Color kHay{0.90f, 0.76f, 0.36f, 1};
inline constexpr Color kFarmFence{0.96f, 0.95f, 0.92f, 1};
inline constexpr Color kField{0.72f, 0.66f, 0.30f, 1};
inline constexpr Color kFieldRow{0.50f, 0.58f, 0.24f, 1};
inline constexpr Vec3 kBarnAt{42.0f, 0, 14.0f};
inline constexpr Vec3 kBarnSize{10.0f, 6.0f, 8.0f};  // walls; the roof sits on top
inline constexpr Vec3 kSiloAt{50.0f, 0, 17.0f};
inline constexpr float kSiloDiameter = 3.6f;
inline constexpr float kSiloHeight = 11.0f;
// Round bales lie on their sides; (x, z, yaw).
inline constexpr std::array<Vec3, 9> kRoundBales = {{{14.0f, 6.8f, 20},
                                                     {15.6f, 7.4f, 70},
                                                     {26.0f, -6.6f, 0},
                                                     {33.0f, 7.0f, 40},
                                                     {44.0f, -7.0f, 90},
                                                     {45.8f, -7.6f, 10},
                                                     {6.0f, -6.8f, 60},
                                                     {22.0f, 11.0f, 30},
                                                     {38.0f, -11.0f, 80}}};
inline constexpr float kRoundBaleDiameter = 1.4f;
inline constexpr float kRoundBaleWidth = 1.2f;
inline constexpr float kFarmFenceZ = 5.6f;
inline constexpr float kFarmFenceSpacing = 3.0f;
inline constexpr Color kTractorGreen{0.16f, 0.48f, 0.20f, 1};
inline constexpr Vec3 kTractorAt{30.0f, 0, 10.5f};
// Round trees about the farm: foot (x, z) and height.
inline constexpr std::array<TreeSpot, 6> kFarmTrees = {
    {{4, 9, 6}, {12, -10, 7}, {24, -12, 5.5f}, {34, 16, 6.5f}, {52, -12, 7}, {-3, -9, 5}}};
inline constexpr Color kFarmLeaves{0.26f, 0.50f, 0.22f, 1};
// Ploughed rows in the field behind the backstop.
inline constexpr int kFieldRows = 8;
inline constexpr float kFieldFromX = 58.0f;
inline constexpr float kFieldToX = 140.0f;

// --- 4 The city street -------------------------------------------------------------------
inline constexpr Color kAsphalt{0.22f, 0.23f, 0.25f, 1};
inline constexpr Color kPavement{0.58f, 0.57f, 0.55f, 1};
inline constexpr Color kKerb{0.75f, 0.74f, 0.71f, 1};
inline constexpr Color kRoadPaint{0.95f, 0.86f, 0.30f, 1};
inline constexpr Color kWindowDark{0.16f, 0.22f, 0.30f, 1};
inline constexpr Color kWindowLit{0.98f, 0.88f, 0.58f, 1};
inline constexpr Color kLampPole{0.20f, 0.22f, 0.24f, 1};
inline constexpr std::array<Color, 5> kFacades = {{{0.62f, 0.40f, 0.32f, 1},
                                                   {0.70f, 0.66f, 0.58f, 1},
                                                   {0.44f, 0.48f, 0.54f, 1},
                                                   {0.78f, 0.60f, 0.42f, 1},
                                                   {0.54f, 0.34f, 0.30f, 1}}};
inline constexpr float kKerbZ = 5.4f;    // the pavement starts here
inline constexpr float kFacadeZ = 8.5f;  // the buildings' fronts
inline constexpr float kStreetFromX = -9.0f;
inline constexpr float kStreetToX = 64.0f;
// One block of the street: length along x, height, facade colour.
struct Block {
    float length, height;
    int facade;
};
inline constexpr std::array<Block, 7> kLeftBlocks = {
    {{9, 12, 0}, {7, 18, 1}, {11, 9, 2}, {8, 22, 3}, {10, 14, 4}, {9, 26, 1}, {12, 16, 2}}};
inline constexpr std::array<Block, 7> kRightBlocks = {
    {{11, 15, 2}, {8, 10, 3}, {9, 24, 4}, {10, 13, 0}, {7, 19, 1}, {12, 11, 3}, {10, 28, 0}}};
inline constexpr float kBlockDepth = 8.0f;
inline constexpr float kFloorHeight = 3.0f;
// The building that closes the street behind the backstop.
inline constexpr Vec3 kStreetEndAt{58.0f, 0, 0};
inline constexpr Vec3 kStreetEndSize{6.0f, 30.0f, 26.0f};
inline constexpr float kStreetLampSpacing = 11.0f;
inline constexpr float kStreetLampZ = 5.9f;
inline constexpr float kStreetLampHeight = 5.8f;

// --- 5 The garage ---------------------------------------------------------------------------
inline constexpr Color kConcrete{0.52f, 0.52f, 0.50f, 1};
inline constexpr Color kGarageWall{0.70f, 0.72f, 0.70f, 1};
inline constexpr Color kGarageBand{0.20f, 0.34f, 0.56f, 1};
inline constexpr Color kGarageCeiling{0.36f, 0.37f, 0.38f, 1};
inline constexpr Color kStripLight{0.92f, 0.97f, 1.0f, 1};
inline constexpr Color kPegboard{0.72f, 0.56f, 0.36f, 1};
inline constexpr Color kToolRed{0.80f, 0.14f, 0.12f, 1};
inline constexpr Color kToolSteel{0.62f, 0.64f, 0.68f, 1};
inline constexpr Color kLiftYellow{0.96f, 0.76f, 0.12f, 1};
inline constexpr Color kTyre{0.10f, 0.10f, 0.11f, 1};
inline constexpr Color kRollDoor{0.60f, 0.62f, 0.64f, 1};
inline constexpr Color kHazard{0.96f, 0.80f, 0.10f, 1};
inline constexpr Color kHazardDark{0.12f, 0.12f, 0.12f, 1};
inline constexpr Vec3 kLiftAt{30.0f, 0, 6.4f};
inline constexpr float kLiftHeight = 1.8f;  // the car's wheels this far up
inline constexpr Color kLiftCar{0.10f, 0.42f, 0.70f, 1};
inline constexpr std::array<float, 3> kToolRackX = {12.0f, 22.0f, 40.0f};
inline constexpr float kToolRackLength = 5.0f;
struct TyreStack {
    float x, z;
    int count;
};
inline constexpr std::array<TyreStack, 5> kTyreStacks = {
    {{16.0f, -6.6f, 4}, {17.2f, -6.9f, 3}, {36.0f, -6.8f, 5}, {44.0f, 6.8f, 3}, {8.0f, 6.8f, 2}}};
inline constexpr float kTyreDiameter = 0.9f;
inline constexpr float kTyreWidth = 0.32f;
inline constexpr std::array<float, 5> kStripLightX = {2.0f, 12.0f, 22.0f, 32.0f, 42.0f};
inline constexpr Vec3 kGarageLightAt{26.0f, 5.0f, 0};
inline constexpr Color kGarageLightColor{0.90f, 0.95f, 1.0f, 1};
inline constexpr float kGarageLightIntensity = 1.2f;
inline constexpr float kGarageLightRange = 24.0f;

// --- 6 The cell block --------------------------------------------------------------------------
inline constexpr Color kStone{0.40f, 0.40f, 0.42f, 1};
inline constexpr Color kStoneDark{0.28f, 0.28f, 0.31f, 1};
inline constexpr Color kStoneFloor{0.24f, 0.24f, 0.26f, 1};
inline constexpr Color kBars{0.16f, 0.17f, 0.19f, 1};
inline constexpr Color kBunkFrame{0.30f, 0.32f, 0.34f, 1};
inline constexpr Color kMattress{0.52f, 0.54f, 0.44f, 1};
inline constexpr Color kWindowLight{0.70f, 0.82f, 0.95f, 1};
// Cells open onto the corridor on both sides; each cell is this long along x.
inline constexpr float kCellFromX = 4.0f;
inline constexpr float kCellLength = 7.0f;
inline constexpr int kCellsPerSide = 6;
inline constexpr float kCellFrontZ = 5.6f;
inline constexpr float kBarSpacing = 0.6f;
inline constexpr float kBarHeight = 3.6f;
inline constexpr float kCellCeiling = 4.0f;  // the corridor's ceiling is the room's
inline constexpr Vec3 kCellLightAt{22.0f, 4.5f, 0};
inline constexpr Color kCellLightColor{0.70f, 0.78f, 1.0f, 1};
inline constexpr float kCellLightIntensity = 0.9f;
inline constexpr float kCellLightRange = 22.0f;

// --- 7 The parking lot ------------------------------------------------------------------------
inline constexpr Color kBayPaint{0.94f, 0.94f, 0.92f, 1};
inline constexpr Color kBarrierRed{0.86f, 0.16f, 0.12f, 1};
inline constexpr Color kBarrierWhite{0.96f, 0.96f, 0.96f, 1};
inline constexpr Color kBooth{0.82f, 0.80f, 0.72f, 1};
inline constexpr Color kMallWall{0.74f, 0.70f, 0.64f, 1};
inline constexpr Color kMallSign{0.98f, 0.42f, 0.16f, 1};
inline constexpr std::array<Color, 6> kCarPaints = {{{0.78f, 0.12f, 0.10f, 1},
                                                     {0.14f, 0.30f, 0.62f, 1},
                                                     {0.88f, 0.88f, 0.86f, 1},
                                                     {0.14f, 0.14f, 0.15f, 1},
                                                     {0.90f, 0.70f, 0.16f, 1},
                                                     {0.30f, 0.50f, 0.34f, 1}}};
// Bays painted across the lot on both sides: their inner end, depth and width.
inline constexpr float kBayInnerZ = 5.6f;
inline constexpr float kBayDepth = 5.0f;
inline constexpr float kBayWidth = 2.8f;
inline constexpr float kBaysFromX = -4.0f;
inline constexpr int kBaysPerSide = 18;
// Which bays hold a car, one bit a bay from the first.
inline constexpr unsigned kLeftCars = 0b101001110010101001u;
inline constexpr unsigned kRightCars = 0b100110001101010101u;
inline constexpr float kLotLampSpacing = 14.0f;
inline constexpr float kLotLampZ = 10.8f;
inline constexpr float kLotLampHeight = 6.0f;
inline constexpr Vec3 kBarrierAt{44.0f, 0, -6.0f};
inline constexpr Vec3 kMallAt{58.0f, 0, 0};
inline constexpr Vec3 kMallSize{6.0f, 14.0f, 60.0f};
// The mall's roofline: blocks of its own height along the top, (z, width, height).
inline constexpr std::array<Vec3, 6> kMallRoofline = {{{-24.0f, 10.0f, 2.5f},
                                                       {-12.0f, 8.0f, 5.0f},
                                                       {-3.0f, 6.0f, 1.2f},
                                                       {6.0f, 9.0f, 3.5f},
                                                       {17.0f, 7.0f, 6.0f},
                                                       {26.0f, 8.0f, 2.0f}}};
// A dusk sky hung far behind the mall, warm at the horizon and violet above.
inline constexpr Color kDuskHorizon{0.99f, 0.72f, 0.48f, 1};
inline constexpr Color kDuskZenith{0.36f, 0.38f, 0.66f, 1};
inline constexpr Vec3 kDuskSkyAt{110.0f, 0, 0};  // the foot of its middle
inline constexpr Vec3 kDuskSkySize{0.5f, 90.0f, 240.0f};

// --- 8 The archery field ---------------------------------------------------------------------
inline constexpr Color kButtFace{0.96f, 0.94f, 0.86f, 1};
inline constexpr std::array<Color, 4> kFaceRings = {{{0.20f, 0.45f, 0.85f, 1},
                                                     {0.86f, 0.16f, 0.14f, 1},
                                                     {0.98f, 0.82f, 0.14f, 1},
                                                     {0.98f, 0.82f, 0.14f, 1}}};
inline constexpr std::array<Color, 4> kFlagColors = {{{0.86f, 0.16f, 0.14f, 1},
                                                      {0.98f, 0.82f, 0.14f, 1},
                                                      {0.20f, 0.45f, 0.85f, 1},
                                                      {0.96f, 0.96f, 0.96f, 1}}};
inline constexpr Color kFlagPole{0.85f, 0.85f, 0.82f, 1};
inline constexpr Color kTentStripe{0.92f, 0.92f, 0.90f, 1};
inline constexpr Color kTentColor{0.14f, 0.42f, 0.24f, 1};
// Practice butts of square bales with a painted face, on both sides.
inline constexpr std::array<Vec3, 6> kButts = {{{20.0f, 0, 7.0f},
                                                {28.0f, 0, 7.2f},
                                                {36.0f, 0, 7.0f},
                                                {18.0f, 0, -7.0f},
                                                {30.0f, 0, -7.2f},
                                                {42.0f, 0, -7.0f}}};
inline constexpr float kFlagSpacing = 8.0f;
inline constexpr float kFlagZ = 5.8f;
inline constexpr float kFlagPoleHeight = 5.0f;
// Pavilion tents: (x, z) of the centre and the size of the walls; the roof rises above.
inline constexpr std::array<Vec3, 2> kTents = {{{24.0f, 0, 12.0f}, {40.0f, 0, -12.0f}}};
inline constexpr Vec3 kTentSize{8.0f, 2.6f, 5.0f};
inline constexpr std::array<Vec3, 8> kFieldTrees = {{{4, 0, 12},
                                                     {46, 0, 12},
                                                     {54, 0, 16},
                                                     {10, 0, -12},
                                                     {22, 0, -13},
                                                     {34, 0, -12.5f},
                                                     {48, 0, -12},
                                                     {58, 0, -16}}};

// --- 9 The plate range -----------------------------------------------------------------------
inline constexpr Color kGravel{0.60f, 0.57f, 0.52f, 1};
inline constexpr Color kSandbag{0.70f, 0.62f, 0.44f, 1};
inline constexpr Color kSandbagDark{0.58f, 0.50f, 0.34f, 1};
inline constexpr Color kTrapHouse{0.64f, 0.64f, 0.60f, 1};
inline constexpr Color kTrapOpening{0.08f, 0.08f, 0.08f, 1};
inline constexpr Color kPlateOrange{0.96f, 0.44f, 0.12f, 1};
inline constexpr Color kEarth{0.52f, 0.42f, 0.30f, 1};
inline constexpr Color kRangeFlag{0.90f, 0.12f, 0.10f, 1};
// Sandbag walls along both sides: (from x, to x) at kSandbagZ, courses high.
inline constexpr float kSandbagZ = 6.0f;
inline constexpr int kSandbagCourses = 3;
inline constexpr float kSandbagLength = 0.9f;
inline constexpr std::array<Vec3, 4> kSandbagWalls = {
    {{8.0f, 16.0f, 1}, {24.0f, 34.0f, 1}, {6.0f, 14.0f, -1}, {26.0f, 38.0f, -1}}};
inline constexpr Vec3 kTrapHouseAt{44.0f, 0, -8.0f};
inline constexpr Vec3 kTrapHouseSize{4.0f, 1.6f, 3.0f};
inline constexpr Vec3 kHighHouseAt{44.0f, 0, 8.5f};
inline constexpr Vec3 kHighHouseSize{2.6f, 8.0f, 2.6f};  // shows over the stands
// Broken plates lying on the gravel in front of the houses.
inline constexpr int kPlateShards = 14;
inline constexpr float kPitFromX = -9.0f;
inline constexpr float kPitToX = 70.0f;
inline constexpr float kPitHalfWidth = 24.0f;
inline constexpr int kPoplars = 10;
inline constexpr float kPoplarX = 62.0f;
inline constexpr float kPoplarHeight = 13.0f;

// --- The loading bench, dressed for the theme ------------------------------------------
// A cover over the bench top and one small piece beside the magazine, out of the
// way of the bullets dragged into it; classic keeps the bare bench.
struct BenchDressing {
    bool dressed;
    Color cover;
    PrimitiveType pieceShape;
    Vec3 pieceScale;
    Color piece;
    Vec3 pieceEuler;
    float pieceLift;  // the piece's centre above the cover
};
inline constexpr Vec3 kBenchCoverSize{0.86f, 0.01f, 1.96f};
inline constexpr Vec3 kBenchPieceAt{-0.22f, 0, -0.14f};  // bench-local: right of the magazine
inline constexpr std::array<BenchDressing, kThemeCount> kBenchDressings = {{
    {false, {}, PrimitiveType::Cube, {}, {}, {}, 0},
    // A leather bar mat and a glass.
    {true,
     {0.30f, 0.14f, 0.08f, 1},
     PrimitiveType::Cylinder,
     {0.09f, 0.07f, 0.09f},
     {0.92f, 0.62f, 0.20f, 1},
     {0, 0, 0},
     0.07f},
    // Sawdust and an offcut.
    {true,
     {0.72f, 0.60f, 0.40f, 1},
     PrimitiveType::Cube,
     {0.2f, 0.06f, 0.12f},
     {0.86f, 0.70f, 0.46f, 1},
     {0, 25, 0},
     0.03f},
    // Sacking and a twist of straw.
    {true,
     {0.64f, 0.54f, 0.36f, 1},
     PrimitiveType::Cylinder,
     {0.05f, 0.12f, 0.05f},
     {0.90f, 0.76f, 0.36f, 1},
     {0, 30, 90},
     0.025f},
    // A newspaper and a paper cup.
    {true,
     {0.86f, 0.85f, 0.80f, 1},
     PrimitiveType::Cylinder,
     {0.08f, 0.06f, 0.08f},
     {0.96f, 0.96f, 0.94f, 1},
     {0, 0, 0},
     0.06f},
    // A rubber mat and a spanner.
    {true,
     {0.14f, 0.14f, 0.15f, 1},
     PrimitiveType::Cube,
     {0.05f, 0.02f, 0.3f},
     {0.62f, 0.64f, 0.68f, 1},
     {0, 20, 0},
     0.01f},
    // A tin tray and a mug.
    {true,
     {0.46f, 0.47f, 0.48f, 1},
     PrimitiveType::Cylinder,
     {0.08f, 0.05f, 0.08f},
     {0.36f, 0.37f, 0.40f, 1},
     {0, 0, 0},
     0.05f},
    // A parking ticket on a clipboard.
    {true,
     {0.50f, 0.36f, 0.22f, 1},
     PrimitiveType::Cube,
     {0.16f, 0.005f, 0.24f},
     {0.98f, 0.92f, 0.40f, 1},
     {0, 10, 0},
     0.0025f},
    // Green felt and an arrow.
    {true,
     {0.16f, 0.38f, 0.22f, 1},
     PrimitiveType::Cylinder,
     {0.015f, 0.2f, 0.015f},
     {0.80f, 0.62f, 0.36f, 1},
     {90, 15, 0},
     0.0075f},
    // A range towel and a clay plate.
    {true,
     {0.30f, 0.34f, 0.26f, 1},
     PrimitiveType::Cylinder,
     {0.12f, 0.012f, 0.12f},
     {0.96f, 0.44f, 0.12f, 1},
     {0, 0, 0},
     0.012f},
}};

}  // namespace rr::design::themes
