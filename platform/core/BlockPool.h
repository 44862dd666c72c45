#pragma once
#include <cstddef>
#include <cstdint>
#include <new>

namespace rr {

// Free lists by size class for the scene's own small blocks: objects,
// components, their life tokens and lists. A stand or a break built after
// another was torn down takes the room that one left instead of the system
// heap's, and a class that runs out grows by many blocks at once. Blocks are
// never given back to the system; the lists hold the peak of what was in use
// at once, and half as much again at most. Blocks past the largest class go
// straight to the system heap.
class BlockPool {
  public:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kLargestBlock = 2048;

    static void* Allocate(std::size_t size);
    // `size` is the one the block was asked for with.
    static void Free(void* p, std::size_t size) noexcept;
    // Makes sure the class of `size` holds at least `blocks` free blocks, so
    // a busy stage starts with its pieces' room.
    static void Reserve(std::size_t blocks, std::size_t size);

    struct Stats {
        std::uint64_t taken = 0;        // blocks handed out
        std::uint64_t fromSystem = 0;   // blocks made new from the system heap
        std::uint64_t outstanding = 0;  // in use now
    };
    static Stats stats();
};

// For std::allocate_shared and containers: blocks from the pool.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { BlockPool::Free(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

// Derive to take the class's blocks from the pool (sized delete, so a
// virtual destructor hands back the whole object's size).
// A type aligned past the heap's usual 16 bytes takes the system heap's own.
struct PooledBlocks {
    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { BlockPool::Free(p, size); }
    static void* operator new(std::size_t size, std::align_val_t a) {
        return ::operator new(size, a);
    }
    static void operator delete(void* p, std::size_t, std::align_val_t a) noexcept {
        ::operator delete(p, a);
    }
};

}  // namespace rr
