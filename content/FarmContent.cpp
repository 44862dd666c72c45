/*
 * Dresses the farm variant of the stands and gives the scene builders for the breakable objects
 * that belong to it. The group code makes no holders or gantries of its own: it finds them by
 * child index under the variant, then places them and adds shapes, so the hierarchy must exist
 * before it runs. The object builders share one order: a tagged root with its resting place, a
 * body mesh with a trigger, a child that carries the details, and last the breaking, which needs
 * that child. Shapes, materials and pieces all come through the shared kit.
 */
#include "content/FarmContent.h"

#include "content/FarmDesign.h"
#include "content/PlateKindsKit.h"
#include "content/TargetDesign.h"
#include "game/targets/BreakableFarmGroup.h"
#include "game/targets/BrekableFarmObjsController.h"
#include "game/targets/Destruction.h"
#include "game/targets/Target.h"
#include "game/targets/TargetsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"

namespace rr {

namespace {
using P = PrimitiveType;
using namespace design::farm;

// Indexes both a target's list of variants and the theme scale table, so the two must keep the
// same order.
constexpr int kFarmKind = 3;
// Child indices within the farm group. Together with the three arrays below they use 0 to 11 once
// each, so reordering the group's children means changing these too.
constexpr int kFence = 0, kHayLeft = 1, kHayRight = 2;
constexpr std::array<int, 3> kHolders = {3, 7, 8};
constexpr std::array<int, 3> kGantries = {4, 5, 6};
constexpr std::array<int, 3> kAnchors = {9, 10, 11};
// A shot flies on through a farm object; the pieces it leaves in its path sit
// on the layer the range keeps apart from the shots, as the obstacles do.
constexpr int kDebrisLayer = 9;

// The fence's origin is at ground level, so heights here are measured up from the foot.
void Fence(PlateKindsKit& kit, GameObject* fence) {
    fence->transform().SetLocalPosition({kFenceX, kGroundY, 0});
    // The rail heights are written for a fence 0.75 high and scale with kFenceHeight.
    for (float y : {0.3f, 0.6f})
        kit.Solid("rail", fence, P::Cube, {0, y * kFenceHeight / 0.75f, 0},
                  {0.03f, 0.07f, 2 * kFenceHalfWidth}, kFenceWhite);
    // The first and last pickets stand exactly on the fence's ends: 11 pickets over 2.7 units
    // leave 10 gaps of 0.27. The division needs at least two pickets.
    for (int i = 0; i < kPickets; ++i) {
        const float z = -kFenceHalfWidth + 2 * kFenceHalfWidth * static_cast<float>(i) /
                                               static_cast<float>(kPickets - 1);
        kit.Solid("picket", fence, P::Cube, {-0.02f, kFenceHeight * 0.5f, z},
                  {0.025f, kFenceHeight, 0.08f}, kFenceWhite);
    }
}

// The origin is the bale's centre, half its height above the ground. The top bale's centre is
// 0.336 up and its half height 0.126, so its underside meets the lower bale's top at 0.21. Its
// offset of -z * 0.08 moves it towards the middle of the lane on either side.
void Bale(PlateKindsKit& kit, GameObject* hay, float z) {
    hay->transform().SetLocalPosition({kBaleX, kGroundY + kBaleSize.y * 0.5f, z});
    hay->AddComponent<MeshRenderer>(kit.Baked(P::Cube, kBaleSize), kit.kit().MaterialFor(kHay));
    for (float dz : {-0.15f, 0.15f})
        kit.Solid("twine", hay, P::Cube, {0, 0, dz * kBaleSize.z / 0.55f},
                  {kBaleSize.x + 0.01f, kBaleSize.y + 0.01f, 0.025f}, kHayTwine);
    // A smaller bale on top, turned a little.
    kit.Solid("topBale", hay, P::Cube, {0.02f, kBaleSize.y * 0.8f, -z * 0.08f},
              {kBaleSize.x * 0.8f, kBaleSize.y * 0.6f, kBaleSize.z * 0.7f}, kHay, {0, 14, 0});
}

// The origin is the middle of the bar. The poles hang down from it by the full height, -0.02 +
// 2.35 = 2.33, and so end on the ground; the bar is one pole width longer than their spacing, to
// cover both tops.
void Gantry(PlateKindsKit& kit, GameObject* post, float x) {
    post->transform().SetLocalPosition({x, kGantryY, 0});
    const float height = kGantryY - kGroundY;
    kit.Solid("bar", post, P::Cube, {0, 0, 0}, {kPoleWidth, kPoleWidth, 2 * kGantryZ + kPoleWidth},
              kGantryWood);
    for (float z : {-kGantryZ, kGantryZ})
        kit.Solid("pole", post, P::Cube, {0, -height * 0.5f, z}, {kPoleWidth, height, kPoleWidth},
                  kGantryWood);
}

void Group(PlateKindsKit& kit, GameObject* variant) {
    // The farm group must be the variant's first child.
    GameObject* farm = variant->transform().GetChild(0)->gameObject();
    farm->transform().SetLocalPosition(kGroupAt);
    farm->tag = BreakableFarmGroup::kGroupTag;
    farm->AddComponent<BreakableFarmGroup>();
    Transform& f = farm->transform();
    Fence(kit, f.GetChild(kFence)->gameObject());
    Bale(kit, f.GetChild(kHayLeft)->gameObject(), -kBaleZ);
    Bale(kit, f.GetChild(kHayRight)->gameObject(), kBaleZ);
    // Holder, anchor and gantry with the same i share one depth, so the three arrays must stay in
    // step. A holder and its anchor start at the same point.
    for (size_t i = 0; i < kHolders.size(); ++i) {
        const Vec3 at{kDepths[i], kHolderY, 0};
        f.GetChild(kHolders[i])->SetLocalPosition(at);
        f.GetChild(kAnchors[i])->SetLocalPosition(at);
        Gantry(kit, f.GetChild(kGantries[i])->gameObject(), kDepths[i]);
    }
}

// The root of a farm object: its look, its trigger and its rest on the holder.
GameObject* Root(Scene& scene, const char* name) {
    GameObject* o = scene.CreateObject(name);
    o->tag = BreakableFarmGroup::kObjectTag;
    auto* rest = o->AddComponent<BrekableFarmObjsController>();
    rest->yPos = kRestY;
    rest->zpos = kRestZ;
    return o;
}

// The pieces exist only once Breakable has returned, so their layer is set here, after it.
void Breaks(PlateKindsKit& kit, GameObject* o, const PlateKindsKit::BreakLook& look,
            GameObject* intact) {
    Destruction* breaks = kit.Breakable(o, look, {intact});
    for (GameObject* piece : breaks->Chunks) piece->SetLayer(kDebrisLayer);
}

// Sizes the pieces from the object's radius, so one recipe serves all three: a pumpkin of radius
// 0.17 gives a ring of 0.102 and pieces 0.102 by 0.102 by 0.0595.
PlateKindsKit::BreakLook Burst(float radius, std::vector<Color> colors, const Color& dust,
                               const char* sound) {
    PlateKindsKit::BreakLook look;
    look.pieces = kPieces;
    look.ringRadius = radius * 0.6f;
    look.pieceSize = {radius * 0.6f, radius * 0.6f, radius * 0.35f};
    look.ringAxis = Axis::Y;
    look.pieceMass = kPieceMass;
    look.colors = std::move(colors);
    look.explosionForce = kPiecePush;
    look.chunksRotation = kPieceSpin;
    look.dust = dust;
    look.sound = sound;
    return look;
}

GameObject* Pumpkin(PlateKindsKit& kit, Scene& scene) {
    GameObject* o = Root(scene, "pumpkin");
    o->AddComponent<MeshRenderer>(kit.Baked(P::Sphere, kPumpkinSize),
                                  kit.kit().MaterialFor(kPumpkin));
    o->AddComponent<SphereCollider>(kPumpkinRadius)->SetTrigger(true);
    GameObject* look = kit.kit().Point("look", o, {0, 0, 0});
    // Each rib is a narrow ellipsoid 2% taller and deeper than the body, so only its rim shows
    // through the skin.
    for (float turn : {-30.0f, 30.0f})
        kit.Solid("rib", look, P::Sphere, {0, 0, 0},
                  {kPumpkinSize.x * 0.6f, kPumpkinSize.y * 1.02f, kPumpkinSize.z * 1.02f},
                  kPumpkinRib, {0, turn, 0});
    kit.Solid("stem", look, P::Cylinder, {0, kPumpkinSize.y * 0.5f + 0.03f, 0},
              {0.04f, 0.04f, 0.04f}, kStem, {8, 0, 12});
    kit.Solid("leaf", look, P::Sphere, {0.02f, kPumpkinSize.y * 0.48f, 0.06f},
              {0.06f, 0.015f, 0.1f}, kStem, {0, 30, 0});
    Breaks(kit, o,
           Burst(kPumpkinRadius, {kPumpkin, kPumpkinFlesh, kPumpkinRib}, kPumpkinFlesh, "hit"),
           look);
    return o;
}

GameObject* MilkCan(PlateKindsKit& kit, Scene& scene) {
    GameObject* o = Root(scene, "milkCan");
    const float d = 2 * kCanRadius;
    // The cylinder mesh is two units tall, so its scale takes half the height, while the collider
    // below takes the whole.
    o->AddComponent<MeshRenderer>(kit.Baked(P::Cylinder, {d, kCanHeight * 0.5f, d}),
                                  kit.kit().MaterialFor(kCanSteel));
    o->AddComponent<CylinderCollider>(kCanRadius, kCanHeight, Axis::Y)->SetTrigger(true);
    GameObject* look = kit.kit().Point("look", o, {0, 0, 0});
    const float top = kCanHeight * 0.5f;
    kit.Solid("band", look, P::Cylinder, {0, -kCanHeight * 0.1f, 0},
              {d + 0.008f, 0.03f, d + 0.008f}, kCanBand);
    // Shoulder and lid stack without a gap: the shoulder spans 0.18 to 0.23 and the lid 0.23 to
    // 0.27 above the can's centre.
    kit.Solid("shoulder", look, P::Cylinder, {0, top + 0.025f, 0}, {d * 0.7f, 0.025f, d * 0.7f},
              kCanSteel);
    kit.Solid("lid", look, P::Cylinder, {0, top + 0.07f, 0}, {d * 0.55f, 0.02f, d * 0.55f},
              kCanBand);
    for (float z : {-1.0f, 1.0f})
        kit.Solid("handle", look, P::Cube, {0, top - 0.04f, z * (kCanRadius + 0.015f)},
                  {0.08f, 0.03f, 0.025f}, kCanSteel);
    Breaks(kit, o, Burst(kCanRadius, {kCanSteel, kCanBand, kMilk}, kMilk, "metal"), look);
    return o;
}

GameObject* Watermelon(PlateKindsKit& kit, Scene& scene) {
    GameObject* o = Root(scene, "watermelon");
    o->AddComponent<MeshRenderer>(kit.Baked(P::Sphere, kMelonSize), kit.kit().MaterialFor(kMelon));
    o->AddComponent<SphereCollider>(kMelonRadius)->SetTrigger(true);
    GameObject* look = kit.kit().Point("look", o, {0, 0, 0});
    // Thin bands through the melon's long axis show as stripes on its skin.
    for (float turn : kStripeTurns)
        kit.Solid("stripe", look, P::Sphere, {0, 0, 0},
                  {kMelonSize.x * 1.025f, 0.035f, kMelonSize.z * 1.02f}, kMelonStripe,
                  {0, 0, turn});
    Breaks(kit, o, Burst(kMelonRadius, {kMelon, kMelonFlesh, kMelonFlesh}, kMelonFlesh, "hit"),
           look);
    return o;
}
}  // namespace

void BuildFarmGroups(PlateKindsKit& kit, TargetsManager& targets) {
    for (GameObject* stand : targets.allTargets) {
        auto* target = stand ? stand->GetComponent<Target>() : nullptr;
        // Stands without a farm variant are skipped; a variant that is present must not be null.
        if (!target || target->targets.size() <= static_cast<size_t>(kFarmKind)) continue;
        Group(kit, target->targets[kFarmKind]);
    }
}

std::vector<std::string> RegisterFarmTemplates(const std::shared_ptr<PlateKindsKit>& kit) {
    using Build = GameObject* (*)(PlateKindsKit&, Scene&);
    const std::array<std::pair<const char*, Build>, 3> objects = {
        {{"farmPumpkin", &Pumpkin}, {"farmMilkCan", &MilkCan}, {"farmWatermelon", &Watermelon}}};
    std::vector<std::string> names;
    for (const auto& [name, build] : objects) {
        // The builder holds its own share of the kit, which keeps the kit alive for as long as the
        // builder is kept.
        kit->scene().RegisterTemplate(name, [kit, build](Scene& scene) {
            GameObject* o = build(*kit, scene);
            // Scaling the finished root resizes body and details together, so the builders can
            // work in unscaled sizes.
            o->transform().SetLocalScale(Vec3(design::targets::kThemeTargetScale[kFarmKind]));
            return o;
        });
        names.emplace_back(name);
    }
    return names;
}

}  // namespace rr
