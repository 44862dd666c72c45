/*
 * Furnishes the bottle stands and registers the bottle arrangements that go with them.
 * BuildBottleShelves works at once on existing target objects, filling their prepared children
 * with planks, legs, skirt and posts. RegisterBottleTemplates just stores a builder for each
 * variant's stages and returns their names; when a builder runs, BuildArrangement creates a tagged
 * group and AddBottle fills it with breakable bottles.
 */
#include "content/BottleContent.h"

#include <algorithm>
#include <string>

#include "content/BottleDesign.h"
#include "content/PlateKindsKit.h"
#include "game/targets/BottleGroup.h"
#include "game/targets/Target.h"
#include "game/targets/TargetsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace rr {

namespace {
using P = PrimitiveType;
using namespace design::bottles;

// Index into Target::targets of the object that holds the bottle stand.
constexpr int kBottlesKind = 1;
// Children are fetched by position, so these must match the order in which the variant's children
// were created.
constexpr int kShelfChild = 0, kTopChild = 1, kAnchorChild = 2;
constexpr const char* kMissTag = "zeroPoint";

const Shape& ShapeOf(Kind kind) {
    switch (kind) {
        case Kind::Wine:
            return kWine;
        case Kind::Soda:
            return kSoda;
        default:
            return kBeer;
    }
}

// Goes halfway to white, so 0.2 becomes 0.6. The result is opaque even when the glass is
// see-through.
Color Lighter(const Color& c) {
    return {std::min(1.0f, c.r * 0.5f + 0.5f), std::min(1.0f, c.g * 0.5f + 0.5f),
            std::min(1.0f, c.b * 0.5f + 0.5f), 1};
}

// A plank with its own mesh, so that the collider on it keeps a unit scale.
void Plank(PlateKindsKit& kit, GameObject* plank, const Vec3& size, bool player) {
    // The size is baked into the mesh rather than set as a scale, so the legs and posts added as
    // children keep their true measures too.
    plank->tag = kMissTag;
    plank->AddComponent<MeshRenderer>(kit.Baked(P::Cube, size), kit.kit().MaterialFor(kShelfWood));
    if (player) plank->AddComponent<BoxCollider>(size);
}

// The variant must already have its three children. Stands that aren't the player's get the same
// look but no colliders and no floor.
void Shelf(PlateKindsKit& kit, GameObject* variant, bool player) {
    Transform& v = variant->transform();
    SceneKit& k = kit.kit();
    GameObject* shelf = v.GetChild(kShelfChild)->gameObject();
    shelf->transform().SetLocalPosition(kShelfAt);
    Plank(kit, shelf, kShelfSize, player);
    // The shelf's origin is its centre, so the legs reach from there to the ground; they are
    // placed by their own centres, half that height down.
    const float legHeight = kShelfAt.y - kGroundY;
    const float legX = kShelfSize.x * 0.5f - kLegInset;
    const float legZ = kShelfSize.z * 0.5f - kLegInset;
    for (float x : {-legX, legX})
        for (float z : {-legZ, legZ})
            kit.Solid("leg", shelf, P::Cube, {x, -legHeight * 0.5f, z},
                      {kLegWidth, legHeight, kLegWidth}, kShelfDark);
    if (player) {
        // Collider without a mesh. Its y turns the ground height into shelf coordinates and adds
        // half the thickness, so the box rests on the ground.
        GameObject* floor =
            k.Point("floor", shelf, {kFloorX, kGroundY - kShelfAt.y + kFloorSize.y * 0.5f, 0});
        floor->tag = kMissTag;
        floor->AddComponent<BoxCollider>(kFloorSize);
    }
    // A striped skirt along the front, fairground style.
    const float stripe = kSkirtSize.z / static_cast<float>(kSkirtStripes);
    // Stripes are placed by their centres, starting from one end with red. A skirt 2 wide in 4
    // stripes would have them at -0.75, -0.25, 0.25 and 0.75.
    for (int i = 0; i < kSkirtStripes; ++i)
        kit.Solid(
            "skirt", shelf, P::Cube,
            {-kShelfSize.x * 0.5f - kSkirtSize.x * 0.5f, -kSkirtSize.y * 0.5f + kShelfSize.y * 0.5f,
             -kSkirtSize.z * 0.5f + stripe * (static_cast<float>(i) + 0.5f)},
            {kSkirtSize.x, kSkirtSize.y, stripe}, i % 2 ? kSkirtCream : kSkirtRed);

    GameObject* top = v.GetChild(kTopChild)->gameObject();
    top->transform().SetLocalPosition(kTopAt);
    Plank(kit, top, kTopSize, player);
    // From the underside of the top board down to the height of the anchor, both measured in the
    // variant's space.
    const float postHeight = kTopAt.y - kTopSize.y * 0.5f - kAnchorAt.y;
    for (float z : {-kTopPostZ, kTopPostZ})
        kit.Solid("post", top, P::Cube, {0, -kTopSize.y * 0.5f - postHeight * 0.5f, z},
                  {kLegWidth, postHeight, kLegWidth}, kShelfDark);

    v.GetChild(kAnchorChild)->SetLocalPosition(kAnchorAt);
}

void AddBottle(PlateKindsKit& kit, GameObject* group, const Place& place, const Glass& glass,
               int index) {
    const Shape& s = ShapeOf(place.kind);
    // The bottle's origin is the middle of its body, so half the body height is added to stand it
    // on its tier.
    const Vec3 at = place.top ? Vec3{kTopTierX, kTopTierY + s.body * 0.5f, place.z}
                              : Vec3{0, s.body * 0.5f, place.z};
    SceneKit& k = kit.kit();
    GameObject* bottle = k.Point("bottle" + std::to_string(index + 1), group, at);
    bottle->tag = BottleGroup::kBottleTag;
    const float d = 2 * s.radius;
    // The mesh takes half the height and the collider the full height, yet both describe the same
    // cylinder. The neck and cap lie outside the collider.
    bottle->AddComponent<MeshRenderer>(kit.Baked(P::Cylinder, {d, s.body * 0.5f, d}),
                                       k.MaterialFor(glass.glass));
    bottle->AddComponent<CylinderCollider>(s.radius, s.body, Axis::Y);
    auto* body = bottle->AddComponent<Rigidbody>();
    body->SetMass(kBottleMass);
    // Kinematic, so gravity and knocks don't move the bottle while it stands.
    body->SetKinematic(true);

    // Shoulder, neck, cap and label: the intact bottle's look, gone at the break.
    GameObject* look = k.Point("look", bottle, {0, 0, 0});
    const float top = s.body * 0.5f;
    // 0.006 wider than the glass, so the label isn't hidden in it, and a little below the middle.
    kit.Solid("label", look, P::Cylinder, {0, -s.body * 0.08f, 0},
              {d + 0.006f, kLabelHeight * 0.5f, d + 0.006f}, glass.label);
    // A flattened ball centred on the body's top edge. Its upper half covers the first 35 percent
    // of the neck and rounds off the step between the two widths.
    kit.Solid("shoulder", look, P::Sphere, {0, top, 0}, {d, s.neck * 0.7f, d}, glass.glass);
    const float nd = 2 * s.neckRadius;
    kit.Solid("neck", look, P::Cylinder, {0, top + s.neck * 0.5f, 0}, {nd, s.neck * 0.5f, nd},
              glass.glass);
    // Starts 0.006 below the neck's end and rises 0.018 above it, so no gap shows.
    kit.Solid("cap", look, P::Cylinder, {0, top + s.neck + 0.006f, 0},
              {nd + 0.01f, 0.012f, nd + 0.01f}, place.kind == Kind::Wine ? kFoil : kCap);

    PlateKindsKit::BreakLook shatter;
    shatter.pieces = kShards;
    // Less than the bottle's radius, so the ring of pieces starts within the glass.
    shatter.ringRadius = s.radius * 0.7f;
    shatter.pieceSize = kShardSize;
    shatter.ringAxis = Axis::Y;
    shatter.pieceMass = kShardMass;
    shatter.colors = {glass.glass, glass.glass, glass.label};
    shatter.explosionForce = kShardPush;
    shatter.chunksRotation = kShardSpin;
    shatter.strength = kStrength;
    shatter.dust = Lighter(glass.glass);
    shatter.point = BottleGroup::kPointsPerBottle;
    shatter.sound = "glass";
    kit.Breakable(bottle, shatter, {look});
}

GameObject* BuildArrangement(PlateKindsKit& kit, Scene& scene, const std::string& name,
                             const Variant& variant, const Arrangement& arrangement) {
    GameObject* group = scene.CreateObject(name);
    group->tag = BottleGroup::kGroupTag;
    group->AddComponent<BottleGroup>();
    // `count` says how many entries of `places` are in use. The kind's number picks the glass, so
    // the variant's glass list must follow the order of Kind.
    for (int i = 0; i < arrangement.count; ++i) {
        const Place& place = arrangement.places[static_cast<size_t>(i)];
        AddBottle(kit, group, place, variant.glass[static_cast<size_t>(place.kind)], i);
    }
    return group;
}
}  // namespace

void BuildBottleShelves(PlateKindsKit& kit, TargetsManager& targets,
                        const std::vector<GameObject*>& playerStands) {
    for (GameObject* stand : targets.allTargets) {
        auto* target = stand ? stand->GetComponent<Target>() : nullptr;
        // Passes over empty entries, objects without a Target, and targets whose list is too short
        // to have a bottle entry.
        if (!target || target->targets.size() <= static_cast<size_t>(kBottlesKind)) continue;
        const bool player =
            std::find(playerStands.begin(), playerStands.end(), stand) != playerStands.end();
        Shelf(kit, target->targets[kBottlesKind], player);
    }
}

std::vector<Bottles> RegisterBottleTemplates(const std::shared_ptr<PlateKindsKit>& kit) {
    std::vector<Bottles> out;
    for (size_t v = 0; v < kVariants.size(); ++v) {
        Bottles stages;
        for (size_t s = 0; s < kVariants[v].stages.size(); ++s) {
            // Stages are numbered from 1 in the name, so index 1 ends in "Stage2".
            const std::string name =
                std::string(kVariants[v].name) + "Stage" + std::to_string(s + 1);
            // The builder runs after this function has returned, so it captures by value. Its copy
            // of the shared pointer keeps the kit alive as long as the template is held.
            kit->scene().RegisterTemplate(name, [kit, v, s, name](Scene& scene) {
                return BuildArrangement(*kit, scene, name, kVariants[v], kVariants[v].stages[s]);
            });
            // Names are kept in stage order and the outer list in variant order, so positions in
            // the result match kVariants.
            stages.bottles.push_back(name);
        }
        out.push_back(std::move(stages));
    }
    return out;
}

}  // namespace rr
