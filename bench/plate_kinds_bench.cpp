// Headless frames of the game's course at stage 1 of the garage, archery,
// plates, bottles, logs and farm themes (metal plates bobbing, archery targets
// moving, plate wheels turning, bottles on shelves, logs on rests, farm
// objects swaying, on the player's and the opponents' stands), and the first second
// after the parking theme's barrel piles on every stand are set free and come
// down. Counts heap allocations per frame.
#include "bench/AllocationCounter.h"
#include "bench/HeadlessGame.h"
#include "game/targets/BarrelGroup.h"

namespace {

void SteadyFrame(benchmark::State& state, int themePosition) {
    rr::bench::HeadlessGame course(themePosition, 60);
    if (!course.PlayToStageOne()) {
        state.SkipWithError("the course did not reach stage 1");
        return;
    }
    course.engine.RunFrames(60);  // warm up at the working sizes
    rr::bench::MeasureFrames(state, course.engine);
}

void BM_GarageMetalPlatesFrame(benchmark::State& state) {
    SteadyFrame(state, 5);
}
BENCHMARK(BM_GarageMetalPlatesFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_ArcheryTargetsFrame(benchmark::State& state) {
    SteadyFrame(state, 8);
}
BENCHMARK(BM_ArcheryTargetsFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_PlateWheelsFrame(benchmark::State& state) {
    SteadyFrame(state, 9);
}
BENCHMARK(BM_PlateWheelsFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Stage 1 of the bottles, logs and farm themes: bottles on their shelves, logs
// on their rests and farm objects swaying on their holders, on every stand.
void BM_BottleShelvesFrame(benchmark::State& state) {
    SteadyFrame(state, 1);
}
BENCHMARK(BM_BottleShelvesFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LogsFrame(benchmark::State& state) {
    SteadyFrame(state, 2);
}
BENCHMARK(BM_LogsFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FarmObjectsFrame(benchmark::State& state) {
    SteadyFrame(state, 3);
}
BENCHMARK(BM_FarmObjectsFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The first 60 frames after every barrel pile on the course is set free.
void BM_BarrelPilesComingDown(benchmark::State& state) {
    rr::bench::HeadlessGame course(7, 60);
    if (!course.PlayToStageOne()) {
        state.SkipWithError("the course did not reach stage 1");
        return;
    }
    int piles = 0;
    for (rr::BarrelGroup* group : course.engine.scene().FindComponents<rr::BarrelGroup>(true)) {
        group->ActivateAllBarrels();
        ++piles;
    }
    if (piles == 0) {
        state.SkipWithError("no barrel piles on the stands");
        return;
    }
    state.counters["piles"] = piles;
    rr::bench::MeasureFrames(state, course.engine);
}
BENCHMARK(BM_BarrelPilesComingDown)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(60)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
