// One headless frame of the game's own course with every manager alive, in
// steady state and without input: in the main menu, and at stage 1 with the
// crosshair following the gun. Counts heap allocations per frame.
#include "bench/AllocationCounter.h"
#include "bench/HeadlessGame.h"

namespace {

void Measure(benchmark::State& state, rr::Engine& engine) {
    engine.RunFrames(60);  // warm up at the working sizes
    rr::bench::MeasureFrames(state, engine);
}

void BM_GameFrameMainMenu(benchmark::State& state) {
    rr::bench::HeadlessGame course(-1, 120);
    Measure(state, course.engine);
}
BENCHMARK(BM_GameFrameMainMenu)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_GameFrameStageOne(benchmark::State& state) {
    rr::bench::HeadlessGame course(-1, 120);
    if (!course.PlayToStageOne()) {
        state.SkipWithError("the course did not reach stage 1");
        return;
    }
    Measure(state, course.engine);
}
BENCHMARK(BM_GameFrameStageOne)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
