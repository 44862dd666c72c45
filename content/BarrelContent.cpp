#include "content/BarrelContent.h"

#include <string>
#include <vector>

#include "content/PlateKindsKit.h"
#include "game/targets/BarrelGroup.h"
#include "game/targets/Destruction.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace rr {

namespace {
using P = PrimitiveType;

// Designer values of the barrel stacks. Group space is the stand's: +x down
// the range, +y up, +z across the lane. The drums lie on their sides along x,
// stacked in the grooves of the row below: held still they stand, set free
// the bottom row rolls apart and the pile comes down.
constexpr float kRadius = 0.17f;
constexpr float kLength = 0.46f;
constexpr float kGap = 0.01f;
constexpr float kSpacing = 2 * kRadius + kGap;
constexpr float kRowStep = kSpacing * 0.8660254f;  // rows sit in the grooves
constexpr float kMass = 2.0f;
constexpr int kPlainPoint = 20;
constexpr int kGoldPoint = 50;
constexpr float kStrength = 2.0f;  // a drop of a row or so breaks a drum
constexpr float kDepth = -0.12f;   // in front of the stand's backboard
constexpr Color kRedDrum{0.78f, 0.16f, 0.12f, 1};
constexpr Color kBlueDrum{0.14f, 0.32f, 0.66f, 1};
constexpr Color kGoldDrum{0.95f, 0.74f, 0.16f, 1};
constexpr Color kHoop{0.18f, 0.18f, 0.2f, 1};
constexpr Color kAsphalt{0.22f, 0.22f, 0.24f, 1};
constexpr Color kLine{0.95f, 0.86f, 0.3f, 1};
constexpr Color kRust{0.45f, 0.28f, 0.18f, 1};
constexpr Vec3 kLotAt{-0.3f, -0.04f, 0};
constexpr const char* kMissTag = "zeroPoint";
constexpr Vec3 kLotSize{1.3f, 0.08f, 2.6f};

struct Stack {
    std::vector<int> rows;  // drums per row, bottom first
    int goldRows;           // the top rows are gold drums
};
// One stack per variant: a pyramid of six, a pyramid of ten, and nine with two prizes on top.
const std::vector<Stack> kStacks = {{{3, 2, 1}, 1}, {{4, 3, 2, 1}, 1}, {{4, 3, 2}, 1}};

void Lot(PlateKindsKit& kit, GameObject* group) {
    GameObject* slab = kit.Solid("lot", group, P::Cube, kLotAt, kLotSize, kAsphalt);
    // A shot low under the drums is a miss that ends the stage, not a lost shot.
    slab->tag = kMissTag;
    slab->AddComponent<BoxCollider>(kLotSize);
    for (float z : {-1.0f, 1.0f})
        kit.Solid("bayLine", slab, P::Cube, {0, kLotSize.y * 0.5f + 0.002f, z},
                  {kLotSize.x - 0.1f, 0.004f, 0.05f}, kLine);
}

void AddDrum(PlateKindsKit& kit, GameObject* group, const Vec3& at, const Color& color, int point,
             int index) {
    GameObject* drum = kit.kit().Point("barrel" + std::to_string(index + 1), group, at);
    drum->tag = BarrelGroup::kBarrelTag;
    drum->AddComponent<MeshRenderer>(kit.Disc(kRadius, kLength, Axis::X),
                                     kit.kit().MaterialFor(color));
    drum->AddComponent<CylinderCollider>(kRadius, kLength, Axis::X);
    auto* body = drum->AddComponent<Rigidbody>();
    body->SetMass(kMass);
    body->SetKinematic(true);

    // Hoops and the lid facing the shooter: the intact drum's trim, gone at the break.
    GameObject* trim = kit.kit().Point("trim", drum, {0, 0, 0});
    for (float x : {-0.3f, 0.0f, 0.3f})
        kit.Solid("hoop", trim, P::Cylinder, {x * kLength, 0, 0},
                  {2 * kRadius + 0.016f, 0.012f, 2 * kRadius + 0.016f}, kHoop, {0, 0, 90});
    const Color lid{color.r * 0.72f, color.g * 0.72f, color.b * 0.72f, 1};
    kit.Solid("lid", trim, P::Cylinder, {-kLength * 0.5f, 0, 0},
              {2 * kRadius - 0.05f, 0.006f, 2 * kRadius - 0.05f}, lid, {0, 0, 90});
    kit.Solid("bung", trim, P::Cylinder, {-kLength * 0.5f - 0.008f, kRadius * 0.5f, 0},
              {0.05f, 0.006f, 0.05f}, kHoop, {0, 0, 90});

    PlateKindsKit::BreakLook look;
    look.pieces = 6;
    look.ringRadius = kRadius - 0.03f;
    look.pieceSize = {kLength * 0.85f, 0.13f, 0.03f};
    look.ringAxis = Axis::X;
    look.pieceMass = 0.25f;
    look.colors = {color, color, kRust};
    look.explosionForce = 25;
    look.chunksRotation = 0.05f;
    look.strength = kStrength;
    look.dust = {0.35f, 0.3f, 0.25f, 1};
    look.point = point;
    look.sound = "hit";
    kit.Breakable(drum, look, {trim});
}

GameObject* BuildStack(PlateKindsKit& kit, Scene& scene, const std::string& name,
                       const Stack& stack) {
    GameObject* group = scene.CreateObject(name);
    group->tag = BarrelGroup::kGroupTag;
    group->AddComponent<BarrelGroup>();
    int index = 0;
    const int rows = static_cast<int>(stack.rows.size());
    for (int row = 0; row < rows; ++row) {
        const int n = stack.rows[static_cast<size_t>(row)];
        const bool gold = row >= rows - stack.goldRows;
        for (int i = 0; i < n; ++i) {
            const Vec3 at{kDepth, kRadius + kGap + static_cast<float>(row) * kRowStep,
                          (static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f) * kSpacing};
            const Color color = gold ? kGoldDrum : (index % 2 ? kBlueDrum : kRedDrum);
            AddDrum(kit, group, at, color, gold ? kGoldPoint : kPlainPoint, index);
            ++index;
        }
    }
    Lot(kit, group);
    return group;
}
}  // namespace

std::vector<std::string> RegisterBarrelTemplates(const std::shared_ptr<PlateKindsKit>& kit) {
    std::vector<std::string> names;
    for (size_t v = 0; v < kStacks.size(); ++v) {
        const std::string name = "barrelStack" + std::to_string(v + 1);
        kit->scene().RegisterTemplate(name, [kit, v, name](Scene& scene) {
            return BuildStack(*kit, scene, name, kStacks[v]);
        });
        names.push_back(name);
    }
    return names;
}

}  // namespace rr
