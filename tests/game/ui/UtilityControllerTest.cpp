/*
 * Plays scripted keys and pointer moves through the engine's input layer and checks what the
 * presentation overlay draws: a dimmer with a win or lose badge, and a finger that follows the
 * pointer. Build() adds the systems, builds the overlay, loads the scene and runs one frame;
 * Play() then feeds in a script and runs just past its end. Keys and buttons a script leaves down
 * stay down for the next one. The screen size is static, so the fixture resets it before and after
 * a test, and a test that wants another size sets it before Build().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/UtilityOverlayContent.h"
#include "game/ui/UtilityController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace rr {
namespace {

// The presentation overlay as the scene builds it, driven by scripted keys
// and pointer events through the input layer.
class UtilityControllerTest : public ::testing::Test {
  protected:
    UtilityControllerTest() { Resize(540, 960); }
    ~UtilityControllerTest() override { Resize(540, 960); }

    void Build() {
        engine.Add<TweenSystem>(engine);
        input = &engine.Add<Input>(engine);
        engine.Add<UiSystem>(engine);
        utility = BuildUtilityOverlay(engine.scene());
        engine.scene().Load();
        Frames(1);
    }
    static void Resize(int w, int h) {
        Screen::width = w;
        Screen::height = h;
    }
    void Frames(int n) { engine.RunFrames(static_cast<uint64_t>(n), kStep); }
    void Seconds(double s) { engine.RunSeconds(s, kStep); }
    void Play(ScriptedInput script) {
        // Read before the script is moved away.
        const double length = script.duration();
        input->Play(std::move(script));
        // The extra 0.05 s are three frames, so an event at the very end of the script is handled
        // before Play() returns.
        Seconds(length + 0.05);
    }

    Image& Dimmer() const {
        // The checks rely on the panel's order of children: 0 is the dimmer, 1 the lose badge and
        // 2 the win badge.
        return *utility->winLosePanel->transform().GetChild(0)->gameObject()->GetComponent<Image>();
    }
    float BadgeScale(int child) const {
        return utility->winLosePanel->transform().GetChild(child)->localScale().x;
    }
    // Where the finger's tip is drawn: the top middle of its picture, in pixels.
    Vec2 FingerTip() const {
        Vec3 c[4];
        utility->finger->rectTransform()->GetWorldCorners(c);
        return Vec2((c[2] + c[3]) * 0.5f);
    }

    static constexpr float kStep = 1.0f / 60.0f;
    Engine engine;
    Input* input = nullptr;
    UtilityController* utility = nullptr;
};

struct KeysCase {
    const char* name;
    std::vector<Key> keys;  // pressed 0.4 s apart
    float dimAlpha;
    float loseScale, winScale;
};

class OverlayKeys : public UtilityControllerTest, public ::testing::WithParamInterface<KeysCase> {};

// Any of the two keys closes an open overlay, whichever of them opened it. W, L, W therefore opens
// the win, closes it and opens it again, ending with a dimmer of 0.4 and only the win badge at
// scale 1.
TEST_P(OverlayKeys, EachKeyOpensWhenTheDimmerIsClearAndClosesOtherwise) {
    Build();
    const KeysCase c = GetParam();
    ScriptedInput s;
    double t = 0;
    for (Key k : c.keys) {
        s.KeyPress(t, k);
        // Three keys land at 0, 0.4 and 0.8 s, which gives the dimmer time to change before the
        // next press looks at it.
        t += 0.4;
    }
    Play(s);
    Seconds(0.7);  // every move has ended
    EXPECT_NEAR(Dimmer().color.a, c.dimAlpha, 1e-3f);
    EXPECT_NEAR(BadgeScale(1), c.loseScale, 1e-3f);
    EXPECT_NEAR(BadgeScale(2), c.winScale, 1e-3f);
    // A dimmer above 0.1 counts as open. The cases end at 0 or 0.4, well to either side of it.
    EXPECT_EQ(utility->overlayOpen(), c.dimAlpha > 0.1f);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, OverlayKeys,
    ::testing::Values(KeysCase{"NothingPressed", {}, 0, 0, 0},
                      KeysCase{"WOpensTheWin", {Key::W}, 0.4f, 0, 1},
                      KeysCase{"LOpensTheLose", {Key::L}, 0.4f, 1, 0},
                      KeysCase{"WThenLClosesTheWin", {Key::W, Key::L}, 0, 0, 0},
                      KeysCase{"LThenWClosesTheLose", {Key::L, Key::W}, 0, 0, 0},
                      KeysCase{"WTwiceCloses", {Key::W, Key::W}, 0, 0, 0},
                      KeysCase{"WLWOpensTheWinAgain", {Key::W, Key::L, Key::W}, 0.4f, 0, 1},
                      KeysCase{"OtherKeysDoNothing", {Key::Q, Key::Space}, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UtilityControllerTest, TheOverlayCatchesNoPointerSoTheGameUnderItPlaysOn) {
    Build();
    ScriptedInput s;
    // A stays down after the script, so the finger is up as well when the ray is cast at the
    // middle of the 540 by 960 screen.
    s.KeyPress(0, Key::W).KeyDown(0.1, Key::A);
    Play(s);
    Seconds(0.6);
    ASSERT_TRUE(utility->overlayOpen());
    EXPECT_EQ(engine.Get<UiSystem>()->Raycast({270, 480}), nullptr);
}

TEST_F(UtilityControllerTest, TheFingerShowsWhileAIsHeldAndTiltsWhileThePointerIsDown) {
    Build();
    EXPECT_NEAR(utility->finger->color.a, 0, 1e-4f);
    ScriptedInput s;
    // Neither the key nor the pointer is released here, so both are still down when the finger is
    // checked.
    s.KeyDown(0, Key::A).Down(0.3, {200, 300});
    Play(s);
    Seconds(0.1);
    EXPECT_NEAR(utility->finger->color.a, 1, 1e-4f);
    EXPECT_NEAR(utility->finger->transform().localEulerAngles().x, 40, 1e-3f);
    ScriptedInput up;
    // The pointer goes up first and the key 0.1 s later. The tilt is gone by the end of this short
    // script, while the fade of the finger gets another 0.3 s.
    up.Up(0, {200, 300}).KeyUp(0.1, Key::A);
    Play(up);
    EXPECT_NEAR(utility->finger->transform().localEulerAngles().x, 0, 1e-3f);
    Seconds(0.3);
    EXPECT_NEAR(utility->finger->color.a, 0, 1e-4f);
}

// An odd width matters: 721 halves to 360 in whole pixels but to 360.5 exactly, a difference the
// tolerance of the tip check has to absorb.
struct WindowCase {
    int width, height;
};

class FingerAtWindowSize : public UtilityControllerTest,
                           public ::testing::WithParamInterface<WindowCase> {};

TEST_P(FingerAtWindowSize, TheFingerTipSitsUnderThePointer) {
    Resize(GetParam().width, GetParam().height);
    Build();
    const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
    // The middle and two points near opposite corners: at 540 by 960 these are (270, 480), (108,
    // 768) and (486, 96). A wrong scale or offset could still pass at the middle alone.
    for (Vec2 p : {Vec2{w * 0.5f, h * 0.5f}, Vec2{w * 0.2f, h * 0.8f}, Vec2{w * 0.9f, h * 0.1f}}) {
        ScriptedInput s;
        // The pointer is moved but not pressed, because a press would tilt the picture whose top
        // edge is measured.
        s.KeyDown(0, Key::A).Move(0.05, p);
        Play(s);
        const Vec2 tip = FingerTip();
        // Within a pixel and a half: the halves of the screen are whole pixels.
        EXPECT_NEAR(tip.x, p.x, 1.5f) << w << "x" << h;
        EXPECT_NEAR(tip.y, p.y, 1.5f) << w << "x" << h;
        ScriptedInput release;
        // Lets go of the key, so the next point starts with a new press of it.
        release.KeyUp(0, Key::A);
        Play(release);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, FingerAtWindowSize,
                         ::testing::Values(WindowCase{540, 960}, WindowCase{1080, 1920},
                                           WindowCase{721, 1600}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace rr
