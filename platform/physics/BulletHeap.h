#pragma once
#include <cstddef>
#include <cstdint>

namespace rr {

// Bullet's blocks come from free lists by size class: a broad phase node, a
// contact's algorithm or a body freed in one step is handed out again in a
// later one, so steady play takes nothing from the system heap. Installed
// before main (and again, harmlessly, by every PhysicsWorld) so that no
// Bullet block is ever taken before it. Blocks are never given back to the
// system; the lists hold at most the peak of what Bullet had at once.
class BulletHeap {
  public:
    static bool Install();
    static bool installed();
    // Makes sure each size class up to `largestBlock` bytes holds at least
    // `blocks` free blocks, so a busy stage starts with its pieces' room.
    static void Reserve(std::size_t blocks, std::size_t largestBlock);

    struct Stats {
        std::uint64_t taken = 0;        // blocks handed to Bullet
        std::uint64_t fromSystem = 0;   // of which new from the system heap
        std::uint64_t outstanding = 0;  // held by Bullet now
    };
    static Stats stats();

    // Raw entry points, also what Bullet is given.
    static void* Allocate(std::size_t size);
    static void Free(void* p);
};

}  // namespace rr
