// The path map's frame while the man walks and the road clips, against a
// main-menu frame of the same game.
#include "bench/AllocationCounter.h"
#include "bench/FrameAllocations.h"
#include "bench/HeadlessGame.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "game/flow/LevelManager.h"
#include "game/pathmap/PathManager.h"
#include "platform/tween/SplineFollower.h"

namespace rr::bench {
namespace {

// Per-frame wall times, kept without allocating while frames run, for the
// frame's median and 99th percentile.
class FrameTimes {
  public:
    FrameTimes() { ms_.reserve(1 << 20); }
    void Add(double ms) {
        if (ms_.size() < ms_.capacity()) ms_.push_back(ms);
    }
    double P99() { return At(0.99); }
    double Median() { return At(0.5); }

  private:
    double At(double q) {
        if (ms_.empty()) return 0;
        std::sort(ms_.begin(), ms_.end());
        return ms_[static_cast<size_t>(q * static_cast<double>(ms_.size() - 1))];
    }
    std::vector<double> ms_;
};

double Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

HeadlessGame& Game() {
    static HeadlessGame game;
    return game;
}

// Times and counts each frame the benchmark steps, as the map's other frames are.
void MeasureFrames(benchmark::State& state, HeadlessGame& game) {
    FrameTimes times;
    FrameAllocations allocs(game.engine.scene());
    for (auto _ : state) {
        allocs.BeginFrame();
        const auto t0 = std::chrono::steady_clock::now();
        game.engine.Step(1.0f / 60);
        times.Add(Ms(t0, std::chrono::steady_clock::now()));
        allocs.EndFrame();
    }
    state.counters["p99_ms"] = times.P99();
    allocs.Report(state, times.Median() * 1000, times.P99() * 1000);
}

void BM_MainMenuFrame(benchmark::State& state) {
    HeadlessGame& game = Game();
    if (PathManager::Instance->isOpen()) PathManager::Instance->ClosePathScene();
    game.engine.RunFrames(60);
    MeasureFrames(state, game);
}
BENCHMARK(BM_MainMenuFrame);

// Only walking frames are timed and counted: the map is opened again (off
// the clock) whenever the man has reached the next node.
void BM_PathMapWalkFrame(benchmark::State& state) {
    HeadlessGame& game = Game();
    PathManager& path = *PathManager::Instance;
    auto reopen = [&] {
        if (path.isOpen()) path.ClosePathScene();
        LevelManager::Instance->currentLevel = (LevelManager::Instance->currentLevel + 1) % 8;
        path.OpenPathScene();
        game.engine.RunSeconds(path.walkDelay + 0.05);  // to the start of the walk
    };
    reopen();
    FrameTimes times;
    FrameAllocations allocs(game.engine.scene());
    for (auto _ : state) {
        const float to = path.nodes[static_cast<size_t>(path.startNode() + 1)]->percent();
        if (path.manFollower->percent() >= to - 1e-6f) {
            state.PauseTiming();
            reopen();
            state.ResumeTiming();
        }
        allocs.BeginFrame();
        const auto t0 = std::chrono::steady_clock::now();
        game.engine.Step(1.0f / 60);
        times.Add(Ms(t0, std::chrono::steady_clock::now()));
        allocs.EndFrame();
    }
    state.counters["p99_ms"] = times.P99();
    state.counters["objects"] = static_cast<double>(game.engine.scene().objectCount());
    allocs.Report(state, times.Median() * 1000, times.P99() * 1000);
}
BENCHMARK(BM_PathMapWalkFrame);

// The map open with the man standing on his new node: what the map costs
// without the walk.
void BM_PathMapStandingFrame(benchmark::State& state) {
    HeadlessGame& game = Game();
    PathManager& path = *PathManager::Instance;
    if (!path.isOpen()) path.OpenPathScene();
    game.engine.RunSeconds(path.walkDelay + path.walkSeconds + 0.5);
    MeasureFrames(state, game);
}
BENCHMARK(BM_PathMapStandingFrame);

}  // namespace
}  // namespace rr::bench

BENCHMARK_MAIN();
