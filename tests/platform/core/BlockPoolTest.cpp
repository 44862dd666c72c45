#include <gtest/gtest.h>

#include <string>

#include "platform/core/BlockPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/time/Engine.h"

namespace rr {
namespace {

struct Piece : Component {
    float mass = 1;
    double spin[6] = {};
};

// A stand of `n` pieces under one root, each with two components.
GameObject* BuildStand(Scene& scene, int n) {
    scene.BeginBuild();
    GameObject* root = scene.CreateObject("stand");
    for (int i = 0; i < n; ++i) {
        GameObject* piece = scene.CreateObject("piece" + std::to_string(i), root);
        piece->AddComponent<Piece>();
        piece->AddComponent<Piece>()->mass = 2;
    }
    scene.EndBuild();
    return root;
}

TEST(BlockPool, AStandBuiltAfterAnotherWasTornDownTakesItsRoomAgain) {
    Engine engine;
    engine.scene().Load();
    Scene& scene = engine.scene();
    scene.Destroy(BuildStand(scene, 40));
    engine.Step(1.0f / 60);

    const BlockPool::Stats before = BlockPool::stats();
    GameObject* again = BuildStand(scene, 40);
    const BlockPool::Stats after = BlockPool::stats();
    // Objects, components, their tokens and lists all came through the pool...
    EXPECT_GE(after.taken - before.taken, 40u * 6);
    // ...and none of them from the system heap.
    EXPECT_EQ(after.fromSystem, before.fromSystem);
    ASSERT_EQ(again->transform().childCount(), 40);
    EXPECT_FLOAT_EQ(again->transform().GetChild(39)->gameObject()->GetComponents<Piece>()[1]->mass,
                    2);
}

TEST(BlockPool, ReservedRoomServesTheBlocksAskedForLater) {
    constexpr std::size_t kSize = 1000;  // a class nothing else here uses
    BlockPool::Reserve(8, kSize);
    const BlockPool::Stats before = BlockPool::stats();
    void* blocks[8];
    for (void*& b : blocks) b = BlockPool::Allocate(kSize - 5);  // same class
    EXPECT_EQ(BlockPool::stats().fromSystem, before.fromSystem);
    EXPECT_EQ(BlockPool::stats().outstanding, before.outstanding + 8);
    for (void* b : blocks) BlockPool::Free(b, kSize - 5);
    EXPECT_EQ(BlockPool::stats().outstanding, before.outstanding);
}

}  // namespace
}  // namespace rr
