// One steady-state frame with 10,000 per-frame components and 1,000 pending
// delayed calls (half of them repeating), counting heap allocations.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "platform/time/Engine.h"

namespace {

class Ticker : public rr::Component {
  public:
    static void DeclareOperations(rr::OperationTable<Ticker>& ops) {
        ops.Add("Tick", &Ticker::Tick);
    }
    void OnFrame() override { value += 1.0f; }
    void Tick() { ++ticks; }
    float value = 0;
    int ticks = 0;
};

void BM_CoreFrame(benchmark::State& state) {
    rr::Engine engine;
    rr::Scene& scene = engine.scene();
    std::vector<Ticker*> tickers;
    for (int i = 0; i < 10000; ++i) {
        rr::GameObject* parent = scene.CreateObject("t");
        tickers.push_back(parent->AddComponent<Ticker>());
    }
    scene.Load();
    for (int i = 0; i < 1000; ++i) {
        Ticker* t = tickers[static_cast<size_t>(i)];
        if (i % 2)
            t->ScheduleRepeating("Tick", 0.01f * static_cast<float>(i % 50), 0.05f);
        else
            t->Schedule("Tick", 1e6f);  // stays pending for the whole run
    }
    engine.RunFrames(120);  // warm up: starts done, vectors at their working size
    const long long before = rr::bench::g_allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        engine.Step(1.0f / 60);
        ++frames;
    }
    const long long allocs = rr::bench::g_allocations.load() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["pending_calls"] = static_cast<double>(engine.scheduler.pendingCount());
}
BENCHMARK(BM_CoreFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
