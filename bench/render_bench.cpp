// Frame time of a full scene under this machine's GL (Mesa's software
// renderer on a private Xvfb when there is no display): 300 lit meshes, one
// directional light and two spots, fog, and a full UI canvas at 540x960.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/VirtualDisplay.h"
#include "platform/render/Window.h"
#include "platform/time/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace rr {
namespace {

// Sets up one scene with lit meshes, fog and a HUD behind a real window, then times it in three
// ways: whole frames, whole frames with shiny materials, and the gathering of frame data alone.
// The benchmarks share a single stage, opened on first use and kept until the program exits, so a
// change one makes to it carries over to the next. Members are destroyed in reverse order: the
// engine goes before the renderer its render system points to, and the renderer before the window.
struct Stage {
    VirtualDisplay display;
    Window window;
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<Engine> engine;
    RenderSystem* render = nullptr;
    std::vector<std::shared_ptr<Material>> materials;
    std::string error;

    // False leaves the reason in error, with no renderer or engine created. The order matters: the
    // window needs a display, the renderer needs the window's GL context, and Build steps a frame,
    // so the backend must be set by then.
    bool Open() {
        Window::Settings s;
        s.width = 540;
        s.height = 960;
        // With vsync on, Swap could wait for the screen's refresh and the timings would show that
        // wait.
        s.vsync = false;
        s.resizable = false;
        if (!display.Ensure(error) || !window.Open(s, error)) return false;
        renderer = std::make_unique<GlRenderer>();
        engine = std::make_unique<Engine>(7);
        render = &engine->Add<RenderSystem>(*engine);
        engine->Add<UiSystem>(*engine);
        render->SetBackend(renderer.get());
        Build();
        return true;
    }

    RectTransform* Ui(GameObject* parent, const char* name, Vec2 anchor, Vec2 size, Vec2 pos) {
        GameObject* o = engine->scene().CreateObject(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        // Both anchors take the same point, so the rectangle hangs from one spot of its parent
        // instead of spanning a part of it.
        rt->anchorMin = rt->anchorMax = anchor;
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(pos);
        return rt;
    }

    void Build() {
        Scene& scene = engine->scene();
        GameObject* cam = scene.CreateObject("cam");
        cam->tag = "MainCamera";
        cam->transform().SetPosition({0, 6, -14});
        cam->transform().SetEulerAngles({20, 0, 0});
        cam->AddComponent<Camera>();
        GameObject* sun = scene.CreateObject("sun");
        sun->transform().SetEulerAngles({50, 30, 0});
        sun->AddComponent<Light>();
        for (int i = 0; i < 2; ++i) {
            GameObject* spot = scene.CreateObject("spot");
            spot->transform().SetPosition({i ? 4.0f : -4.0f, 8, 0});
            spot->transform().SetEulerAngles({90, 0, 0});
            auto* l = spot->AddComponent<Light>();
            l->type = LightType::Spot;
            l->intensity = 3;
            l->range = 20;
            l->spotAngle = 50;
        }
        auto& fog = RenderSettings::Of(*engine);
        fog.fog = true;
        fog.fogStart = 10;
        fog.fogEnd = 50;
        const PrimitiveType shapes[] = {PrimitiveType::Cube, PrimitiveType::Sphere,
                                        PrimitiveType::Cylinder, PrimitiveType::Capsule};
        std::shared_ptr<Material> mats[6];
        for (int m = 0; m < 6; ++m)
            mats[m] = Material::Make("m", {0.3f + 0.1f * static_cast<float>(m), 0.5f, 0.7f, 1});
        // Kept so that a benchmark can change the materials the meshes share without searching the
        // scene.
        materials.assign(std::begin(mats), std::end(mats));
        for (int i = 0; i < 300; ++i) {
            GameObject* o = scene.CreateObject("piece");
            // Three layers of 20 by 5, with no two pieces in one place: piece 137 gets x = 17 - 10
            // = 7, y = 1 and z = (6 % 5) * 2 = 2.
            o->transform().SetPosition({static_cast<float>(i % 20) - 10.0f,
                                        static_cast<float>(i / 100),
                                        static_cast<float>((i / 20) % 5) * 2.0f});
            o->transform().SetLocalScale({0.6f, 0.6f, 0.6f});
            // Shape and material repeat together every 12 pieces, giving 12 different pairs with
            // 25 pieces each.
            o->AddComponent<MeshRenderer>(Mesh::Primitive(shapes[i % 4]), mats[i % 6]);
        }
        // The HUD of a level: bars, buttons, counters, a row of tabs.
        GameObject* canvas = scene.CreateObject("canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        for (int i = 0; i < 30; ++i) {
            // Three columns 340 apart and ten rows 170 apart, so panels of 300 by 120 never
            // overlap; the last, i = 29, lands at (340, 730).
            auto* rt =
                Ui(canvas, "panel", {0.5f, 0.5f}, {300, 120},
                   {static_cast<float>(i % 3) * 340 - 340, static_cast<float>(i / 3) * 170 - 800});
            auto* img = rt->gameObject()->AddComponent<Image>();
            img->color = {0.1f, 0.1f, 0.1f, 0.6f};
            // Eight of the 30 panels are partly filled: 0, 8, 16 and 24 radially, 4, 12, 20 and 28
            // horizontally.
            if (i % 4 == 0) {
                img->type = Image::Type::Filled;
                img->fillMethod =
                    i % 8 == 0 ? Image::FillMethod::Radial360 : Image::FillMethod::Horizontal;
                img->SetFillAmount(0.6f);
            }
            auto* label = Ui(rt->gameObject(), "label", {0.5f, 0.5f}, {300, 120}, {0, 0});
            auto* t = label->gameObject()->AddComponent<Text>();
            t->text = "Score " + std::to_string(i * 37);
            t->fontSize = 44;
            t->alignment = TextAlign::MiddleCenter;
        }
        // Five tabs of 180 with four gaps of 10 take 940 of the 1000 units of width.
        auto* tabs = Ui(canvas, "tabs", {0.5f, 0}, {1000, 160}, {0, 120});
        auto* group = tabs->gameObject()->AddComponent<HorizontalLayoutGroup>();
        group->spacing = 10;
        for (int i = 0; i < 5; ++i)
            Ui(tabs->gameObject(), "tab", {0, 1}, {180, 140}, {0, 0})
                ->gameObject()
                ->AddComponent<Image>();
        scene.Load();
        // One frame runs here, outside every timed loop, so that work done only on the first frame
        // stays out of the results.
        engine->Step(1.0f / 60.0f);
    }
};

// Both statics are initialised once, so Open runs a single time however many benchmarks and
// repetitions call this. After a failure the stage is still returned, and callers must check that
// its window is open before using the engine or renderer.
Stage& TheStage() {
    static Stage stage;
    static const bool ok = stage.Open();
    if (!ok) std::fprintf(stderr, "render_bench: %s\n", stage.error.c_str());
    return stage;
}

void BM_FullFrame540x960(benchmark::State& state) {
    Stage& s = TheStage();
    if (!s.window.isOpen()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    for (auto _ : state) {
        s.engine->Step(1.0f / 60.0f);
        s.window.Swap();
        // GL may only queue the commands; waiting for them to complete charges each frame with its
        // own drawing.
        glFinish();
    }
    state.counters["drawCalls"] = s.renderer->stats().drawCalls;
}
// Wall time, because CPU time of this thread would leave out waiting in glFinish and drawing done
// on other threads.
BENCHMARK(BM_FullFrame540x960)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

// The same frame with every mesh glinting under all three lights: the most a
// shiny surface can add.
void BM_FullFrameAllShiny540x960(benchmark::State& state) {
    Stage& s = TheStage();
    if (!s.window.isOpen()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    // The meshes hold these same materials, so six writes reach all 300 of them.
    for (auto& m : s.materials) m->specular = 0.4f;
    for (auto _ : state) {
        s.engine->Step(1.0f / 60.0f);
        s.window.Swap();
        glFinish();
    }
    // The stage outlives this run; without the reset, later benchmarks would measure shiny
    // surfaces too.
    for (auto& m : s.materials) m->specular = 0;
    state.counters["drawCalls"] = s.renderer->stats().drawCalls;
}
BENCHMARK(BM_FullFrameAllShiny540x960)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5);

// Times only the render system's gathering of a frame: the engine is not stepped and nothing is
// swapped, so the scene stays the same from pass to pass.
void BM_GatherFrameOnly(benchmark::State& state) {
    Stage& s = TheStage();
    if (!s.window.isOpen()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    // Declared outside the loop so that every pass builds into the same object and its
    // construction is not timed.
    FrameData frame;
    for (auto _ : state) {
        s.render->Build(frame, 540, 960);
        benchmark::DoNotOptimize(frame.views.size());
    }
}
BENCHMARK(BM_GatherFrameOnly)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
}  // namespace rr

BENCHMARK_MAIN();
