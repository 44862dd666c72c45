#pragma once
// Where a benchmark's frames allocate: with recording on, every counted
// allocation notes its call stack in a fixed table (no allocation of its
// own), and DumpAllocationSites prints the commonest stacks as module+offset
// lines for `addr2line -f -C -i -e MODULE OFFSET`. Benchmarks record when
// RR_ALLOC_SITES is set in the environment: the steady frames' allocations,
// or with RR_ALLOC_SITES=events those of the worst frame with events.
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace rr::bench {

struct AllocationSite {
    std::uint64_t hash = 0;
    void* frames[16] = {};
    int depth = 0;
    long long count = 0;    // kept: in frames the benchmark asked to keep
    long long pending = 0;  // in the frame under way
};

inline constexpr std::size_t kAllocationSites = 4096;
inline AllocationSite g_allocationSites[kAllocationSites];
inline std::atomic<bool> g_recordAllocationSites{false};
inline thread_local bool t_inAllocationSite = false;

inline bool AllocationSitesWanted() {
    static const bool wanted = std::getenv("RR_ALLOC_SITES") != nullptr;
    return wanted;
}

inline void RecordSite() {
    if (!g_recordAllocationSites.load(std::memory_order_relaxed) || t_inAllocationSite) return;
    t_inAllocationSite = true;  // the first backtrace loads the unwinder, which allocates
    void* frames[16];
    const int depth = backtrace(frames, 16);
    std::uint64_t hash = 1469598103934665603ull;
    for (int i = 0; i < depth; ++i)
        hash = (hash ^ reinterpret_cast<std::uintptr_t>(frames[i])) * 1099511628211ull;
    for (std::size_t k = 0, i = hash % kAllocationSites; k < kAllocationSites;
         ++k, i = (i + 1) % kAllocationSites) {
        AllocationSite& site = g_allocationSites[i];
        if (site.depth == 0) {
            site.hash = hash;
            std::copy(frames, frames + depth, site.frames);
            site.depth = depth;
            site.pending = 1;
            break;
        }
        if (site.hash == hash) {
            ++site.pending;
            break;
        }
    }
    t_inAllocationSite = false;
}

// The worst frame with events is the one looked into.
inline bool EventSitesWanted() {
    static const bool wanted = [] {
        const char* v = std::getenv("RR_ALLOC_SITES");
        return v && std::string_view(v) == "events";
    }();
    return wanted;
}

inline void StartRecordingSites() {
    if (AllocationSitesWanted()) g_recordAllocationSites = true;
}

// Ends a frame: its stacks are kept, or dropped when the frame is not the
// kind being looked into.
// A frame kept `alone` replaces what was kept before it.
inline void EndSiteFrame(bool keep, bool alone = false) {
    if (!g_recordAllocationSites.load(std::memory_order_relaxed)) return;
    for (auto& site : g_allocationSites) {
        if (keep && alone) site.count = 0;
        if (keep) site.count += site.pending;
        site.pending = 0;
    }
}

// Prints the `top` commonest stacks to stderr and clears the table.
inline void DumpAllocationSites(const char* title, int top = 30) {
    if (!g_recordAllocationSites.exchange(false)) return;
    t_inAllocationSite = true;
    static AllocationSite* order[kAllocationSites];
    int used = 0;
    for (auto& site : g_allocationSites)
        if (site.count) order[used++] = &site;
    std::sort(order, order + used, [](auto* a, auto* b) { return a->count > b->count; });
    std::fprintf(stderr, "### allocation sites: %s\n", title);
    for (int i = 0; i < std::min(used, top); ++i) {
        std::fprintf(stderr, "=== %lld allocations\n", order[i]->count);
        for (int j = 1; j < order[i]->depth; ++j) {
            Dl_info info{};
            if (!dladdr(order[i]->frames[j], &info) || !info.dli_fname) continue;
            const auto offset = reinterpret_cast<std::uintptr_t>(order[i]->frames[j]) -
                                reinterpret_cast<std::uintptr_t>(info.dli_fbase) - 1;
            std::fprintf(stderr, "  %s 0x%lx\n", info.dli_fname,
                         static_cast<unsigned long>(offset));
        }
    }
    for (auto& site : g_allocationSites) site = AllocationSite{};
    t_inAllocationSite = false;
}

}  // namespace rr::bench
