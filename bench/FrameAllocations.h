#pragma once
// Heap allocations of measured frames, told apart by what the frame did. A
// steady frame, and the one before it, changed nothing in the scene's
// structure (no object made, destroyed, shown, hidden or re-parented, no
// component enabled or disabled); it must take nothing from the heap. An
// event (a stand rising, a break, a stage end) may: what its frame and the
// next allocate (new objects start, and join the physics world, in the next
// frame) is reported as its burst. Include after bench/AllocationCounter.h.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/core/Scene.h"

namespace rr::bench {

class FrameAllocations {
  public:
    explicit FrameAllocations(const Scene& scene) : scene_(scene) { StartRecordingSites(); }

    void BeginFrame() {
        version_ = scene_.structureVersion();
        at_ = g_allocations.load(std::memory_order_relaxed);
    }
    void EndFrame() {
        const long long n = g_allocations.load(std::memory_order_relaxed) - at_;
        const bool changed = scene_.structureVersion() != version_;
        const bool steady = !changed && !changedBefore_;
        changedBefore_ = changed;
        if (EventSitesWanted())
            EndSiteFrame(!steady && n > worstEvent_, true);
        else
            EndSiteFrame(steady);
        if (steady) {
            ++steadyFrames_;
            steadyAllocs_ += n;
            worstSteady_ = std::max(worstSteady_, n);
        } else {
            ++eventFrames_;
            eventAllocs_ += n;
            worstEvent_ = std::max(worstEvent_, n);
        }
    }

    long long steadyAllocations() const { return steadyAllocs_; }

    // Sets the counters; a steady frame that allocated, or a frame with events
    // that took more than `eventBound` allocations (when one is given), makes
    // the run an error whose message carries the figures (an error hides
    // counters).
    void Report(benchmark::State& state, double medianUs, double p99Us,
                long long eventBound = -1) const {
        DumpAllocationSites(EventSitesWanted()
                                ? "the worst frame with events of the benchmark below"
                                : "steady frames of the benchmark below");
        const auto per = [](long long a, long long f) {
            return f ? static_cast<double>(a) / static_cast<double>(f) : 0.0;
        };
        state.counters["steady_frames"] = static_cast<double>(steadyFrames_);
        state.counters["steady_allocs_per_frame"] = per(steadyAllocs_, steadyFrames_);
        state.counters["event_frames"] = static_cast<double>(eventFrames_);
        state.counters["event_allocs_per_frame"] = per(eventAllocs_, eventFrames_);
        state.counters["worst_event_allocs"] = static_cast<double>(worstEvent_);
        const bool burstTooBig = eventBound >= 0 && worstEvent_ > eventBound;
        if (steadyAllocs_ == 0 && !burstTooBig) return;
        const std::string why = fmt::format(
            "{}: steady frames {} in {} frames (worst {}); events {} in {} frames (worst {}, "
            "bound {}); median {:.0f} us, p99 {:.0f} us",
            steadyAllocs_ ? "steady frames allocated on the heap"
                          : "a frame with events allocated past its bound",
            steadyAllocs_, steadyFrames_, worstSteady_, eventAllocs_, eventFrames_, worstEvent_,
            eventBound, medianUs, p99Us);
        state.SkipWithError(why.c_str());
    }

  private:
    const Scene& scene_;
    std::uint64_t version_ = 0;
    long long at_ = 0;
    bool changedBefore_ = false;
    long long steadyFrames_ = 0, steadyAllocs_ = 0, worstSteady_ = 0;
    long long eventFrames_ = 0, eventAllocs_ = 0, worstEvent_ = 0;
};

}  // namespace rr::bench
