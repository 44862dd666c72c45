/*
 * Builds the bonus stages' breakable piles, one for the player and, where the data has one, one
 * for the boss. RegisterBonusSetPieces registers a scene template for each entry of kSetPieces;
 * when a template is run, BuildSetPiece lays out a fresh copy, with a table if asked for, then a
 * pyramid, then its single objects. SetPiecePoints works from the same pile data without building
 * anything, so the totals follow the layout.
 */
#include "content/BonusSetPieces.h"

#include <fmt/format.h>

#include <string>

#include "content/BonusDesign.h"
#include "content/PlateKindsKit.h"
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
using namespace design::bonus;

// Both sides' objects are built by the same code; the tag tells whose object it is, so the two
// must stay different.
constexpr const char* kPlayerTag = "Pickup";
constexpr const char* kBossTag = "Pickup2";
constexpr float kGap = 0.03f;
constexpr float kTableHeight = 1.0f;
constexpr Color kTableTop{0.70f, 0.72f, 0.76f, 1};
constexpr Color kTableLeg{0.30f, 0.32f, 0.36f, 1};

// Linear blend: t = 0 gives `a` and t = 1 gives `b`, so 0.2 and 0.6 at 0.5 make 0.4. Alpha is set
// to 1 whatever the inputs hold, and `t` isn't clamped.
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Adds all rows, while AddPile stops at the first empty one. The two agree as long as zeros come
// just at the end of `counts`.
int Total(const Pile& pile) {
    int n = 0;
    for (int c : pile.counts) n += c;
    return n;
}

// One breakable object of a pile, its look by kind; `at` is its centre.
void AddObject(PlateKindsKit& kit, GameObject* parent, const Pile& pile, const Vec3& at,
               const std::string& name, bool forBoss) {
    SceneKit& k = kit.kit();
    const float s = pile.size;
    GameObject* o = k.Point(name, parent, at);
    o->tag = forBoss ? kBossTag : kPlayerTag;
    // Holds the trim parts under one child, which is handed to Breakable at the end; the main mesh
    // sits on the object itself.
    GameObject* look = k.Point("look", o, {0, 0, 0});
    PlateKindsKit::BreakLook shatter;
    shatter.colors = {pile.color, pile.trim, Mix(pile.color, pile.trim, 0.5f)};
    shatter.dust = Mix(pile.color, {1, 1, 1, 1}, 0.4f);
    shatter.point = pile.point;
    shatter.pieces = 7;
    shatter.pieceMass = 0.15f;
    shatter.explosionForce = 25.0f;
    shatter.chunksRotation = 0.05f;
    shatter.strength = forBoss ? kBossPileStrength : kPickupStrength;
    switch (pile.look) {
        case Look::Crate:
        case Look::Box:
        case Look::IceBlock: {
            // Mesh and collider share this size, which is also the cell AddPile reserves, so cubes
            // fill their place in the row.
            const Vec3 size{s, s, s};
            o->AddComponent<MeshRenderer>(kit.Baked(P::Cube, size), k.MaterialFor(pile.color));
            o->AddComponent<BoxCollider>(size);
            if (pile.look == Look::Crate) {
                // Slats across the face the player sees, and a frame round it.
                for (float y : {-0.3f, 0.0f, 0.3f})
                    kit.Solid("slat", look, P::Cube, {-s * 0.5f - 0.01f, y * s, 0},
                              {0.03f, s * 0.12f, s * 0.96f}, pile.trim);
                for (float z : {-0.45f, 0.45f})
                    kit.Solid("post", look, P::Cube, {-s * 0.5f - 0.015f, 0, z * s},
                              {0.03f, s * 0.98f, s * 0.1f}, pile.trim);
                // Slats, posts and brace sit at 0.01, 0.015 and 0.02 in front of the face, so
                // crossing parts don't flicker. At 45 degrees a length of 1.2 s covers about 0.85
                // s each way and stays inside the crate.
                kit.Solid("brace", look, P::Cube, {-s * 0.5f - 0.02f, 0, 0},
                          {0.03f, s * 1.2f, s * 0.1f}, pile.trim, {45, 0, 0});
            } else if (pile.look == Look::Box) {
                kit.Solid("tape", look, P::Cube, {0, s * 0.5f + 0.005f, 0},
                          {s * 1.01f, 0.02f, s * 0.2f}, pile.trim);
                kit.Solid("tapeFront", look, P::Cube, {-s * 0.5f - 0.005f, s * 0.25f, 0},
                          {0.02f, s * 0.5f, s * 0.2f}, pile.trim);
                kit.Solid("label", look, P::Cube, {-s * 0.5f - 0.006f, -s * 0.15f, s * 0.22f},
                          {0.02f, s * 0.25f, s * 0.3f}, {0.95f, 0.95f, 0.92f, 1});
            } else {
                // Frost on top and a glint on the face.
                kit.Solid("frost", look, P::Cube, {0, s * 0.5f + 0.01f, 0},
                          {s * 0.98f, 0.04f, s * 0.98f}, pile.trim);
                kit.Solid("glint", look, P::Cube, {-s * 0.5f - 0.006f, s * 0.2f, -s * 0.2f},
                          {0.02f, s * 0.35f, s * 0.08f}, pile.trim, {30, 0, 0});
            }
            // Ring and shards scale with the object, so small and large ones break up in
            // proportion.
            shatter.ringRadius = s * 0.3f;
            shatter.pieceSize = {s * 0.3f, s * 0.3f, s * 0.3f};
            break;
        }
        case Look::Vase:
        case Look::Flask: {
            const float r = s * 0.5f;
            const bool vase = pile.look == Look::Vase;
            // The collider spans the whole height of the object, its centre at `at`.
            o->AddComponent<CylinderCollider>(r * 0.85f, s, Axis::Y);
            // The body is lowered by 0.12 s, so it reaches from about -0.5 s, the collider's lower
            // end, to 0.26 s and leaves the top for the neck.
            o->AddComponent<MeshRenderer>(kit.Baked(P::Sphere, {s * 0.9f, s * 0.75f, s * 0.9f},
                                                    {0, 0, 0}, {0, -s * 0.12f, 0}),
                                          k.MaterialFor(pile.color));
            kit.Solid("neck", look, P::Cylinder, {0, s * 0.3f, 0},
                      {s * (vase ? 0.42f : 0.26f), s * 0.2f, s * (vase ? 0.42f : 0.26f)},
                      vase ? pile.color : pile.trim);
            kit.Solid("rim", look, P::Cylinder, {0, s * 0.48f, 0},
                      {s * (vase ? 0.55f : 0.32f), 0.03f, s * (vase ? 0.55f : 0.32f)}, pile.trim);
            kit.Solid("band", look, P::Cylinder, {0, -s * 0.1f, 0}, {s * 0.92f, 0.05f, s * 0.92f},
                      pile.trim);
            shatter.ringRadius = r * 0.6f;
            shatter.pieceSize = {s * 0.22f, s * 0.22f, s * 0.08f};
            break;
        }
    }
    auto* body = o->AddComponent<Rigidbody>();
    body->SetMass(kPickupMass);
    // A kinematic body isn't moved by gravity or contacts, so the pile keeps its exact layout
    // instead of settling.
    body->SetKinematic(true);
    Destruction* d = kit.Breakable(o, shatter, {look});
    // Set on the component Breakable returns, so it has to come after that call.
    d->time = kPickupBreakSeconds;
}

// A pyramid of objects across the lane at `at` (its base centre).
void AddPile(PlateKindsKit& kit, GameObject* parent, const Pile& pile, const Vec3& at,
             const char* name, bool forBoss) {
    GameObject* root = kit.kit().Point(name, parent, at);
    // Its own floor, so it stands in any environment.
    GameObject* base = kit.kit().Point("base", root, {0, -0.05f, 0});
    // Takes row 0 as the widest, so `counts` needs a first entry and should not grow upwards. Four
    // objects of 0.5 give 4 * 0.53 + 2 = 4.12.
    const float width = static_cast<float>(pile.counts[0]) * (pile.size + kGap) + 2.0f;
    // The box is 0.1 thick and centred 0.05 down, so its upper face is level with the pile's
    // origin.
    base->AddComponent<BoxCollider>(Vec3{pile.size * 3 + 2.0f, 0.1f, width});
    int index = 0;
    float y = 0;
    for (int row = 0; row < static_cast<int>(pile.counts.size()) && pile.counts[row] > 0; ++row) {
        const int n = pile.counts[static_cast<size_t>(row)];
        const float step = pile.size + kGap;
        for (int i = 0; i < n; ++i) {
            // Centres the row on z 0. With a step of 0.53, three objects stand at -0.53, 0 and
            // 0.53 and two at -0.265 and 0.265, above the gaps of the row below.
            const float z = (static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f) * step;
            AddObject(kit, root, pile, {0, y + pile.size * 0.5f + 0.01f, z},
                      fmt::format("{}{}", forBoss ? "bossPiece" : "piece", ++index), forBoss);
        }
        // The extra 0.01 matches the lift given to each object above, leaving a thin gap between
        // rows so the colliders don't touch.
        y += pile.size + 0.01f;
    }
}

// A steel table the player's pile stands on.
void AddTable(PlateKindsKit& kit, GameObject* parent, const Pile& pile) {
    SceneKit& k = kit.kit();
    const float width = static_cast<float>(pile.counts[0]) * (pile.size + kGap) + 0.6f;
    GameObject* table = k.Point("table", parent, kPlayerPileAt);
    const Vec3 top{1.4f, 0.08f, width};
    // The board's upper face is exactly at kTableHeight, the amount by which BuildSetPiece raises
    // the pile.
    GameObject* board =
        kit.Solid("top", table, P::Cube, {0, kTableHeight - 0.04f, 0}, top, kTableTop);
    board->AddComponent<BoxCollider>(top);
    for (float x : {-0.6f, 0.6f})
        for (float z : {-width * 0.5f + 0.1f, width * 0.5f - 0.1f})
            kit.Solid("leg", table, P::Cube, {x, kTableHeight * 0.5f, z},
                      {0.08f, kTableHeight, 0.08f}, kTableLeg);
}

GameObject* BuildSetPiece(PlateKindsKit& kit, Scene& scene, const SetPiece& piece) {
    GameObject* root = scene.CreateObject(piece.name);
    Vec3 playerAt = kPlayerPileAt;
    if (piece.shelf) {
        AddTable(kit, root, piece.player);
        playerAt.y += kTableHeight;
    }
    AddPile(kit, root, piece.player, playerAt, "playerPile", false);
    // A piece without boss objects gets no boss pile, not even its floor collider.
    if (Total(piece.boss) > 0) AddPile(kit, root, piece.boss, kBossPileAt, "bossPile", true);
    return root;
}
}  // namespace

std::vector<std::string> RegisterBonusSetPieces(const std::shared_ptr<PlateKindsKit>& kit) {
    std::vector<std::string> names;
    for (size_t i = 0; i < kSetPieces.size(); ++i) {
        const std::string name = kSetPieces[i].name;
        // The lambda copies the shared pointer, so the kit lives as long as the template does, and
        // copies `i`, because the loop variable is gone by the time it runs.
        kit->scene().RegisterTemplate(
            name, [kit, i](Scene& scene) { return BuildSetPiece(*kit, scene, kSetPieces[i]); });
        names.push_back(name);
    }
    return names;
}

// The sum for breaking the whole pile: rows of 3, 2 and 1 make 6 times `point`. An empty boss pile
// gives 0.
int SetPiecePoints(size_t piece, bool bossSide) {
    const SetPiece& s = kSetPieces.at(piece);
    const Pile& pile = bossSide ? s.boss : s.player;
    return Total(pile) * pile.point;
}

}  // namespace rr
