#include "content/ScreensContent.h"
#include "game/ui/ToggleButton.h"
#include "game/ui/ToggleController.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tests/game/ui/ScreensFixture.h"

namespace rr::test {
namespace {

// Switches on a canvas of their own, built with the scene's switch.
class ToggleTest : public ScreensTest {
  protected:
    ToggleTest() { ToggleController::t = 0; }
    ~ToggleTest() override { ToggleController::t = 0; }

    ToggleController* Switch(const std::string& name, Vec2 position, bool on) {
        if (!canvas_) {
            canvas_ = engine.scene().CreateObject("SwitchCanvas");
            canvas_->AddComponent<RectTransform>();
            canvas_->AddComponent<Canvas>()->sortingOrder = 50;
        }
        return BuildToggleSwitch(*canvas_, name, position, {200, 80}, on);
    }
    float KnobX(ToggleController* s) const { return s->handle->transform().localPosition().x; }
    // Frames until the switch's state flips, at most `limit`.
    int FramesToFlip(ToggleController* s, int limit = 200) {
        const bool was = s->isOn;
        for (int f = 1; f <= limit; ++f) {
            Frames(1);
            if (s->isOn != was) return f;
        }
        return -1;
    }

    GameObject* canvas_ = nullptr;
};

TEST_F(ToggleTest, SetupPutsTheKnobAtItsEndOnceTheLayoutIsKnown) {
    ToggleController* on = nullptr;
    ToggleController* off = nullptr;
    Build([&] {
        on = Switch("OnSwitch", {0, 200}, true);
        off = Switch("OffSwitch", {0, -200}, false);
    });
    // Track 200 wide, knob 68: 100 - 34 - 6.8 from the middle.
    EXPECT_NEAR(on->onPosX(), 59.2f, 1e-4);
    EXPECT_NEAR(on->offPosX(), -59.2f, 1e-4);
    EXPECT_NEAR(KnobX(on), 59.2f, 1e-4);
    EXPECT_NEAR(KnobX(off), -59.2f, 1e-4);
    EXPECT_EQ(on->toggleBgImage->sprite, on->toggleOnBGImage);
    EXPECT_EQ(off->toggleBgImage->sprite, off->toggleOffBGImage);
}

TEST_F(ToggleTest, ATapSlidesTheKnobAcrossInJustOverHalfASecond) {
    ToggleController* s = nullptr;
    Build([&] { s = Switch("Switch", {0, 0}, false); });
    Tap("Switch");
    EXPECT_TRUE(s->switching());
    const int frames = FramesToFlip(s);
    // Speed 2: 1/64 s frames add 1/32 each, and t must pass 1.
    EXPECT_EQ(frames, 33);
    EXPECT_GT(frames * kStep, 0.5f);
    EXPECT_TRUE(s->isOn);
    EXPECT_FALSE(s->switching());
    EXPECT_NEAR(KnobX(s), s->onPosX(), 1e-4);
    EXPECT_EQ(s->toggleBgImage->sprite, s->toggleOnBGImage);
    EXPECT_FLOAT_EQ(ToggleController::t, 0.0f);
}

TEST_F(ToggleTest, HalfwayTheKnobIsHalfwayAndTheBackgroundAlreadyShowsTheNewSide) {
    ToggleController* s = nullptr;
    Build([&] { s = Switch("Switch", {0, 0}, true); });
    s->Switching();
    Frames(16);  // t = 0.5
    EXPECT_NEAR(KnobX(s), 0.0f, 1e-3);
    EXPECT_EQ(s->toggleBgImage->sprite, s->toggleOffBGImage);
    EXPECT_TRUE(s->isOn);
}

TEST_F(ToggleTest, DraggingTheKnobAnyDistanceStartsTheFullSlide) {
    ToggleController* s = nullptr;
    Build([&] { s = Switch("Switch", {0, 0}, false); });
    const Vec2 knob = CentreOf("SwitchKnob");
    auto& layer = *engine.Get<UiSystem>();
    layer.ProcessPointer({true, true, false, knob});
    layer.ProcessPointer({false, true, false, knob + Vec2(12, 0)});
    EXPECT_TRUE(s->switching());
    layer.ProcessPointer({false, false, true, knob + Vec2(12, 0)});
    EXPECT_EQ(FramesToFlip(s), 33);
    EXPECT_TRUE(s->isOn);
    // The drag was no tap: nothing starts another slide.
    Frames(40);
    EXPECT_TRUE(s->isOn);
    EXPECT_FALSE(s->switching());
}

TEST_F(ToggleTest, TwoSwitchesSlidingTogetherShareOneProgress) {
    ToggleController* a = nullptr;
    ToggleController* b = nullptr;
    Build([&] {
        a = Switch("A", {0, 200}, false);
        b = Switch("B", {0, -200}, false);
    });
    a->Switching();
    b->Switching();
    // Both add their step to the same progress, so the first one round
    // finishes in about half the time and resets it under the other.
    const int aFrames = FramesToFlip(a);
    EXPECT_EQ(aFrames, 17);
    EXPECT_TRUE(a->isOn);
    EXPECT_FALSE(b->isOn);
    EXPECT_TRUE(b->switching());
    EXPECT_NEAR(KnobX(b), b->offPosX() + (b->onPosX() - b->offPosX()) / 32.0f, 1e-3);
    // The other goes on from nothing, alone now.
    EXPECT_EQ(FramesToFlip(b), 32);
    EXPECT_TRUE(b->isOn);
}

}  // namespace
}  // namespace rr::test
