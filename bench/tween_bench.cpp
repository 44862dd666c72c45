// Tween system costs: advancing many running tweens, and starting and
// finishing tweens in steady state without touching the heap.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

namespace rr {
namespace {

// One frame's time step. BM_SteadyStartAndFinish also builds its tween lengths from it, so a
// tween's life there is counted in frames.
constexpr float kStep = 1.0f / 60;

// A scene of `count` objects each running an endless tween, a mix of the kinds
// the game uses most.
struct Crowd {
    explicit Crowd(int count) {
        engine.scene().Load();
        // Sized once, before any tween starts: the float tweens below keep raw pointers into this
        // vector, and a later resize could move its elements and leave them dangling.
        values.resize(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            GameObject* o = engine.scene().CreateObject("t");
            Transform& t = o->transform();
            // Seven lengths from 0.5 s (i % 7 = 0) to 2.0 s (i % 7 = 6), so the loops don't all
            // turn over in the same frame.
            const float d = 0.5f + static_cast<float>(i % 7) * 0.25f;
            Tween tw;
            switch (i % 5) {
                case 0:
                    tw = Tweens::Move(t, {1, 2, 3}, d);
                    break;
                case 1:
                    tw = Tweens::LocalMoveY(t, 2, d).SetEase(Ease::InOutQuad);
                    break;
                case 2:
                    tw = Tweens::Rotate(t, {0, 90, 0}, d);
                    break;
                case 3:
                    tw = Tweens::Spin(t, math::kRight, 360, d).SetEase(Ease::Linear);
                    break;
                default: {
                    float* v = &values[static_cast<size_t>(i)];
                    tw = Tweens::ToFloat([v] { return *v; }, [v](float x) { *v = x; }, 1, d)
                             .SetTarget(o);
                }
            }
            // Endless loops keep the load constant however many iterations run. Five kinds against
            // two loop types means each kind gets both: kind 0 restarts at i = 0 and goes back and
            // forth at i = 5.
            tw.SetLoops(kInfiniteLoops, i % 2 ? LoopType::Yoyo : LoopType::Restart);
        }
        engine.Step(kStep);  // everything has started
    }
    Engine engine;
    // Initialised from the engine declared above it, and before the constructor body, which needs
    // the system in place to start its tweens.
    TweenSystem& tweens = engine.Add<TweenSystem>(engine);
    std::vector<float> values;
};

void BM_Advance10kTweens(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    // Calls the tween system alone; BM_Frame10kTweens times the same crowd through a whole engine
    // step.
    for (auto _ : state) crowd.tweens.Update();
    state.counters["tweens"] = static_cast<double>(crowd.tweens.activeCount());
}
BENCHMARK(BM_Advance10kTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Frame10kTweens(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    for (auto _ : state) crowd.engine.Step(kStep);
}
BENCHMARK(BM_Frame10kTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Each frame starts `batch` short tweens with callbacks, ids and targets, and
// as many finish; some are killed and some completed early. After a warm-up
// the frames must not allocate.
void BM_SteadyStartAndFinish(benchmark::State& state) {
    const int batch = static_cast<int>(state.range(0));
    Engine engine;
    TweenSystem& tweens = engine.Add<TweenSystem>(engine);
    engine.scene().Load();
    std::vector<GameObject*> objects;
    // Created up front, so that making scene objects stays out of the allocation count.
    for (int i = 0; i < batch; ++i) objects.push_back(engine.scene().CreateObject("o"));
    long long completions = 0;
    float value = 0;
    const auto frame = [&] {
        for (int i = 0; i < batch; ++i) {
            Transform& t = objects[static_cast<size_t>(i)]->transform();
            // The length cycles by 3 and the kind by 4, so every 12 tweens cover each kind at each
            // length.
            const float d = (i % 3) * kStep;  // zero-length, one and two frames
            switch (i % 4) {
                case 0:
                    Tweens::MoveX(t, static_cast<float>(i), d)
                        .SetId("selectorTw")
                        .OnComplete([&completions, i] { completions += i; });
                    break;
                case 1:
                    Tweens::PunchPosition(t, {0, 0, -0.1f}, d, 10, 1).SetId(12).OnUpdate([&value] {
                        value += 1;
                    });
                    break;
                case 2:
                    Tweens::ToFloat([&value] { return value; }, [&value](float v) { value = v; }, 1,
                                    d)
                        .SetTarget(objects[static_cast<size_t>(i)])
                        .SetEase(Ease::OutBack);
                    break;
                default:
                    Tweens::Call(d, [&completions] { ++completions; });
                    break;
            }
        }
        // Runs before the step, so this frame's punches end here too. With a batch of 1000, 250
        // are killed and 250 completed by id, leaving 250 float tweens and 250 delayed calls to
        // run out in the steps.
        Tweens::Kill(12);
        Tweens::Complete("selectorTw");
        engine.Step(kStep);
    };
    // The longest tween lasts two frames, so ten are enough for starts and finishes to overlap as
    // they do in the timed loop.
    for (int i = 0; i < 10; ++i) frame();  // the pool reaches its working size
    const long long before = rr::bench::g_allocations.load();
    for (auto _ : state) frame();
    // Read before the counters are filled in, since adding entries to that map allocates as well.
    const long long allocations = rr::bench::g_allocations.load() - before;
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["pool"] = static_cast<double>(tweens.poolSize());
    benchmark::DoNotOptimize(completions);
    // Tests the total, not the average: 3 allocations in 1000 frames show as 0.003 a frame and
    // still fail the run.
    if (allocations != 0) state.SkipWithError("steady-state tweens allocated on the heap");
}
BENCHMARK(BM_SteadyStartAndFinish)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rr

BENCHMARK_MAIN();
