/*
 * Feeds hand-made SDL events to WindowEvents and follows them through Input to the button or text
 * field they should reach. Handle updates the pointer and held state of WindowEvents at once,
 * while Input and the button's clicks change only when the engine steps. Presses and releases are
 * passed on one change a frame, so a tap needs at least two frames after its events. The last test
 * leaves SDL out and plays a script straight into Input.
 */
#include <SDL.h>

#include <cstring>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/WindowEvents.h"
#include "tests/platform/ui/UiFixture.h"

namespace rr {
namespace {

SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e;
    // SDL_Event is a union, so it is cleared before the members of one kind are filled in. This
    // also leaves the mouse's `which` at 0, so the event is not mistaken for one SDL made from a
    // touch.
    std::memset(&e, 0, sizeof e);
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.tfinger.fingerId = id;
    // Finger positions are fractions of the window from 0 to 1, with y down, not pixels.
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

struct WindowEventsFixture : UiFixture {
    Input& input = engine.Add<Input>(engine);
    WindowEvents events{engine};
    int clicks = 0;
    void SetUp() override {
        RectTransform* rt = Element("play", canvas, {400, 200});  // 200 x 100 px in the middle
        rt->gameObject()->AddComponent<Image>();
        rt->gameObject()->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
        Start();
    }
    // Lets Input take the next pending change and the UI react to it.
    void Frame() { engine.Step(1.0f / 60.0f); }
};

TEST_F(WindowEventsFixture, MouseBecomesThePointerWithYUp) {
    events.SetSizes({540, 960}, {540, 960});
    events.Handle(Mouse(SDL_MOUSEMOTION, 10, 100));
    // SDL counts y from the top and the UI from the bottom: 960 - 100 = 860.
    EXPECT_EQ(events.pointer(), (Vec2{10, 860}));
    Frame();
    EXPECT_EQ(input.pointerPosition(), (Vec3{10, 860, 0}));
    events.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 270, 480));
    EXPECT_TRUE(events.pointerHeld());
    Frame();
    EXPECT_TRUE(input.PointerHeld());
    // Still inside the button, which spans 170 to 370 across and 430 to 530 up; this point is at y
    // 490 once flipped.
    events.Handle(Mouse(SDL_MOUSEBUTTONUP, 275, 470));
    Frame();
    EXPECT_FALSE(events.pointerHeld());
    EXPECT_EQ(clicks, 1);
    // A tap inside one frame still clicks (the press is seen a frame before the release).
    events.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 270, 480));
    events.Handle(Mouse(SDL_MOUSEBUTTONUP, 270, 480));
    Frame();
    EXPECT_TRUE(input.PointerDown());
    Frame();
    EXPECT_TRUE(input.PointerUp());
    EXPECT_EQ(clicks, 2);
    // Keys reach the input layer by their own names.
    SDL_Event key;
    std::memset(&key, 0, sizeof key);
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_w;
    events.Handle(key);
    Frame();
    EXPECT_TRUE(input.KeyDown(Key::W));
    key.type = SDL_KEYUP;
    events.Handle(key);
    Frame();
    EXPECT_TRUE(input.KeyUp(Key::W));
}

TEST_F(WindowEventsFixture, HighDensityWindowsScaleToDrawablePixels) {
    events.SetSizes({270, 480}, {540, 960});
    // The drawable is twice the window size, so y is flipped and then doubled: (480 - 240) * 2 =
    // 480.
    events.Handle(Mouse(SDL_MOUSEMOTION, 135, 240));
    EXPECT_EQ(events.pointer(), (Vec2{270, 480}));
}

TEST_F(WindowEventsFixture, OneFingerIsThePointerAndTouchMiceAreIgnored) {
    events.SetSizes({540, 960}, {540, 960});
    events.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    events.Handle(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));  // a second finger
    EXPECT_EQ(events.pointer(), (Vec2{270, 480}));
    Frame();
    SDL_Event synthetic = Mouse(SDL_MOUSEBUTTONUP, 0, 0);
    // SDL marks the mouse events it makes from touches with this id. If this one were handled, the
    // release would lift the pointer while finger 7 is still down.
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    events.Handle(synthetic);
    EXPECT_TRUE(events.pointerHeld());
    events.Handle(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
    EXPECT_TRUE(events.pointerHeld());
    // Only the finger that went down first moves the pointer: 0.25 from the top is 960 * 0.75 =
    // 720 from the bottom.
    events.Handle(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.25f));
    EXPECT_EQ(events.pointer(), (Vec2{270, 720}));
    events.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    EXPECT_FALSE(events.pointerHeld());
    // The held state above has already changed, but Input still has to work through the press, the
    // move and the release. The release is back at the centre, so it clicks.
    for (int i = 0; i < 4; ++i) Frame();  // one change a frame
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(input.PointerHeld());
}

TEST_F(WindowEventsFixture, TypingGoesToTheFocusedFieldAndCloseQuits) {
    RectTransform* rt = Element("name", canvas, {400, 100}, {0, 600});
    rt->gameObject()->AddComponent<Image>();
    auto* field = rt->gameObject()->AddComponent<InputField>();
    // Start ran in SetUp, before this field existed, so another step is needed to lay it out
    // before it is tapped.
    engine.Step(1.0f / 60.0f);
    events.SetSizes({540, 960}, {540, 960});
    // 600 units above the centre is 300 px, so the field is at y 780 from the bottom and 180 from
    // the top.
    const Vec2 at = {270, 960 - (480 + 300)};  // the field, in window coordinates
    events.Handle(Mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(at.x), static_cast<int>(at.y)));
    events.Handle(Mouse(SDL_MOUSEBUTTONUP, static_cast<int>(at.x), static_cast<int>(at.y)));
    Frame();
    Frame();
    ASSERT_TRUE(field->focused());
    SDL_Event text;
    std::memset(&text, 0, sizeof text);
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "Ann");
    events.Handle(text);
    SDL_Event key;
    std::memset(&key, 0, sizeof key);
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    events.Handle(key);
    // Read without a frame in between: text and editing keys reach the focused field inside
    // Handle, unlike pointer changes.
    EXPECT_EQ(field->text(), "An");
    key.key.keysym.sym = SDLK_RETURN;
    events.Handle(key);
    EXPECT_FALSE(field->focused());
    EXPECT_FALSE(events.quitRequested());
    SDL_Event quit;
    std::memset(&quit, 0, sizeof quit);
    // A quit event only raises a flag that the caller can poll.
    quit.type = SDL_QUIT;
    events.Handle(quit);
    EXPECT_TRUE(events.quitRequested());
}

}  // namespace
}  // namespace rr

namespace rr {
namespace {

// The autoplay bot and tests drive the UI the way a player does.
TEST_F(WindowEventsFixture, ScriptedTapsAndDragsReachTheUi) {
    ScriptedInput script;
    script.Tap(0.1, {270, 480});                    // on the button
    script.Tap(0.3, {20, 20});                      // off it
    script.Drag(0.5, {270, 480}, {270, 900}, 0.2);  // pressed on it, released far off
    input.Play(std::move(script));
    // One second covers the whole script, whose last entry starts at 0.5. Only the first tap is
    // both pressed and released on the button.
    engine.RunSeconds(1.0);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace rr
