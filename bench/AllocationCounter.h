#pragma once
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// Counts heap allocations of the whole program, so a benchmark can show that
// its steady state allocates nothing. Include in exactly one .cpp per program.
// Bullet's own allocator goes through the count too when the program links it.
#include <atomic>
#include <cstdlib>
#include <new>

#if __has_include(<LinearMath/btAlignedAllocator.h>)
#include <LinearMath/btAlignedAllocator.h>
#define RR_BENCH_COUNTS_BULLET 1
// Weak, so a program that links no Bullet still links.
void btAlignedAllocSetCustom(btAllocFunc* allocFunc, btFreeFunc* freeFunc) __attribute__((weak));
#endif

namespace rr::bench {
inline std::atomic<long long> g_allocations{0};

#ifdef RR_BENCH_COUNTS_BULLET
inline void* CountedBulletAlloc(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
inline void CountedBulletFree(void* p) {
    std::free(p);
}
// Bullet's default is malloc and free as well, so blocks taken before this
// runs are still freed correctly.
inline const bool g_bulletCounted = [] {
    if (&btAlignedAllocSetCustom == nullptr) return false;
    btAlignedAllocSetCustom(&CountedBulletAlloc, &CountedBulletFree);
    return true;
}();
#endif
}  // namespace rr::bench

void* operator new(std::size_t n) {
    rr::bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    rr::bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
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
