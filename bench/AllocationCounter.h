#pragma once
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// Counts heap allocations of the whole program, so a benchmark can show that
// its steady state allocates nothing. Include in exactly one .cpp per program.
#include <atomic>
#include <cstdlib>
#include <new>

namespace rr::bench {
inline std::atomic<long long> g_allocations{0};
}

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
