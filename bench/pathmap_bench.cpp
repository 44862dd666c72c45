// The path map's frame while the man walks and the road clips, against a
// main-menu frame of the same game.
#include "bench/AllocationCounter.h"
#include "bench/HeadlessGame.h"
#include "game/flow/LevelManager.h"
#include "game/pathmap/PathManager.h"
#include "platform/tween/SplineFollower.h"

namespace rr::bench {
namespace {

HeadlessGame& Game() {
    static HeadlessGame game;
    return game;
}

void BM_MainMenuFrame(benchmark::State& state) {
    HeadlessGame& game = Game();
    if (PathManager::Instance->isOpen()) PathManager::Instance->ClosePathScene();
    game.engine.RunFrames(60);
    MeasureFrames(state, game.engine);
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
    long long allocs = 0, frames = 0;
    for (auto _ : state) {
        const float to = path.nodes[static_cast<size_t>(path.startNode() + 1)]->percent();
        if (path.manFollower->percent() >= to - 1e-6f) {
            state.PauseTiming();
            reopen();
            state.ResumeTiming();
        }
        const long long before = g_allocations.load();
        game.engine.Step(1.0f / 60);
        allocs += g_allocations.load() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0;
    state.counters["objects"] = static_cast<double>(game.engine.scene().objectCount());
}
BENCHMARK(BM_PathMapWalkFrame);

// The map open with the man standing on his new node: what the map costs
// without the walk.
void BM_PathMapStandingFrame(benchmark::State& state) {
    HeadlessGame& game = Game();
    PathManager& path = *PathManager::Instance;
    if (!path.isOpen()) path.OpenPathScene();
    game.engine.RunSeconds(path.walkDelay + path.walkSeconds + 0.5);
    MeasureFrames(state, game.engine);
}
BENCHMARK(BM_PathMapStandingFrame);

}  // namespace
}  // namespace rr::bench

BENCHMARK_MAIN();
