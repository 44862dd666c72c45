/*
 * Dresses the city variant of the stands as a street corner and registers the props thrown there,
 * then has the cell built with the same kit. BuildCityContent is the entry: it needs the stands
 * and their variant children in place, decorates each, and hands the prop names and the number of
 * spawner kinds to the targets manager. The props are made later, when a template's factory calls
 * BuildProp. BuildProp lets ShapeOf pick a shape builder for the collider, trim and body mesh,
 * then adds physics, scoring and the break in the same way for each prop.
 */
#include "content/CityContent.h"

#include <algorithm>

#include "content/CellContent.h"
#include "content/CityDesign.h"
#include "content/PlateKindsKit.h"
#include "content/TargetDesign.h"
#include "game/flow/GameManager.h"
#include "game/targets/CityB.h"
#include "game/targets/CityBrekable.h"
#include "game/targets/Destruction.h"
#include "game/targets/Target.h"
#include "game/targets/TargetsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/WorldText.h"

namespace rr {

namespace {
using P = PrimitiveType;
using namespace design::city;

// The city's counter picks one of the five spawner kinds, and the last kind
// repeats past the end.
constexpr int kCityKind = 4;
constexpr int kSpawnerKinds = 5;
// Children of the city variant, in the order the stands lay them out.
constexpr int kWall = 0, kCrateLeft = 1, kCrateRight = 2, kLamp = 3, kAnchor = 4;

// A factor above 1 lightens: the tyre's tread passes 1.8 and the dust 1.15. Channels are not
// clamped, and alpha is kept.
Color Darker(const Color& c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// Each shape adds the prop's collider and its trim (the details that vanish
// at the break) and returns the prop's own mesh and where its pieces sit.
struct Shape {
    // Drawn in the prop's body colour by BuildProp, so a shape builder returns here the part that
    // should have that colour.
    std::shared_ptr<Mesh> body;
    // Kept smaller than the body's radius or half width, so the pieces start inside the outline of
    // the prop.
    float pieceRing;
    Vec3 pieceSize;
};

// Mesh and collider share r and h. The rims are 0.01 wider than the can and the label 0.006, so
// each shows on the surface and the rims stand out furthest.
Shape CanShape(PlateKindsKit& kit, GameObject* o, GameObject* trim, const Prop& p) {
    constexpr float r = 0.16f, h = 0.42f;
    o->AddComponent<CylinderCollider>(r, h, Axis::Y);
    for (float y : {-h * 0.5f, h * 0.5f})
        kit.Solid("rim", trim, P::Cylinder, {0, y, 0}, {2 * r + 0.01f, 0.012f, 2 * r + 0.01f},
                  p.detail);
    kit.Solid("label", trim, P::Cylinder, {0, 0, 0}, {2 * r + 0.006f, 0.07f, 2 * r + 0.006f},
              {0.97f, 0.95f, 0.9f, 1});
    kit.Solid("tab", trim, P::Cube, {0, h * 0.5f + 0.012f, 0.05f}, {0.05f, 0.01f, 0.08f}, p.detail);
    return {kit.Disc(r, h, Axis::Y), r - 0.02f, {0.12f, 0.16f, 0.04f}};
}

// One collider stands for body, neck and cap: it runs from -0.28 to 0.32 at the body's full
// radius, so the thin neck is as easy to hit as the body.
Shape BottleShape(PlateKindsKit& kit, GameObject* o, GameObject* trim, const Prop& p) {
    constexpr float r = 0.13f;
    auto* c = o->AddComponent<CylinderCollider>(r, 0.6f, Axis::Y);
    c->SetCenter({0, 0.02f, 0});
    kit.Solid("shoulder", trim, P::Sphere, {0, 0.12f, 0}, {2 * r, 0.16f, 2 * r}, p.body);
    kit.Solid("neck", trim, P::Cylinder, {0, 0.22f, 0}, {0.09f, 0.08f, 0.09f}, p.body);
    kit.Solid("cap", trim, P::Cylinder, {0, 0.31f, 0}, {0.1f, 0.02f, 0.1f}, p.detail);
    kit.Solid("label", trim, P::Cylinder, {0, -0.07f, 0}, {2 * r + 0.006f, 0.06f, 2 * r + 0.006f},
              p.detail);
    // The body is 0.34 tall around -0.07, from -0.24 to 0.10; the label shares that centre, and
    // the shoulder covers the upper edge.
    return {kit.Disc(r, 0.34f, Axis::Y, {0, -0.07f, 0}), r - 0.02f, {0.08f, 0.14f, 0.03f}};
}

// A plain cylinder as wide as the base serves as collider, so shots beside the narrow tip count as
// well.
Shape ConeShape(PlateKindsKit& kit, GameObject* o, GameObject* trim, const Prop& p) {
    o->AddComponent<CylinderCollider>(0.2f, 0.6f, Axis::Y);
    // Tiers narrowing upwards; the white bands sit on two of them.
    constexpr int kTiers = 5;
    // Starts at 1 because the returned disc is the lowest tier. The radius falls from 0.163 at i =
    // 1 to 0.067 at i = 4. Each tier is 0.1 tall and they are 0.092 apart, so they overlap
    // slightly and leave no gaps.
    for (int i = 1; i < kTiers; ++i) {
        const float t = static_cast<float>(i) / kTiers;
        const float rad = 0.16f * (1.0f - t) + 0.035f;
        const Color& c = (i == 1 || i == 3) ? p.detail : p.body;
        kit.Solid("tier", trim, P::Cylinder, {0, -0.2f + t * 0.46f, 0}, {2 * rad, 0.05f, 2 * rad},
                  c);
    }
    kit.Solid("base", trim, P::Cube, {0, -0.27f, 0}, {0.4f, 0.05f, 0.4f}, Darker(p.body, 0.8f));
    return {kit.Disc(0.17f, 0.14f, Axis::Y, {0, -0.18f, 0}), 0.12f, {0.1f, 0.12f, 0.04f}};
}

// The collider is the case alone; the antennas stick out above it and take no hits.
Shape TvShape(PlateKindsKit& kit, GameObject* o, GameObject* trim, const Prop& p) {
    const Vec3 size{0.58f, 0.44f, 0.4f};
    o->AddComponent<BoxCollider>(size);
    // The screen faces local -z, which the throw turns towards the shooter.
    kit.Solid("screen", trim, P::Cube, {0, 0.01f, -size.z * 0.5f - 0.005f}, {0.44f, 0.32f, 0.01f},
              p.detail);
    kit.Solid("knob", trim, P::Cylinder, {0.24f, -0.12f, -size.z * 0.5f - 0.01f},
              {0.05f, 0.01f, 0.05f}, {0.8f, 0.8f, 0.8f, 1}, {90, 0, 0});
    // The two rods cross at their middles. Tilted by 25 degrees, their lower ends come down to
    // 0.213, just under the case's top at 0.22, so they don't float.
    for (float z : {-25.0f, 25.0f})
        kit.Solid("antenna", trim, P::Cylinder, {0, size.y * 0.5f + 0.12f, 0},
                  {0.015f, 0.14f, 0.015f}, {0.7f, 0.7f, 0.72f, 1}, {0, 0, z});
    return {kit.Baked(P::Cube, size), 0.18f, {0.16f, 0.16f, 0.05f}};
}

// The axle is local z, so the flat side faces the same way as the television's screen. Rim and hub
// are cylinders turned by 90 degrees about x to match, and reach 0.01 and 0.02 beyond the tyre's
// sides.
Shape TyreShape(PlateKindsKit& kit, GameObject* o, GameObject* trim, const Prop& p) {
    constexpr float r = 0.26f, w = 0.16f;
    o->AddComponent<CylinderCollider>(r, w, Axis::Z);
    kit.Solid("rim", trim, P::Cylinder, {0, 0, 0}, {0.26f, w * 0.5f + 0.01f, 0.26f}, p.detail,
              {90, 0, 0});
    kit.Solid("hub", trim, P::Cylinder, {0, 0, 0}, {0.08f, w * 0.5f + 0.02f, 0.08f},
              Darker(p.detail, 0.6f), {90, 0, 0});
    // Each bar passes through the centre and shows at both ends, so four bars make eight tread
    // blocks, standing 0.006 proud of the tyre.
    for (float a : {0.0f, 45.0f, 90.0f, 135.0f})
        kit.Solid("tread", trim, P::Cube, {0, 0, 0}, {2 * r + 0.012f, 0.035f, w * 0.7f},
                  Darker(p.body, 1.8f), {0, 0, a});
    return {kit.Disc(r, w, Axis::Z), r - 0.04f, {0.14f, 0.06f, 0.12f}};
}

// The roof is a cylinder lying along z and centred on the box's top edge at 0.17. Its lower half
// is hidden in the box and its upper half forms the rounded top, up to 0.34.
Shape MailboxShape(PlateKindsKit& kit, GameObject* o, GameObject* trim, const Prop& p) {
    const Vec3 size{0.34f, 0.34f, 0.44f};
    // Raised by 0.07 to take in the roof: it spans -0.18 to 0.32, while the box alone ends at
    // 0.17. The flag at the side is left out.
    auto* c = o->AddComponent<BoxCollider>(Vec3{size.x, 0.5f, size.z});
    c->SetCenter({0, 0.07f, 0});
    kit.Solid("roof", trim, P::Cylinder, {0, size.y * 0.5f, 0}, {size.x, size.z * 0.5f, size.x},
              p.body, {90, 0, 0});
    kit.Solid("slot", trim, P::Cube, {0, 0.06f, -size.z * 0.5f - 0.005f}, {0.2f, 0.035f, 0.01f},
              Darker(p.body, 0.4f));
    kit.Solid("flag", trim, P::Cube, {size.x * 0.5f + 0.015f, 0.12f, 0.08f}, {0.02f, 0.22f, 0.05f},
              {0.9f, 0.15f, 0.12f, 1});
    kit.Solid("badge", trim, P::Cube, {0, -0.06f, -size.z * 0.5f - 0.005f}, {0.12f, 0.08f, 0.01f},
              p.detail);
    return {kit.Baked(P::Cube, size), 0.15f, {0.12f, 0.12f, 0.04f}};
}

// The pot is the body, from -0.26 to -0.02; the plant is trim and vanishes at the break, so the
// pieces are the pot's. The collider goes up to 0.33 and covers the leaves as well.
Shape PotPlantShape(PlateKindsKit& kit, GameObject* o, GameObject* trim, const Prop& p) {
    auto* c = o->AddComponent<CylinderCollider>(0.2f, 0.6f, Axis::Y);
    c->SetCenter({0, 0.03f, 0});
    kit.Solid("lip", trim, P::Cylinder, {0, -0.02f, 0}, {0.36f, 0.03f, 0.36f},
              Darker(p.body, 0.85f));
    kit.Solid("soil", trim, P::Cylinder, {0, 0.0f, 0}, {0.3f, 0.01f, 0.3f}, {0.3f, 0.2f, 0.12f, 1});
    const Vec3 leaves[] = {{0, 0.17f, 0},
                           {0.08f, 0.12f, 0.07f},
                           {-0.08f, 0.13f, -0.06f},
                           {0.05f, 0.24f, -0.05f},
                           {-0.06f, 0.22f, 0.06f}};
    for (const Vec3& at : leaves)
        kit.Solid("leaves", trim, P::Sphere, at, {0.17f, 0.2f, 0.17f}, p.detail);
    return {kit.Disc(0.15f, 0.24f, Axis::Y, {0, -0.14f, 0}), 0.12f, {0.1f, 0.12f, 0.04f}};
}

Shape HydrantShape(PlateKindsKit& kit, GameObject* o, GameObject* trim, const Prop& p) {
    auto* c = o->AddComponent<CylinderCollider>(0.16f, 0.58f, Axis::Y);
    c->SetCenter({0, 0.01f, 0});
    kit.Solid("dome", trim, P::Sphere, {0, 0.2f, 0}, {0.25f, 0.2f, 0.25f}, p.body);
    kit.Solid("nut", trim, P::Cylinder, {0, 0.3f, 0}, {0.06f, 0.02f, 0.06f}, p.detail);
    // One cylinder through the body makes both nozzles: it is 0.36 long and the body 0.24 across,
    // which leaves 0.06 showing on each side.
    kit.Solid("nozzles", trim, P::Cylinder, {0, 0.04f, 0}, {0.1f, 0.18f, 0.1f}, p.detail,
              {90, 0, 0});
    kit.Solid("foot", trim, P::Cylinder, {0, -0.25f, 0}, {0.32f, 0.025f, 0.32f}, p.detail);
    return {kit.Disc(0.12f, 0.44f, Axis::Y, {0, -0.02f, 0}), 0.1f, {0.08f, 0.14f, 0.04f}};
}

// The collider is slightly wider and taller than the body, which takes in the ribs and most of the
// lid.
Shape BinShape(PlateKindsKit& kit, GameObject* o, GameObject* trim, const Prop& p) {
    constexpr float r = 0.21f, h = 0.5f;
    o->AddComponent<CylinderCollider>(r + 0.01f, h + 0.05f, Axis::Y);
    kit.Solid("lid", trim, P::Cylinder, {0, h * 0.5f + 0.01f, 0},
              {2 * r + 0.03f, 0.02f, 2 * r + 0.03f}, p.detail);
    kit.Solid("handle", trim, P::Cube, {0, h * 0.5f + 0.04f, 0}, {0.14f, 0.03f, 0.04f}, p.detail);
    for (float y : {-0.15f, 0.0f, 0.15f})
        kit.Solid("rib", trim, P::Cylinder, {0, y, 0}, {2 * r + 0.012f, 0.012f, 2 * r + 0.012f},
                  p.detail);
    return {kit.Disc(r, h, Axis::Y), r - 0.03f, {0.14f, 0.2f, 0.03f}};
}

// Three thin discs in perpendicular planes pass right through the ball. They are 0.008 wider than
// it, so just their edges show, as seams.
Shape BallShape(PlateKindsKit& kit, GameObject* o, GameObject* trim, const Prop& p) {
    constexpr float r = 0.21f;
    o->AddComponent<SphereCollider>(r);
    kit.Solid("seam", trim, P::Cylinder, {0, 0, 0}, {2 * r + 0.008f, 0.008f, 2 * r + 0.008f},
              p.detail);
    kit.Solid("seam", trim, P::Cylinder, {0, 0, 0}, {2 * r + 0.008f, 0.008f, 2 * r + 0.008f},
              p.detail, {90, 0, 0});
    kit.Solid("seam", trim, P::Cylinder, {0, 0, 0}, {2 * r + 0.008f, 0.008f, 2 * r + 0.008f},
              p.detail, {0, 0, 90});
    return {kit.Baked(P::Sphere, {2 * r, 2 * r, 2 * r}), r - 0.04f, {0.12f, 0.12f, 0.04f}};
}

// The collider is 0.1 taller than the case and reaches 0.21, so a shot at the handle on top
// counts. It stays centred, which gives the same margin below.
Shape RadioShape(PlateKindsKit& kit, GameObject* o, GameObject* trim, const Prop& p) {
    const Vec3 size{0.56f, 0.32f, 0.2f};
    o->AddComponent<BoxCollider>(Vec3{size.x, size.y + 0.1f, size.z});
    for (float x : {-0.16f, 0.16f}) {
        kit.Solid("speaker", trim, P::Cylinder, {x, -0.02f, -size.z * 0.5f - 0.005f},
                  {0.2f, 0.006f, 0.2f}, p.detail, {90, 0, 0});
        // Sits 0.005 further out than the speaker disc behind it, which would otherwise cover it.
        kit.Solid("cone", trim, P::Cylinder, {x, -0.02f, -size.z * 0.5f - 0.01f},
                  {0.07f, 0.006f, 0.07f}, Darker(p.body, 0.7f), {90, 0, 0});
    }
    kit.Solid("dial", trim, P::Cube, {0, 0.1f, -size.z * 0.5f - 0.005f}, {0.14f, 0.05f, 0.01f},
              {0.95f, 0.75f, 0.3f, 1});
    kit.Solid("handle", trim, P::Cube, {0, size.y * 0.5f + 0.04f, 0}, {0.4f, 0.03f, 0.04f},
              p.detail);
    return {kit.Baked(P::Cube, size), 0.16f, {0.14f, 0.1f, 0.04f}};
}

// The switch has no default, so a compiler that checks enum switches can point out a PropShape
// without a case. A value outside the enum falls through to the radio below.
Shape ShapeOf(PlateKindsKit& kit, GameObject* o, GameObject* trim, const Prop& p) {
    switch (p.shape) {
        case PropShape::Can:
            return CanShape(kit, o, trim, p);
        case PropShape::Bottle:
            return BottleShape(kit, o, trim, p);
        case PropShape::Cone:
            return ConeShape(kit, o, trim, p);
        case PropShape::Tv:
            return TvShape(kit, o, trim, p);
        case PropShape::Tyre:
            return TyreShape(kit, o, trim, p);
        case PropShape::Mailbox:
            return MailboxShape(kit, o, trim, p);
        case PropShape::PotPlant:
            return PotPlantShape(kit, o, trim, p);
        case PropShape::Hydrant:
            return HydrantShape(kit, o, trim, p);
        case PropShape::Bin:
            return BinShape(kit, o, trim, p);
        case PropShape::Ball:
            return BallShape(kit, o, trim, p);
        case PropShape::Radio:
            return RadioShape(kit, o, trim, p);
    }
    return RadioShape(kit, o, trim, p);
}

// Builds one prop from its table entry. The shape comes first, because it supplies the collider,
// the mesh and the piece sizes; the layers come last, because the pieces exist only after the
// break is set up.
GameObject* BuildProp(PlateKindsKit& kit, Scene& scene, const Prop& p) {
    GameObject* o = scene.CreateObject(p.name);
    o->tag = CityBrekable::kTag;
    GameObject* trim = kit.kit().Point("trim", o, {0, 0, 0});
    const Shape shape = ShapeOf(kit, o, trim, p);
    o->AddComponent<MeshRenderer>(shape.body, kit.kit().MaterialFor(p.body));

    auto* body = o->AddComponent<Rigidbody>();
    body->SetMass(p.mass);
    body->SetAngularDrag(kAngularDrag);
    // Props are thrown and small; continuous detection keeps a fast one from passing through a
    // collider between two physics steps.
    body->SetCollisionDetection(CollisionDetection::Continuous);
    auto* city = o->AddComponent<CityBrekable>();
    // Stored for the component rather than set on the transform. The prop's own scale is
    // multiplied by the city theme's, so the index must be that of the city variant.
    city->_scale = Vec3(p.scale * design::targets::kThemeTargetScale[kCityKind]);
    // The same value goes into the break's look further down; change both together.
    city->point = p.point;

    PlateKindsKit::BreakLook look;
    look.pieces = 7;
    look.ringRadius = shape.pieceRing;
    look.pieceSize = shape.pieceSize;
    look.pieceMass = kPieceMass;
    // Two of the three entries are the body colour, so the debris leans towards it.
    look.colors = {p.body, p.body, p.detail};
    look.explosionForce = kPieceForce;
    look.chunksRotation = kPieceSpin;
    look.strength = kPropStrength;
    look.dust = Darker(p.body, 1.15f);
    look.point = p.point;
    // No break sound: a prop nobody hit breaks out of sight, and must stay silent.
    Destruction* breaks = kit.Breakable(o, look, {trim});
    // A prop that is never hit breaks by itself after kSelfBreakAfter, so missed props do not pile
    // up in the scene.
    breaks->AutoDestroy = true;
    breaks->AutoDestTime = kSelfBreakAfter;
    breaks->time = kRemoveAfter;
    // Props fly through each other.
    o->SetLayerRecursively(TargetsManager::kCityLayer);
    // Must follow the recursive call above, which would put pieces under the prop back on the city
    // layer.
    for (GameObject* piece : breaks->Chunks) piece->SetLayer(kDebrisLayer);
    return o;
}

// The street corner on one stand's city variant. The wall stops stray shots
// on the player's stands, so that holding the trigger over it keeps firing.
void StreetCorner(PlateKindsKit& kit, GameObject* variant, bool player) {
    // Uses the variant's five children by index, so they must already exist in the order of the
    // constants above. Each is moved into place before parts are added; the parts are placed in
    // the child's own space.
    SceneKit& k = kit.kit();
    Transform& v = variant->transform();
    GameObject* wall = v.GetChild(kWall)->gameObject();
    wall->transform().SetLocalPosition(kWallAt);
    kit.Solid("bricks", wall, P::Cube, {0, 0, 0}, kWallSize, kBrick);
    // Row height follows from the wall's size, so the rows fill the wall exactly whatever
    // kBrickRows is.
    const float rowH = kWallSize.y / kBrickRows;
    for (int row = 0; row < kBrickRows; ++row) {
        // The mortar line lies at the top of its row, hence row + 1; the joints below step back
        // half a row to sit in the middle of it.
        const float y = -kWallSize.y * 0.5f + rowH * static_cast<float>(row + 1);
        kit.Solid("mortar", wall, P::Cube, {-kWallSize.x * 0.5f - 0.002f, y, 0},
                  {0.004f, 0.02f, kWallSize.z}, kMortar);
        // Half a brick of 0.4: joints lie 0.4, 0.8 and so on from the edge in even rows, and 0.6,
        // 1.0 and so on in odd ones, so they never line up between neighbouring rows.
        const float shift = row % 2 ? 0.2f : 0.0f;
        for (float z = -kWallSize.z * 0.5f + 0.4f + shift; z < kWallSize.z * 0.5f; z += 0.4f)
            kit.Solid("joint", wall, P::Cube, {-kWallSize.x * 0.5f - 0.002f, y - rowH * 0.5f, z},
                      {0.004f, rowH, 0.02f}, kMortar);
    }
    if (player) wall->AddComponent<BoxCollider>(kWallSize);
    kit.Solid("pavement", variant, P::Cube, {-0.3f, -0.97f, 0}, {1.3f, 0.06f, kWallSize.z},
              kPavement);

    for (int side : {kCrateLeft, kCrateRight}) {
        GameObject* crate = v.GetChild(side)->gameObject();
        crate->transform().SetLocalPosition(side == kCrateLeft ? kCrateLeftAt : kCrateRightAt);
        crate->transform().SetLocalEulerAngles({0, side == kCrateLeft ? 8.0f : -12.0f, 0});
        // The right crate is 15 percent smaller and turned the other way, so the pair doesn't look
        // like copies. The slats and the brace scale with e.
        const float e = side == kCrateLeft ? kCrateEdge : kCrateEdge * 0.85f;
        kit.Solid("box", crate, P::Cube, {0, 0, 0}, {e, e, e}, kCrateWood);
        for (float y : {-0.3f, 0.3f})
            kit.Solid("slat", crate, P::Cube, {-e * 0.5f - 0.005f, y * e, 0}, {0.01f, 0.08f, e},
                      kCrateSlat);
        // Turned by 45 degrees to run corner to corner; 1.35 edges is a little short of the face's
        // diagonal of about 1.41. It lies 0.001 further out than the slats, so where they cross
        // the faces don't flicker.
        kit.Solid("brace", crate, P::Cube, {-e * 0.5f - 0.006f, 0, 0}, {0.01f, 0.08f, e * 1.35f},
                  kCrateSlat, {45, 0, 0});
    }

    GameObject* lamp = v.GetChild(kLamp)->gameObject();
    lamp->transform().SetLocalPosition(kLampAt);
    // The lamp's origin is its foot, so the post is centred at half its height. The arm reaches
    // 0.5 along +z, and the hood and glow hang at its end.
    kit.Solid("post", lamp, P::Cylinder, {0, kLampHeight * 0.5f, 0},
              {0.08f, kLampHeight * 0.5f, 0.08f}, kLampPost);
    kit.Solid("arm", lamp, P::Cube, {0, kLampHeight, 0.25f}, {0.05f, 0.05f, 0.5f}, kLampPost);
    kit.Solid("hood", lamp, P::Cylinder, {0, kLampHeight - 0.05f, 0.5f}, {0.26f, 0.04f, 0.26f},
              kLampPost);
    GameObject* glow = k.Part("glow", lamp, P::Sphere, {0, kLampHeight - 0.1f, 0.5f},
                              {0.16f, 0.1f, 0.16f}, kLampGlow);
    glow->GetComponent<MeshRenderer>()->SetSharedMaterial(k.MaterialFor(kLampGlow, true));

    // The anchor is left out, as is the pavement, which hangs directly on the variant.
    for (int part : {kWall, kCrateLeft, kCrateRight, kLamp})
        v.GetChild(part)->gameObject()->AddComponent<CityB>();
    // The spawner throws from here: between the crates, low on the stand.
    v.GetChild(kAnchor)->SetLocalPosition(kAnchorAt);
}

// The floating label a city hit shows.
void RegisterPointLabel(Scene& scene, GameManager& game) {
    scene.RegisterTemplate(kPointLabel, [](Scene& s) {
        GameObject* o = s.CreateObject(kPointLabel);
        auto* label = o->AddComponent<WorldText>();
        label->fontSize = kPointLabelFontSize;
        label->color = kPointLabelColor;
        label->display = true;
        label->maxScreenHeight = design::targets::kPopupMaxScreenHeight;
        return o;
    });
    // The game manager gets the template's name, not an object, so this must be the name
    // registered above.
    game.pointCity = kPointLabel;
}

}  // namespace

std::vector<std::string> RegisterCityTemplates(const std::shared_ptr<PlateKindsKit>& kit) {
    std::vector<std::string> names;
    for (const Prop& p : kProps) {
        // The address of the table's entry, which outlives the loop and is still valid when the
        // factory runs. The factory also holds a share of the kit.
        const Prop* prop = &p;
        kit->scene().RegisterTemplate(
            p.name, [kit, prop](Scene& scene) { return BuildProp(*kit, scene, *prop); });
        names.emplace_back(p.name);
    }
    return names;
}

void BuildCityContent(Scene& scene, GameManager& game, TargetsManager& targets,
                      const SoundLibrary* sounds) {
    auto kit = std::make_shared<PlateKindsKit>(scene, sounds);
    for (GameObject* stand : targets.allTargets) {
        Target* target = stand ? stand->GetComponent<Target>() : nullptr;
        // The variant index must exist in the stand's list: with kCityKind at 4, a stand with four
        // variants or fewer is skipped.
        if (!target || target->targets.size() <= static_cast<size_t>(kCityKind)) continue;
        const bool player =
            std::find(game.targets.begin(), game.targets.end(), stand) != game.targets.end();
        StreetCorner(*kit, target->targets[kCityKind], player);
    }
    // The names keep the order of kProps.
    targets.jumpObjectsBreakables = RegisterCityTemplates(kit);
    RegisterPointLabel(scene, game);
    targets.variantLimits[kCityKind] = kSpawnerKinds;
    // Passing the same kit on lets the cell share it, and the templates of both keep it alive
    // after this function returns.
    BuildCellContent(kit, game, targets);
}

}  // namespace rr
