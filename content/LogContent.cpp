/*
 * Dresses the stands for the logs theme and supplies the logs that go on them, in two independent
 * steps. BuildLogHolders works on stands that already exist, moving the children of their logs
 * variant into place and adding a post, sounds and a score popup. RegisterLogTemplates only stores
 * builders; a log and its targets, pieces and splinters are created when a template runs. Both
 * steps take their sizes from the same design values, so the rests and post meet the underside of
 * a log centred on the anchor. Face sprites are drawn in code once per paint and shared between
 * logs.
 */
#include "content/LogContent.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "content/LogDesign.h"
#include "content/PlateKindsKit.h"
#include "content/TargetDesign.h"
#include "game/targets/Target.h"
#include "game/targets/TargetsManager.h"
#include "game/targets/WoodenGroup.h"
#include "game/targets/WoodenTarget.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/WorldText.h"

namespace rr {

namespace {
using P = PrimitiveType;
using namespace design::logs;

// Index of the logs variant in a stand's target list, and also of its entry in the theme scale
// table, so both must keep the same order.
constexpr int kLogsKind = 2;
constexpr int kHolderChild = 0;
// Child positions under the holder. They must match the order in which the holder's children were
// created.
constexpr int kRestLeft = 0, kRestRight = 1, kAnchorChild = 2;
constexpr const char* kBrokenTag = "LogsCrushed";
constexpr const char* kLogTag = "Logs";

// A painted face: rings of the variant's paint and cream with ink lines.
std::shared_ptr<Sprite> FaceSprite(const Color& paint) {
    // Lives for the whole run, so each paint is drawn once. The key rounds to three decimals and
    // leaves out alpha, so paints differing only there share a sprite.
    static std::map<std::string, std::shared_ptr<Sprite>> drawn;
    const std::string name =
        fmt::format("woodFace {:.3f},{:.3f},{:.3f}", paint.r, paint.g, paint.b);
    auto& slot = drawn[name];
    if (slot) return slot;
    const int n = kFacePixels;
    auto tex = std::make_shared<Texture>(name, n, n);
    // Pixels outside the disc are skipped below and keep this transparent fill.
    tex->Fill(Color::Clear());
    // For 128 pixels the centre is 63.5 and the radius 63, which leaves a thin clear margin around
    // the disc.
    const float c = (n - 1) * 0.5f, outer = n * 0.5f - 1.0f;
    constexpr int kBands = 4;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = static_cast<float>(x) - c, dy = static_cast<float>(y) - c;
            const float d = std::sqrt(dx * dx + dy * dy) / outer;
            if (d > 1.0f) continue;
            const float banded = d * kBands;
            // At the very rim d is 1 and banded is 4, so the clamp keeps that pixel in band 3.
            // Even bands take the paint, odd ones the cream.
            const int band = std::min(kBands - 1, static_cast<int>(banded));
            Color ink = band % 2 ? kFaceCream : paint;
            // The first test turns the distance to the band's outer edge into pixels: each band is
            // 15.75 wide and its last 1.2 become a line. A pixel 20 from the centre has banded
            // 1.27, so it is cream with about 11.5 to go. The second test thickens the outermost
            // line to nearly 2 pixels.
            if ((1.0f - (banded - static_cast<float>(band))) * outer / kBands < 1.2f || d > 0.97f)
                ink = kFaceInk;
            tex->SetPixel(x, y, ink);
        }
    tex->MarkChanged();
    slot = Sprite::Whole(tex, name);
    return slot;
}

void Sawhorse(PlateKindsKit& kit, GameObject* rest, float z) {
    // The beam's top touches the log's underside: 0.72 - 0.2 - 0.035 puts its centre at 0.485.
    const float beamY = kLogAt.y - kLogRadius - kBeamSize.y * 0.5f;
    rest->transform().SetLocalPosition({0, beamY, z});
    rest->AddComponent<MeshRenderer>(kit.Baked(P::Cube, kBeamSize),
                                     kit.kit().MaterialFor(kRestWood));
    const float drop = beamY - kGroundY;
    // A tilted leg must be longer than the drop it spans: 1.485 / cos 12° gives about 1.518.
    const float legLength = drop / std::cos(kLegSplayDegrees * 3.14159265f / 180.0f);
    for (float side : {-1.0f, 1.0f})
        kit.Solid("leg", rest, P::Cube, {side * kLegFootX * 0.5f, -drop * 0.5f, 0},
                  {kLegWidth, legLength, kLegWidth}, kRestWood, {0, 0, side * kLegSplayDegrees});
}

GameObject* Popup(SceneKit& kit, GameObject* stand) {
    using namespace design::targets;
    // The group lifts its popup by one when the scene starts.
    GameObject* popup = kit.Point("logPopup", stand, kPopupAt - Vec3(0, 1, 0));
    auto* label = popup->AddComponent<WorldText>();
    label->fontSize = kPopupFontSize;
    label->color = kScorePopupColor;
    label->display = true;
    label->maxScreenHeight = kPopupMaxScreenHeight;
    popup->SetActive(false);
    return popup;
}

// The variant's first child must already exist and hold both rests and the anchor; they are
// repositioned here, not created.
void Holder(PlateKindsKit& kit, GameObject* stand, GameObject* variant) {
    GameObject* holder = variant->transform().GetChild(kHolderChild)->gameObject();
    holder->transform().SetLocalPosition(kHolderAt);
    holder->tag = WoodenGroup::kTag;
    Transform& h = holder->transform();
    Sawhorse(kit, h.GetChild(kRestLeft)->gameObject(), -kRestZ);
    Sawhorse(kit, h.GetChild(kRestRight)->gameObject(), kRestZ);
    h.GetChild(kAnchorChild)->SetLocalPosition(kLogAt);
    // The post runs from the ground at -1 to the log's underside at 0.52, so it is 1.52 tall and
    // centred at -0.24.
    const float postTop = kLogAt.y - kLogRadius;
    GameObject* post = kit.Solid("post", holder, P::Cube, {0, (postTop + kGroundY) * 0.5f, 0},
                                 {kPostWidth, postTop - kGroundY, kPostWidth}, kPostWood);

    auto* group = holder->AddComponent<WoodenGroup>();
    group->plusScore = Popup(kit.kit(), stand);
    // The group gets only the post's renderer, so it can hide the post without touching the rest
    // of the holder.
    group->stick = post->GetComponent<MeshRenderer>();
    group->source = holder->AddComponent<AudioSource>();
    // Without a sound library the group keeps its default sounds and the holder is still complete.
    if (const SoundLibrary* sounds = kit.sounds()) {
        group->woodSound = sounds->Get("wood");
        group->woodCrushed = sounds->Get("hit");
    }
}

void Pieces(PlateKindsKit& kit, GameObject* log, const Variant& v) {
    SceneKit& k = kit.kit();
    GameObject* broken = k.Point("logCrushed", log, {0, 0, 0});
    broken->tag = kBrokenTag;
    const float length = kLogLength / kPieces;
    for (int i = 0; i < kPieces; ++i) {
        // Centres of five equal slices, 0.34 long: -0.68, -0.34, 0, 0.34 and 0.68.
        const float z = -kLogLength * 0.5f + length * (static_cast<float>(i) + 0.5f);
        GameObject* piece = k.Point(fmt::format("piece{}", i + 1), broken, {0, 0, z});
        // Radii alternate between 0.194 and 0.184, both inside the whole log. The 0.94 length
        // factor leaves a gap of about 0.02 between neighbours, so their colliders start apart.
        const float r = kLogRadius * (i % 2 ? 0.92f : 0.97f);
        piece->AddComponent<MeshRenderer>(kit.Disc(r, length * 0.94f, Axis::Z),
                                          k.MaterialFor(i % 2 ? v.cut : v.bark));
        piece->AddComponent<CylinderCollider>(r, length * 0.94f, Axis::Z);
        piece->AddComponent<Rigidbody>()->SetMass(kPieceMass);
    }
    for (int i = 0; i < kSplinters; ++i) {
        const float z = (static_cast<float>(i) - 1.0f) * 0.5f;
        GameObject* splinter =
            kit.Solid(fmt::format("splinter{}", i + 1), broken, P::Cube,
                      {-kLogRadius * 0.6f, kLogRadius * 0.7f, z}, kSplinterSize, v.cut);
        splinter->AddComponent<BoxCollider>(kSplinterSize);
        splinter->AddComponent<Rigidbody>()->SetMass(kSplinterMass);
    }
    // The pieces are built along with the log and kept inactive, so breaking it needs only a
    // switch, not new objects.
    broken->SetActive(false);
}

// The index must be 0 or 1: it picks the end of the log, -0.42 or 0.42 along z, and the entry in
// the variant's two point values.
void AddTarget(PlateKindsKit& kit, GameObject* faces, const Variant& v, int index) {
    SceneKit& k = kit.kit();
    const float z = index == 0 ? -kTargetZ : kTargetZ;
    // Turned so that the painted face looks back at the shooter.
    GameObject* target = k.Point(fmt::format("woodenTarget{}", index + 1), faces,
                                 {-kLogRadius - kTargetAhead, 0, z}, {0, 90, 0});
    target->tag = WoodenTarget::kTag;
    auto* face = target->AddComponent<SpriteRenderer>();
    face->sprite = FaceSprite(v.paint);
    face->size = {2 * kTargetRadius, 2 * kTargetRadius};
    face->color = kFreshFace;
    target->AddComponent<CylinderCollider>(kTargetRadius, kTargetDepth, Axis::Z);
    auto* scoring = target->AddComponent<WoodenTarget>();
    scoring->point = v.points[static_cast<size_t>(index)];
    scoring->sprite = face;
    // The board it is painted on, nailed to the bark.
    kit.Solid("board", target, P::Cube, {0, 0, kTargetAhead * 0.6f},
              {2 * kTargetRadius + 0.05f, 2 * kTargetRadius + 0.05f, 0.025f}, kFaceBoard);
}

GameObject* BuildLog(PlateKindsKit& kit, Scene& scene, const Variant& v) {
    SceneKit& k = kit.kit();
    GameObject* log = scene.CreateObject(v.name);
    log->tag = kLogTag;
    log->AddComponent<MeshRenderer>(kit.Disc(kLogRadius, kLogLength, Axis::Z),
                                    k.MaterialFor(v.bark));
    // Must come before the faces, since creation order decides the child indices.
    Pieces(kit, log, v);                                   // c(0)
    GameObject* faces = k.Point("faces", log, {0, 0, 0});  // c(1)
    // c(1) c(0) ... c(2): the sawn ends and a knot; c(1) c(3), c(4): the targets.
    for (float side : {-1.0f, 1.0f})
        kit.Solid(side < 0 ? "cutLeft" : "cutRight", faces, P::Cylinder,
                  {0, 0, side * (kLogLength * 0.5f + 0.004f)},
                  {2 * kLogRadius - 0.03f, 0.006f, 2 * kLogRadius - 0.03f}, v.cut, {90, 0, 0});
    // Its centre lies about 0.194 from the log's axis, just under the 0.2 radius, so the knot sits
    // half sunk in the bark.
    kit.Solid("knot", faces, P::Sphere, {-kLogRadius * 0.55f, kLogRadius * 0.8f, 0},
              {0.09f, 0.06f, 0.12f}, v.knot);
    // Added after the two sawn ends and the knot, which take child places 0 to 2.
    for (int i = 0; i < 2; ++i) AddTarget(kit, faces, v, i);
    return log;
}
}  // namespace

void BuildLogHolders(PlateKindsKit& kit, TargetsManager& targets) {
    for (GameObject* stand : targets.allTargets) {
        auto* target = stand ? stand->GetComponent<Target>() : nullptr;
        // Stands with fewer than three variants have no logs entry and are passed over, as are
        // empty slots and objects without a Target.
        if (!target || target->targets.size() <= static_cast<size_t>(kLogsKind)) continue;
        Holder(kit, stand, target->targets[kLogsKind]);
    }
}

std::vector<std::string> RegisterLogTemplates(const std::shared_ptr<PlateKindsKit>& kit) {
    std::vector<std::string> names;
    for (size_t v = 0; v < kVariants.size(); ++v) {
        const std::string name = kVariants[v].name;
        // The builder holds its own share of the kit, which therefore outlives this call for as
        // long as the template is kept.
        kit->scene().RegisterTemplate(name, [kit, v](Scene& scene) {
            GameObject* log = BuildLog(*kit, scene, kVariants[v]);
            // Scaling the finished root resizes targets, pieces and splinters together, so the
            // design sizes stay unscaled.
            log->transform().SetLocalScale(Vec3(design::targets::kThemeTargetScale[kLogsKind]));
            return log;
        });
        names.push_back(name);
    }
    return names;
}

}  // namespace rr
