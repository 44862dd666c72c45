// The shop's cost: a headless frame of the whole game while the shop's camera
// glides from gun to gun (the selected gun stepping forward and turning, the
// spotlight on), against a main-menu frame of the same game. Each selection
// (a tap's work) is left out of the time. Allocations are counted over all
// frames and over the glide itself (from the fourth frame after a tap on: the
// first three still carry the tap's work, such as equipping an owned gun).
// Frame times are kept to report the 99th percentile next to the mean.

#include "bench/AllocationCounter.h"
#include "bench/HeadlessGame.h"
#include "game/economy/ShopManager.h"
#include "game/flow/GameManager.h"

namespace {

using namespace rr;

// Frames of one glide (0.5 s at 60 frames a second) before the next tap.
constexpr int kFramesPerGlide = 30;
constexpr int kTapFrames = 3;

void BM_MainMenuFrame(benchmark::State& state) {
    rr::bench::HeadlessGame g;
    rr::bench::FrameCosts costs;
    for (auto _ : state) costs.Step(g.engine, 1.0f / 60);
    costs.Report(state);
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

void BM_ShopGlideFrame(benchmark::State& state) {
    rr::bench::HeadlessGame g;
    ShopManager& shop = *ShopManager::Instance;
    shop.ShowShop();
    g.engine.RunSeconds(2);  // the shutters up and the light on
    const int guns = static_cast<int>(shop.gunsAtShop.size());
    rr::bench::FrameCosts costs;
    int next = 0, inGlide = kFramesPerGlide;
    long long glideAllocs = 0, glideFrames = 0;
    for (auto _ : state) {
        if (inGlide == kFramesPerGlide) {
            state.PauseTiming();
            next = (next + 5) % guns;  // another kind each time: a long glide
            shop.SelectGun(next);
            inGlide = 0;
            state.ResumeTiming();
        }
        const long long made = costs.Step(g.engine, 1.0f / 60);
        if (inGlide >= kTapFrames) {
            glideAllocs += made;
            ++glideFrames;
        }
        ++inGlide;
    }
    costs.Report(state);
    state.counters["glide_allocs_per_frame"] =
        glideFrames ? static_cast<double>(glideAllocs) / static_cast<double>(glideFrames) : 0.0;
    state.counters["in_shop"] = GameManager::Instance->gameState == GameState::IN_SHOP ? 1 : 0;
}
BENCHMARK(BM_ShopGlideFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
