/*
 * Builds the ten bonus stages out of primitive parts and returns their hidden root objects.
 * BuildBonusEnvironments walks a table of root names and place functions, makes a root, lets the
 * function fill it and switches it off before storing it, so a stage's position in the result is
 * its position in the table. The place functions share one Builder, which holds the two kits and
 * the recurring pieces such as floors, podiums, trees and targets. Positions run away from the
 * player along x and across the lane along z, with heights measured up from kG. Targets carry a
 * tag and a collider, and signs and rings also a GainBonus.
 */
#include "content/BonusEnvironments.h"

#include <cmath>
#include <string>

#include "content/BonusDesign.h"
#include "content/BossArt.h"
#include "content/PlateKindsKit.h"
#include "content/SceneryProps.h"
#include "game/bonus/GainBonus.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace rr {

namespace {
using P = PrimitiveType;
using namespace design::bonus;
constexpr float kG = design::kGroundY;
// Euler angles in degrees. A cylinder stands along y, so a quarter turn about z lays it along x
// and turns its flat end to the player.
constexpr Vec3 kAlongX{0, 0, 90};

// Holds references to both kits and nothing else, so it must not outlive them. One instance lives
// on the stack of BuildBonusEnvironments and is lent to the place functions while they run.
class Builder {
  public:
    Builder(PlateKindsKit& kit, SceneryProps& props) : kit_(kit), props_(props) {}

    SceneKit& k() { return kit_.kit(); }
    PlateKindsKit& kit() { return kit_; }
    SceneryProps& props() { return props_; }

    // Over the course's lane and its markings, which belong to the normal levels.
    void Floor(GameObject* root, const Color& c) {
        // Solid, so a press aimed low still finds something and starts the fire.
        k().Part("floor", root, P::Cube, {(kFloorFromX + kFloorToX) * 0.5f, kFloorY - 0.02f, 0},
                 {kFloorToX - kFloorFromX, 0.04f, 2 * kFloorHalfZ}, c)
            ->AddComponent<BoxCollider>();
    }
    // A wall across the range behind the boss, `height` high.
    void Backdrop(GameObject* root, const Color& c, float height) {
        // Parts are placed by their centre, so half the height is added to rest the wall on kG: a
        // height of 6 puts the centre at kG + 3.
        k().Part("backdrop", root, P::Cube, {kBackdropX, kG + height * 0.5f, 0},
                 {0.5f, height, 2 * kFloorHalfZ}, c);
    }
    void Podium(GameObject* root, const Color& top, const Color& side) {
        // The block is sunk 0.15 below kG, which leaves its upper face at kG + kPodiumSize.y -
        // 0.15. Anything meant to stand on it has to allow for that drop.
        k().Part("podium", root, P::Cube, {kBossAt.x, kG + kPodiumSize.y * 0.5f - 0.15f, kBossAt.z},
                 kPodiumSize, side);
        // The slab runs from 0.16 to 0.12 below kG + kPodiumSize.y. It bites 0.01 into the block
        // and stands 0.03 above it, so the two upper faces don't coincide and flicker.
        k().Part("podiumTop", root, P::Cube, {kBossAt.x, kG + kPodiumSize.y - 0.14f, kBossAt.z},
                 {kPodiumSize.x - 0.2f, 0.04f, kPodiumSize.z - 0.2f}, top);
    }
    // The tree hangs from a point on the ground, so the part heights below are plain fractions of
    // `h`.
    void Tree(GameObject* root, float x, float z, float h, const Color& leaves) {
        GameObject* t = k().Point("tree", root, {x, kG, z});
        // A cylinder's y scale is half its height, so the same h * 0.25 serves as centre and
        // scale, and the trunk runs from the ground to h * 0.5.
        k().Part("trunk", t, P::Cylinder, {0, h * 0.25f, 0}, {0.35f, h * 0.25f, 0.35f},
                 {0.40f, 0.27f, 0.16f, 1});
        // The crown's lower edge is at about h * 0.425, below the trunk's end at h * 0.5, so no
        // gap shows between them.
        k().Part("crown", t, P::Sphere, {0, h * 0.7f, 0}, {h * 0.5f, h * 0.55f, h * 0.5f}, leaves);
    }
    void Palm(GameObject* root, float x, float z, float h) {
        GameObject* t = k().Point("palm", root, {x, kG, z});
        // Five segments, each h * 0.2 tall, stacked end to end from the ground to `h`. The 0.08
        // shift per segment makes the trunk lean, and the width shrinks from 0.32 to 0.20.
        for (int i = 0; i < 5; ++i)
            k().Part("trunk", t, P::Cylinder,
                     {0.08f * static_cast<float>(i), h * (0.1f + 0.2f * i), 0},
                     {0.32f - 0.03f * i, h * 0.1f, 0.32f - 0.03f * i}, {0.55f, 0.42f, 0.26f, 1});
        // Six leaves, 60 degrees apart and tilted by 20, turned about their own centres at the top
        // of the trunk.
        for (int i = 0; i < 6; ++i)
            k().Part("frond", t, P::Cube, {0.4f, h, 0}, {2.4f, 0.06f, 0.5f},
                     {0.22f, 0.55f, 0.22f, 1}, {0, 60.0f * i, -20});
    }
    void Tent(GameObject* root, const Vec3& at, float size, const Color& a, const Color& b) {
        GameObject* t = k().Point("tent", root, at);
        // The turns of 45 degrees alternate the two colours from panel to panel, which gives the
        // stripes.
        for (int i = 0; i < 8; ++i)
            k().Part("panel", t, P::Cube, {0, size * 0.45f, 0}, {size * 0.42f, size * 0.9f, 0.05f},
                     i % 2 ? a : b, {0, 45.0f * i, 0});
        // The roof covers heights from size * 0.85 to size * 1.25, so it overlaps the panels,
        // which end at size * 0.9.
        k().Part("roof", t, P::Cylinder, {0, size * 1.05f, 0},
                 {size * 1.1f, size * 0.2f, size * 1.1f}, a);
        k().Part("flag", t, P::Cube, {0.3f, size * 1.5f, 0}, {0.6f, 0.3f, 0.03f}, b);
    }
    // A flap that folds back when hit: it stands on a hinge at `foot`.
    void Flap(GameObject* root, const Vec3& foot, const Color& face, const Color& rim) {
        // The object's origin is the hinge, not the middle of the plate. Turning this one object
        // swings the plate, its painted discs and the collider together about the lower edge.
        GameObject* flap = k().Point("flap", root, foot);
        flap->tag = "bonus2";
        const Vec3 plate{0.08f, 0.7f, 0.6f};
        auto* box = flap->AddComponent<BoxCollider>(plate);
        // Lifts the collider by half the plate's height, so it covers the plate from the hinge up
        // instead of being centred on the hinge.
        box->SetCenter({0, plate.y * 0.5f, 0});
        kit_.Solid("plate", flap, P::Cube, {0, plate.y * 0.5f, 0}, plate, rim);
        // The discs lie towards negative x, the player's side. The plate's front is at -0.04, this
        // disc's at -0.06 and the bull's at -0.07, so each layer shows in front of the one before.
        kit_.Solid("face", flap, P::Cylinder, {-0.05f, plate.y * 0.55f, 0}, {0.5f, 0.01f, 0.5f},
                   face, kAlongX);
        kit_.Solid("bull", flap, P::Cylinder, {-0.06f, plate.y * 0.55f, 0}, {0.2f, 0.01f, 0.2f},
                   rim, kAlongX);
    }
    // A sign worth `point`, its painted face towards the player.
    void Sign(GameObject* root, const Vec3& at, int point, float size, const Color& post) {
        // `at` is the centre of the face, not the foot of the post. The quarter turn about y
        // points the sprite's plane across the lane, so local z below runs along the range.
        GameObject* s = k().Point("sign", root, at, {0, 90, 0});
        s->tag = "bonus3";
        s->AddComponent<GainBonus>()->point = point;
        s->AddComponent<BoxCollider>(Vec3{size, size, 0.1f});
        auto* face = s->AddComponent<SpriteRenderer>();
        // The face is made from the same `point` that GainBonus receives above, which keeps the
        // number shown and the number scored in step.
        face->sprite = boss_art::SignFace(point);
        face->size = {size, size};
        kit_.Solid("board", s, P::Cube, {0, 0, 0.06f}, {size * 1.08f, size * 1.08f, 0.08f}, post);
        // The post reaches from the sign's centre down to kG. A sign at kG + 1.6 gets a post 1.6
        // long centred 0.8 below it; at 0.2 or less above the ground the post is left out.
        const float legs = at.y - kG;
        if (legs > 0.2f)
            kit_.Solid("post", s, P::Cube, {0, -legs * 0.5f, 0.1f}, {0.12f, legs, 0.12f}, post);
    }
    // An archery butt: three rings in front of a straw boss, each worth its own points.
    void Butt(GameObject* root, const Vec3& at) {
        // `at` is the centre of the rings. The straw disc lies behind it, with its front face at
        // local x 0.
        GameObject* b = k().Point("butt", root, at);
        kit_.Solid("straw", b, P::Cylinder, {0.15f, 0, 0}, {1.7f, 0.15f, 1.7f},
                   {0.86f, 0.74f, 0.38f, 1}, kAlongX);
        // Ordered from the outermost ring to the middle one. `radius`, `colors` and
        // kArcheryRingPoints are read with the same index, so a reordering has to be made in all
        // three.
        const float radius[] = {0.75f, 0.5f, 0.22f};
        const Color colors[] = {
            {0.20f, 0.45f, 0.85f, 1}, {0.90f, 0.18f, 0.16f, 1}, {1.0f, 0.82f, 0.1f, 1}};
        // Each smaller ring is 0.02 nearer the player: the front faces are at -0.04, -0.06 and
        // -0.08. A shot along x at the middle therefore meets the smallest ring first, although
        // the larger discs also extend behind it.
        for (int i = 0; i < 3; ++i) {
            GameObject* ring = k().Point("ring", b, {-0.02f * static_cast<float>(i + 1), 0, 0});
            ring->tag = "bonusarcher";
            ring->AddComponent<GainBonus>()->point = kArcheryRingPoints[i];
            ring->AddComponent<CylinderCollider>(radius[i], 0.04f, Axis::X);
            ring->AddComponent<MeshRenderer>(kit_.Disc(radius[i], 0.04f, Axis::X),
                                             k().MaterialFor(colors[i]));
        }
        // The legs grow with the butt's height above kG, plus 0.3 to make up for the tilt and
        // reach into the straw. At kG + 1.3 they are 1.6 long.
        for (float z : {-0.5f, 0.5f})
            kit_.Solid("leg", b, P::Cube, {0.4f, (kG - at.y) * 0.5f, z},
                       {0.1f, at.y - kG + 0.3f, 0.1f}, {0.45f, 0.3f, 0.16f, 1}, {0, 0, -12});
    }

  private:
    PlateKindsKit& kit_;
    SceneryProps& props_;
};

// 0: a junkyard at noon: scrap piles, wrecks and tyre stacks behind a fence.
void Junkyard(Builder& b, GameObject* r) {
    b.Floor(r, {0.55f, 0.47f, 0.36f, 1});
    b.Backdrop(r, {0.44f, 0.40f, 0.36f, 1}, 6);
    b.Podium(r, {0.6f, 0.6f, 0.62f, 1}, {0.35f, 0.32f, 0.30f, 1});
    const Color rust{0.55f, 0.30f, 0.18f, 1}, steel{0.52f, 0.54f, 0.58f, 1};
    // Sine, remainder and index stand in for random numbers, so the heap is uneven but comes out
    // the same on each build. Heights cycle through 1.0, 1.3 and 1.6.
    for (int i = 0; i < 7; ++i) {
        const float f = static_cast<float>(i);
        b.k().Part("scrap", r, P::Cube, {18 + 2.2f * f, kG + 0.5f, 8.5f + std::sin(f) * 1.5f},
                   {1.8f, 1.0f + 0.3f * (i % 3), 1.4f}, i % 2 ? rust : steel, {5 * f, 30 * f, 12});
    }
    b.props().Car(r, {10, kG, -7.5f}, 30, {0.45f, 0.20f, 0.16f, 1});
    b.props().Car(r, {17, kG, -9}, -70, {0.22f, 0.34f, 0.45f, 1});
    // Three stacks of four, at x 8, 12 and 16. A tyre is 0.28 thick and the spacing is 0.3, so a
    // gap of 0.02 keeps neighbours from merging into one black column.
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < 4; ++i)
            b.k().Part("tyre", r, P::Cylinder, {8.0f + 4 * s, kG + 0.15f + 0.3f * i, 6.0f + s},
                       {0.9f, 0.14f, 0.9f}, {0.12f, 0.12f, 0.13f, 1});
    // The crane over the yard.
    b.k().Part("craneMast", r, P::Cube, {27, kG + 5, 7}, {0.5f, 10, 0.5f},
               {0.95f, 0.70f, 0.10f, 1});
    b.k().Part("craneJib", r, P::Cube, {24, kG + 9.8f, 4}, {0.4f, 0.4f, 8},
               {0.95f, 0.70f, 0.10f, 1}, {0, -35, 0});
    b.props().Fence(r, 12, 0, 30, 2.5f, {0.5f, 0.5f, 0.52f, 1});
    b.props().Fence(r, -12, 0, 30, 2.5f, {0.5f, 0.5f, 0.52f, 1});
}

// 1: a fairground: striped tents, a big wheel and the tin-flap gallery.
void Fairground(Builder& b, GameObject* r) {
    b.Floor(r, {0.36f, 0.58f, 0.30f, 1});
    b.Podium(r, {0.95f, 0.85f, 0.3f, 1}, {0.75f, 0.15f, 0.15f, 1});
    const Color red{0.86f, 0.16f, 0.16f, 1}, cream{0.98f, 0.94f, 0.84f, 1},
        blue{0.2f, 0.4f, 0.85f, 1};
    b.Tent(r, {20, kG, 9}, 3.2f, red, cream);
    b.Tent(r, {26, kG, -9}, 3.6f, blue, cream);
    b.Tent(r, {31, kG, 4}, 4.2f, red, {0.98f, 0.82f, 0.2f, 1});
    // The big wheel.
    GameObject* wheel = b.k().Point("bigWheel", r, {36, kG + 9, -2});
    for (int i = 0; i < 12; ++i)
        b.k().Part("spoke", wheel, P::Cube, {0, 0, 0}, {0.15f, 14, 0.15f}, cream,
                   {30.0f * i, 90, 0});
    // Places the cabins on a circle of radius 7 in the y-z plane, upright because they get no
    // rotation of their own. Cabin 0 is at z 7 and cabin 3, at 90 degrees, is at the top. The hub
    // is at kG + 9, so the lowest cabin's centre clears the ground by 2.
    for (int i = 0; i < 12; ++i) {
        const float a = glm::radians(30.0f * static_cast<float>(i));
        b.k().Part("cabin", wheel, P::Cube, {0, 7 * std::sin(a), 7 * std::cos(a)},
                   {0.9f, 0.9f, 0.9f}, i % 3 == 0 ? red : (i % 3 == 1 ? blue : cream));
    }
    // The gallery: a counter with three rows of flaps.
    const Color wood{0.55f, 0.34f, 0.18f, 1};
    // Every row is 2 further back and 0.9 higher than the one in front, which keeps the rear flaps
    // visible above the front ones.
    for (int row = 0; row < 3; ++row) {
        const float x = 11.0f + 2.0f * static_cast<float>(row);
        const float y = kG + 0.9f + 0.9f * static_cast<float>(row);
        // `y` is the counter's upper edge, hence the centre 0.45 below it. Row 0 spans kG to kG +
        // 0.9, and the next row's counter begins at the height where this one ends.
        b.k().Part("counter", r, P::Cube, {x + 0.2f, y - 0.45f, 0}, {0.6f, 0.9f, 7.2f},
                   row % 2 ? red : cream);
        // The board's upper face comes out at y + 0.05, the same height as the flaps' hinges
        // below, so a change to its thickness or offset has to be carried over to the flaps.
        b.k().Part("counterTop", r, P::Cube, {x + 0.2f, y + 0.02f, 0}, {0.7f, 0.06f, 7.4f}, wood);
        // Six flaps from z -2.9 to 2.9. With a pitch of 1.16 and plates 0.6 wide, 0.56 stays open
        // between neighbours.
        for (int i = 0; i < 6; ++i)
            b.Flap(r, {x, y + 0.05f, -2.9f + 1.16f * static_cast<float>(i)},
                   i % 2 ? cream : (row % 2 ? blue : red), wood);
    }
    for (float z : {-4.0f, 4.0f})
        b.k().Part("bunting", r, P::Cube, {14, kG + 4.2f, z}, {8, 0.05f, 0.05f}, red);
}

// 2: a misty forest camp: tall pines, tents, a fire and signs nailed to posts.
void ForestCamp(Builder& b, GameObject* r) {
    b.Floor(r, {0.30f, 0.42f, 0.24f, 1});
    b.Podium(r, {0.45f, 0.32f, 0.18f, 1}, {0.34f, 0.24f, 0.14f, 1});
    // Pines alternate between the two sides of the lane. The remainders scatter them without
    // random numbers: for i = 2, 7.4 wraps to 1.4, giving z -10.4, and the height is 10.8. The
    // offset of 9 keeps all trunks out of the middle.
    for (int i = 0; i < 16; ++i) {
        const float f = static_cast<float>(i);
        const float side = i % 2 ? 1.0f : -1.0f;
        b.props().Pine(r, 6.0f + 2.5f * f, side * (9.0f + std::fmod(f * 3.7f, 6.0f)),
                       7.0f + std::fmod(f * 1.9f, 4.0f));
    }
    // A staggered row across the lane, from z -12 to 13, closes the view at the far end.
    for (int i = 0; i < 6; ++i)
        b.props().Pine(r, 32.0f + 1.5f * static_cast<float>(i % 2), -12.0f + 5.0f * i, 10.0f);
    b.Tent(r, {19, kG, 6}, 2.4f, {0.85f, 0.48f, 0.12f, 1}, {0.3f, 0.45f, 0.2f, 1});
    b.k().Part("fireLogs", r, P::Cylinder, {17, kG + 0.15f, -3}, {0.2f, 0.6f, 0.2f},
               {0.35f, 0.22f, 0.12f, 1}, {0, 40, 90});
    b.props().Glow("fire", r, P::Sphere, {17, kG + 0.4f, -3}, {0.5f, 0.6f, 0.5f},
                   {1.0f, 0.55f, 0.12f, 1});
    const Color post{0.42f, 0.28f, 0.14f, 1};
    const Vec3 signs[] = {{12, kG + 1.6f, -3.5f}, {13, kG + 2.4f, 2.8f}, {15, kG + 1.2f, 0.2f},
                          {16, kG + 3.0f, -1.2f}, {18, kG + 1.8f, 4.2f}, {19, kG + 2.6f, -5.5f}};
    // Six signs share four values, so the index wraps and signs 4 and 5 repeat the values of 0 and
    // 1. The loop bound has to match the length of `signs`.
    for (int i = 0; i < 6; ++i) b.Sign(r, signs[i], kSignPoints[i % 4], 1.0f, post);
}

// 3: a warehouse: racks of stock, a forklift and hanging lamps.
void Warehouse(Builder& b, GameObject* r) {
    b.props().Room(r, {{0.46f, 0.46f, 0.48f, 1},
                       {0.58f, 0.55f, 0.50f, 1},
                       {0.85f, 0.65f, 0.15f, 1},
                       {0.30f, 0.30f, 0.32f, 1}});
    b.Floor(r, {0.46f, 0.46f, 0.48f, 1});
    b.Podium(r, {0.9f, 0.75f, 0.1f, 1}, {0.2f, 0.2f, 0.22f, 1});
    const Color rack{0.16f, 0.34f, 0.70f, 1}, beam{0.95f, 0.45f, 0.10f, 1};
    for (float z : {-7.5f, 7.5f})
        for (int i = 0; i < 4; ++i) {
            // Bays are 6 apart and their uprights 5 apart, which leaves an aisle of 1 between
            // racks: the first ends at 10.5 and the second starts at 11.5.
            const float x = 8.0f + 6.0f * static_cast<float>(i);
            for (float dx : {-2.5f, 2.5f})
                b.k().Part("upright", r, P::Cube, {x + dx, kG + 3, z}, {0.15f, 6, 1.4f}, rack);
            // Shelves are 1.9 apart. The lowest beam's upper face is at kG + 1.46 and the box
            // above it starts at kG + 1.5. The boxes step from left to centre to right with the
            // level, so the racks don't look uniform.
            for (int lvl = 0; lvl < 3; ++lvl) {
                b.k().Part("beam", r, P::Cube, {x, kG + 1.4f + 1.9f * lvl, z}, {5, 0.12f, 1.4f},
                           beam);
                b.k().Part("stock", r, P::Cube,
                           {x - 1.2f + 1.2f * (lvl % 3), kG + 2.0f + 1.9f * lvl, z},
                           {1.1f, 1.0f, 1.1f}, {0.72f, 0.58f, 0.38f, 1});
            }
        }
    // The parts below are given in the forklift's own space, with the forks towards negative x, so
    // this one turn of -60 degrees aims the whole vehicle.
    GameObject* lift = b.k().Point("forklift", r, {18, kG, 4.5f}, {0, -60, 0});
    b.k().Part("body", lift, P::Cube, {0, 0.8f, 0}, {1.8f, 1.0f, 1.1f}, {0.95f, 0.75f, 0.1f, 1});
    b.k().Part("cage", lift, P::Cube, {0.2f, 1.9f, 0}, {1.0f, 0.08f, 1.0f},
               {0.15f, 0.15f, 0.15f, 1});
    b.k().Part("mast", lift, P::Cube, {-1.0f, 1.4f, 0}, {0.12f, 2.6f, 0.9f},
               {0.15f, 0.15f, 0.15f, 1});
    for (float z : {-0.25f, 0.25f})
        b.k().Part("fork", lift, P::Cube, {-1.5f, 0.1f, z}, {1.0f, 0.06f, 0.12f},
                   {0.2f, 0.2f, 0.2f, 1});
    for (int i = 0; i < 5; ++i)
        b.props().Glow("lamp", r, P::Cube, {6.0f + 6.0f * i, kG + 6.3f, 0}, {1.2f, 0.1f, 0.4f},
                       {1.0f, 0.96f, 0.82f, 1});
    b.k().Part("stripe", r, P::Cube, {16, kG + 0.06f, -3.2f}, {20, 0.02f, 0.15f}, beam);
}

// 4: a western street at sunset: saloon fronts, a water tower, cacti and wanted posters.
void WesternTown(Builder& b, GameObject* r) {
    b.Floor(r, {0.78f, 0.60f, 0.38f, 1});
    b.Podium(r, {0.55f, 0.38f, 0.22f, 1}, {0.40f, 0.26f, 0.14f, 1});
    const Color plank{0.58f, 0.38f, 0.22f, 1}, dark{0.36f, 0.22f, 0.12f, 1};
    for (int i = 0; i < 4; ++i)
        for (float side : {-1.0f, 1.0f}) {
            const float x = 9.0f + 7.0f * static_cast<float>(i);
            // The comparison adds 1 on the positive side, so facing houses differ in height. For i
            // = 0 they are 4.5 and 5.5 tall, and for i = 2 they are 6.5 and 4.5.
            const float h = 4.5f + static_cast<float>((i + (side > 0)) % 3);
            b.k().Part("front", r, P::Cube, {x, kG + h * 0.5f, side * 9}, {6, h, 0.4f},
                       i % 2 ? plank : Color{0.70f, 0.50f, 0.30f, 1});
            b.k().Part("porch", r, P::Cube, {x, kG + 2.6f, side * 8.2f}, {6.2f, 0.12f, 1.6f}, dark);
            // The front's inner face is at 8.8 and the door fills 8.7 to 8.8, so it lies flush
            // against the wall and shows on the street side.
            b.k().Part("door", r, P::Cube, {x, kG + 1.1f, side * 8.75f}, {1.2f, 2.2f, 0.1f}, dark);
        }
    GameObject* tower = b.k().Point("waterTower", r, {33, kG, -5});
    for (float x : {-1.2f, 1.2f})
        for (float z : {-1.2f, 1.2f})
            b.k().Part("leg", tower, P::Cube, {x, 3, z}, {0.2f, 6, 0.2f}, dark);
    // The tank spans 5.8 to 8.6, overlapping the legs that end at 6, and the lid starts exactly
    // where the tank stops.
    b.k().Part("tank", tower, P::Cylinder, {0, 7.2f, 0}, {3.4f, 1.4f, 3.4f}, plank);
    b.k().Part("lid", tower, P::Cylinder, {0, 8.8f, 0}, {3.8f, 0.2f, 3.8f}, dark);
    const Color cactus{0.30f, 0.55f, 0.28f, 1};
    for (const Vec3& at : {Vec3{15, kG, 6.5f}, Vec3{27, kG, 6.5f}, Vec3{12, kG, -6.5f}}) {
        GameObject* c = b.k().Point("cactus", r, at);
        b.k().Part("stem", c, P::Capsule, {0, 1.3f, 0}, {0.5f, 1.3f, 0.5f}, cactus);
        b.k().Part("arm", c, P::Capsule, {0.45f, 1.5f, 0}, {0.3f, 0.5f, 0.3f}, cactus);
    }
    const Vec3 posters[] = {{12, kG + 1.4f, -2.5f},
                            {14, kG + 2.3f, 2.5f},
                            {16, kG + 1.1f, 0.5f},
                            {17.5f, kG + 2.8f, -4.5f},
                            {19, kG + 1.6f, 4.5f}};
    // Starting one entry later than the forest camp gives the order 1, 2, 3, 0, 1, so the same
    // position in the two lists doesn't carry the same entry.
    for (int i = 0; i < 5; ++i) b.Sign(r, posters[i], kSignPoints[(i + 1) % 4], 1.0f, dark);
}

// 5: a beach: sand, sea, palms and umbrellas.
void Beach(Builder& b, GameObject* r) {
    b.Floor(r, {0.94f, 0.84f, 0.60f, 1});
    // The sea begins 10 before the floor's far end and covers that last strip of it. The surf
    // below is centred 0.2 past that edge and its upper face is higher than the water's, so it
    // hides the seam.
    b.k().Part("sea", r, P::Cube, {kFloorToX + 20, kG + 0.02f, 0}, {60, 0.05f, 4 * kFloorHalfZ},
               {0.16f, 0.50f, 0.78f, 1});
    b.k().Part("surf", r, P::Cube, {kFloorToX - 9.8f, kG + 0.06f, 0},
               {0.8f, 0.05f, 2 * kFloorHalfZ}, {0.95f, 0.97f, 1.0f, 1});
    b.Podium(r, {0.98f, 0.90f, 0.70f, 1}, {0.45f, 0.60f, 0.75f, 1});
    // Sides alternate with the index, and z cycles through 8, 9 and 10 while the height switches
    // between 5.5 and 6.5.
    for (int i = 0; i < 6; ++i)
        b.Palm(r, 8.0f + 5.0f * static_cast<float>(i), (i % 2 ? 1.0f : -1.0f) * (8.0f + i % 3),
               5.5f + i % 2);
    const Color stripes[] = {
        {0.95f, 0.25f, 0.25f, 1}, {0.2f, 0.5f, 0.9f, 1}, {0.98f, 0.8f, 0.2f, 1}};
    for (int i = 0; i < 3; ++i) {
        GameObject* u = b.k().Point("umbrella", r, {11.0f + 6.0f * i, kG, -5.0f + 2.0f * i});
        b.k().Part("pole", u, P::Cylinder, {0, 1.2f, 0}, {0.06f, 1.2f, 0.06f},
                   {0.9f, 0.9f, 0.9f, 1});
        b.k().Part("canopy", u, P::Sphere, {0, 2.4f, 0}, {2.4f, 0.5f, 2.4f}, stripes[i]);
        // The towel takes the next colour in the list, wrapping at the end, so it differs from the
        // umbrella it lies under.
        b.k().Part("towel", u, P::Cube, {0.8f, 0.03f, 0.6f}, {1.8f, 0.02f, 0.9f},
                   stripes[(i + 1) % 3]);
    }
    b.k().Part("sandcastle", r, P::Cube, {18, kG + 0.3f, 6}, {1.2f, 0.6f, 1.2f},
               {0.86f, 0.74f, 0.5f, 1});
    // Starts at kG + 0.6, the upper face of the sandcastle's block, so the two have to be moved or
    // resized together.
    b.k().Part("tower", r, P::Cylinder, {18, kG + 0.9f, 6}, {0.5f, 0.3f, 0.5f},
               {0.86f, 0.74f, 0.5f, 1});
}

// 6: a snowy peak: white slopes, snowy pines and an igloo.
void SnowPeak(Builder& b, GameObject* r) {
    const Color snow{0.94f, 0.96f, 1.0f, 1};
    b.Floor(r, snow);
    b.Podium(r, {0.75f, 0.88f, 1.0f, 1}, {0.55f, 0.65f, 0.78f, 1});
    // Huge spheres 40 across, centred near ground level so that just their upper part shows as a
    // slope. Their nearest points are at x 50.
    for (float z : {-40.0f, 0.0f, 40.0f})
        b.k().Part("peak", r, P::Sphere, {70, kG + 4, z}, {40, 40, 36}, {0.88f, 0.92f, 0.98f, 1});
    for (int i = 0; i < 12; ++i) {
        const float f = static_cast<float>(i);
        const float x = 6.0f + 2.6f * f,
                    z = (i % 2 ? 1.0f : -1.0f) * (8.0f + std::fmod(f * 2.3f, 5.0f));
        b.props().Pine(r, x, z, 6.0f + std::fmod(f, 3.0f));
        // Reuses the pine's x and z, and rises with its height: a pine of 6 gets its cap centred
        // at 5.6 and one of 8 at 7.4. A change to the height formula has to be repeated here.
        b.k().Part("snowCap", r, P::Sphere, {x, kG + 5.6f + std::fmod(f, 3.0f) * 0.9f, z},
                   {1.6f, 0.7f, 1.6f}, snow);
    }
    // Centred on the ground, so the lower half is buried and a dome 1.7 high remains.
    b.k().Part("igloo", r, P::Sphere, {19, kG, 6.5f}, {4, 3.4f, 4}, {0.86f, 0.92f, 1.0f, 1});
    b.k().Part("iglooDoor", r, P::Cube, {17.2f, kG + 0.6f, 5.5f}, {1.2f, 1.2f, 1.2f},
               {0.2f, 0.3f, 0.45f, 1});
    for (int i = 0; i < 3; ++i)
        b.k().Part("snowman", r, P::Sphere, {11, kG + 0.4f + 0.7f * i, -5}, Vec3(0.9f - 0.22f * i),
                   snow);
}

// 7: a laboratory: steel floor, glowing consoles, pipes and warning screens.
void Laboratory(Builder& b, GameObject* r) {
    b.props().Room(r, {{0.24f, 0.27f, 0.32f, 1},
                       {0.34f, 0.38f, 0.44f, 1},
                       {0.16f, 0.18f, 0.22f, 1},
                       {0.20f, 0.22f, 0.26f, 1}});
    b.Floor(r, {0.24f, 0.27f, 0.32f, 1});
    b.Podium(r, {0.2f, 0.85f, 0.95f, 1}, {0.25f, 0.28f, 0.34f, 1});
    for (float z : {-7.8f, 7.8f})
        for (int i = 0; i < 5; ++i) {
            const float x = 6.0f + 5.5f * static_cast<float>(i);
            b.k().Part("console", r, P::Cube, {x, kG + 0.7f, z}, {2.4f, 1.4f, 1.0f},
                       {0.4f, 0.44f, 0.5f, 1});
            // Scaling z by 0.98 moves the screen about 0.16 towards the lane on both sides, since
            // it works for either sign. Its lower edge overlaps the console by 0.05.
            b.props().Glow("screen", r, P::Cube, {x, kG + 1.8f, z * 0.98f}, {2.0f, 0.9f, 0.06f},
                           i % 2 ? Color{0.2f, 0.9f, 0.95f, 1} : Color{0.6f, 0.3f, 0.95f, 1});
        }
    // Three pipes from x 0 to 32, the y scale of 16 being half the length. They step down by 0.5
    // as they move across the lane.
    for (int i = 0; i < 3; ++i)
        b.k().Part("pipe", r, P::Cylinder, {16, kG + 5.2f - 0.5f * i, -4.0f + 3.0f * i},
                   {0.35f, 16, 0.35f}, {0.55f, 0.58f, 0.62f, 1}, kAlongX);
    b.props().Glow("coil", r, P::Cylinder, {27, kG + 2.5f, 5}, {1.2f, 2.5f, 1.2f},
                   {0.55f, 0.3f, 0.95f, 1});
    const Vec3 screens[] = {{12, kG + 3.0f, -4}, {18, kG + 3.2f, 3.5f}, {20, kG + 1.6f, 5.5f}};
    // Three signs take entries 2, 3 and 0 of kSignPoints; the wrap keeps the index in range.
    for (int i = 0; i < 3; ++i)
        b.Sign(r, screens[i], kSignPoints[(i + 2) % 4], 1.0f, {0.2f, 0.22f, 0.26f, 1});
}

// 8: temple ruins: stone floor, broken columns, steps and two sphinx-like guards.
void Ruins(Builder& b, GameObject* r) {
    const Color stone{0.82f, 0.74f, 0.58f, 1}, dark{0.62f, 0.54f, 0.40f, 1};
    b.Floor(r, {0.86f, 0.78f, 0.58f, 1});
    b.Podium(r, stone, dark);
    // Each step moves 1 back and 0.6 up and is 3 narrower than the last, from 26 down to 17. With
    // a depth of 2 they overlap by half, which leaves no holes in the stair.
    for (int step = 0; step < 4; ++step)
        b.k().Part("step", r, P::Cube, {kBackdropX - 1.5f + step, kG + 0.3f + 0.6f * step, 0},
                   {2, 0.6f, 26.0f - 3 * step}, step % 2 ? stone : dark);
    b.k().Part("temple", r, P::Cube, {kBackdropX + 5, kG + 7, 0}, {4, 8, 20}, stone);
    b.k().Part("lintel", r, P::Cube, {kBackdropX + 2.8f, kG + 10.5f, 0}, {1, 1, 22}, dark);
    for (int i = 0; i < 6; ++i)
        for (float side : {-1.0f, 1.0f}) {
            const float x = 7.0f + 4.0f * static_cast<float>(i);
            // Every third column is a stump of 2.2, and adding the side shifts the pattern:
            // indices 0 and 3 on the negative side, 2 and 5 on the positive one.
            const float h = (i + (side > 0)) % 3 == 0 ? 2.2f : 6.0f;
            b.k().Part("column", r, P::Cylinder, {x, kG + h * 0.5f, side * 8},
                       {1.0f, h * 0.5f, 1.0f}, stone);
            b.k().Part("capital", r, P::Cube, {x, kG + h + 0.15f, side * 8}, {1.4f, 0.3f, 1.4f},
                       dark);
        }
    for (float z : {-5.0f, 5.0f}) {
        GameObject* g = b.k().Point("guard", r, {26, kG, z});
        b.k().Part("paws", g, P::Cube, {-0.6f, 0.5f, 0}, {2.4f, 1.0f, 1.2f}, dark);
        b.k().Part("chest", g, P::Cube, {0.2f, 1.4f, 0}, {1.2f, 1.8f, 1.1f}, stone);
        b.k().Part("head", g, P::Cube, {-0.2f, 2.6f, 0}, {0.9f, 0.9f, 0.9f}, stone);
        // Wider and taller than the head but shallower, and set further back, so it frames the
        // head while the face sticks out in front.
        b.k().Part("cloth", g, P::Cube, {0.0f, 2.6f, 0}, {0.7f, 1.1f, 1.2f},
                   {0.16f, 0.30f, 0.70f, 1});
    }
    b.k().Part("fallen", r, P::Cylinder, {12, kG + 0.5f, -4.5f}, {1.0f, 2.0f, 1.0f}, stone,
               {0, 30, 90});
}

// 9: an archery meadow: hay bales, a windmill and a row of butts.
void ArcheryMeadow(Builder& b, GameObject* r) {
    b.Floor(r, {0.42f, 0.66f, 0.30f, 1});
    b.Podium(r, {0.86f, 0.76f, 0.44f, 1}, {0.45f, 0.32f, 0.18f, 1});
    for (int i = 0; i < 8; ++i)
        b.Tree(r, 8.0f + 3.5f * static_cast<float>(i), (i % 2 ? 1.0f : -1.0f) * (10.0f + i % 3),
               5.5f, {0.25f, 0.50f, 0.22f, 1});
    for (int i = 0; i < 5; ++i)
        b.k().Part("bale", r, P::Cylinder, {10.0f + 3.0f * i, kG + 0.55f, (i % 2 ? 6.0f : -6.5f)},
                   {1.1f, 0.7f, 1.1f}, {0.88f, 0.76f, 0.36f, 1}, kAlongX);
    GameObject* mill = b.k().Point("windmill", r, {34, kG, 8});
    b.k().Part("tower", mill, P::Cylinder, {0, 4, 0}, {3, 4, 3}, {0.92f, 0.90f, 0.84f, 1});
    b.k().Part("cap", mill, P::Sphere, {0, 8.2f, 0}, {3.2f, 2, 3.2f}, {0.55f, 0.2f, 0.16f, 1});
    // The blades are centred on the hub at x -1.7, just clear of the cap, whose radius is 1.6. A
    // smaller offset would push them into it.
    for (int i = 0; i < 4; ++i)
        b.k().Part("sail", mill, P::Cube, {-1.7f, 8, 0}, {0.1f, 7, 0.9f}, {0.96f, 0.94f, 0.88f, 1},
                   {45.0f + 90.0f * i, 0, 0});
    const Vec3 butts[] = {
        {12, kG + 1.3f, -2.6f}, {14, kG + 1.6f, 2.4f}, {16, kG + 1.3f, 0}, {18, kG + 2.0f, -4.6f}};
    for (const Vec3& at : butts) b.Butt(r, at);
    // Multiplying by `z` mirrors the two rows about the lane. The distance cycles through 3.2,
    // 3.68 and 4.16, so the rows aren't straight.
    for (float z : {-1.6f, 1.6f})
        for (int i = 0; i < 6; ++i)
            b.k().Part("flower", r, P::Sphere,
                       {5.0f + 1.6f * i, kG + 0.12f, z * (2.0f + 0.3f * (i % 3))},
                       {0.22f, 0.22f, 0.22f},
                       i % 2 ? Color{0.95f, 0.3f, 0.5f, 1} : Color{1, 0.9f, 0.3f, 1});
}
}  // namespace

std::vector<GameObject*> BuildBonusEnvironments(PlateKindsKit& kit, GameObject* parent) {
    // Both helpers live just for this call. The place functions borrow them by reference and must
    // not store them in anything that stays in the scene.
    SceneryProps props(kit.kit());
    Builder b(kit, props);
    using Build = void (*)(Builder&, GameObject*);
    // The row order is the bonus index, so a new place can't simply be inserted in the middle. The
    // array is sized by kLevelCount: too many rows fail to compile, but a missing one would leave
    // a null `build` that the loop below calls.
    static constexpr struct {
        const char* name;
        Build build;
    } kPlaces[kLevelCount] = {
        {"BonusJunkyard", Junkyard},
        {"BonusFairground", Fairground},
        {"BonusForestCamp", ForestCamp},
        {"BonusWarehouse", Warehouse},
        {"BonusWesternTown", WesternTown},
        {"BonusBeach", Beach},
        {"BonusSnowPeak", SnowPeak},
        {"BonusLaboratory", Laboratory},
        {"BonusRuins", Ruins},
        {"BonusArcheryMeadow", ArcheryMeadow},
    };
    std::vector<GameObject*> out;
    for (const auto& place : kPlaces) {
        GameObject* root = kit.kit().Point(place.name, parent, {0, 0, 0});
        place.build(b, root);
        // Switched off after it has been filled, so no two stages show at once. The caller has to
        // activate the one it wants.
        root->SetActive(false);
        out.push_back(root);
    }
    return out;
}

}  // namespace rr
