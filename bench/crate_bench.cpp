// The crate's cost: a headless frame of the whole game while the crate opens
// (the chains falling, the lid swinging and the crate's camera closing in),
// against a main-menu frame of the same game. Each crate is started and left
// outside the timed frames; only the frames from the opening to the lid's
// stop are timed. Allocations are counted over those frames and, apart, over
// them without the frame that starts the motions (a tap's work: tweens and
// the buttons' slides are set up then). Frame times give the 99th percentile.

#include "bench/AllocationCounter.h"
#include "bench/HeadlessGame.h"
#include "game/economy/CrateOpening.h"
#include "game/flow/GameManager.h"

namespace {

using namespace rr;

constexpr float kFrame = 1.0f / 60;
// The crate waits 1 s, then the chains, lid and camera move for 3 s.
constexpr int kWaitFrames = 60;
constexpr int kMovingFrames = 180;
constexpr int kStartFrames = 2;  // the opening's own frame and the next

void BM_MainMenuFrame(benchmark::State& state) {
    rr::bench::HeadlessGame g;
    rr::bench::FrameCosts costs;
    for (auto _ : state) costs.Step(g.engine, kFrame);
    costs.Report(state);
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

void BM_CrateOpeningFrame(benchmark::State& state) {
    rr::bench::HeadlessGame g;
    CrateOpening& crate = *CrateOpening::Instance;
    GameManager& game = *GameManager::Instance;
    rr::bench::FrameCosts costs;
    int inMotion = kMovingFrames;
    long long movingAllocs = 0, movingFrames = 0;
    for (auto _ : state) {
        if (inMotion == kMovingFrames) {
            state.PauseTiming();
            if (crate.isOpen()) crate.ClaimNoThanks();
            g.engine.RunFrames(2, kFrame);
            crate.StartCrateOpening();
            game.SetGameState(GameState::IN_CRATE_OPENING);
            g.engine.RunFrames(kWaitFrames - 1, kFrame);  // the opening is the next frame
            inMotion = 0;
            state.ResumeTiming();
        }
        const long long made = costs.Step(g.engine, kFrame);
        if (inMotion >= kStartFrames) {
            movingAllocs += made;
            ++movingFrames;
        }
        ++inMotion;
    }
    costs.Report(state);
    state.counters["moving_allocs_per_frame"] =
        movingFrames ? static_cast<double>(movingAllocs) / static_cast<double>(movingFrames) : 0.0;
    state.counters["open"] = crate.isOpen() ? 1 : 0;
}
BENCHMARK(BM_CrateOpeningFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
