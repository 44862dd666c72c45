#pragma once
#include <gtest/gtest.h>

#include "platform/core/Screen.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace rr {

// A headless engine with the UI layer and one canvas on a 540x960 screen
// (half the 1080x1920 reference, so one unit is half a pixel).
struct UiFixture : ::testing::Test {
    Engine engine;
    TweenSystem& tweens = engine.Add<TweenSystem>(engine);
    UiSystem& ui = engine.Add<UiSystem>(engine);
    GameObject* canvas = nullptr;

    UiFixture() {
        Screen::width = 540;
        Screen::height = 960;
        canvas = MakeCanvas("canvas", 0);
    }
    ~UiFixture() override {
        Screen::width = 540;
        Screen::height = 960;
    }

    GameObject* MakeCanvas(const char* name, int order) {
        GameObject* o = engine.scene().CreateObject(name);
        o->AddComponent<RectTransform>();
        o->AddComponent<Canvas>()->sortingOrder = order;
        return o;
    }
    // An element anchored at its parent's centre, `size` units, at `pos`.
    RectTransform* Element(const char* name, GameObject* parent, Vec2 size, Vec2 pos = {0, 0}) {
        GameObject* o = engine.scene().CreateObject(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(pos);
        return rt;
    }
    void Start() {
        engine.scene().Load();
        engine.Step(1.0f / 60.0f);
    }
    void Press(Vec2 p) { ui.ProcessPointer({true, true, false, p}); }
    void Hold(Vec2 p) { ui.ProcessPointer({false, true, false, p}); }
    void Release(Vec2 p) { ui.ProcessPointer({false, false, true, p}); }
    void Tap(Vec2 p) {
        Press(p);
        Release(p);
    }
};

}  // namespace rr
