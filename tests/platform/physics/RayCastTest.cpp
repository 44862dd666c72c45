/*
 * Pins down what ray queries return: which colliders, in what order, at what distance, and which
 * arguments are refused. Each test places objects along an axis, casts, and compares the hits with
 * face positions worked out by hand. RayCast gives the nearest hit, RayCastAll every hit sorted
 * along the ray. No test advances the engine, so the queries themselves must pick up transforms as
 * they stand.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/physics/MeshCollider.h"
#include "tests/platform/physics/PhysicsTestScene.h"

namespace rr {
namespace {

using test::PhysicsScene;

// Along +x: a trigger at 3, a dynamic crate at 6, a static wall at 9.
struct Gallery : PhysicsScene {
    // The PhysicsScene base is fully built before these initialisers run, so Box() can already be
    // used here.
    GameObject* sensor = Box("sensor", {3, 0, 0}, {0.5f, 2, 2}, true);
    GameObject* crate = Box("crate", {6, 0, 0}, {1, 1, 1});
    GameObject* wall = Box("wall", {9, 0, 0}, {0.2f, 4, 4});
    Gallery() {
        world.SetGravity({0, 0, 0});
        // Only the crate gets a body, which is why a hit on the wall carries a null rigidbody.
        Body(crate);
    }
};

TEST(RayCast, AllHitsComeNearestFirstTriggersIncluded) {
    Gallery g;
    auto hits = g.world.RayCastAll({0, 0, 0}, {1, 0, 0}, 100);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].object, g.sensor);
    EXPECT_EQ(hits[1].object, g.crate);
    EXPECT_EQ(hits[2].object, g.wall);
    // Centre less half the size along x: 3 - 0.25, 6 - 0.5, 9 - 0.1. The ray starts at x = 0, so
    // distance and point.x are the same number.
    const float faces[] = {2.75f, 5.5f, 8.9f};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(hits[i].distance, faces[i], 1e-3f) << i;
        EXPECT_NEAR(hits[i].point.x, faces[i], 1e-3f) << i;
        EXPECT_NEAR(hits[i].normal.x, -1.0f, 1e-3f) << i;
    }
    EXPECT_EQ(hits[1].rigidbody, g.crate->GetComponent<Rigidbody>());
    EXPECT_EQ(hits[2].rigidbody, nullptr);
    EXPECT_EQ(hits[0].collider, g.sensor->GetComponent<Collider>());

    // Cast from the far side: the order follows the ray, not the scene.
    auto back = g.world.RayCastAll({20, 0, 0}, {-1, 0, 0}, 100);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].object, g.wall);
    EXPECT_EQ(back[2].object, g.sensor);

    // Into a kept list: what it held goes, the hits are the same and in order.
    std::vector<RaycastHit> kept = back;
    // The list starts with three hits in the opposite order, so appended or stale entries would
    // show.
    g.world.RayCastAll({0, 0, 0}, {1, 0, 0}, 100, kept);
    ASSERT_EQ(kept.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(kept[i].object, hits[i].object) << i;
    g.world.RayCastAll({0, 5, 0}, {1, 0, 0}, 100, kept);
    EXPECT_TRUE(kept.empty()) << "a ray that meets nothing leaves the list empty";
}

TEST(RayCast, FirstHitLengthLayersAndTriggerChoice) {
    Gallery g;
    g.wall->SetLayer(5);
    RaycastHit hit;
    ASSERT_TRUE(g.world.RayCast({0, 0, 0}, {2, 0, 0}, 100, &hit)) << "direction need not be unit";
    EXPECT_EQ(hit.object, g.sensor);
    ASSERT_TRUE(g.world.RayCast({0, 0, 0}, {1, 0, 0}, 100, &hit, PhysicsWorld::kAllLayers,
                                PhysicsWorld::Triggers::Ignore));
    EXPECT_EQ(hit.object, g.crate);
    // The sensor's face is at 2.75, 0.05 past the ray's end. The hit pointer may be left out when
    // only yes or no matters.
    EXPECT_FALSE(g.world.RayCast({0, 0, 0}, {1, 0, 0}, 2.7f)) << "stops short of the sensor";
    EXPECT_EQ(g.world.RayCastAll({0, 0, 0}, {1, 0, 0}, 100, 1u << 5).size(), 1u);
    EXPECT_TRUE(g.world.RayCastAll({0, 3, 0}, {1, 0, 0}, 100, ~(1u << 5)).empty());
    // Layer pairs switched off for contacts do not hide anything from rays.
    g.world.SetLayerCollision(0, 5, false);
    EXPECT_EQ(g.world.RayCastAll({0, 0, 0}, {1, 0, 0}, 100).size(), 3u);
}

TEST(RayCast, SeesCollidersMovedSinceTheLastStep) {
    Gallery g;
    g.wall->transform().SetPosition({4, 0, 0});   // by a tween, between steps
    g.crate->transform().SetPosition({0, 5, 0});  // a dynamic body moved by code
    // No step has run since the moves. Stale poses would give three hits with the crate second at
    // 5.5; current ones give the sensor, then the wall at 4 - 0.1 = 3.9.
    auto hits = g.world.RayCastAll({0, 0, 0}, {1, 0, 0}, 100);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].object, g.wall);
    EXPECT_NEAR(hits[1].distance, 3.9f, 1e-3f);
    RaycastHit up;
    ASSERT_TRUE(g.world.RayCast({0, 0, 0}, {0, 1, 0}, 100, &up));
    EXPECT_EQ(up.object, g.crate);
}

TEST(RayCast, HitsEachColliderOfABodyAndMeshesOnce) {
    PhysicsScene s;
    s.world.SetGravity({0, 0, 0});
    GameObject* target = s.scene().CreateObject("target");
    target->transform().SetPosition({0, 0, 10});
    GameObject* ring = s.scene().CreateObject("ring", target);
    ring->transform().SetLocalPosition({0, 0, -1});
    // The sphere is at z = 10 - 1 = 9, its near side at 8.5; the box's face is at 11 - 0.1 = 10.9.
    // Each hit names the child holding the collider, but its rigidbody is the parent's.
    ring->AddComponent<SphereCollider>(0.5f);
    GameObject* back = s.scene().CreateObject("back", target);
    back->transform().SetLocalPosition({0, 0, 1});
    back->AddComponent<BoxCollider>(Vec3{2, 2, 0.2f});
    s.Body(target, 1, true);
    // A closed tetrahedron: the ray enters and leaves it, one hit.
    GameObject* piece = s.scene().CreateObject("piece");
    piece->transform().SetPosition({0, 0, 20});
    // Each index triple is a triangle; the first is the flat base at z = 20 - 1 = 19, where the
    // ray enters.
    piece->AddComponent<MeshCollider>(
        std::vector<Vec3>{{-1, -1, -1}, {1, -1, -1}, {0, 1, -1}, {0, 0, 1}},
        std::vector<uint32_t>{0, 1, 2, 0, 3, 1, 1, 3, 2, 2, 3, 0});
    auto hits = s.world.RayCastAll({0, 0, 0}, {0, 0, 1}, 100);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].object, ring);
    EXPECT_NEAR(hits[0].distance, 8.5f, 1e-3f);
    EXPECT_EQ(hits[1].object, back);
    EXPECT_NEAR(hits[1].distance, 10.9f, 1e-3f);
    EXPECT_EQ(hits[0].rigidbody, target->GetComponent<Rigidbody>());
    EXPECT_EQ(hits[2].object, piece);
    EXPECT_NEAR(hits[2].distance, 19.0f, 1e-3f);
    EXPECT_NEAR(hits[2].normal.z, -1.0f, 1e-3f);
}

TEST(RayCast, BadRaysAreRefusedClearly) {
    Gallery g;
    // A zero direction cannot be normalised and a NaN origin is no place, so both throw. A length
    // of zero or less is just a miss, and infinity is a valid length.
    EXPECT_THROW(g.world.RayCast({0, 0, 0}, {0, 0, 0}, 10), std::invalid_argument);
    EXPECT_THROW(g.world.RayCastAll({0, NAN, 0}, {1, 0, 0}, 10), std::invalid_argument);
    EXPECT_FALSE(g.world.RayCast({0, 0, 0}, {1, 0, 0}, 0));
    EXPECT_FALSE(g.world.RayCast({0, 0, 0}, {1, 0, 0}, -5));
    EXPECT_EQ(g.world.RayCastAll({0, 0, 0}, {1, 0, 0}, INFINITY).size(), 3u);
}

}  // namespace
}  // namespace rr
