/*
 * Checks how queued pointer, key and scripted events become input state for each frame, and how a
 * press reaches handlers on scene objects. Events are pushed first and take effect in a later
 * engine.Step; a press and release of the same pointer or key are spread over separate frames so
 * that neither is lost. The object tests use Table, where a press is matched against colliders
 * through the main camera. The object found at the press then receives the drags and the release,
 * wherever the pointer goes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/PointerHandler.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/time/Engine.h"

namespace rr {
namespace {

using Type = PointerEvent::Type;

struct Frame {
    bool down, held, up;
};

// Samples the three flags after each single step, since down and up are gone again one step later.
std::vector<Frame> StepFrames(Engine& engine, Input& input, int frames) {
    std::vector<Frame> out;
    for (int i = 0; i < frames; ++i) {
        engine.Step(1.0f / 60);
        out.push_back({input.PointerDown(), input.PointerHeld(), input.PointerUp()});
    }
    return out;
}

TEST(Input, DownAndUpLastOneFrameHeldCoversTheDownFrame) {
    Engine engine;
    Input& input = engine.Add<Input>(engine);
    engine.scene().Load();
    input.Push(PointerEvent{Type::Down, {100, 200}});
    auto f = StepFrames(engine, input, 3);
    EXPECT_TRUE(f[0].down && f[0].held && !f[0].up);
    EXPECT_TRUE(!f[1].down && f[1].held && !f[1].up);
    EXPECT_EQ(input.pointerPosition(), Vec3(100, 200, 0));
    // A move does not hold back the release behind it: both are taken in one frame, and held is
    // already false there.
    input.Push(PointerEvent{Type::Move, {110, 190}});
    input.Push(PointerEvent{Type::Up, {120, 180}});
    f = StepFrames(engine, input, 2);
    EXPECT_TRUE(!f[0].down && !f[0].held && f[0].up);
    EXPECT_TRUE(!f[1].down && !f[1].held && !f[1].up);
    EXPECT_EQ(input.pointerPosition(), Vec3(120, 180, 0)) << "kept after lifting";
}

TEST(Input, AQuickTapQueuedInOneFrameIsHeldForOneFrame) {
    Engine engine;
    Input& input = engine.Add<Input>(engine);
    input.Push(PointerEvent{Type::Down, {5, 5}});
    input.Push(PointerEvent{Type::Up, {5, 5}});
    input.Push(PointerEvent{Type::Down, {9, 9}});
    // The three events need three frames: down, up, then the second down. Taking them all in one
    // frame would hide the tap from code that looks at the flags once a frame.
    auto f = StepFrames(engine, input, 4);
    EXPECT_TRUE(f[0].down && f[0].held && !f[0].up);
    EXPECT_TRUE(!f[1].down && !f[1].held && f[1].up);
    EXPECT_TRUE(f[2].down && f[2].held);
    EXPECT_TRUE(!f[3].down && f[3].held);
    EXPECT_EQ(input.queued(), 0u);
}

TEST(Input, OnlyTheFirstFingerIsThePointer) {
    Engine engine;
    Input& input = engine.Add<Input>(engine);
    // The third value tells the fingers apart. Finger 1 came down first, so finger 2 can neither
    // move the pointer nor release it.
    input.Push(PointerEvent{Type::Down, {10, 10}, 1});
    input.Push(PointerEvent{Type::Down, {300, 300}, 2});
    input.Push(PointerEvent{Type::Move, {310, 310}, 2});
    StepFrames(engine, input, 1);
    EXPECT_EQ(input.pointerPosition(), Vec3(10, 10, 0));
    input.Push(PointerEvent{Type::Up, {300, 300}, 2});
    auto f = StepFrames(engine, input, 1);
    EXPECT_TRUE(f[0].held && !f[0].up) << "the second finger lifting changes nothing";
    input.Push(PointerEvent{Type::Up, {12, 12}, 1});
    f = StepFrames(engine, input, 1);
    EXPECT_TRUE(f[0].up);
    input.Push(PointerEvent{Type::Move, {INFINITY, 0}});  // junk from a window
    StepFrames(engine, input, 1);
    // The pointer must still be where finger 1 lifted; a coordinate that is not finite must not
    // reach the position.
    EXPECT_EQ(input.pointerPosition(), Vec3(12, 12, 0));
}

TEST(Input, KeysGoDownAreHeldAndComeUp) {
    Engine engine;
    Input& input = engine.Add<Input>(engine);
    input.Push(KeyEvent{Key::A, true});
    input.Push(KeyEvent{Key::A, true});  // a repeat
    input.Push(KeyEvent{Key::W, true});
    engine.Step(1.0f / 60);
    EXPECT_TRUE(input.KeyDown(Key::A) && input.KeyHeld(Key::A) && !input.KeyUp(Key::A));
    EXPECT_TRUE(input.KeyDown(Key::W));
    EXPECT_FALSE(input.KeyHeld(Key::L));
    engine.Step(1.0f / 60);
    // Down is gone while held stays, which also shows that the repeat was not kept back as a
    // second press.
    EXPECT_TRUE(!input.KeyDown(Key::A) && input.KeyHeld(Key::A));
    input.Push(KeyEvent{Key::A, false});
    input.Push(KeyEvent{Key::A, true});  // pressed again before the next frame
    engine.Step(1.0f / 60);
    // The release and the new press cannot share a frame, so this one shows only the release and
    // the press shows in the next.
    EXPECT_TRUE(input.KeyUp(Key::A) && !input.KeyHeld(Key::A));
    engine.Step(1.0f / 60);
    EXPECT_TRUE(input.KeyDown(Key::A) && input.KeyHeld(Key::A));
}

TEST(Input, ScriptedEventsArriveAtTheirTimes) {
    Engine engine;
    Input& input = engine.Add<Input>(engine);
    // Some frames pass first, so that script times are seen to count from Play and not from the
    // engine's start.
    engine.RunFrames(5);
    ScriptedInput script;
    script.KeyPress(0.0, Key::L, 0.1).Drag(0.2, {0, 0}, {100, 50}, 0.1, 4);
    // A negative time is refused with an exception, and the events already in the script still
    // play.
    EXPECT_THROW(script.Down(-1, {0, 0}), std::invalid_argument);
    input.Play(script);
    EXPECT_TRUE(input.scriptPlaying());
    std::vector<int> keyDownFrames, pointerDownFrames, pointerUpFrames;
    std::vector<Vec3> dragPositions;
    for (int i = 0; i < 30; ++i) {
        engine.Step(1.0f / 60);
        if (input.KeyDown(Key::L)) keyDownFrames.push_back(i);
        if (input.PointerDown()) pointerDownFrames.push_back(i);
        if (input.PointerUp()) pointerUpFrames.push_back(i);
        if (input.PointerHeld()) dragPositions.push_back(input.pointerPosition());
    }
    EXPECT_EQ(keyDownFrames, std::vector<int>{0});
    // 0.2 s after the start: the 12th frame after playing began.
    EXPECT_EQ(pointerDownFrames, std::vector<int>{11});
    // The drag lasts 0.1 s, which is 6 frames, so the release falls at 11 + 6 = 17.
    EXPECT_EQ(pointerUpFrames, std::vector<int>{17});
    ASSERT_FALSE(dragPositions.empty());
    EXPECT_EQ(dragPositions.front(), Vec3(0, 0, 0));
    // Four steps move 25 across and 12.5 up each. The fourth lands on {100, 50} in the frame of
    // the release, when held is false, so the last held position is the third step.
    EXPECT_EQ(dragPositions.back(), Vec3(75, 37.5f, 0));
    EXPECT_EQ(input.pointerPosition(), Vec3(100, 50, 0));
    EXPECT_FALSE(input.scriptPlaying());
}

TEST(Input, AHeldDragRestsAtItsEndBeforeTheRelease) {
    Engine engine;
    Input& input = engine.Add<Input>(engine);
    ScriptedInput script;
    // The last argument is how long the drag rests at its end, and it may not be negative.
    EXPECT_THROW(script.Drag(0, {0, 0}, {1, 1}, 0.1, 2, -0.1), std::invalid_argument);
    script.Drag(0, {0, 0}, {100, 0}, 0.1, 2, 0.2);
    input.Play(script);
    int heldAtEnd = 0, upFrame = -1;
    // The loop stops at the release; upFrame stays -1 if none ever comes, which fails the check
    // below.
    for (int i = 0; i < 30 && upFrame < 0; ++i) {
        engine.Step(1.0f / 60);
        if (input.PointerHeld() && input.pointerPosition() == Vec3(100, 0, 0)) ++heldAtEnd;
        if (input.PointerUp()) upFrame = i;
    }
    // Released 0.3 s in, after about 0.2 s resting on the end point.
    EXPECT_EQ(upFrame, 18);
    // A rest of 0.2 s is 12 frames at 60 a second; 11 allows for one lost to rounding.
    EXPECT_GE(heldAtEnd, 11);
}

// Writes down the object pointer calls it gets.
class Grabbable : public Component, public PointerHandler {
  public:
    void OnPointerPressed(const ObjectPointerEvent& e) override { Note("press", e); }
    void OnPointerDragged(const ObjectPointerEvent& e) override { Note("drag", e); }
    void OnPointerReleased(const ObjectPointerEvent& e) override { Note("release", e); }
    std::vector<std::string> calls;
    std::vector<ObjectPointerEvent> events;

  private:
    void Note(const char* what, const ObjectPointerEvent& e) {
        // Both lists grow together, so calls[i] and events[i] describe the same call.
        calls.push_back(what);
        events.push_back(e);
    }
};

// A camera at the origin looking along +z and a 1x1 box 10 ahead.
struct Table {
    // Members are initialised in declaration order, so the engine must stand before the two
    // references made from it.
    Engine engine;
    PhysicsWorld& world = engine.Add<PhysicsWorld>(engine);
    Input& input = engine.Add<Input>(engine);
    Camera* camera;
    GameObject* bullet;
    Grabbable* grab;
    Table() {
        Screen::width = 540;
        Screen::height = 960;
        GameObject* cam = engine.scene().CreateObject("cam");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<Camera>();
        bullet = engine.scene().CreateObject("bullet");
        bullet->transform().SetPosition({0, 0, 10});
        bullet->AddComponent<BoxCollider>();
        grab = bullet->AddComponent<Grabbable>();
        engine.scene().Load();
    }
    // Queues one event and runs one frame, so that each call stands for a frame with a single
    // event.
    void Frame(Type type, Vec2 at) {
        input.Push(PointerEvent{type, at});
        engine.Step(1.0f / 60);
    }
};

TEST(ObjectPointer, PressDragAndReleaseReachTheObjectUnderThePointer) {
    Table t;
    t.Frame(Type::Down, {270, 480});
    t.Frame(Type::Move, {300, 500});
    t.Frame(Type::Move, {500, 900});  // far off the object: still dragged
    t.engine.Step(1.0f / 60);         // held without moving
    t.Frame(Type::Up, {520, 940});
    t.engine.Step(1.0f / 60);
    // Six steps give five calls: the frame without movement still sends a drag, and the step after
    // the release sends nothing.
    EXPECT_EQ(t.grab->calls,
              (std::vector<std::string>{"press", "drag", "drag", "drag", "release"}));
    const auto& e = t.grab->events;
    EXPECT_EQ(e[0].object, t.bullet);
    EXPECT_EQ(e[0].collider, t.bullet->GetComponent<Collider>());
    EXPECT_EQ(e[0].position, Vec2(270, 480));
    // The box is 1 deep and centred at z = 10, so its near face is at 9.5. With the camera at the
    // origin, the distance is the same number.
    EXPECT_NEAR(e[0].pressPoint.z, 9.5f, 1e-3f);
    EXPECT_NEAR(e[0].pressDistance, 9.5f, 1e-3f);
    EXPECT_EQ(e[1].position, Vec2(300, 500));
    EXPECT_EQ(e[2].position, Vec2(500, 900));
    // The frame without movement repeats the last position.
    EXPECT_EQ(e[3].position, Vec2(500, 900));
    EXPECT_EQ(e[4].position, Vec2(520, 940));
    EXPECT_EQ(e[4].pressPosition, Vec2(270, 480));
    EXPECT_EQ(t.input.pressedObject(), nullptr);
}

TEST(ObjectPointer, AFlickQueuedInOneSlowFramePressesWhereTheFingerCameDown) {
    Table t;
    // Down on the object and moves well off it, all before one frame runs.
    t.input.Push(PointerEvent{Type::Down, {270, 480}});
    t.input.Push(PointerEvent{Type::Move, {400, 700}});
    t.input.Push(PointerEvent{Type::Move, {500, 900}});
    t.engine.Step(0.1f);
    // The moves wait behind the press. Had the press used the latest position, {500, 900}, it
    // would have missed the object.
    ASSERT_EQ(t.grab->calls, std::vector<std::string>{"press"});
    EXPECT_EQ(t.grab->events[0].position, Vec2(270, 480));
    t.engine.Step(0.1f);  // the moves follow in the next frame
    // Two queued moves end up as a single drag in one frame.
    EXPECT_EQ(t.grab->calls, (std::vector<std::string>{"press", "drag"}));
    EXPECT_EQ(t.input.pointerPosition(), Vec3(500, 900, 0));
}

TEST(ObjectPointer, APressBesideTheObjectOrOnAnUndrawnLayerReachesNothing) {
    Table t;
    t.Frame(Type::Down, {20, 20});
    t.Frame(Type::Move, {270, 480});  // dragging onto it is not a press
    t.Frame(Type::Up, {270, 480});
    EXPECT_TRUE(t.grab->calls.empty());
    t.bullet->SetLayer(14);
    // Every bit but 14 is set, and the bullet has just gone to layer 14, so the same central press
    // that hit it before now finds nothing.
    t.camera->cullingMask = ~(1u << 14);
    t.Frame(Type::Down, {270, 480});
    t.Frame(Type::Up, {270, 480});
    EXPECT_TRUE(t.grab->calls.empty());
}

TEST(ObjectPointer, NearestColliderWinsAndTheBodysObjectHearsToo) {
    Table t;
    // A body whose collider sits on a child, in front of the bullet.
    GameObject* crate = t.engine.scene().CreateObject("crate");
    crate->transform().SetPosition({0, 0, 5});
    GameObject* lid = t.engine.scene().CreateObject("lid", crate);
    // The lid's near face is at 5 - 0.1 = 4.9, ahead of the bullet's at 9.5.
    lid->AddComponent<BoxCollider>(Vec3{2, 2, 0.2f});
    auto* body = crate->AddComponent<Rigidbody>();
    // Kinematic, so gravity cannot pull the crate away from the pointer while the frames run.
    body->SetKinematic(true);
    auto* onCrate = crate->AddComponent<Grabbable>();
    auto* onLid = lid->AddComponent<Grabbable>();
    t.Frame(Type::Down, {270, 480});
    t.Frame(Type::Up, {270, 480});
    EXPECT_TRUE(t.grab->calls.empty());
    EXPECT_EQ(onLid->calls, (std::vector<std::string>{"press", "release"}));
    EXPECT_EQ(onCrate->calls, (std::vector<std::string>{"press", "release"}));
    // The body's object hears the press too, but the event names the lid, which holds the collider
    // that was hit.
    EXPECT_EQ(onCrate->events[0].object, lid);
}

TEST(ObjectPointer, NoMainCameraNoObjectEventsButThePointerStillWorks) {
    Table t;
    t.camera->SetEnabled(false);
    t.Frame(Type::Down, {270, 480});
    EXPECT_TRUE(t.input.PointerDown());
    t.Frame(Type::Up, {270, 480});
    EXPECT_TRUE(t.grab->calls.empty());
    t.camera->SetEnabled(true);
    // The camera works again here, so only the disabled handler can be what keeps the list empty.
    t.grab->SetEnabled(false);
    t.Frame(Type::Down, {270, 480});
    t.Frame(Type::Up, {270, 480});
    EXPECT_TRUE(t.grab->calls.empty()) << "a disabled handler hears nothing";
}

TEST(ObjectPointer, ADestroyedObjectEndsItsDrag) {
    Table t;
    t.Frame(Type::Down, {270, 480});
    EXPECT_EQ(t.input.pressedObject(), t.bullet);
    t.engine.scene().Destroy(t.bullet);  // goes at the end of this frame, handler and all
    t.Frame(Type::Move, {280, 480});
    // Input must let go of the object once it is destroyed, or the next move would call a handler
    // that no longer exists.
    EXPECT_EQ(t.input.pressedObject(), nullptr);
    t.Frame(Type::Move, {290, 480});
    t.Frame(Type::Up, {290, 480});
    // The bullet and grab pointers dangle by now, so the test asks only the input for its state.
    EXPECT_FALSE(t.input.PointerHeld());
}

}  // namespace
}  // namespace rr
