// Frame time of the game's own course drawn through this machine's GL
// (Mesa's software renderer on a private Xvfb when there is no display) at
// 540x960 from the stage-1 camera, one run a theme kind: what each theme's
// scenery adds to the classic range's frame. With RR_THEME_SHOTS=DIR set,
// each theme's last frame is also written to DIR/theme-K.png, so two builds'
// pictures can be compared. Besides the mean, each run reports its median
// and p99 frame; the CPU column counts the renderer's threads too, which a
// busy machine disturbs less than the frame's real time.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/HeadlessGame.h"
#include "content/GameScene.h"
#include "game/flow/GameManager.h"
#include "game/targets/ThemeManager.h"
#include "platform/anim/Constraint.h"
#include "platform/core/Transform.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/VirtualDisplay.h"
#include "platform/render/Window.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"

namespace rr {
namespace {

struct Display {
    VirtualDisplay display;
    Window window;
    std::unique_ptr<GlRenderer> renderer;
    std::string error;

    bool Open() {
        Window::Settings s;
        s.width = 540;
        s.height = 960;
        s.vsync = false;
        s.resizable = false;
        if (!display.Ensure(error) || !window.Open(s, error)) return false;
        renderer = std::make_unique<GlRenderer>();
        return true;
    }
};

Display& TheDisplay() {
    static Display display;
    static const bool ok = display.Open();
    if (!ok) std::fprintf(stderr, "themes_bench: %s\n", display.error.c_str());
    return display;
}

// The whole game scene with theme `kind` applied and the camera on stage 1.
std::unique_ptr<Engine> Course(Display& d, int kind) {
    auto engine = std::make_unique<Engine>(7);
    engine->Add<TweenSystem>(*engine);
    ConstraintSystem::Of(*engine);
    engine->Add<RenderSystem>(*engine).SetBackend(d.renderer.get());
    BuildGameScene(*engine);
    engine->scene().Load();
    engine->Step(1.0f / 60.0f);
    ThemeManager& themes = *ThemeManager::Instance;
    themes.currentTheme = kind;
    themes.ThemeChanges();
    GameManager& game = *GameManager::Instance;
    game.cam->SetPositionAndRotation(game.firstGunCamTarget->position(),
                                     game.firstGunCamTarget->rotation());
    engine->Step(1.0f / 60.0f);
    return engine;
}

void BM_ThemeFrame540x960(benchmark::State& state) {
    Display& d = TheDisplay();
    if (!d.window.isOpen()) {
        state.SkipWithError(d.error.c_str());
        return;
    }
    auto engine = Course(d, static_cast<int>(state.range(0)));
    std::vector<double> us;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine->Step(1.0f / 60.0f);
        d.window.Swap();
        glFinish();
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    state.counters["drawCalls"] = d.renderer->stats().drawCalls;
    if (!us.empty()) {
        auto mid = us.begin() + static_cast<long>(us.size() / 2);
        std::nth_element(us.begin(), mid, us.end());
        state.counters["median_ms"] = *mid / 1000;
    }
    state.counters["p99_ms"] = bench::P99Microseconds(us) / 1000;
    if (const char* dir = std::getenv("RR_THEME_SHOTS")) {
        RenderSystem& render = *engine->Get<RenderSystem>();
        d.renderer->Draw(render.lastFrame());
        const auto pixels = d.renderer->ReadPixels(540, 960);
        std::string error;
        const std::string path =
            std::string(dir) + "/theme-" + std::to_string(state.range(0)) + ".png";
        if (!PngFile::Write(path, pixels, 540, 960, error))
            std::fprintf(stderr, "themes_bench: %s\n", error.c_str());
    }
}
BENCHMARK(BM_ThemeFrame540x960)
    ->DenseRange(0, 9)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace rr

BENCHMARK_MAIN();
