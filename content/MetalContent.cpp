#include "content/MetalContent.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "content/PlateKindsKit.h"
#include "content/TargetDesign.h"
#include "game/targets/MetalPointGroup.h"
#include "game/targets/Target.h"
#include "game/targets/TargetsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/WorldText.h"

namespace rr {

namespace {
using P = PrimitiveType;

// Designer values of the metal plates. Group space: +x to the shooter's
// right, +y up, +z away from the shooter; the plates face -z.
constexpr int kGarageKind = 5;
constexpr int kGarageVisuals = 1;  // stand c(5) c(1) holds the variants
constexpr float kPlateRadius = 0.2f;
constexpr float kPlateThickness = 0.035f;
constexpr float kLabelFontSize = 2.0f;
constexpr float kPlateMoveTime = 2.0f;
constexpr Color kSteel{0.55f, 0.57f, 0.6f, 1};
constexpr Color kDarkSteel{0.25f, 0.26f, 0.28f, 1};
constexpr Color kLabelColor{1, 1, 1, 1};
// The frame's paint per variant, chosen to stand apart from the red and blue plates.
constexpr std::array<Color, 4> kWoodColors = {{{0.50f, 0.33f, 0.20f, 1},
                                               {0.22f, 0.50f, 0.42f, 1},
                                               {0.80f, 0.66f, 0.34f, 1},
                                               {0.36f, 0.34f, 0.42f, 1}}};
constexpr Color kBaseConcrete{0.55f, 0.55f, 0.52f, 1};
constexpr Color kPopupColor{1, 1, 1, 1};
constexpr float kPopupFontSize = 6.0f;

struct PlateRow {
    int plates;
    std::array<float, 6> x;            // across the frame
    std::array<float, 6> depth;        // handed out again, shuffled, every level
    std::array<const char*, 6> label;  // values kept from the scene (plates 3 on)
    float halfWidth;                   // of the frame
};
constexpr std::array<PlateRow, 4> kRows = {{
    {3, {-0.5f, 0, 0.5f}, {0, 0.08f, -0.06f}, {"", "", ""}, 0.8f},
    {4, {-0.69f, -0.23f, 0.23f, 0.69f}, {0, -0.06f, 0.06f, 0.1f}, {"", "", "", "20"}, 0.98f},
    {5,
     {-0.9f, -0.45f, 0, 0.45f, 0.9f},
     {0.05f, -0.05f, 0, 0.1f, -0.08f},
     {"", "", "", "40", "20"},
     1.18f},
    {4, {-0.66f, -0.22f, 0.22f, 0.66f}, {-0.08f, 0.08f, 0, 0.04f}, {"", "", "", "30"}, 0.95f},
}};

// The coloured wooden frame the plates bob in front of.
void Frame(PlateKindsKit& kit, GameObject* group, const PlateRow& row,
           const std::shared_ptr<Material>& wood) {
    auto woodPart = [&](const char* name, const Vec3& at, const Vec3& size) {
        GameObject* o = kit.kit().Point(name, group, at);
        o->AddComponent<MeshRenderer>(kit.Baked(P::Cube, size), wood);
    };
    const float w = row.halfWidth;
    woodPart("beam", {0, 1.45f, 0.16f}, {2 * w + 0.12f, 0.1f, 0.08f});
    woodPart("rail", {0, 0.04f, 0.16f}, {2 * w + 0.12f, 0.08f, 0.08f});
    for (float x : {-w, w}) woodPart("post", {x, 0.72f, 0.16f}, {0.1f, 1.5f, 0.08f});
    // A steel rail behind every plate, which it rides up and down.
    for (int i = 0; i < row.plates; ++i)
        kit.Solid("slide", group, P::Cube, {row.x[static_cast<size_t>(i)], 0.72f, 0.13f},
                  {0.03f, 1.36f, 0.02f}, kDarkSteel);
    kit.Solid("base", group, P::Cube, {0, -0.03f, 0}, {2 * w + 0.4f, 0.06f, 0.4f}, kBaseConcrete);
}

GameObject* Plate(PlateKindsKit& kit, GameObject* group, const PlateRow& row, int i, bool player) {
    const Vec3 at{row.x[static_cast<size_t>(i)], MetalPointGroup::kBobHighY,
                  row.depth[static_cast<size_t>(i)]};
    GameObject* plate = kit.kit().Point("metalPlate" + std::to_string(i + 1), group, at);
    plate->tag = MetalPointGroup::kPlateTag;
    plate->AddComponent<MeshRenderer>(kit.Disc(kPlateRadius, kPlateThickness, Axis::Z),
                                      kit.kit().MaterialFor(kSteel));
    if (player) plate->AddComponent<CylinderCollider>(kPlateRadius, kPlateThickness, Axis::Z);
    // Child 0: the printed value, just in front of the plate.
    GameObject* label = kit.kit().Point("value", plate, {0, 0, -0.04f});
    auto* text = label->AddComponent<WorldText>();
    text->SetText(row.label[static_cast<size_t>(i)]);
    text->fontSize = kLabelFontSize;
    text->color = kLabelColor;
    // A dark rim.
    kit.Solid("rim", plate, P::Cylinder, {0, 0, 0.006f},
              {2 * kPlateRadius + 0.03f, 0.012f, 2 * kPlateRadius + 0.03f}, kDarkSteel, {90, 0, 0});
    return plate;
}

GameObject* Popup(PlateKindsKit& kit, GameObject* stand) {
    GameObject* popup = kit.kit().Point("metalPopup", stand, MetalPointGroup::kPopupAt);
    auto* label = popup->AddComponent<WorldText>();
    label->fontSize = kPopupFontSize;
    label->color = kPopupColor;
    label->display = true;
    label->maxScreenHeight = design::targets::kPopupMaxScreenHeight;
    popup->SetActive(false);
    return popup;
}
}  // namespace

void BuildMetalContent(PlateKindsKit& kit, TargetsManager& targets,
                       const std::vector<GameObject*>& playerStands) {
    // One wood material for every group: the variant recolours all of them.
    auto wood = Material::Make("metalTargetWood", {0.6f, 0.4f, 0.25f, 1});
    const SoundLibrary* sounds = kit.sounds();
    for (GameObject* stand : targets.allTargets) {
        auto* target = stand ? stand->GetComponent<Target>() : nullptr;
        if (!target || target->targets.size() <= static_cast<size_t>(kGarageKind)) continue;
        const bool player =
            std::find(playerStands.begin(), playerStands.end(), stand) != playerStands.end();
        GameObject* visuals =
            target->targets[kGarageKind]->transform().GetChild(kGarageVisuals)->gameObject();
        GameObject* popup = Popup(kit, stand);
        for (size_t v = 0; v < kRows.size(); ++v) {
            const PlateRow& row = kRows[v];
            // Turned a quarter so that its z runs down the range: the plates' depths.
            GameObject* group = kit.kit().Point("metalPlates" + std::to_string(v + 1), visuals,
                                                {0, 0, 0}, {0, 90, 0});
            group->tag = MetalPointGroup::kGroupTag;
            auto* metal = group->AddComponent<MetalPointGroup>();
            metal->plusScore = popup;
            metal->targetMoveTime = kPlateMoveTime;
            metal->targetWoodmat = wood;
            metal->targetWoodColors.assign(kWoodColors.begin(), kWoodColors.end());
            if (sounds) {
                metal->metalSound = sounds->Get("metal");
                metal->metalCrushed = sounds->Get("hit");
            }
            metal->source = group->AddComponent<AudioSource>();
            Frame(kit, group, row, wood);
            for (int i = 0; i < row.plates; ++i) {
                metal->targets.push_back(Plate(kit, group, row, i, player));
                metal->positions.push_back(row.depth[static_cast<size_t>(i)]);
            }
            // The raise shows one variant; the first until then.
            group->SetActive(v == 0);
        }
    }
    targets.variantLimits[kGarageKind] = static_cast<int>(kRows.size());
}

}  // namespace rr
