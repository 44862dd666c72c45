/*
 * Assembles target stands out of primitive parts, popups, particle bursts and scoring components.
 * Build makes the player's three and registers them; OpponentStand makes one without colliders or
 * moving obstacles; both go through Stand, which fixes the order of the work. The numbered
 * children come first, then Effects completes the Shared record, and Classic comes after it
 * because Rings copies the popup and burst from that record into every scoring ring. The Target
 * component collects the variants, obstacles and effects as they are made.
 */
#include "content/TargetStandBuilder.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "content/SceneKit.h"
#include "content/SurfaceTextures.h"
#include "content/TargetSprites.h"
#include "game/flow/GameManager.h"
#include "game/targets/Target.h"
#include "game/targets/TargetCircle.h"
#include "game/targets/TargetsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/WorldText.h"

namespace rr {

namespace {
using P = PrimitiveType;
using namespace design;
using namespace design::targets;

// A name's position is its theme kind: Stand pushes the holders into target.targets in this order,
// and EmptyVariants picks them by number, so logs must stay at 2 and plates at 9.
constexpr std::array<const char*, 10> kVariantNames = {
    "classic", "bottles", "logs", "farm", "city", "garage", "cell", "parking", "archery", "plates"};
// Obstacles never stop a projectile: they sit on the layer the stands' Target
// keeps apart from the default one, and carry no collider.
constexpr int kObstacleLayer = 9;
// Each segment spans 7.5 degrees. The flat outer walls cut inside the true circle by at most about
// 0.2 percent of the radius (1 - cos 3.75 degrees), for 192 vertices and 384 triangles a ring.
constexpr int kRingSegments = 48;

// A flat band from `inner` to `outer` radius in the x-y plane, `depth` thick
// along z around z = 0: the shape of one score ring.
MeshCollider* AddRingCollider(GameObject* ring, float inner, float outer, float depth) {
    std::vector<Vec3> v;
    std::vector<uint32_t> idx;
    const float h = depth * 0.5f;
    for (int i = 0; i < kRingSegments; ++i) {
        const float a = 2.0f * 3.14159265f * static_cast<float>(i) / kRingSegments;
        const float c = std::cos(a), s = std::sin(a);
        v.push_back({inner * c, inner * s, -h});  // 4i: inner front
        v.push_back({outer * c, outer * s, -h});  // 4i + 1: outer front
        v.push_back({inner * c, inner * s, h});   // 4i + 2: inner back
        v.push_back({outer * c, outer * s, h});   // 4i + 3: outer back
    }
    // Splits a face into triangles a-b-c and a-c-d, so the corners must be given in order round
    // it. The four calls below share one winding sense relative to the solid; reversing one would
    // turn that face the opposite way from the rest.
    auto quad = [&](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        idx.insert(idx.end(), {a, b, c, a, c, d});
    };
    for (uint32_t i = 0; i < kRingSegments; ++i) {
        // The last segment, 47, wraps to 0 and so closes the band on the first four vertices
        // without duplicating them.
        const uint32_t j = (i + 1) % kRingSegments;
        quad(4 * i, 4 * i + 1, 4 * j + 1, 4 * j);          // front face
        quad(4 * i + 2, 4 * j + 2, 4 * j + 3, 4 * i + 3);  // back face
        quad(4 * i + 1, 4 * i + 3, 4 * j + 3, 4 * j + 1);  // outer wall
        quad(4 * i, 4 * j, 4 * j + 2, 4 * i + 2);          // inner wall
    }
    return ring->AddComponent<MeshCollider>(std::move(v), std::move(idx));
}

// For the single-axis moves the callers pass the end position in end.x, even when the axis is y;
// for Spin, end holds the axis. The tween is returned so a caller can set more, as the spinner
// does with its angle.
TweenAnimation* AddLoop(GameObject* o, TweenAnimation::Property property, const Vec3& end,
                        float seconds, Ease ease, LoopType loopType) {
    auto* loop = o->AddComponent<TweenAnimation>();
    loop->property = property;
    loop->endValue = end;
    loop->duration = seconds;
    loop->ease = ease;
    loop->loops = kInfiniteLoops;
    loop->loopType = loopType;
    loop->id = TweenId(kObstacleLoopId);
    loop->autoplay = true;
    return loop;
}

ParticleSystem* AddBurst(GameObject* o, const Color& color, int count, float speed, float size) {
    auto* fx = o->AddComponent<ParticleSystem>();
    fx->burstCount = count;
    fx->speed = speed;
    fx->size = size;
    fx->lifetime = 0.6f;
    fx->gravity = 3.0f;
    fx->startColor = color;
    fx->endColor = {color.r, color.g, color.b, 0};
    fx->direction = {-1, 0.3f, 0};  // back towards the shooter
    fx->spread = 0.7f;
    return fx;
}
}  // namespace

// Call it once: each call makes three more stands and adds them to both lists. The stage index
// ties the stand, its camera position and its place in the returned array together.
std::array<GameObject*, 3> TargetStandBuilder::Build(GameManager& game, TargetsManager& targets) {
    std::array<GameObject*, 3> stands{};
    GameObject* root = kit_.scene().CreateObject("PlayerStands");
    for (int stage = 0; stage < 3; ++stage) {
        // Out of sight until the stage raises it.
        const Vec3 foot{kStageCameraX[stage] + kStandAhead, kRestY, 0};
        GameObject* stand = Stand(root, "playerStand" + std::to_string(stage + 1), foot, true);
        stands[static_cast<size_t>(stage)] = stand;
        game.targets.push_back(stand);
    }
    targets.allTargets.insert(targets.allTargets.begin(), stands.begin(), stands.end());
    targets.variantLimits[0] = static_cast<int>(kRingSets.size());  // the classic kind
    return stands;
}

GameObject* TargetStandBuilder::OpponentStand(GameObject* parent, const std::string& name,
                                              const Vec3& foot) {
    return Stand(parent, name, foot, false);
}

// The numbered children have to be created before anything else hangs on the stand, because their
// creation order gives their child index. Frame, backboard, further popups, obstacles and effects
// therefore follow child 10.
GameObject* TargetStandBuilder::Stand(GameObject* parent, const std::string& name, const Vec3& foot,
                                      bool player) {
    GameObject* stand = kit_.Point(name, parent, foot);
    // A shot that misses the board lands on the backboard: the board around the target.
    stand->tag = "zeroPoint";
    auto* target = stand->AddComponent<Target>();
    target->targetParent = stand;
    if (player) {
        // Raising the stand switches it on, lowering switches it off.
        auto* catcher = stand->AddComponent<BoxCollider>(kBackboardSize);
        catcher->SetCenter(kBackboardCentre);
        catcher->SetEnabled(false);
    }

    // Children 0 ... 9: one variant per theme kind, all resting at the same place.
    for (const char* variant : kVariantNames)
        target->targets.push_back(kit_.Point(variant, stand, kVariantRest));
    // Child 10: the bottles' popup.
    Popup("bottlePopup", stand, kScorePopupColor);

    Frame(stand);
    Backboard(stand);
    target->plusScore = Popup("scorePopup", stand, kScorePopupColor);
    Shared shared;
    shared.ringPopup = Popup("ringPopup", stand, kRingPopupColor);
    Obstacles(*target, stand, player);
    Effects(*target, stand, shared);

    // Must run after both Shared fields are set: Rings copies the two pointers into each
    // TargetCircle, and a burst still null at that point would leave every ring's exp null.
    Classic(target->targets[0], stand, shared, player);
    EmptyVariants(*target);
    return stand;
}

GameObject* TargetStandBuilder::Popup(const std::string& name, GameObject* stand,
                                      const Color& color) {
    GameObject* popup = kit_.Point(name, stand, kPopupAt);
    auto* label = popup->AddComponent<WorldText>();
    label->fontSize = kPopupFontSize;
    label->color = color;
    label->display = true;
    label->maxScreenHeight = kPopupMaxScreenHeight;
    popup->SetActive(false);
    return popup;
}

void TargetStandBuilder::Classic(GameObject* variant, GameObject* stand, const Shared& shared,
                                 bool player) {
    // c(0): the board, the miss area around the rings.
    GameObject* board = kit_.Part("board", variant, P::Cube, {0, kBoardCentreY, 0},
                                  {kBoardThickness, kBoardSize, kBoardSize}, kBoardFace);
    board->tag = "zeroPoint";
    if (player) board->AddComponent<BoxCollider>();
    // c(1): the ring sets, facing the shooter; the raise shows one of them.
    GameObject* visuals = kit_.Point("visuals", variant, {kRingFace, kBoardCentreY, 0}, {0, 90, 0});
    for (const RingSet& set : kRingSets) Rings(visuals, set, stand, shared, player);
    for (Transform* child : visuals->transform().children())
        child->gameObject()->SetActive(child->GetSiblingIndex() == 0);
    // c(2): the board's trim; c(3): the stem it stands on.
    GameObject* trim = kit_.Point("trim", variant, {0, kBoardCentreY, 0});
    const float half = kBoardSize * 0.5f;
    const float edgeX = -kBoardThickness * 0.5f;
    for (float y : {-half, half})
        kit_.Part("edge", trim, P::Cube, {edgeX, y, 0},
                  {kBoardThickness + 0.02f, kBoardTrimWidth, kBoardSize + kBoardTrimWidth},
                  kBoardTrim);
    for (float z : {-half, half})
        kit_.Part("edge", trim, P::Cube, {edgeX, 0, z},
                  {kBoardThickness + 0.02f, kBoardSize + kBoardTrimWidth, kBoardTrimWidth},
                  kBoardTrim);
    const float stemTop = kBoardCentreY - half;
    // The variant hangs at kVariantRest, so -kVariantRest.y in its space is the height of the
    // stand's foot; the stem stops 0.1 above it. Its centre is the mean of the two ends and its
    // length their difference.
    const float stemBottom = -kVariantRest.y + 0.1f;
    kit_.Part("stem", variant, P::Cube, {0.08f, (stemTop + stemBottom) * 0.5f, 0},
              {0.08f, stemTop - stemBottom, 0.12f}, kFrameWood);
}

// set.rings must run from the centre outwards with growing, non-zero radii, because each ring's
// hole is the outer radius of the one before. With radii 0.1 and 0.2 the first is a full disc, and
// the second gets a hole fraction of 0.5 and a sprite 0.4 wide.
void TargetStandBuilder::Rings(GameObject* holder, const design::targets::RingSet& set,
                               GameObject* stand, const Shared& shared, bool player) {
    GameObject* rings = kit_.Point(set.name, holder, {0, 0, 0});
    float inner = 0;
    for (int i = 0; i < set.count; ++i) {
        const Ring& r = set.rings[static_cast<size_t>(i)];
        // Inner rings a hair nearer the shooter, so their soft edges draw on top.
        GameObject* ring = kit_.Point("ring" + std::to_string(r.point), rings,
                                      {0, 0, -0.002f * static_cast<float>(set.count - i)});
        ring->tag = "targetCircle";
        auto* sprite = ring->AddComponent<SpriteRenderer>();
        sprite->sprite = TargetRingSprite(inner / r.outerRadius, r.color);
        sprite->size = {2 * r.outerRadius, 2 * r.outerRadius};
        auto* circle = ring->AddComponent<TargetCircle>();
        circle->point = r.point;
        circle->plusScore = shared.ringPopup;
        circle->targetParent = stand;
        circle->exp = shared.ringFx ? shared.ringFx->GetComponent<ParticleSystem>() : nullptr;
        if (player) {
            // The centre has no hole, so a solid cylinder along z does; the others need a mesh
            // with a real hole, or they would cover the smaller rings and a hit in the middle
            // would meet several ring colliders.
            if (inner <= 0)
                ring->AddComponent<CylinderCollider>(r.outerRadius, kRingDepth, Axis::Z);
            else
                AddRingCollider(ring, inner, r.outerRadius, kRingDepth);
        }
        inner = r.outerRadius;
    }
}

// The places helper creates children in the order of the names and returns them in that order, so
// the [0] and [1] picks, like the child indexes, change if a name is inserted before them.
void TargetStandBuilder::EmptyVariants(Target& target) {
    // The anchors and holders the other themes' builders address by child
    // index; their content comes with those themes.
    auto places = [&](GameObject* parent, std::initializer_list<const char*> names) {
        std::vector<GameObject*> out;
        for (const char* n : names) out.push_back(kit_.Point(n, parent, {0, 0, 0}));
        return out;
    };
    places(target.targets[1], {"shelf", "shelfTop", "bottleAnchor"});
    GameObject* logHolder = places(target.targets[2], {"logHolder"})[0];
    places(logHolder, {"logRestLeft", "logRestRight", "logAnchor"});
    GameObject* farm = places(target.targets[3], {"farmGroup"})[0];
    places(farm, {"fence", "hayLeft", "hayRight", "holder1", "post1", "post2", "post3", "holder2",
                  "holder3", "anchor1", "anchor2", "anchor3"});
    places(target.targets[4], {"wall", "crateLeft", "crateRight", "lamp", "cityAnchor"});
    const std::vector<GameObject*> garage =
        places(target.targets[5], {"workbench", "visuals", "bottleAnchor"});
    places(target.targets[6], {"cellBars", "cellFloor", "cellRoof", "ropes"});
    GameObject* parking = places(target.targets[7], {"lot", "barrels"})[1];
    GameObject* barrels = places(parking, {"barrelHolder"})[0];
    GameObject* archery = places(target.targets[8], {"range", "archeryHolder"})[1];
    GameObject* plates = places(target.targets[9], {"rack", "plateHolder"})[1];
    // Targets built into these holders take their theme's size with them.
    const std::pair<GameObject*, int> grown[] = {
        {garage[1], 5}, {barrels, 7}, {archery, 8}, {plates, 9}};
    // The number beside each holder is its variant's index and picks the scale. Only the holder
    // grows: in the garage that is visuals, while its siblings workbench and bottleAnchor keep
    // their size.
    for (const auto& [holder, kind] : grown)
        holder->transform().SetLocalScale(Vec3(kThemeTargetScale[static_cast<size_t>(kind)]));
}

void TargetStandBuilder::Frame(GameObject* stand) {
    GameObject* frame = kit_.Point("frame", stand, {0, 0, 0});
    kit_.Part("foot", frame, P::Cube, {0.15f, 0.04f, 0}, {0.7f, 0.08f, kBackboardSize.z + 0.2f},
              kFrameWood);
    for (float z : {-kLegZ, kLegZ})
        kit_.Part("brace", frame, P::Cube, {0.15f, kLegHeight * 0.5f, z},
                  {0.08f, kLegHeight, 0.08f}, kFrameWood);
}

// kBackboardMaterial is the name BuildThemeContent asks for as well, which is how a theme change
// reaches panels built here; a private material would keep its wood look.
void TargetStandBuilder::Backboard(GameObject* stand) {
    GameObject* back = kit_.Point("backboard", stand, {0, 0, 0});
    GameObject* panel =
        kit_.Part("panel", back, P::Cube, kBackboardCentre, kBackboardSize, kBackboardWood);
    // One material for every stand's panel: the theme dresses them all at once.
    panel->GetComponent<MeshRenderer>()->SetSharedMaterial(
        kit_.NamedMaterial(kBackboardMaterial, kBackboardWood));
    // The posts reach from the foot plane to the panel's top edge. Moving them in by 0.05, half
    // their width, sets their outer sides flush with the panel: for a panel 2 wide, centre 0.95
    // and side 1.0.
    const float top = kBackboardCentre.y + kBackboardSize.y * 0.5f;
    for (float z : {-1.0f, 1.0f})
        kit_.Part("post", back, P::Cube,
                  {kBackboardCentre.x + 0.08f, top * 0.5f, z * (kBackboardSize.z * 0.5f - 0.05f)},
                  {0.1f, top, 0.1f}, kFrameWood);
}

// The holder is stored in target.obstacle for every stand, but only a player's stand gets entries
// in target.obstacles.
void TargetStandBuilder::Obstacles(Target& target, GameObject* stand, bool player) {
    // The frame turns the holder so that its x runs across the lane.
    GameObject* frame = kit_.Point("obstacleFrame", stand, kObstacleFrame, {0, -90, 0});
    GameObject* holder = kit_.Point("obstacle", frame, {0, 0, 0});
    target.obstacle = holder;
    if (!player) return;  // opponents' stands never show obstacles

    using Prop = TweenAnimation::Property;
    // Painted once, shared by every stand.
    auto painted = [this](const char* name, const Color& a, const Color& b, int w, int h,
                          int stripes) {
        std::shared_ptr<Material> m = kit_.NamedMaterial(name, Color::White());
        // The first stand finds no base map and paints the stripes; later stands get the same
        // material by name, see the map and skip the work.
        if (!m->baseMap()) m->SetTexture(Material::kBaseMap, StripeTexture(a, b, w, h, stripes, 1));
        return m;
    };
    auto paint = [](GameObject* part, std::shared_ptr<Material> m) {
        part->GetComponent<MeshRenderer>()->SetSharedMaterial(std::move(m));
    };
    GameObject* plank =
        kit_.Part("plankObstacle", holder, P::Cube, {0, kPlankLowY, 0}, kPlankSize, kPlankWood);
    paint(plank, painted("plankHazard", kHazardYellow, kHazardBlack, 256, 32, kPlankStripes));
    AddLoop(plank, Prop::LocalMoveY, {kPlankHighY, 0, 0}, kPlankSeconds, Ease::InOutQuad,
            LoopType::Yoyo);

    GameObject* crate = kit_.Point("crateObstacle", holder, {-kCrateReach, kCrateY, 0});
    paint(kit_.Part("crate", crate, P::Cube, {0, 0, 0}, kCrateSize, kCrateWood),
          painted("crateHazard", kHazardYellow, kHazardBlack, 64, 64, kCrateStripes));
    for (float y : {-0.5f, 0.5f})
        kit_.Part("band", crate, P::Cube, {0, y * (kCrateSize.y - 0.06f), 0},
                  {kCrateSize.x + 0.02f, 0.06f, kCrateSize.z + 0.02f}, kPlankWood);
    AddLoop(crate, Prop::LocalMoveX, {kCrateReach, 0, 0}, kCrateSeconds, Ease::InOutQuad,
            LoopType::Yoyo);

    GameObject* spinner = kit_.Point("spinnerObstacle", holder, {0, kSpinnerY, 0});
    // Each bar lies along its own x, so that the bands run round it.
    const Vec3 bar{kBarSize.y, kBarSize.x, kBarSize.z};
    const std::shared_ptr<Material> pole =
        painted("spinnerBands", kPoleRed, kPoleWhite, 192, 16, kBarStripes);
    // kBarSize keeps its length in y, hence the swap of x and y above. Rolling this bar 90 degrees
    // makes it upright; the next stays level, and together they form the cross.
    paint(kit_.Part("bar", spinner, P::Cube, {0, 0, 0}, bar, kSpinnerMetal, {0, 0, 90}), pole);
    paint(kit_.Part("bar", spinner, P::Cube, {0, 0, 0}, bar, kSpinnerMetal), pole);
    kit_.Part("hub", spinner, P::Cylinder, {0, 0, 0}, {0.16f, 0.05f, 0.16f}, kSpinnerMetal,
              {90, 0, 0});
    // A full 360 degree turn at constant speed ends in the pose it started from, so restarting the
    // loop shows no jump.
    AddLoop(spinner, Prop::Spin, {0, 0, 1}, kSpinnerSeconds, Ease::Linear, LoopType::Restart)
        ->angle = 360.0f;

    // Runs last, once every band, bar and hub exists, so that the recursive layer change reaches
    // them all. The list order, plank, crate, spinner, becomes their index in target.obstacles.
    for (GameObject* o : {plank, crate, spinner}) {
        o->SetLayerRecursively(kObstacleLayer);
        o->SetActive(false);
        target.obstacles.push_back(o);
    }
}

// kBoardCentreY is measured inside a variant, so adding kVariantRest.y gives the board's height in
// the stand's space. Of the three bursts, the ring one goes into shared for Rings, and the others
// straight into the Target.
void TargetStandBuilder::Effects(Target& target, GameObject* stand, Shared& shared) {
    GameObject* effects = kit_.Point("effects", stand, {0, kBoardCentreY + kVariantRest.y, 0});
    shared.ringFx = kit_.Point("ringHit", effects, {0, 0, 0});
    AddBurst(shared.ringFx, kRingSpark, 26, 2.6f, 0.07f);
    target.exp =
        AddBurst(kit_.Point("metalImpact", effects, {0, 0, 0}), kMetalSpark, 18, 3.2f, 0.05f);
    target.woodenImpact =
        AddBurst(kit_.Point("woodImpact", effects, {0, 0, 0}), kWoodChip, 16, 2.2f, 0.08f);
}

}  // namespace rr
