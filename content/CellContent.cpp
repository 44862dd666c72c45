/*
 * Builds the cell on the stands' variant 6 and registers the breakable objects that hang on its
 * ropes. BuildCellContent walks the stands and calls Cell on each that has the variant. Cell fills
 * the variant's ready-made children with walls, bars, floor and beam, then makes the swinging
 * pivots and stores their ropes in a RopeGroup. RegisterCellTemplates registers factories that run
 * BuildHanging later, and the returned names go to the targets manager. Rope and objects share one
 * convention: the origin is the hanging point, so an object's geometry lies at negative y.
 */
#include "content/CellContent.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/CityDesign.h"
#include "content/PlateKindsKit.h"
#include "game/flow/GameManager.h"
#include "game/targets/BreakableRopeObj.h"
#include "game/targets/Destruction.h"
#include "game/targets/RopeGroup.h"
#include "game/targets/RopeUtil.h"
#include "game/targets/Target.h"
#include "game/targets/TargetsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TweenAnimation.h"

namespace rr {

namespace {
using P = PrimitiveType;
using namespace design::city;

// An index into Target::targets, so a stand needs at least seven entries there to have a cell.
constexpr int kCellKind = 6;
// Children of the cell variant, in the order the stands lay them out.
constexpr int kBarsAndWalls = 0, kFloor = 1, kRoof = 2, kRopes = 3;
// The swings are the cell's own tweens; the obstacles' id stays theirs.
constexpr const char* kSwingId = "ropeSwing";
// Every object hangs from its rope's lower end, the rope's own place.
constexpr Vec3 kHangAt{0, -kRopeLength, 0};

// A factor above 1 lightens instead, as the dust colour below does with 1.1. Nothing is clamped,
// and alpha is kept.
Color Darker(const Color& c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// One mesh for a whole rope: thin links from its lower end (its origin) up
// to its pivot, each a little turned against the last, like twisted fibre.
// The rope object is scaled like what hangs on it; the mesh undoes that.
std::shared_ptr<Mesh> RopeMesh(PlateKindsKit& kit) {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    // The spacing of the links in the rope's own space. Dividing by kCellScale cancels the scale
    // that Cell puts on the rope object, so the rope comes out kRopeLength long.
    const float link = kRopeLength / kCellScale / kRopeLinks;
    for (int i = 0; i < kRopeLinks; ++i) {
        const float twist = i % 2 ? 6.0f : -6.0f;
        // A cylinder's y size is half its height, so 0.55 of a link makes a piece 1.1 links tall.
        // Neighbours overlap by a tenth and the twist opens no gaps.
        const Vec3 size{kLinkThickness / kCellScale, link * 0.55f, kLinkThickness / kCellScale};
        const Mesh& piece = *kit.Baked(P::Cylinder, size, {0, 0, twist},
                                       {0, link * (static_cast<float>(i) + 0.5f), 0});
        // Taken before the piece's vertices are appended: its indices count from zero and must be
        // shifted past those already in the list.
        const auto base = static_cast<uint32_t>(vertices.size());
        vertices.insert(vertices.end(), piece.vertices().begin(), piece.vertices().end());
        for (uint32_t index : piece.indices()) indices.push_back(base + index);
    }
    return std::make_shared<Mesh>("cellRope", std::move(vertices), std::move(indices));
}

// What a shape builder hands back to BuildHanging. The builder has by then put the collider on the
// object and the details under trim; the body is returned because its renderer is added later, in
// one place.
struct Shape {
    std::shared_ptr<Mesh> body;
    Vec3 centre;  // of the pieces' ring
    float pieceRing;
    Vec3 pieceSize;
    Color color;  // of the body
};

// The glass is the body and takes the detail colour, while the frame around it takes the body
// colour, the reverse of the jug and the bucket. The posts stand at 0.15, half the glass's width,
// so they run along its corners.
Shape Lantern(PlateKindsKit& kit, GameObject* o, GameObject* trim, const CellObject& c) {
    const Vec3 glass{0.3f, 0.36f, 0.3f};
    const Vec3 centre{0, -0.32f, 0};
    // Spans y from -0.58 to -0.02, which takes in the cap, glass and base but leaves most of the
    // ring out.
    auto* col = o->AddComponent<BoxCollider>(Vec3{0.36f, 0.56f, 0.36f});
    col->SetCenter({0, -0.3f, 0});
    kit.Solid("ring", trim, P::Cylinder, {0, -0.03f, 0}, {0.08f, 0.03f, 0.08f}, c.body, {90, 0, 0});
    kit.Solid("cap", trim, P::Cylinder, {0, -0.1f, 0}, {0.34f, 0.04f, 0.34f}, c.body);
    kit.Solid("base", trim, P::Cube, {0, -0.52f, 0}, {0.36f, 0.04f, 0.36f}, c.body);
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            kit.Solid("post", trim, P::Cube, centre + Vec3{x * 0.15f, 0, z * 0.15f},
                      {0.03f, glass.y, 0.03f}, c.body);
    kit.Solid("flame", trim, P::Sphere, centre, {0.1f, 0.16f, 0.1f}, {1.0f, 0.55f, 0.15f, 1});
    return {kit.Baked(P::Cube, glass, {0, 0, 0}, centre),
            centre,
            0.12f,
            {0.1f, 0.12f, 0.02f},
            c.detail};
}

// The round body reaches from -0.61 to -0.15. The collider starts at the same bottom and goes up
// to -0.05, so the neck can be hit too.
Shape Jug(PlateKindsKit& kit, GameObject* o, GameObject* trim, const CellObject& c) {
    const Vec3 centre{0, -0.38f, 0};
    auto* col = o->AddComponent<CylinderCollider>(0.22f, 0.56f, Axis::Y);
    col->SetCenter({0, -0.33f, 0});
    kit.Solid("tie", trim, P::Cylinder, {0, -0.06f, 0}, {0.02f, 0.06f, 0.02f}, kRope);
    kit.Solid("neck", trim, P::Cylinder, {0, -0.15f, 0}, {0.16f, 0.06f, 0.16f}, c.body);
    kit.Solid("lip", trim, P::Cylinder, {0, -0.11f, 0}, {0.19f, 0.015f, 0.19f},
              Darker(c.body, 0.85f));
    kit.Solid("handle", trim, P::Cube, {0, -0.27f, 0.2f}, {0.04f, 0.18f, 0.04f},
              Darker(c.body, 0.85f));
    // At 0.445 across, against 0.44 for the body, the band stands just clear of the surface and
    // stays visible.
    kit.Solid("band", trim, P::Cylinder, centre, {0.445f, 0.025f, 0.445f}, c.detail);
    return {kit.Baked(P::Sphere, {0.44f, 0.46f, 0.44f}, {0, 0, 0}, centre),
            centre,
            0.14f,
            {0.12f, 0.14f, 0.03f},
            c.body};
}

// The body is 0.28 tall, as its y size of 0.14 is half the height, so its rim lies at -0.22. The
// hoops and the water below are placed from that.
Shape Bucket(PlateKindsKit& kit, GameObject* o, GameObject* trim, const CellObject& c) {
    const Vec3 centre{0, -0.36f, 0};
    auto* col = o->AddComponent<CylinderCollider>(0.22f, 0.42f, Axis::Y);
    col->SetCenter({0, -0.34f, 0});
    for (float z : {-1.0f, 1.0f})
        kit.Solid("bail", trim, P::Cube, {0, -0.1f, z * 0.1f}, {0.02f, 0.2f, 0.02f}, c.detail,
                  {z * 40.0f, 0, 0});
    for (float y : {-0.22f, -0.48f})
        kit.Solid("hoop", trim, P::Cylinder, {0, y, 0}, {0.43f, 0.015f, 0.43f}, kIron);
    // Lies from -0.215 to -0.205, just above the closed top of the body cylinder, which would hide
    // it if it were lower.
    kit.Solid("water", trim, P::Cylinder, {0, -0.21f, 0}, {0.36f, 0.005f, 0.36f},
              {0.25f, 0.45f, 0.6f, 1});
    return {kit.Baked(P::Cylinder, {0.4f, 0.14f, 0.4f}, {0, 0, 0}, centre),
            centre,
            0.15f,
            {0.12f, 0.2f, 0.02f},
            c.body};
}

// Assembles one object in a fixed order: the shape builder adds the collider and trim, the
// collider becomes a trigger, and the break is set up last, because the steps after it work on the
// pieces it made. A new CellShape needs a case here, or the object is left with an empty body.
GameObject* BuildHanging(PlateKindsKit& kit, Scene& scene, const CellObject& c) {
    GameObject* o = scene.CreateObject(c.name);
    o->tag = BreakableRopeObj::kTag;
    GameObject* trim = kit.kit().Point("trim", o, {0, 0, 0});
    Shape shape;
    switch (c.shape) {
        case CellShape::Lantern:
            shape = Lantern(kit, o, trim, c);
            break;
        case CellShape::Jug:
            shape = Jug(kit, o, trim, c);
            break;
        case CellShape::Bucket:
            shape = Bucket(kit, o, trim, c);
            break;
    }
    // Shots pass through and break it on their way to the back wall.
    for (Collider* col : o->GetComponents<Collider>()) col->SetTrigger(true);
    o->AddComponent<MeshRenderer>(shape.body, kit.kit().MaterialFor(shape.color));
    auto* hang = o->AddComponent<BreakableRopeObj>();
    // Place and scale are stored on the component, not applied to the transform here. The position
    // equals the rope's own place under the pivot, so the object meets the rope's lower end.
    hang->decidedLocalPos = kHangAt;
    hang->decidedLocalScale = {c.scale, c.scale, c.scale};

    PlateKindsKit::BreakLook look;
    look.pieces = 7;
    look.ringRadius = shape.pieceRing;
    look.pieceSize = shape.pieceSize;
    look.pieceMass = kCellPieceMass;
    look.colors = {c.body, c.detail, c.body};
    look.explosionForce = kCellPieceForce;
    look.dust = Darker(c.detail, 1.1f);
    look.sound = c.shape == CellShape::Bucket ? "hit" : "glass";
    // The trim goes in as the list of what vanishes at the break. The look must be complete before
    // this call, and Chunks is read after it.
    Destruction* breaks = kit.Breakable(o, look, {trim});
    breaks->time = kCellRemoveAfter;
    for (GameObject* piece : breaks->Chunks) piece->SetLayer(kDebrisLayer);
    // The pieces burst from the body, below the hook.
    for (Transform* child : o->transform().children())
        if (child->gameObject()->name != "trim") child->SetLocalPosition(shape.centre);
    return o;
}

// Builds the back wall and the side bars. The same stonework goes on each stand; the player flag
// decides whether the wall has its tag and collider.
void Walls(PlateKindsKit& kit, GameObject* holder, bool player) {
    GameObject* back = kit.kit().Point("backWall", holder, kBackWallAt);
    kit.Solid("stones", back, P::Cube, {0, 0, 0}, kBackWallSize, kStone);
    // Courses of darker stones, offset row by row.
    for (int row = 0; row < 10; ++row) {
        // Rows are 0.3 apart with stones 0.24 tall, so 0.06 of the lighter wall shows between
        // them. The first row's centre is 0.15 above the wall's foot, and ten rows fill a height
        // of 3.
        const float y = -kBackWallSize.y * 0.5f + 0.15f + 0.3f * static_cast<float>(row);
        for (int i = 0; i < 4; ++i) {
            const float z = -kBackWallSize.z * 0.5f + 0.35f + 0.7f * static_cast<float>(i) +
                            (row % 2 ? 0.35f : 0.0f);
            // Odd rows are shifted by half the 0.7 spacing, so their last stone may fall past the
            // edge; one centred within 0.2 of it is dropped.
            if (z > kBackWallSize.z * 0.5f - 0.2f) continue;
            kit.Solid("stone", back, P::Cube, {-kBackWallSize.x * 0.5f - 0.004f, y, z},
                      {0.008f, 0.24f, 0.55f}, kStoneDark);
        }
    }
    // On the player's stands the wall ends every shot: it pays what the shot broke.
    if (player) {
        // Tag and collider belong on the same object, so that what a shot hits is what carries the
        // tag.
        back->tag = "zeroPoint";
        back->AddComponent<BoxCollider>(kBackWallSize);
    }
    // Bars frame the cell at both sides, clear of the shots.
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < kBarsASide; ++i)
            kit.Solid("bar", holder, P::Cylinder,
                      {kBarX, kBarCentreY, side * (kBarsFromZ + kBarStep * static_cast<float>(i))},
                      {kBarDiameter, kBarHeight * 0.5f, kBarDiameter}, kIron);
    // The outermost bar stands at kBarsFromZ plus kBarsASide - 1 steps, so the rail runs one step
    // past it on both sides.
    kit.Solid("barTop", holder, P::Cube, {kBarX, kBarCentreY + kBarHeight * 0.5f, 0},
              {0.06f, 0.06f, 2 * (kBarsFromZ + kBarStep * kBarsASide)}, kIron);
}

// Relies on the variant already having its four children in the order of the indices above.
void Cell(PlateKindsKit& kit, GameObject* variant, bool player) {
    Transform& v = variant->transform();
    Walls(kit, v.GetChild(kBarsAndWalls)->gameObject(), player);
    kit.Solid("floor", v.GetChild(kFloor)->gameObject(), P::Cube, kFloorAt, kFloorSize, kStoneDark);
    GameObject* roof = v.GetChild(kRoof)->gameObject();
    kit.Solid("beam", roof, P::Cube, {0, kBeamY + 0.06f, 0}, {0.14f, 0.12f, 2.6f},
              {0.35f, 0.24f, 0.14f, 1});

    GameObject* ropes = v.GetChild(kRopes)->gameObject();
    auto* group = ropes->AddComponent<RopeGroup>();
    const std::shared_ptr<Mesh> mesh = RopeMesh(kit);
    // Three slots, so kRopeZ may have three entries at most; kSwingDegrees and kSwingSeconds are
    // read with the same index and must be as long.
    GameObject** slots[] = {&group->ropeTr, &group->ropeTr2, &group->ropeTr3};
    for (size_t i = 0; i < kRopeZ.size(); ++i) {
        // The pivot swings; the rope and what hangs on it are its children.
        const float a = kSwingDegrees[i];
        // The pivot starts at one end of its swing and the tween ends at the other, with the sign
        // flipped on alternate ropes. With 10 degrees, the first goes from -10 to 10 while the
        // second goes from 10 to -10.
        GameObject* pivot = kit.kit().Point(fmt::format("pivot{}", i + 1), ropes,
                                            {0, kBeamY, kRopeZ[i]}, {i % 2 ? a : -a, 0, 0});
        auto* swing = pivot->AddComponent<TweenAnimation>();
        swing->property = TweenAnimation::Property::LocalRotate;
        swing->endValue = {i % 2 ? -a : a, 0, 0};
        swing->duration = kSwingSeconds[i];
        // Slows at both ends of the swing, as a pendulum does; with Yoyo the way back mirrors the
        // way out.
        swing->ease = Ease::InOutSine;
        swing->loops = kInfiniteLoops;
        swing->loopType = LoopType::Yoyo;
        swing->id = TweenId(kSwingId);
        swing->autoplay = false;  // the player's raise starts them

        GameObject* rope = kit.kit().Point(fmt::format("rope{}", i + 1), pivot, kHangAt);
        // The mesh was built smaller by this factor, so its top reaches exactly back to the pivot.
        rope->transform().SetLocalScale({kCellScale, kCellScale, kCellScale});
        auto* look = rope->AddComponent<MeshRenderer>(mesh, kit.kit().MaterialFor(kRope));
        rope->AddComponent<RopeUtil>()->ropeMesh = look;
        *slots[i] = rope;
    }
}
}  // namespace

// The names come back in the table's order, which the cell builders depend on.
std::vector<std::string> RegisterCellTemplates(const std::shared_ptr<PlateKindsKit>& kit) {
    std::vector<std::string> names;
    for (const CellObject& c : kCellObjects) {
        // Points at the table's own entry, not at a loop copy, so it is still valid when the
        // factory runs later. The captured kit is shared, which keeps it alive as long as the
        // template.
        const CellObject* object = &c;
        kit->scene().RegisterTemplate(
            c.name, [kit, object](Scene& scene) { return BuildHanging(*kit, scene, *object); });
        names.emplace_back(c.name);
    }
    return names;
}

void BuildCellContent(const std::shared_ptr<PlateKindsKit>& kit, GameManager& game,
                      TargetsManager& targets) {
    for (GameObject* stand : targets.allTargets) {
        Target* target = stand ? stand->GetComponent<Target>() : nullptr;
        // Skips empty entries, objects without a Target and stands with too few variants, so the
        // index below stays in range.
        if (!target || target->targets.size() <= static_cast<size_t>(kCellKind)) continue;
        // A stand counts as the player's if it is also in the game manager's list; allTargets
        // holds the opponents' stands too.
        const bool player =
            std::find(game.targets.begin(), game.targets.end(), stand) != game.targets.end();
        Cell(*kit, target->targets[kCellKind], player);
    }
    targets.ropeObjectsBreakables = RegisterCellTemplates(kit);
    // The cell's position has no variant limit: its builders read the counter itself.
}

}  // namespace rr
