#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDragHandler.h"
#include "tests/platform/ui/UiFixture.h"

namespace rr {
namespace {

// Centre of the canvas in pixels.
constexpr Vec2 kMid{270, 480};

class Counter : public Component {
  public:
    int clicks = 0;
    int lastArg = -1;
    void Count() { ++clicks; }
    void CountArg(int v) {
        ++clicks;
        lastArg = v;
    }
    static void DeclareOperations(OperationTable<Counter>& t) {
        t.Add("Count", &Counter::Count);
        t.Add("CountArg", &Counter::CountArg);
    }
};

struct ButtonFixture : UiFixture {
    Button* MakeButton(const char* name, GameObject* parent, Vec2 pos = {0, 0}) {
        RectTransform* rt = Element(name, parent, {200, 100}, pos);
        rt->gameObject()->AddComponent<Image>();
        return rt->gameObject()->AddComponent<Button>();
    }
};

TEST_F(ButtonFixture, ReleaseOverThePressedButtonClicks) {
    Button* play = MakeButton("play", canvas);
    int clicks = 0;
    play->onClick.AddListener([&] { ++clicks; });
    Start();
    Tap(kMid);
    EXPECT_EQ(clicks, 1);
    // Pressed on it, released away from it: no click.
    Press(kMid);
    Release({10, 10});
    EXPECT_EQ(clicks, 1);
    // Pressed elsewhere and released on it: no click either.
    Press({10, 10});
    Release(kMid);
    EXPECT_EQ(clicks, 1);
}

// What a click opens is drawn in that same frame, so it must be laid out in it
// too: a canvas shown by a tap (the ad screen) must not flash for one frame
// unscaled in the corner.
TEST_F(ButtonFixture, ACanvasAClickOpensIsLaidOutBeforeItIsDrawn) {
    Button* open = MakeButton("open", canvas);
    GameObject* popup = MakeCanvas("popup", 5);
    RectTransform* label = Element("label", popup, {100, 50}, {100, 300});
    popup->SetActive(false);
    open->onClick.AddListener([&] { popup->SetActive(true); });
    int frame = 0;
    ui.SetPointerSource([&]() -> UiPointerState {
        ++frame;
        return {frame == 2, frame == 2, frame == 3, kMid};
    });
    Start();
    engine.Step(1.0f / 60.0f);
    engine.Step(1.0f / 60.0f);  // the release clicks and the panel opens
    ASSERT_TRUE(popup->activeSelf());
    // Half a pixel a unit: 100 and 300 units from the canvas's centre.
    const Vec3 at = label->transform().position();
    EXPECT_FLOAT_EQ(at.x, kMid.x + 50);
    EXPECT_FLOAT_EQ(at.y, kMid.y + 150);
}

TEST_F(ButtonFixture, NotInteractableOrHiddenButtonsIgnoreClicks) {
    Button* buy = MakeButton("buy", canvas);
    int clicks = 0;
    buy->onClick.AddListener([&] { ++clicks; });
    Start();
    buy->SetInteractable(false);
    Tap(kMid);
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(buy->GetComponent<Image>()->drawColor().a, 1.0f);
    buy->SetInteractable(true);
    EXPECT_EQ(buy->GetComponent<Image>()->drawColor(), Color::White());
    buy->gameObject()->SetActive(false);
    Tap(kMid);
    EXPECT_EQ(clicks, 0);
    buy->gameObject()->SetActive(true);
    Tap(kMid);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, TopmostElementTakesThePointer) {
    Button* under = MakeButton("under", canvas);
    int underClicks = 0, overClicks = 0;
    under->onClick.AddListener([&] { ++underClicks; });
    // A later sibling draws over it and blocks it.
    RectTransform* dimmer = Element("dimmer", canvas, {1080, 1920});
    dimmer->gameObject()->AddComponent<Image>()->color = {0, 0, 0, 0.85f};
    // A canvas with a higher sorting order is over both.
    GameObject* overlay = MakeCanvas("hubOverlay", 99);
    Button* over = MakeButton("rate", overlay, {0, 300});
    over->onClick.AddListener([&] { ++overClicks; });
    Start();
    Tap(kMid);
    EXPECT_EQ(underClicks, 0);
    Tap(kMid + Vec2{0, 150});
    EXPECT_EQ(overClicks, 1);
    dimmer->gameObject()->SetActive(false);
    Tap(kMid);
    EXPECT_EQ(underClicks, 1);
    // A graphic that is not a raycast target lets the pointer through.
    dimmer->gameObject()->SetActive(true);
    dimmer->GetComponent<Image>()->raycastTarget = false;
    Tap(kMid);
    EXPECT_EQ(underClicks, 2);
}

TEST_F(ButtonFixture, BindingsByNameAndReplacedAtRunTime) {
    Button* b = MakeButton("next", canvas);
    GameObject* managerObj = engine.scene().CreateObject("UIManager");
    auto* counter = managerObj->AddComponent<Counter>();
    b->onClick.AddOperation(*counter, "Count");
    b->onClick.AddOperation(*counter, "CountArg", 7);
    Start();
    Tap(kMid);
    EXPECT_EQ(counter->clicks, 2);
    EXPECT_EQ(counter->lastArg, 7);

    // Each rebinding replaces the previous ones, with its captured argument.
    std::vector<int> got;
    for (int gun : {3, 5, 11}) b->onClick.Set([&got, gun] { got.push_back(gun); });
    Tap(kMid);
    EXPECT_EQ(got, (std::vector<int>{11}));
    EXPECT_EQ(counter->clicks, 2);

    // An unknown operation name is a logged error, not a crash.
    b->onClick.RemoveAllListeners();
    b->onClick.AddOperation(*counter, "NoSuchOperation");
    LogCapture log;
    Tap(kMid);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NoSuchOperation"));
    // A binding whose target was destroyed is skipped.
    b->onClick.RemoveAllListeners();
    b->onClick.AddOperation(*counter, "Count");
    engine.scene().Destroy(managerObj);
    engine.Step(1.0f / 60.0f);
    Tap(kMid);
}

TEST_F(ButtonFixture, AHandlerMayRebindOrHideItsOwnButton) {
    Button* b = MakeButton("claim", canvas);
    int first = 0, second = 0;
    b->onClick.AddListener([&] {
        ++first;
        b->onClick.Set([&] { ++second; });
        b->gameObject()->SetActive(false);
    });
    Start();
    Tap(kMid);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    b->gameObject()->SetActive(true);
    Tap(kMid);
    EXPECT_EQ(second, 1);
}

class Knob : public Component, public UiDragHandler {
  public:
    int begins = 0, drags = 0, ends = 0;
    Vec2 beganAt{0, 0};
    void OnBeginDrag(const UiPointerEvent& e) override {
        ++begins;
        beganAt = e.pressPosition;
    }
    void OnDrag(const UiPointerEvent&) override { ++drags; }
    void OnEndDrag(const UiPointerEvent&) override { ++ends; }
};

TEST_F(ButtonFixture, DragBeginsPastTheThresholdOnTheElementOrItsParent) {
    RectTransform* toggle = Element("toggle", canvas, {300, 120});
    auto* knob = toggle->gameObject()->AddComponent<Knob>();
    RectTransform* handle = Element("handle", toggle->gameObject(), {100, 100});
    handle->gameObject()->AddComponent<Image>();
    Start();
    Press(kMid);
    Hold(kMid + Vec2{5, 0});
    EXPECT_EQ(knob->begins, 0);
    Hold(kMid + Vec2{12, 0});
    EXPECT_EQ(knob->begins, 1);
    EXPECT_EQ(knob->beganAt, kMid);
    Hold(kMid + Vec2{80, 0});  // off the element: still its drag
    Hold(kMid + Vec2{80, 0});  // no movement, no drag event
    Release(kMid + Vec2{80, 0});
    EXPECT_EQ(knob->begins, 1);
    EXPECT_EQ(knob->drags, 1);
    EXPECT_EQ(knob->ends, 1);
    // A tap is not a drag.
    Tap(kMid);
    EXPECT_EQ(knob->begins, 1);
    // A destroyed handler mid-drag is dropped safely.
    Press(kMid);
    Hold(kMid + Vec2{20, 0});
    engine.scene().Destroy(knob);
    engine.Step(1.0f / 60.0f);
    Hold(kMid + Vec2{40, 0});
    Release(kMid + Vec2{40, 0});
}

TEST_F(ButtonFixture, DragStartedByAnotherElementCancelsTheClick) {
    RectTransform* row = Element("row", canvas, {1000, 300});
    row->gameObject()->AddComponent<Knob>();
    Button* b = MakeButton("item", row->gameObject());
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    Start();
    Press(kMid);
    Hold(kMid + Vec2{0, 20});
    Release(kMid + Vec2{0, 20});
    EXPECT_EQ(clicks, 0);
    Tap(kMid);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, InputFieldFocusTypingAndEndOfEdit) {
    RectTransform* rt = Element("nameInput", canvas, {600, 100});
    rt->gameObject()->AddComponent<Image>();
    auto* field = rt->gameObject()->AddComponent<InputField>();
    RectTransform* textRt = Element("text", rt->gameObject(), {600, 100});
    auto* text = textRt->gameObject()->AddComponent<Text>();
    field->textComponent = text;
    RectTransform* phRt = Element("placeholder", rt->gameObject(), {600, 100});
    field->placeholder = phRt->gameObject()->AddComponent<Text>();
    field->characterLimit = 5;
    std::string ended;
    field->onEndEdit = [&](const std::string& s) { ended = s; };
    Start();
    ui.TypeText("ignored");  // nothing focused
    EXPECT_EQ(field->text(), "");
    Tap(kMid);
    ASSERT_TRUE(ui.wantsTextInput());
    ui.TypeText("Zoë");
    ui.TypeText("\n\t");  // control characters are dropped
    ui.TypeText("abcdef");
    EXPECT_EQ(field->text(), "Zoëab");  // five characters, not five bytes
    ui.Backspace();
    ui.Backspace();
    ui.Backspace();
    EXPECT_EQ(field->text(), "Zo");
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(text->text, "Zo");
    EXPECT_FALSE(phRt->gameObject()->activeSelf());
    Tap({10, 10});  // elsewhere: the edit ends
    EXPECT_FALSE(ui.wantsTextInput());
    EXPECT_EQ(ended, "Zo");
    ui.TypeText("x");
    EXPECT_EQ(field->text(), "Zo");
}

}  // namespace
}  // namespace rr
