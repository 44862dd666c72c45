#include "content/PlateContent.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/PlateKindsKit.h"
#include "game/targets/Destruction.h"
#include "game/targets/PlateTarget.h"
#include "game/targets/PlateTargetGroup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/WorldText.h"

namespace rr {

namespace {
using P = PrimitiveType;

// Designer values of the plate wheels. Group space is the stand's: +x down
// the range (the wheel turns about it, facing the shooter), +y up, +z across.
constexpr float kPi = 3.14159265f;
constexpr Vec3 kWheelAt{-0.15f, 0.15f, 0};
constexpr float kWheelRadius = 0.55f;
constexpr float kPlateRadius = 0.14f;
constexpr float kPlateThickness = 0.04f;
constexpr float kPlateAhead = -0.05f;
constexpr float kLabelFontSize = 1.4f;
// Only a projectile breaks a plate: shards of its neighbours fly far slower.
constexpr float kStrength = 6.0f;
constexpr float kBrokenPlateSeconds = 1.0f;
constexpr Color kClay{0.93f, 0.45f, 0.16f, 1};
constexpr Color kGoldClay{0.98f, 0.8f, 0.2f, 1};
constexpr Color kClayRim{0.55f, 0.22f, 0.08f, 1};
constexpr Color kWheelSteel{0.3f, 0.31f, 0.34f, 1};
constexpr Color kPostSteel{0.42f, 0.43f, 0.46f, 1};
constexpr Color kLabel{1, 1, 1, 1};

struct Wheel {
    int movement;
    int plates;
    int point;       // of every plate but the first
    int firstPoint;  // the first plate, painted gold when it is worth more
};
constexpr Wheel kWheels[] = {
    {0, 5, 40, 40},
    {1, 6, 30, 50},
    {2, 4, 50, 50},
};

// The local turn about x that carries +y onto `dir` (in the y-z plane).
Vec3 TurnOnto(const Vec3& dir) {
    const float a = std::atan2(dir.z, dir.y) * 180.0f / kPi;
    const Vec3 up{0, 1, 0};
    const float plus = glm::dot(math::EulerToQuat({a, 0, 0}) * up, dir);
    const float minus = glm::dot(math::EulerToQuat({-a, 0, 0}) * up, dir);
    return {plus >= minus ? a : -a, 0, 0};
}

GameObject* AddPlate(PlateKindsKit& kit, GameObject* wheel, int index, int count, int point,
                     bool gold) {
    const float a = 2 * kPi * static_cast<float>(index) / static_cast<float>(count);
    const Vec3 dir{0, std::cos(a), std::sin(a)};
    GameObject* plate = kit.kit().Point("plate" + std::to_string(index + 1), wheel,
                                        {kPlateAhead, dir.y * kWheelRadius, dir.z * kWheelRadius});
    plate->tag = PlateTarget::kPlateTag;
    auto* target = plate->AddComponent<PlateTarget>();
    target->point = point;
    plate->AddComponent<MeshRenderer>(kit.Disc(kPlateRadius, kPlateThickness, Axis::X),
                                      kit.kit().MaterialFor(gold ? kGoldClay : kClay));
    plate->AddComponent<CylinderCollider>(kPlateRadius, kPlateThickness, Axis::X);
    GameObject* label = kit.kit().Point("value", plate, {-0.03f, 0, 0});
    auto* text = label->AddComponent<WorldText>();
    text->SetText(std::to_string(point));
    text->fontSize = kLabelFontSize;
    text->color = kLabel;
    GameObject* rim = kit.Solid("rim", plate, P::Cylinder, {0.004f, 0, 0},
                                {2 * kPlateRadius + 0.03f, 0.015f, 2 * kPlateRadius + 0.03f},
                                kClayRim, {0, 0, 90});

    PlateKindsKit::BreakLook look;
    look.pieces = 5;
    look.ringRadius = 0.075f;
    look.pieceSize = {0.025f, 0.07f, 0.07f};
    look.ringAxis = Axis::X;
    look.pieceMass = 0.05f;
    look.colors = {gold ? kGoldClay : kClay, kClayRim};
    look.explosionForce = 6;
    look.chunksRotation = 0.01f;
    look.strength = kStrength;
    look.dust = {0.9f, 0.6f, 0.4f, 1};
    look.point = point;
    look.sound = "glass";
    // The shards are out of sight within a second; the broken plate goes with them.
    Destruction* breaks = kit.Breakable(plate, look, {rim});
    breaks->time = kBrokenPlateSeconds;
    // Broken by a neighbour's flying pieces, it still counts as shot.
    breaks->onCrushed.AddCall(target, "CheckPlates");
    return plate;
}

void AddWheel(PlateKindsKit& kit, GameObject* group, const Wheel& spec) {
    kit.Solid("post", group, P::Cylinder, {0.05f, -0.7f, 0}, {0.08f, 0.85f, 0.08f}, kPostSteel);
    GameObject* wheel = kit.kit().Point("wheel", group, kWheelAt);
    for (int i = 0; i < spec.plates; ++i)
        AddPlate(kit, wheel, i, spec.plates, i == 0 ? spec.firstPoint : spec.point,
                 i == 0 && spec.firstPoint > spec.point);
    // The hub, a spoke to every plate and a rim through them.
    kit.Solid("hub", wheel, P::Cylinder, {0, 0, 0}, {0.16f, 0.05f, 0.16f}, kWheelSteel, {0, 0, 90});
    const float arm = kWheelRadius - kPlateRadius * 0.5f;
    for (int i = 0; i < spec.plates; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(spec.plates);
        const Vec3 dir{0, std::cos(a), std::sin(a)};
        GameObject* spoke = kit.kit().Point("spoke", wheel, dir * (arm * 0.5f), TurnOnto(dir));
        kit.Solid("bar", spoke, P::Cube, {0, 0, 0}, {0.03f, arm, 0.03f}, kWheelSteel);
    }
    constexpr int kRimSegments = 16;
    const float seg = 2 * kWheelRadius * std::sin(kPi / kRimSegments) + 0.01f;
    for (int i = 0; i < kRimSegments; ++i) {
        const float a = 2 * kPi * (static_cast<float>(i) + 0.5f) / kRimSegments;
        const Vec3 dir{0, std::cos(a), std::sin(a)};
        // Each piece runs along the rim: across its own radius.
        const Vec3 along{0, -dir.z, dir.y};
        GameObject* piece = kit.kit().Point(
            "rim", wheel, dir * (kWheelRadius * std::cos(kPi / kRimSegments)) + Vec3{0.02f, 0, 0},
            TurnOnto(along));
        kit.Solid("bar", piece, P::Cube, {0, 0, 0}, {0.02f, seg, 0.02f}, kWheelSteel);
    }
}
}  // namespace

std::vector<std::string> RegisterPlateTemplates(const std::shared_ptr<PlateKindsKit>& kit) {
    std::vector<std::string> names;
    for (const Wheel& spec : kWheels) {
        const std::string name = "plateWheel" + std::to_string(spec.movement + 1);
        kit->scene().RegisterTemplate(name, [kit, spec, name](Scene& scene) {
            GameObject* group = scene.CreateObject(name);
            group->tag = PlateTargetGroup::kGroupTag;
            group->AddComponent<PlateTargetGroup>()->animationIndex = spec.movement;
            AddWheel(*kit, group, spec);
            return group;
        });
        names.push_back(name);
    }
    return names;
}

}  // namespace rr
