#include "platform/physics/BulletHeap.h"

#include <gtest/gtest.h>

#include <LinearMath/btAlignedAllocator.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/physics/Rigidbody.h"
#include "tests/platform/physics/PhysicsTestScene.h"

namespace rr {
namespace {

TEST(BulletHeap, InstalledBeforeAnyWorldAndHandsFreedBlocksOutAgain) {
    EXPECT_TRUE(BulletHeap::installed());
    // Through Bullet's own entry point, as its objects allocate.
    void* a = btAlignedAlloc(200, 16);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % 16, 0u);
    std::memset(a, 0x5A, 200);
    btAlignedFree(a);
    const auto before = BulletHeap::stats();
    void* b = btAlignedAlloc(180, 16);  // the same size class
    EXPECT_EQ(b, a) << "the freed block is the next one handed out";
    EXPECT_EQ(BulletHeap::stats().fromSystem, before.fromSystem);
    btAlignedFree(b);
}

TEST(BulletHeap, EverySizeIsAlignedAndKeepsItsBytes) {
    // Across the classes, past the largest (those go straight to the system).
    const std::size_t sizes[] = {1, 15, 16, 17, 100, 1000, 4000, 70000, 900000, 3000000};
    std::vector<unsigned char*> blocks;
    for (std::size_t n : sizes) {
        auto* p = static_cast<unsigned char*>(BulletHeap::Allocate(n));
        ASSERT_NE(p, nullptr) << n;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 16, 0u) << n;
        std::memset(p, static_cast<int>(n & 0xFF), n);
        blocks.push_back(p);
    }
    for (size_t i = 0; i < blocks.size(); ++i) {
        const std::size_t n = sizes[i];
        EXPECT_EQ(blocks[i][0], static_cast<unsigned char>(n & 0xFF)) << n;
        EXPECT_EQ(blocks[i][n - 1], static_cast<unsigned char>(n & 0xFF)) << n;
    }
    const auto held = BulletHeap::stats().outstanding;
    for (auto* p : blocks) BulletHeap::Free(p);
    EXPECT_EQ(BulletHeap::stats().outstanding, held - blocks.size());
    BulletHeap::Free(nullptr);  // as free() does
}

// A pile built, simulated and destroyed, then built again: the second time
// every Bullet block comes from what the first one gave back.
TEST(BulletHeap, APileBuiltAgainTakesNothingNewFromTheSystem) {
    test::PhysicsScene s;
    s.Floor();
    auto pile = [&] {
        std::vector<GameObject*> boxes;
        for (int i = 0; i < 40; ++i) {
            GameObject* o = s.Box(
                "box", {static_cast<float>(i % 5) * 1.1f, 0.5f + (i / 5) * 1.05f, 0}, {1, 1, 1});
            s.Body(o, 1);
            boxes.push_back(o);
        }
        s.Run(1.0);
        for (GameObject* o : boxes) s.scene().Destroy(o);
        s.Run(0.1);
    };
    pile();
    const auto warmed = BulletHeap::stats();
    pile();
    const auto again = BulletHeap::stats();
    EXPECT_GT(again.taken, warmed.taken + 40) << "the second pile used Bullet blocks";
    EXPECT_EQ(again.fromSystem, warmed.fromSystem);
    EXPECT_EQ(again.outstanding, warmed.outstanding) << "every block of the pile came back";
}

}  // namespace
}  // namespace rr
