// The crate's cost: a headless frame of the whole game while the crate opens
// (the chains falling, the lid swinging and the crate's camera closing in),
// against a main-menu frame of the same game. Each crate is started and left
// outside the timed frames; only the frames from the opening to the lid's
// stop are timed. Allocations are counted over those frames and, apart, over
// them without the frame that starts the motions (a tap's work: tweens and
// the buttons' slides are set up then). Frame times give the 99th percentile.
#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/HeadlessGame.h"
#include "game/economy/CrateOpening.h"
#include "game/flow/GameManager.h"

namespace {

using namespace rr;
using rr::bench::g_allocations;
using rr::bench::P99Microseconds;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60;
// The crate waits 1 s, then the chains, lid and camera move for 3 s.
constexpr int kWaitFrames = 60;
constexpr int kMovingFrames = 180;
constexpr int kStartFrames = 2;  // the opening's own frame and the next
constexpr size_t kKeptFrames = 1 << 20;

void BM_MainMenuFrame(benchmark::State& state) {
    rr::bench::HeadlessGame g;
    std::vector<double> times;
    times.reserve(kKeptFrames);
    long long allocs = 0, frames = 0;
    for (auto _ : state) {
        const long long before = g_allocations.load();
        const auto t0 = Clock::now();
        g.engine.Step(kFrame);
        const auto t1 = Clock::now();
        allocs += g_allocations.load() - before;
        if (times.size() < kKeptFrames)
            times.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0;
    state.counters["p99_us"] = P99Microseconds(times);
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

void BM_CrateOpeningFrame(benchmark::State& state) {
    rr::bench::HeadlessGame g;
    CrateOpening& crate = *CrateOpening::Instance;
    GameManager& game = *GameManager::Instance;
    std::vector<double> times;
    times.reserve(kKeptFrames);
    int inMotion = kMovingFrames;
    long long allocs = 0, movingAllocs = 0, frames = 0, movingFrames = 0;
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
        const long long before = g_allocations.load();
        const auto t0 = Clock::now();
        g.engine.Step(kFrame);
        const auto t1 = Clock::now();
        const long long made = g_allocations.load() - before;
        allocs += made;
        if (inMotion >= kStartFrames) {
            movingAllocs += made;
            ++movingFrames;
        }
        if (times.size() < kKeptFrames)
            times.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        ++frames;
        ++inMotion;
    }
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0;
    state.counters["moving_allocs_per_frame"] =
        movingFrames ? static_cast<double>(movingAllocs) / static_cast<double>(movingFrames) : 0.0;
    state.counters["p99_us"] = P99Microseconds(times);
    state.counters["open"] = crate.isOpen() ? 1 : 0;
}
BENCHMARK(BM_CrateOpeningFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
