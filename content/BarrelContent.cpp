#include "content/BarrelContent.h"

#include <array>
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
// the range, +y up, +z across the lane.
constexpr float kRadius = 0.17f;
constexpr float kHeight = 0.46f;
constexpr float kRowGap = 0.005f;  // drums of one row rest a hair apart vertically
constexpr float kMass = 2.0f;
constexpr int kPlainPoint = 20;
constexpr int kGoldPoint = 50;
constexpr float kStrength = 2.2f;  // a fall of half a drum's height breaks one
constexpr float kDepth = -0.12f;   // in front of the stand's backboard
constexpr Color kRedDrum{0.78f, 0.16f, 0.12f, 1};
constexpr Color kBlueDrum{0.14f, 0.32f, 0.66f, 1};
constexpr Color kGoldDrum{0.95f, 0.74f, 0.16f, 1};
constexpr Color kHoop{0.18f, 0.18f, 0.2f, 1};
constexpr Color kAsphalt{0.22f, 0.22f, 0.24f, 1};
constexpr Color kLine{0.95f, 0.86f, 0.3f, 1};
constexpr Color kRust{0.45f, 0.28f, 0.18f, 1};

enum class Drum { Red, Blue, Gold };
struct Placed {
    float z;
    int row;
    Drum drum;
};
// Rows stack upwards; each stack is one variant.
const std::vector<std::vector<Placed>> kStacks = {
    // A pyramid of six.
    {{-0.38f, 0, Drum::Red},
     {0, 0, Drum::Blue},
     {0.38f, 0, Drum::Red},
     {-0.19f, 1, Drum::Blue},
     {0.19f, 1, Drum::Blue},
     {0, 2, Drum::Gold}},
    // A taller pyramid of ten.
    {{-0.57f, 0, Drum::Blue},
     {-0.19f, 0, Drum::Red},
     {0.19f, 0, Drum::Red},
     {0.57f, 0, Drum::Blue},
     {-0.38f, 1, Drum::Red},
     {0, 1, Drum::Blue},
     {0.38f, 1, Drum::Red},
     {-0.19f, 2, Drum::Blue},
     {0.19f, 2, Drum::Blue},
     {0, 3, Drum::Gold}},
    // A wall two drums high with two prizes on top.
    {{-0.57f, 0, Drum::Red},
     {-0.19f, 0, Drum::Blue},
     {0.19f, 0, Drum::Red},
     {0.57f, 0, Drum::Blue},
     {-0.57f, 1, Drum::Blue},
     {-0.19f, 1, Drum::Red},
     {0.19f, 1, Drum::Blue},
     {0.57f, 1, Drum::Red},
     {-0.38f, 2, Drum::Gold},
     {0.38f, 2, Drum::Gold}},
};

Color DrumColor(Drum d) {
    return d == Drum::Red ? kRedDrum : d == Drum::Blue ? kBlueDrum : kGoldDrum;
}

void Lot(PlateKindsKit& kit, GameObject* group) {
    GameObject* slab =
        kit.Solid("lot", group, P::Cube, {-0.3f, -0.04f, 0}, {1.3f, 0.08f, 2.6f}, kAsphalt);
    slab->AddComponent<BoxCollider>(Vec3{1.3f, 0.08f, 2.6f});
    for (float z : {-1.0f, 1.0f})
        kit.Solid("bayLine", slab, P::Cube, {0, 0.042f, z}, {1.2f, 0.004f, 0.05f}, kLine);
}

void AddDrum(PlateKindsKit& kit, GameObject* group, const Placed& p, int index) {
    const float y = kHeight * 0.5f + static_cast<float>(p.row) * (kHeight + kRowGap);
    GameObject* drum =
        kit.kit().Point("barrel" + std::to_string(index + 1), group, {kDepth, y, p.z});
    drum->tag = BarrelGroup::kBarrelTag;
    const Color color = DrumColor(p.drum);
    drum->AddComponent<MeshRenderer>(
        kit.Baked(P::Cylinder, {2 * kRadius, kHeight * 0.5f, 2 * kRadius}),
        kit.kit().MaterialFor(color));
    drum->AddComponent<CylinderCollider>(kRadius, kHeight, Axis::Y);
    auto* body = drum->AddComponent<Rigidbody>();
    body->SetMass(kMass);
    body->SetKinematic(true);

    // Hoops and a lid: the intact drum's trim, gone at the break.
    GameObject* trim = kit.kit().Point("trim", drum, {0, 0, 0});
    for (float h : {-0.3f, 0.0f, 0.3f})
        kit.Solid("hoop", trim, P::Cylinder, {0, h * kHeight, 0},
                  {2 * kRadius + 0.016f, 0.012f, 2 * kRadius + 0.016f}, kHoop);
    kit.Solid("lid", trim, P::Cylinder, {0, kHeight * 0.5f, 0},
              {2 * kRadius - 0.04f, 0.006f, 2 * kRadius - 0.04f}, kHoop);

    PlateKindsKit::BreakLook look;
    look.pieces = 6;
    look.ringRadius = kRadius - 0.02f;
    look.pieceSize = {0.13f, kHeight * 0.85f, 0.03f};
    look.ringAxis = Axis::Y;
    look.pieceMass = 0.25f;
    look.colors = {color, color, kRust};
    look.explosionForce = 25;
    look.chunksRotation = 0.05f;
    look.strength = kStrength;
    look.dust = {0.35f, 0.3f, 0.25f, 1};
    look.point = p.drum == Drum::Gold ? kGoldPoint : kPlainPoint;
    look.sound = "hit";
    kit.Breakable(drum, look, {trim});
}
}  // namespace

std::vector<std::string> RegisterBarrelTemplates(const std::shared_ptr<PlateKindsKit>& kit) {
    std::vector<std::string> names;
    for (size_t v = 0; v < kStacks.size(); ++v) {
        const std::string name = "barrelStack" + std::to_string(v + 1);
        kit->scene().RegisterTemplate(name, [kit, v, name](Scene& scene) {
            GameObject* group = scene.CreateObject(name);
            group->tag = BarrelGroup::kGroupTag;
            group->AddComponent<BarrelGroup>();
            const std::vector<Placed>& stack = kStacks[v];
            for (size_t i = 0; i < stack.size(); ++i)
                AddDrum(*kit, group, stack[i], static_cast<int>(i));
            Lot(*kit, group);
            return group;
        });
        names.push_back(name);
    }
    return names;
}

}  // namespace rr
