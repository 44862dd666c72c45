// One headless frame of a boss level against one of a classic stage 1, in the
// same run: the boss level's first two seconds of shooting, while its set
// piece comes down and the crusher breaks its pile, and the classic stand
// risen at stage 1. Reports the median and p99 frame time over those frames
// and the heap allocations of steady frames and of events apart; a steady
// frame that allocates is an error.
#include "bench/AllocationCounter.h"
#include "bench/FrameAllocations.h"
#include "bench/HeadlessGame.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "game/bonus/BonusLevelManager.h"

namespace {

// Two seconds of frames per run: the pile falls and settles in that time.
constexpr int kFrames = 120;

void MeasureEachFrame(benchmark::State& state, rr::Engine& engine) {
    std::vector<double> micros;
    micros.reserve(kFrames);
    rr::bench::FrameAllocations allocs(engine.scene());
    for (auto _ : state) {
        allocs.BeginFrame();
        const auto t0 = std::chrono::steady_clock::now();
        engine.Step(1.0f / 60);
        const auto t1 = std::chrono::steady_clock::now();
        allocs.EndFrame();
        micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        return micros[static_cast<size_t>(q * static_cast<double>(micros.size() - 1))];
    };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    allocs.Report(state, at(0.5), at(0.99));
}

void BM_ClassicStageOneFrame(benchmark::State& state) {
    rr::bench::HeadlessGame course(-1, 120);
    if (!course.PlayToStageOne()) {
        state.SkipWithError("the course did not reach stage 1");
        return;
    }
    MeasureEachFrame(state, course.engine);
}
BENCHMARK(BM_ClassicStageOneFrame)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);

void BM_BossLevelFrameSetPieceFalling(benchmark::State& state) {
    // The first boss: a crusher with a crate tower.
    rr::bench::HeadlessGame course(-1, 120, {{"level", 9}, {"bonusI", 0}});
    if (!course.PlayToStageOne()) {
        state.SkipWithError("the boss level did not start shooting");
        return;
    }
    auto* bonus = rr::BonusLevelManager::Instance;
    if (!bonus || !bonus->currentBonusLvl) {
        state.SkipWithError("the boss level has no set piece");
        return;
    }
    MeasureEachFrame(state, course.engine);
}
BENCHMARK(BM_BossLevelFrameSetPieceFalling)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);

}  // namespace

BENCHMARK_MAIN();
