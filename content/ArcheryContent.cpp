/*
 * Builds the straw target groups and sets up the holders on the stands. RegisterArcheryTemplates
 * gives the scene one builder per movement; when a builder runs, it tags a group, picks the row or
 * the diamond and calls AddTarget for each place in it. AddTarget makes the straw body, a scoring
 * face in front of it and, through LoosePieces, six inactive rigid bodies. PlaceArcheryHolders
 * works apart from this on stands that exist already, so their target lists must be filled before
 * it runs.
 */
#include "content/ArcheryContent.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/PlateKindsKit.h"
#include "game/targets/ArcheryGroup.h"
#include "game/targets/ArcheryTarget.h"
#include "game/targets/Target.h"
#include "game/targets/TargetsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"

namespace rr {

namespace {
using P = PrimitiveType;

// Designer values of the archery targets. Group space: +x to the shooter's
// right, +y up, +z away from the shooter; the targets face -z.
constexpr int kArcheryKind = 8;
constexpr int kArcheryHolder = 1;
constexpr Vec3 kHolderAt{-0.35f, 0, 0};  // stand space: towards the shooter
// A quarter turn about y, so that the group's z follows the stand's x, which runs down the range.
constexpr Vec3 kHolderEuler{0, 90, 0};
constexpr float kRadius = 0.28f;
constexpr float kStrawThickness = 0.14f;
// Half the straw's thickness is 0.07, so the face sits 0.005 in front of it on the shooter's side.
constexpr float kFaceAhead = -0.075f;
constexpr float kDepthStep = 0.02f;  // targets that meet never share one plane
constexpr int kPlainPoint = 20;
constexpr int kCentrePoint = 25;
constexpr float kPieceMass = 2.0f;
constexpr Vec3 kPieceSize{0.13f, 0.13f, 0.1f};
constexpr float kPieceRing = 0.17f;
constexpr Color kStraw{0.86f, 0.74f, 0.46f, 1};
constexpr int kFacePixels = 256;

// Bands of the painted face from the centre out: outer radius fraction and colour.
struct Band {
    float outer;
    Color color;
};
// Keep the radii ascending: FaceSprite takes the first band that reaches a pixel, and the last
// must stay at 1.0 to cover the rim. LoosePieces takes its colours from these five entries too.
constexpr std::array<Band, 5> kBands = {{{0.2f, {0.98f, 0.82f, 0.15f, 1}},
                                         {0.4f, {0.88f, 0.17f, 0.14f, 1}},
                                         {0.6f, {0.16f, 0.45f, 0.85f, 1}},
                                         {0.8f, {0.12f, 0.12f, 0.13f, 1}},
                                         {1.0f, {0.97f, 0.96f, 0.92f, 1}}}};
constexpr Color kBandLine{0.1f, 0.1f, 0.1f, 1};

struct Layout {
    // Only the first `count` places are valid; the row leaves its fourth at zero, which would read
    // as one more centre target.
    int count;
    std::array<Vec3, 4> at;
};
// By movement: three in a row, or four in a diamond around the first.
constexpr Layout kRow{3, {{{-0.75f, 0, 0}, {0, 0, 0}, {0.75f, 0, 0}}}};
constexpr Layout kDiamond{4, {{{0, -0.35f, 0}, {-0.8f, 0.05f, 0}, {0.8f, 0.05f, 0}, {0, 0.7f, 0}}}};
constexpr int kMovements = 5;

// Draws the face on the first call and hands out the same sprite from then on, so a change to it
// shows on every target. The static pointer keeps it alive between groups.
std::shared_ptr<Sprite> FaceSprite() {
    static std::shared_ptr<Sprite> drawn;
    if (drawn) return drawn;
    const int n = kFacePixels;
    auto tex = std::make_shared<Texture>("archeryFace", n, n);
    tex->Fill(Color::Clear());
    // The middle falls between two pixels: for 256 pixels c is 127.5 and the radius 127, which
    // leaves a clear margin of one pixel.
    const float c = (n - 1) * 0.5f, outer = n * 0.5f - 1.0f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = static_cast<float>(x) - c, dy = static_cast<float>(y) - c;
            const float d = std::sqrt(dx * dx + dy * dy) / outer;
            if (d > 1.0f) continue;
            Color paint = kBands.back().color;
            float edge = 1.0f;
            for (const Band& b : kBands)
                if (d <= b.outer) {
                    paint = b.color;
                    // Kept for the line test below: the band up to 0.4 ends 50.8 pixels from the
                    // centre, so its pixels beyond 49.3 turn dark.
                    edge = b.outer;
                    break;
                }
            // A thin dark line at the outside of every band.
            if ((edge - d) * outer < 1.5f) paint = kBandLine;
            tex->SetPixel(x, y, paint);
        }
    tex->MarkChanged();
    drawn = Sprite::Whole(tex, "archeryFace");
    return drawn;
}

void LoosePieces(PlateKindsKit& kit, GameObject* target, float dz) {
    // The face's bands in turn, and a straw core.
    const std::array<Color, 6> colors = {kBands[0].color, kBands[1].color, kBands[2].color,
                                         kBands[3].color, kBands[4].color, kStraw};
    for (int i = 0; i < 6; ++i) {
        const float a = 2 * 3.14159265f * static_cast<float>(i) / 6.0f;
        // Pieces 1 to 5 sit on the ring in steps of 60 degrees; the sixth, the straw core, sits in
        // the middle.
        const float r = i == 5 ? 0.0f : kPieceRing;
        GameObject* piece = kit.Solid("piece" + std::to_string(i + 1), target, P::Cube,
                                      {r * std::cos(a), r * std::sin(a), dz}, kPieceSize,
                                      colors[static_cast<size_t>(i)]);
        piece->AddComponent<BoxCollider>(kPieceSize);
        piece->AddComponent<Rigidbody>()->SetMass(kPieceMass);
        piece->SetActive(false);
    }
}

// The target itself stays at `at`; the depth step goes into the straw's offset, the face and the
// loose pieces alike, so they keep their distances. For index 2 dz is 0.04 and the face lies at z
// -0.035.
GameObject* AddTarget(PlateKindsKit& kit, GameObject* group, const Vec3& at, int index, int point) {
    const float dz = kDepthStep * static_cast<float>(index);
    GameObject* target = kit.Solid("archeryTarget" + std::to_string(index + 1), group, P::Cylinder,
                                   at, {2 * kRadius, kStrawThickness * 0.5f, 2 * kRadius}, kStraw,
                                   {90, 0, 0}, {0, 0, dz});
    // Child 0: the painted face, the piece that takes the hits.
    GameObject* face = kit.kit().Point("face", target, {0, 0, kFaceAhead + dz});
    face->tag = ArcheryTarget::kPieceTag;
    auto* scoring = face->AddComponent<ArcheryTarget>();
    scoring->point = point;
    kit.MeshShape(face, *kit.Disc(kRadius, 0.02f, Axis::Z));
    auto* paint = face->AddComponent<SpriteRenderer>();
    paint->sprite = FaceSprite();
    paint->size = {2 * kRadius, 2 * kRadius};
    LoosePieces(kit, target, dz);
    return target;
}
}  // namespace

std::vector<std::string> RegisterArcheryTemplates(const std::shared_ptr<PlateKindsKit>& kit) {
    std::vector<std::string> names;
    for (int movement = 0; movement < kMovements; ++movement) {
        const std::string name = "archeryTargets" + std::to_string(movement + 1);
        // The builder outlives this call, so it holds its own copies of the name and movement and
        // a share of the kit.
        kit->scene().RegisterTemplate(name, [kit, movement, name](Scene& scene) {
            GameObject* group = scene.CreateObject(name);
            group->tag = ArcheryGroup::kGroupTag;
            group->AddComponent<ArcheryGroup>()->animationIndex = movement;
            const Layout& layout = movement == 4 ? kDiamond : kRow;
            for (int i = 0; i < layout.count; ++i) {
                // The exact comparison works because the x values are literals. A row scores 20,
                // 25, 20; the diamond has two targets at x 0 and scores 25, 20, 20, 25.
                const bool centre = layout.at[static_cast<size_t>(i)].x == 0.0f;
                AddTarget(*kit, group, layout.at[static_cast<size_t>(i)], i,
                          centre ? kCentrePoint : kPlainPoint);
            }
            return group;
        });
        names.push_back(name);
    }
    return names;
}

void PlaceArcheryHolders(TargetsManager& targets) {
    for (GameObject* stand : targets.allTargets) {
        auto* target = stand ? stand->GetComponent<Target>() : nullptr;
        // Index 8 needs at least nine entries; stands with fewer are left as they are. Where the
        // entry exists, it must be non-null and have a second child, the holder.
        if (!target || target->targets.size() <= static_cast<size_t>(kArcheryKind)) continue;
        Transform* holder = target->targets[kArcheryKind]->transform().GetChild(kArcheryHolder);
        holder->SetLocalPosition(kHolderAt);
        holder->SetLocalEulerAngles(kHolderEuler);
    }
}

}  // namespace rr
