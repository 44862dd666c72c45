/*
 * Furnishes three indoor ranges, a bar, a garage and a cell block, under the root object it is
 * given. Each scene first has the props helper build the room's shell in four colours, then adds
 * furniture from primitives and finally its point lights. Sizes and places come mostly from the
 * theme constants, with x running down the room, z across it and heights counted from kGroundY.
 * Furniture is usually grouped under a point on the floor or wall, so its parts use local offsets;
 * parts hung straight on the root must add kGroundY themselves. Mirrored pairs come from a side
 * factor of -1 or 1.
 */
#include "content/IndoorScenery.h"

#include <string>

#include "content/SceneKit.h"
#include "content/SceneryProps.h"
#include "content/ThemeDesign.h"
#include "platform/core/GameObject.h"
#include "platform/render/Light.h"

namespace rr {

namespace {
using P = PrimitiveType;
using namespace design;
using namespace design::themes;

constexpr float kRoomMidX = (kRoomFromX + kRoomToX) * 0.5f;
constexpr float kRoomLength = kRoomToX - kRoomFromX;
// The room's height counts from the ground level, so the ceiling follows when kGroundY changes.
constexpr float kCeilingY = kGroundY + kRoomHeight;
// A cylinder lying along x.
constexpr Vec3 kAlongX{0, 0, 90};
}  // namespace

void IndoorScenery::PointLight(GameObject* parent, const Vec3& at, const Color& color,
                               float intensity, float range) {
    // The light gets an object of its own, so `at` is relative to `parent`. The callers pass the
    // root and therefore add the ground height first.
    GameObject* lamp = props_.kit().Point("light", parent, at);
    auto* light = lamp->AddComponent<Light>();
    light->type = LightType::Point;
    light->color = color;
    light->intensity = intensity;
    light->range = range;
}

// --- The bar ---------------------------------------------------------------------------

void IndoorScenery::Bar(GameObject* root) {
    SceneKit& kit = props_.kit();
    props_.Room(root, {kBarFloor, kBarWall, kBarPanel, kBarCeiling});
    BarCounter(root);
    BarTables(root);
    for (float x : kBarLampX)
        for (float side : {-1.0f, 1.0f}) {
            // The lamp's origin is on the ceiling and its parts hang at negative y. The cord is
            // centred at half the drop, so it ends in the middle of the shade.
            GameObject* lamp = kit.Point("hangingLamp", root, {x, kCeilingY, side * kBarLampZ});
            kit.Part("cord", lamp, P::Cube, {0, -kBarLampDrop * 0.5f, 0},
                     {0.03f, kBarLampDrop, 0.03f}, kBarTop);
            props_.Glow("shade", lamp, P::Sphere, {0, -kBarLampDrop, 0}, {0.5f, 0.34f, 0.5f},
                        kLampGlow);
        }
    // Neon signs either side of the far wall, clear of the stands in front of it.
    for (float side : {-1.0f, 1.0f}) {
        GameObject* sign =
            kit.Point("neonSign", root, {kRoomToX - 0.15f, kGroundY + 4.6f, side * 5.6f});
        kit.Part("board", sign, P::Cube, {0, 0, 0}, {0.08f, 1.4f, 2.6f}, kBarTop);
        // The tubes sit on the board's -x face, which looks back into the room, and are sunk
        // slightly into it so that no gap shows.
        props_.Glow("neon", sign, P::Cube, {-0.06f, 0.3f, 0}, {0.05f, 0.16f, 2.2f}, kNeonPink);
        props_.Glow("neon", sign, P::Cube, {-0.06f, -0.3f, 0}, {0.05f, 0.16f, 1.6f}, kNeonBlue);
    }
    for (const Vec3& at : kBarLights)
        PointLight(root, {at.x, kGroundY + at.y, at.z}, kBarLightColor, kBarLightIntensity,
                   kBarLightRange);
}

void IndoorScenery::BarCounter(GameObject* root) {
    SceneKit& kit = props_.kit();
    const float length = kCounterToX - kCounterFromX;
    const float midX = (kCounterFromX + kCounterToX) * 0.5f;
    // The origin is on the floor at the counter's middle, so the parts below need neither kGroundY
    // nor the counter's x.
    GameObject* counter = kit.Point("counter", root, {midX, kGroundY, kCounterZ});
    kit.Part("front", counter, P::Cube, {0, kCounterHeight * 0.5f, 0},
             {length, kCounterHeight, kCounterDepth}, kBarCounter);
    // Overhangs the front by 0.15 on the room side but the back by only 0.05, because the slab is
    // shifted by 0.05 as well as deepened by 0.2.
    kit.Part("top", counter, P::Cube, {0, kCounterHeight + 0.04f, 0.05f},
             {length + 0.2f, 0.08f, kCounterDepth + 0.2f}, kBarTop);
    // The cylinder stands 2 high, so half the length gives the full one; the turn then lays it
    // along the counter.
    kit.Part("footRail", counter, P::Cylinder, {0, 0.25f, kCounterDepth * 0.5f + 0.12f},
             {0.06f, length * 0.5f, 0.06f}, kBarBrass, kAlongX);
    // Starts half a spacing in, which keeps the first stool off the counter's end. On a counter 6
    // long with a spacing of 1.5, stools would stand at 0.75, 2.25, 3.75 and 5.25.
    for (float x = kCounterFromX + kStoolSpacing * 0.5f; x < kCounterToX; x += kStoolSpacing) {
        GameObject* stool = kit.Point("barStool", root, {x, kGroundY, kStoolZ});
        kit.Part("post", stool, P::Cylinder, {0, 0.4f, 0}, {0.07f, 0.4f, 0.07f}, kBarBrass);
        kit.Part("seat", stool, P::Cylinder, {0, 0.82f, 0}, {0.48f, 0.06f, 0.48f}, kBarLeather);
    }
    // Shelves of bottles on the wall behind the counter.
    const float wallZ = -kRoomHalfWidth + 0.2f;
    // The back board and the shelves hang on the root, not on the counter, so their coordinates
    // are full room positions.
    kit.Part("shelfBack", root, P::Cube, {midX, kGroundY + 2.7f, -kRoomHalfWidth + 0.03f},
             {length, 2.2f, 0.04f}, kBarTop);
    for (size_t s = 0; s < kShelfHeights.size(); ++s) {
        const float y = kGroundY + kShelfHeights[s];
        kit.Part("shelf", root, P::Cube, {midX, y, wallZ}, {length, 0.05f, 0.36f}, kBarCounter);
        const float step = length / static_cast<float>(kBottlesPerShelf);
        for (int i = 0; i < kBottlesPerShelf; ++i) {
            // The half step centres each bottle in its share of the shelf, leaving equal margins
            // at both ends.
            const float x = kCounterFromX + step * (static_cast<float>(i) + 0.5f);
            // Each shelf starts two colours further on than the one below it in the list and wraps
            // around, so that the same glass does not simply repeat in columns.
            const Color& glass =
                kBottleGlass[(static_cast<size_t>(i) + s * 2) % kBottleGlass.size()];
            kit.Part("bottle", root, P::Cylinder, {x, y + 0.24f, wallZ}, {0.16f, 0.21f, 0.16f},
                     glass);
            // Begins 0.01 below the bottle's top, so the two cylinders join without a gap.
            kit.Part("neck", root, P::Cylinder, {x, y + 0.53f, wallZ}, {0.06f, 0.09f, 0.06f},
                     glass);
        }
    }
}

void IndoorScenery::BarTables(GameObject* root) {
    SceneKit& kit = props_.kit();
    for (float x : kBarTableX) {
        GameObject* table = kit.Point("table", root, {x, kGroundY, kBarTableZ});
        kit.Part("post", table, P::Cylinder, {0, 0.5f, 0}, {0.1f, 0.5f, 0.1f}, kBarTop);
        kit.Part("top", table, P::Cylinder, {0, 1.0f, 0}, {1.2f, 0.03f, 1.2f}, kBarCounter);
        for (float side : {-1.0f, 1.0f}) {
            kit.Part("chairSeat", table, P::Cube, {side * 1.0f, 0.55f, 0}, {0.5f, 0.08f, 0.5f},
                     kBarLeather);
            // Placed on the seat's outer edge, so both chairs face the table.
            kit.Part("chairBack", table, P::Cube, {side * 1.25f, 0.95f, 0}, {0.06f, 0.8f, 0.5f},
                     kBarCounter);
        }
        // A framed picture above each table.
        kit.Part("frame", root, P::Cube, {x, kGroundY + 3.2f, kRoomHalfWidth - 0.05f},
                 {1.6f, 1.1f, 0.06f}, kBarBrass);
        // Stands out in front of the frame and is 0.2 smaller each way, leaving a border of 0.1.
        // The colour follows the whole part of x, so table positions must not be negative:
        // converting such a float to an unsigned type is undefined.
        kit.Part("picture", root, P::Cube, {x, kGroundY + 3.2f, kRoomHalfWidth - 0.09f},
                 {1.4f, 0.9f, 0.04f}, kBottleGlass[static_cast<size_t>(x) % kBottleGlass.size()]);
    }
}

// --- The garage --------------------------------------------------------------------------

void IndoorScenery::Garage(GameObject* root) {
    SceneKit& kit = props_.kit();
    props_.Room(root, {kConcrete, kGarageWall, kGarageBand, kGarageCeiling});
    // Painted walkways either side of the lanes.
    for (float side : {-1.0f, 1.0f})
        kit.Part("floorLine", root, P::Cube, {kRoomMidX, kFloorTop + 0.004f, side * 5.3f},
                 {kRoomLength, 0.008f, 0.14f}, kHazard);
    for (float x : kStripLightX)
        for (float side : {-1.0f, 1.0f})
            props_.Glow("stripLight", root, P::Cube, {x, kCeilingY - 0.08f, side * 3.2f},
                        {4.0f, 0.08f, 0.3f}, kStripLight);
    // Tool racks with a workbench under each, on the left-hand wall.
    for (float x : kToolRackX) {
        // The origin is at the wall, so negative z leads into the room for the tools, bench and
        // chest.
        GameObject* rack = kit.Point("toolRack", root, {x, kGroundY, kRoomHalfWidth - 0.05f});
        kit.Part("pegboard", rack, P::Cube, {0, 2.5f, 0}, {kToolRackLength, 1.8f, 0.05f},
                 kPegboard);
        // Five tools at -0.4, -0.2, 0, 0.2 and 0.4 of the rack's length, so they spread evenly if
        // the rack is resized.
        for (int i = 0; i < 5; ++i) {
            const float tx =
                -kToolRackLength * 0.4f + kToolRackLength * 0.2f * static_cast<float>(i);
            const bool red = i % 2 == 0;
            // The two shapes measure height differently: the cube's 0.9 is its full height, while
            // the cylinder's 0.4 is half of it and gives 0.8.
            kit.Part("tool", rack, red ? P::Cube : P::Cylinder, {tx, 2.5f, -0.08f},
                     red ? Vec3{0.12f, 0.9f, 0.06f} : Vec3{0.08f, 0.4f, 0.08f},
                     red ? kToolRed : kToolSteel);
        }
        kit.Part("benchTop", rack, P::Cube, {0, 1.0f, -0.45f}, {kToolRackLength, 0.1f, 0.8f},
                 kPegboard);
        for (float bx : {-kToolRackLength * 0.45f, kToolRackLength * 0.45f})
            kit.Part("benchLeg", rack, P::Cube, {bx, 0.5f, -0.45f}, {0.1f, 1.0f, 0.7f}, kToolSteel);
        kit.Part("toolChest", rack, P::Cube, {kToolRackLength * 0.2f, 0.4f, -0.45f},
                 {1.0f, 0.8f, 0.6f}, kToolRed);
    }
    GarageLift(root);
    // The half width added to each centre rests the first tyre on the ground and each further one
    // on the last; the third is centred 2.5 widths up. A count of zero leaves the spot empty.
    for (const TyreStack& s : kTyreStacks)
        for (int i = 0; i < s.count; ++i)
            kit.Part("tyre", root, P::Cylinder,
                     {s.x, kGroundY + kTyreWidth * (static_cast<float>(i) + 0.5f), s.z},
                     {kTyreDiameter, kTyreWidth * 0.5f, kTyreDiameter}, kTyre);
    // A roll-up door in the far wall, off to the right of the stands.
    GameObject* door = kit.Point("rollDoor", root, {kRoomToX - 0.12f, kGroundY, -5.2f});
    kit.Part("door", door, P::Cube, {0, 2.4f, 0}, {0.06f, 4.8f, 4.6f}, kRollDoor);
    // Six slats from 0.5 to 4.25 up, on the door's room side.
    for (int i = 0; i < 6; ++i)
        kit.Part("slat", door, P::Cube, {-0.05f, 0.5f + 0.75f * static_cast<float>(i), 0},
                 {0.04f, 0.06f, 4.6f}, kGarageCeiling);
    // Four blocks in alternating colours just above the door, whose top is at 4.8.
    for (int i = 0; i < 4; ++i)
        kit.Part("hazard", door, P::Cube, {-0.04f, 5.0f, -1.8f + 1.2f * static_cast<float>(i)},
                 {0.06f, 0.3f, 0.6f}, i % 2 ? kHazardDark : kHazard);
    PointLight(root, {kGarageLightAt.x, kGroundY + kGarageLightAt.y, kGarageLightAt.z},
               kGarageLightColor, kGarageLightIntensity, kGarageLightRange);
}

void IndoorScenery::GarageLift(GameObject* root) {
    SceneKit& kit = props_.kit();
    GameObject* lift = kit.Point("carLift", root, {kLiftAt.x, kGroundY, kLiftAt.z});
    // The posts stand against the wall side of the car, the arms reach under it.
    for (float x : {-2.6f, 2.6f}) {
        kit.Part("post", lift, P::Cube, {x, 1.7f, 1.35f}, {0.3f, 3.4f, 0.3f}, kLiftYellow);
        // Set in to 0.6 of the posts' distance, with its top 0.02 below the lift height. It
        // reaches back far enough to run into the line of the posts.
        kit.Part("arm", lift, P::Cube, {x * 0.6f, kLiftHeight - 0.08f, 0.3f}, {0.16f, 0.12f, 2.2f},
                 kLiftYellow);
    }
    kit.Part("base", lift, P::Cube, {0, 0.03f, 1.35f}, {5.6f, 0.06f, 0.5f}, kHazard);
    // Hung on the root and not on the lift, so the lift's x and z are given again. Both read
    // kLiftAt and move together.
    props_.Car(root, {kLiftAt.x, kLiftHeight, kLiftAt.z}, 90, kLiftCar);
}

// --- The cell block ------------------------------------------------------------------------

void IndoorScenery::Cell(GameObject* root) {
    props_.Room(root, {kStoneFloor, kStone, kStoneDark, kStoneDark});
    // The same code builds both rows; the sign alone decides which side of the corridor a row is
    // on.
    CellRow(root, 1.0f);
    CellRow(root, -1.0f);
    // Caged bulbs along the corridor's ceiling.
    for (float x = 2.0f; x < kRoomToX; x += 10.0f)
        props_.Glow("bulb", root, P::Sphere, {x, kCeilingY - 0.3f, 0}, Vec3(0.32f), kWindowLight);
    // One light serves the corridor; the bulbs above are placed separately, every 10 along x, and
    // do not follow it.
    PointLight(root, {kCellLightAt.x, kGroundY + kCellLightAt.y, kCellLightAt.z}, kCellLightColor,
               kCellLightIntensity, kCellLightRange);
}

void IndoorScenery::CellRow(GameObject* root, float side) {
    SceneKit& kit = props_.kit();
    const float rowLength = kCellLength * static_cast<float>(kCellsPerSide);
    // Multiplying by `side` mirrors a z position, and adding `side` times an offset moves away
    // from the corridor. Sizes such as `depth` must stay positive and take no sign.
    const float frontZ = side * kCellFrontZ;
    const float backZ = side * (kRoomHalfWidth - 0.05f);
    const float depth = kRoomHalfWidth - kCellFrontZ;
    // Stone over the bars up to the ceiling, and the mortar lines of the corridor wall.
    kit.Part("lintel", root, P::Cube,
             {kCellFromX + rowLength * 0.5f, kGroundY + (kBarHeight + kRoomHeight) * 0.5f,
              frontZ + side * 0.15f},
             {rowLength, kRoomHeight - kBarHeight, 0.3f}, kStone);
    // Counts from 1 because a line at 0 would lie on the lintel's lower edge. The lines stand 0.02
    // proud of the stone, towards the corridor.
    for (int i = 1; i < 5; ++i)
        kit.Part("mortar", root, P::Cube,
                 {kCellFromX + rowLength * 0.5f,
                  kGroundY + kBarHeight + 0.9f * static_cast<float>(i), frontZ - side * 0.01f},
                 {rowLength, 0.05f, 0.02f}, kStoneDark);
    for (int c = 0; c < kCellsPerSide; ++c) {
        const float x0 = kCellFromX + kCellLength * static_cast<float>(c);
        // The origin is the cell's low-x corner, at z 0 in the middle of the corridor, so z values
        // in the cell are still room positions. Both rows count from 1, so names repeat across the
        // corridor and do not identify a cell.
        GameObject* cell = kit.Point("cell" + std::to_string(c + 1), root, {x0, kGroundY, 0});
        // Each cell builds only the wall at its own start, so neighbours share one instead of
        // doubling it.
        kit.Part("divider", cell, P::Cube,
                 {0, kBarHeight * 0.5f, side * (kCellFrontZ + depth * 0.5f)},
                 {0.3f, kBarHeight, depth}, kStone);
        // Bars start one spacing in and stop 0.1 short of the next cell, which keeps them out of
        // the dividers. With a cell 4 long and a spacing of 0.5, the last bar would be at 3.5, as
        // 4.0 fails the test.
        for (float bx = kBarSpacing; bx < kCellLength - 0.1f; bx += kBarSpacing)
            kit.Part("bar", cell, P::Cube, {bx, kBarHeight * 0.5f, frontZ},
                     {0.06f, kBarHeight, 0.06f}, kBars);
        for (float y : {0.08f, kBarHeight - 0.1f})
            kit.Part("crossBar", cell, P::Cube, {kCellLength * 0.5f, y, frontZ},
                     {kCellLength, 0.1f, 0.1f}, kBars);
        // A bunk against the back wall and a small high window over it.
        kit.Part("bunk", cell, P::Cube, {kCellLength * 0.5f, 0.45f, backZ - side * 0.5f},
                 {2.2f, 0.12f, 0.9f}, kBunkFrame);
        // Sinks 0.01 into the bunk so that the two faces do not coincide.
        kit.Part("mattress", cell, P::Cube, {kCellLength * 0.5f, 0.56f, backZ - side * 0.5f},
                 {2.0f, 0.12f, 0.8f}, kMattress);
        props_.Glow("window", cell, P::Cube, {kCellLength * 0.5f, 3.0f, backZ - side * 0.06f},
                    {1.0f, 0.5f, 0.04f}, kWindowLight);
    }
    // Closes the row's far end, which no cell's own divider covers. It hangs on the root, so
    // unlike the others it adds kGroundY.
    kit.Part(
        "divider", root, P::Cube,
        {kCellFromX + rowLength, kGroundY + kBarHeight * 0.5f, side * (kCellFrontZ + depth * 0.5f)},
        {0.3f, kBarHeight, depth}, kStone);
}

}  // namespace rr
