#pragma once
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// Counts heap allocations of the whole program, so a benchmark can show that
// its steady state allocates nothing. Include in exactly one .cpp per program.
// Bullet's blocks are counted too: the game's Bullet heap
// (platform/physics/BulletHeap) takes every new block with operator new.
#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/AllocationSites.h"

namespace rr::bench {
inline std::atomic<long long> g_allocations{0};

}  // namespace rr::bench

void* operator new(std::size_t n) {
    rr::bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    rr::bench::RecordSite();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    rr::bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    rr::bench::RecordSite();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
