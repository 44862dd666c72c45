/*
 * Builds the scenery of four outdoor ranges out of cubes, cylinders and spheres. Each public
 * method dresses one theme under the root it is given and does not depend on another having run.
 * Larger props get their own point at kGroundY and place their parts in local coordinates, so
 * heights inside them count from the ground; parts hung straight on the root add the ground or
 * floor height themselves. Scattered things take their place from the loop index through
 * remainders, not from random numbers, so a theme looks the same each time it is built. The only
 * state is the reference to the props, which must outlive this object.
 */
#include "content/FieldScenery.h"

#include <cmath>

#include "content/SceneKit.h"
#include "content/SceneryProps.h"
#include "content/ThemeDesign.h"
#include "platform/core/GameObject.h"

namespace rr {

namespace {
using P = PrimitiveType;
using namespace design;
using namespace design::themes;

// Part takes its angles in degrees while std::cos and std::tan want radians, so a pitch is
// multiplied by this before any trigonometry.
constexpr float kDegrees = 3.14159265f / 180.0f;
// A cylinder stands along its local y; a quarter turn about z lays it along x, as for the logs and
// the target faces.
constexpr Vec3 kAlongX{0, 0, 90};
}  // namespace

void FieldScenery::RoundTree(GameObject* parent, float x, float z, float height) {
    GameObject* tree = props_.kit().Point("tree", parent, {x, kGroundY, z});
    // A cylinder's y scale is half its length, so centre and scale are both a quarter of the
    // height and the trunk runs from the ground to half height.
    props_.kit().Part("trunk", tree, P::Cylinder, {0, height * 0.25f, 0},
                      {0.35f, height * 0.25f, 0.35f}, kTrunk);
    // The crown spans 0.4 to 1.0 of the height and so swallows the trunk's top. A tree of 6 has
    // its trunk up to 3 and its crown from 2.4 to 6.
    props_.kit().Part("crown", tree, P::Sphere, {0, height * 0.7f, 0},
                      {height * 0.55f, height * 0.6f, height * 0.55f}, kFarmLeaves);
}

// Lays two slabs that meet in a ridge along x. `y` is the top of the walls, `width` the span along
// z, and `pitch` is in degrees and must stay below 90, where the cosine reaches zero.
void FieldScenery::GableRoof(GameObject* parent, float y, float length, float width, float pitch,
                             const Color& color) {
    const float run = width * 0.5f;
    // The sloping length over half the span, plus 0.4 shared between the ridge and the eaves. A
    // width of 8 at 45 degrees gives a run of 4, a rise of 4 and a slab of about 6.06.
    const float slope = run / std::cos(pitch * kDegrees) + 0.4f;
    const float rise = run * std::tan(pitch * kDegrees);
    // Each slab is centred halfway out and halfway up its slope; the sign of `side` also turns the
    // pitch, so both fall outwards.
    for (float side : {-1.0f, 1.0f})
        props_.kit().Part("roof", parent, P::Cube, {0, y + rise * 0.5f + 0.1f, side * run * 0.5f},
                          {length, 0.16f, slope}, color, {side * pitch, 0, 0});
}

void FieldScenery::Hills(GameObject* root, const Color& color) {
    // The centres lie 6 below the ground and the spheres are 30 tall, so only the top 9 units
    // show. At 70 deep and at most 55 apart they run together into one ridge.
    for (float z : {-55.0f, 0.0f, 50.0f})
        props_.kit().Part("hill", root, P::Sphere, {125, kGroundY - 6, z}, {90, 30, 70}, color);
}

// --- The lumber yard -----------------------------------------------------------------------

void FieldScenery::LumberYard(GameObject* root) {
    SceneKit& kit = props_.kit();
    props_.Floor("yard", root, kClearFromX, kForestFromX, -18.0f, 18.0f, kSawdust);
    for (const LogPile& pile : kLogPiles) {
        GameObject* p = kit.Point("logPile", root, {pile.x, kGroundY, pile.z});
        for (int row = 0; row < pile.rows; ++row) {
            // Each row holds one log fewer than the row below: a pile of three rows has 3, 2 and
            // 1.
            const int logs = pile.rows - row;
            for (int i = 0; i < logs; ++i) {
                // Centres the row on the pile. Three logs lie at -1, 0 and 1 diameters and two at
                // -0.5 and 0.5, so each upper log rests in the hollow between two lower ones.
                const float z =
                    (static_cast<float>(i) - static_cast<float>(logs - 1) * 0.5f) * kLogDiameter;
                // Touching round logs stacked in hollows rise by about 0.87 of a diameter a row,
                // the height of an equilateral triangle; a full diameter would leave gaps.
                const float y = kLogDiameter * (0.5f + 0.87f * static_cast<float>(row));
                kit.Part("log", p, P::Cylinder, {0, y, z},
                         {kLogDiameter, pile.length * 0.5f, kLogDiameter},
                         (row + i) % 3 ? kBark : kFreshWood, kAlongX);
            }
        }
    }
    for (const Vec3& at : kSawhorses) {
        GameObject* horse = kit.Point("sawhorse", root, {at.x, kGroundY, at.z});
        kit.Part("beam", horse, P::Cube, {0, 0.8f, 0}, {1.6f, 0.12f, 0.12f}, kFreshWood);
        for (float x : {-0.6f, 0.6f})
            for (float side : {-1.0f, 1.0f})
                kit.Part("leg", horse, P::Cube, {x, 0.4f, side * 0.12f}, {0.08f, 0.85f, 0.08f},
                         kFreshWood, {side * 16.0f, 0, 0});
        kit.Part("log", horse, P::Cylinder, {0, 0.86f + kLogDiameter * 0.5f, 0},
                 {kLogDiameter * 0.8f, 1.1f, kLogDiameter * 0.8f}, kBark, kAlongX);
    }
    GameObject* shed = kit.Point("shed", root, {kShedAt.x, kGroundY, kShedAt.z});
    kit.Part("walls", shed, P::Cube, {0, kShedSize.y * 0.5f, 0}, kShedSize, kShedWall);
    // A single slab, 0.4 larger than the walls on each side. The negative tilt raises the +z edge,
    // which is the door's side.
    kit.Part("roof", shed, P::Cube, {0, kShedSize.y + 0.35f, 0},
             {kShedSize.x + 0.8f, 0.16f, kShedSize.z + 0.8f}, kShedRoof, {-8, 0, 0});
    // Half its 0.04 thickness beyond the wall, so the door's back touches the wall and its face
    // does not flicker against it. Other flat details on walls are set off in the same way.
    kit.Part("door", shed, P::Cube, {-1.5f, 1.2f, kShedSize.z * 0.5f + 0.02f}, {1.6f, 2.4f, 0.04f},
             kBark);
    for (int i = 0; i < 3; ++i)
        kit.Part("planks", shed, P::Cube,
                 {kShedSize.x * 0.5f + 1.6f, 0.2f + 0.32f * static_cast<float>(i), 1.0f},
                 {2.4f, 0.3f, 1.6f - 0.3f * static_cast<float>(i)}, kFreshWood);
    for (const TreeSpot& t : kYardPines) props_.Pine(root, t.x, t.z, t.height);
    // The forest line far behind: one tall crown a tree is enough at that distance.
    for (int i = 0; i < kForestPines; ++i) {
        // The middle of the tree's equal share of the line, between 0 and 1; with ten trees the
        // first would stand at 0.05 and the last at 0.95.
        const float f = (static_cast<float>(i) + 0.5f) / static_cast<float>(kForestPines);
        // Heights cycle through 11, 13, 15 and 17, while the x offsets below cycle through 0, 6,
        // 12, 3 and 9. The two cycles differ in length, so the pairing repeats only after 20
        // trees.
        const float height = 11.0f + static_cast<float>(i * 5 % 4) * 2.0f;
        kit.Part("forestPine", root, P::Sphere,
                 {kForestFromX + static_cast<float>(i * 7 % 5) * 3.0f, kGroundY + height * 0.5f,
                  -kForestHalfWidth + 2.0f * kForestHalfWidth * f},
                 {height * 0.4f, height, height * 0.4f}, kPineGreen);
    }
}

// --- The farm ----------------------------------------------------------------------------------

void FieldScenery::Farm(GameObject* root) {
    SceneKit& kit = props_.kit();
    // The strips share a band from z -40 to 40, so changing their number changes their width and
    // not the field's size.
    const float rowWidth = 80.0f / static_cast<float>(kFieldRows);
    for (int r = 0; r < kFieldRows; ++r)
        kit.Part("fieldRow", root, P::Cube,
                 {(kFieldFromX + kFieldToX) * 0.5f, kGroundY + 0.05f,
                  -40.0f + rowWidth * (static_cast<float>(r) + 0.5f)},
                 {kFieldToX - kFieldFromX, 0.02f, rowWidth}, r % 2 ? kField : kFieldRow);
    for (float side : {-1.0f, 1.0f})
        props_.Fence(root, side * kFarmFenceZ, -6.0f, 47.0f, kFarmFenceSpacing, kFarmFence);
    Barn(root);
    GameObject* silo = kit.Point("silo", root, {kSiloAt.x, kGroundY, kSiloAt.z});
    kit.Part("tower", silo, P::Cylinder, {0, kSiloHeight * 0.5f, 0},
             {kSiloDiameter, kSiloHeight * 0.5f, kSiloDiameter}, kSiloMetal);
    // Centred on the tower's rim: the lower half is hidden inside and the dome rises 0.35 of the
    // diameter above it.
    kit.Part("dome", silo, P::Sphere, {0, kSiloHeight, 0},
             {kSiloDiameter, kSiloDiameter * 0.7f, kSiloDiameter}, kBarnRed);
    for (float y : {kSiloHeight * 0.3f, kSiloHeight * 0.65f})
        kit.Part("band", silo, P::Cylinder, {0, y, 0},
                 {kSiloDiameter + 0.08f, 0.12f, kSiloDiameter + 0.08f}, kBarnRoof);
    // These vectors are not positions: x and y hold the ground x and z, and z holds the bale's
    // heading in degrees.
    for (const Vec3& b : kRoundBales)
        kit.Part("roundBale", root, P::Cylinder, {b.x, kGroundY + kRoundBaleDiameter * 0.5f, b.y},
                 {kRoundBaleDiameter, kRoundBaleWidth * 0.5f, kRoundBaleDiameter}, kHay,
                 {90, b.z, 0});
    Tractor(root);
    for (const TreeSpot& t : kFarmTrees) RoundTree(root, t.x, t.z, t.height);
}

void FieldScenery::Barn(GameObject* root) {
    SceneKit& kit = props_.kit();
    GameObject* barn = kit.Point("barn", root, {kBarnAt.x, kGroundY, kBarnAt.z});
    const Vec3& s = kBarnSize;
    kit.Part("walls", barn, P::Cube, {0, s.y * 0.5f, 0}, s, kBarnRed);
    // The attic under a 45-degree roof: a prism, half of it inside the walls.
    const float side = s.z / std::sqrt(2.0f);
    // The diagonal of the square section equals the barn's depth, so the turned cube meets the
    // wall tops exactly. A depth of 8 gives a side of 5.66 and a ridge 4 above the walls.
    kit.Part("attic", barn, P::Cube, {0, s.y, 0}, {s.x, side, side}, kBarnRed, {45, 0, 0});
    // The pitch must stay at 45 to lie on the attic prism; the extra 0.6 overhangs each end by
    // 0.3.
    GableRoof(barn, s.y, s.x + 0.6f, s.z, 45, kBarnRoof);
    // The big door on the side facing the range, white-trimmed.
    const float front = -s.z * 0.5f - 0.03f;
    kit.Part("door", barn, P::Cube, {0, 1.9f, front}, {3.4f, 3.8f, 0.04f}, kBarnRoof);
    for (float tilt : {-48.0f, 48.0f})
        kit.Part("brace", barn, P::Cube, {0, 1.9f, front - 0.03f}, {0.22f, 4.9f, 0.04f}, kBarnTrim,
                 {0, 0, tilt});
    kit.Part("lintel", barn, P::Cube, {0, 3.9f, front - 0.03f}, {3.8f, 0.25f, 0.04f}, kBarnTrim);
    kit.Part("loft", barn, P::Cube, {0, s.y + 1.1f, front - 0.01f}, {1.4f, 1.2f, 0.04f}, kBarnTrim);
    // A stack of square bales by the door: three below, two on top.
    for (int i = 0; i < 5; ++i) {
        const bool top = i >= 3;
        // The top row starts again at column 0. With the 0.6 shift its bales, 1.25 apart, lie
        // across the joints of the row below.
        const float col = static_cast<float>(top ? i - 3 : i);
        kit.Part("squareBale", barn, P::Cube,
                 {-s.x * 0.5f - 1.5f + (top ? 0.6f : 0.0f) + col * 1.25f, top ? 0.9f : 0.3f,
                  front - 1.0f},
                 {1.2f, 0.6f, 0.6f}, kHay);
    }
}

void FieldScenery::Tractor(GameObject* root) {
    SceneKit& kit = props_.kit();
    GameObject* t = kit.Point("tractor", root, {kTractorAt.x, kGroundY, kTractorAt.z});
    kit.Part("body", t, P::Cube, {0.6f, 1.0f, 0}, {2.6f, 0.9f, 1.1f}, kTractorGreen);
    kit.Part("cabin", t, P::Cube, {-0.5f, 2.0f, 0}, {1.2f, 1.2f, 1.2f}, kWindowDark);
    kit.Part("cabinRoof", t, P::Cube, {-0.5f, 2.65f, 0}, {1.4f, 0.1f, 1.4f}, kTractorGreen);
    // Each wheel's centre is at half its diameter, 0.75 and 0.45, so both sizes touch the ground.
    // The turn about x points the axles along z.
    for (float z : {-0.75f, 0.75f}) {
        kit.Part("rearWheel", t, P::Cylinder, {-0.6f, 0.75f, z}, {1.5f, 0.2f, 1.5f}, kTyre,
                 {90, 0, 0});
        kit.Part("frontWheel", t, P::Cylinder, {1.5f, 0.45f, z}, {0.9f, 0.14f, 0.9f}, kTyre,
                 {90, 0, 0});
    }
}

// --- The archery field --------------------------------------------------------------------

void FieldScenery::Archery(GameObject* root) {
    SceneKit& kit = props_.kit();
    for (const Vec3& at : kButts) Butt(root, at.x, at.z);
    int flag = 0;
    // The flag counter is not reset between the two sides, so the colours carry on from one row to
    // the other. The spacing must be above zero or the inner loop never ends.
    for (float side : {-1.0f, 1.0f})
        for (float x = 2.0f; x < kClearToX; x += kFlagSpacing) {
            GameObject* pole = kit.Point("flagPole", root, {x, kGroundY, side * kFlagZ});
            kit.Part("pole", pole, P::Cylinder, {0, kFlagPoleHeight * 0.5f, 0},
                     {0.08f, kFlagPoleHeight * 0.5f, 0.08f}, kFlagPole);
            kit.Part("flag", pole, P::Cube, {0.55f, kFlagPoleHeight - 0.4f, 0},
                     {1.0f, 0.65f, 0.02f},
                     kFlagColors[static_cast<size_t>(flag++) % kFlagColors.size()]);
        }
    for (const Vec3& t : kTents) Tent(root, t.x, t.z);
    // The x position varies the height: a tree at x 41 gets 6 + 2 = 8. From x 0 upwards the result
    // stays from 6 to just under 9.
    for (const Vec3& t : kFieldTrees) RoundTree(root, t.x, t.z, 6.0f + std::fmod(t.x, 3.0f));
    Hills(root, kHill);
}

void FieldScenery::Butt(GameObject* root, float x, float z) {
    SceneKit& kit = props_.kit();
    GameObject* butt = kit.Point("butt", root, {x, kGroundY, z});
    for (float bz : {-0.62f, 0.62f})
        kit.Part("bale", butt, P::Cube, {0, 0.35f, bz}, {0.6f, 0.7f, 1.2f}, kHay);
    kit.Part("bale", butt, P::Cube, {0, 1.05f, 0}, {0.6f, 0.7f, 1.2f}, kHay);
    // The painted face turned towards the firing line.
    kit.Part("face", butt, P::Cylinder, {-0.32f, 0.9f, 0}, {1.3f, 0.02f, 1.3f}, kButtFace, kAlongX);
    for (size_t r = 0; r + 1 < kFaceRings.size(); ++r) {
        // Diameters go 1.0, 0.7, 0.4, 0.1; a fifth ring would come out negative. Each ring also
        // sits 0.01 further out, so the smaller one shows on top of the larger.
        const float d = 1.0f - 0.3f * static_cast<float>(r);
        kit.Part("ring", butt, P::Cylinder, {-0.34f - 0.01f * static_cast<float>(r), 0.9f, 0},
                 {d, 0.02f, d}, kFaceRings[r], kAlongX);
    }
}

void FieldScenery::Tent(GameObject* root, float x, float z) {
    SceneKit& kit = props_.kit();
    GameObject* tent = kit.Point("pavilion", root, {x, kGroundY, z});
    const Vec3& s = kTentSize;
    kit.Part("walls", tent, P::Cube, {0, s.y * 0.5f, 0}, s, kTentStripe);
    // Stripes on the side that faces the range.
    const float front = (z > 0 ? -1.0f : 1.0f) * (s.z * 0.5f + 0.02f);
    // Stripes are an eighth of the wall wide and repeat every quarter. With the fixed shift of 0.5
    // the last one stays on the wall only if the tent is at least 4 wide.
    for (int i = 0; i < 4; ++i)
        kit.Part(
            "stripe", tent, P::Cube,
            {-s.x * 0.5f + s.x * (static_cast<float>(i) + 0.25f) / 4.0f + 0.5f, s.y * 0.5f, front},
            {s.x / 8.0f, s.y, 0.04f}, kTentColor);
    GableRoof(tent, s.y, s.x + 0.6f, s.z, 30, kTentColor);
    // Repeats the rise worked out in GableRoof, so the 30 here and in the call above must change
    // together or the pole leaves the ridge.
    const float ridge = s.y + s.z * 0.5f * std::tan(30 * kDegrees);
    kit.Part("pennantPole", tent, P::Cylinder, {0, ridge + 0.7f, 0}, {0.06f, 0.7f, 0.06f},
             kFlagPole);
    kit.Part("pennant", tent, P::Cube, {0.4f, ridge + 1.2f, 0}, {0.7f, 0.4f, 0.02f},
             kFlagColors[0]);
}

// --- The plate range --------------------------------------------------------------------

void FieldScenery::PlateRange(GameObject* root) {
    SceneKit& kit = props_.kit();
    props_.Floor("gravelPit", root, kPitFromX, kPitToX, -kPitHalfWidth, kPitHalfWidth, kGravel);
    // Each vector holds a wall's start x, end x and side, not a point.
    for (const Vec3& w : kSandbagWalls) SandbagWall(root, w.x, w.y, w.z);
    GameObject* trap = kit.Point("trapHouse", root, {kTrapHouseAt.x, kGroundY, kTrapHouseAt.z});
    kit.Part("bunker", trap, P::Cube, {0, kTrapHouseSize.y * 0.5f, 0}, kTrapHouseSize, kTrapHouse);
    kit.Part("roof", trap, P::Cube, {0, kTrapHouseSize.y + 0.08f, 0},
             {kTrapHouseSize.x + 0.4f, 0.16f, kTrapHouseSize.z + 0.4f}, kSandbagDark);
    kit.Part("opening", trap, P::Cube,
             {0, kTrapHouseSize.y * 0.6f, kTrapHouseSize.z * 0.5f + 0.02f}, {2.2f, 0.4f, 0.04f},
             kTrapOpening);
    GameObject* high = kit.Point("highHouse", root, {kHighHouseAt.x, kGroundY, kHighHouseAt.z});
    kit.Part("tower", high, P::Cube, {0, kHighHouseSize.y * 0.5f, 0}, kHighHouseSize, kTrapHouse);
    kit.Part("roof", high, P::Cube, {0, kHighHouseSize.y + 0.1f, 0},
             {kHighHouseSize.x + 0.5f, 0.2f, kHighHouseSize.z + 0.5f}, kSandbagDark);
    kit.Part("window", high, P::Cube,
             {0, kHighHouseSize.y - 1.0f, -kHighHouseSize.z * 0.5f - 0.02f}, {1.2f, 0.5f, 0.04f},
             kTrapOpening);
    for (GameObject* house : {trap, high}) {
        kit.Part("flagPole", house, P::Cylinder, {-1.6f, 2.5f, 0}, {0.07f, 2.5f, 0.07f}, kFlagPole);
        kit.Part("flag", house, P::Cube, {-1.2f, 4.6f, 0}, {0.8f, 0.5f, 0.02f}, kRangeFlag);
    }
    // Broken plates lying on the gravel around the houses.
    for (int i = 0; i < kPlateShards; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        // Steps of 37 modulo 100 spread the shards over x 37 to 46.9 without a repeat in the first
        // hundred: 37, 40.7, 44.4, 38.1. The z below is spread likewise, 6.4 to 11.3 from the
        // middle.
        const float x = 37.0f + static_cast<float>(i * 37 % 100) * 0.1f;
        const float z = side * (6.4f + static_cast<float>(i * 53 % 50) * 0.1f);
        const float d = i % 3 ? 0.14f : 0.24f;
        kit.Part("shard", root, P::Cylinder, {x, kFloorTop + 0.015f, z}, {d, 0.015f, d},
                 kPlateOrange);
    }
    // A row of poplars behind the backstop, tall enough to show over it.
    for (int i = 0; i < kPoplars; ++i) {
        const float z = -kPitHalfWidth + 2.0f * kPitHalfWidth * (static_cast<float>(i) + 0.5f) /
                                             static_cast<float>(kPoplars);
        const float height = kPoplarHeight + static_cast<float>(i * 3 % 4);
        kit.Part("poplar", root, P::Sphere,
                 {kPoplarX + static_cast<float>(i % 2) * 2.0f, kGroundY + height * 0.55f, z},
                 {2.2f, height, 2.2f}, kFarmLeaves);
    }
    Hills(root, kEarth);
}

void FieldScenery::SandbagWall(GameObject* root, float x0, float x1, float side) {
    SceneKit& kit = props_.kit();
    for (int c = 0; c < kSandbagCourses; ++c) {
        // Odd courses start half a bag later, so the joints are staggered as in brickwork.
        const float offset = c % 2 ? kSandbagLength * 0.5f : 0.0f;
        int i = 0;
        // A bag is laid while its centre is not past x1, so it may stick out by up to half its
        // length. With bags of 1 from 0 to 3, even courses end at 3 and odd ones at 3.5.
        for (float x = x0 + offset; x + kSandbagLength * 0.5f <= x1; x += kSandbagLength, ++i)
            kit.Part("sandbag", root, P::Cube,
                     {x + kSandbagLength * 0.5f, kGroundY + 0.16f + 0.28f * static_cast<float>(c),
                      side * kSandbagZ},
                     {kSandbagLength * 0.92f, 0.26f, 0.5f}, (i + c) % 2 ? kSandbag : kSandbagDark);
    }
}

}  // namespace rr
