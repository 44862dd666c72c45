/*
 * Drags a box in front of a camera with made-up pointer events and checks which axes follow, the
 * glide home, the kept height, the working pose and the contact spark. Each test sets its starting
 * options before Load(), where the component measures its depth and start position. Pointer()
 * pushes one event and runs one frame, so an event has taken effect before the next line looks at
 * the box. A light haptic tick marks each pick-up, which lets the tests tell a real drag from a
 * press that was ignored.
 */
#include <gtest/gtest.h>

#include "game/shooting/FollowCursor.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/services/Haptics.h"
#include "platform/services/Trace.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"

namespace rr::test {
namespace {

// A camera at the origin looking down +z and a draggable box 5 units ahead.
class DragTest : public ::testing::Test {
  protected:
    DragTest() {
        engine.Add<TweenSystem>(engine);
        engine.Add<PhysicsWorld>(engine);
        input = &engine.Add<Input>(engine);
        GameObject* cam = engine.scene().CreateObject("camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<Camera>();
        box = engine.scene().CreateObject("box");
        box->transform().SetPosition(kStart);
        box->AddComponent<BoxCollider>(Vec3(0.5f));
        drag = box->AddComponent<FollowCursor>();
    }

    // Kept out of the constructor so that a test can still change options or add objects before
    // the component starts.
    void Load() {
        engine.scene().Load();
        Frames(1);
    }
    void Frames(int n) { engine.RunFrames(static_cast<uint64_t>(n), 1.0f / 60.0f); }
    void Pointer(PointerEvent::Type type, Vec2 p) {
        input->Push(PointerEvent{type, p, 0});
        Frames(1);
    }
    // Screen point of the box's home, not of where it is now; after a drag it no longer points at
    // the box.
    Vec2 Centre() const {
        const Vec3 p = camera->WorldToScreenPoint(kStart);
        return {p.x, p.y};
    }
    Vec3 position() const { return box->transform().position(); }

    // Off the axis in x and y, so an axis that is kept can be told from one that was reset to 0.
    static constexpr Vec3 kStart{0.2f, -0.3f, 5};
    Engine engine;
    Trace& trace = engine.Add<Trace>(&engine);
    Haptics& haptics = engine.Add<Haptics>(trace);
    Input* input = nullptr;
    Camera* camera = nullptr;
    GameObject* box = nullptr;
    FollowCursor* drag = nullptr;
};

TEST_F(DragTest, TheSceneStartMeasuresTheDepthFromTheCamera) {
    Load();
    EXPECT_TRUE(drag->movable);
    // The depth is measured along the view direction. The straight line from the camera to the box
    // would be about 5.013, outside the tolerance.
    EXPECT_NEAR(drag->distance, 5, 1e-4f);
    EXPECT_EQ(drag->firstPos, kStart);
}

struct AxisCase {
    const char* name;
    FollowCursor::Direction direction;
    // Both false for a pure z drag: the box is picked up but has nowhere to go.
    bool x, y;  // which axes follow (the camera looks along z, so z never changes)
};

class DragAxisTest : public DragTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(DragAxisTest, OnlyTheChosenAxesFollowAndTheOthersStayExactly) {
    drag->direction = GetParam().direction;
    Load();
    Pointer(PointerEvent::Type::Down, Centre());
    // Proves that the press picked the box up; without this the z case would pass even if no drag
    // had begun.
    EXPECT_EQ(haptics.PlayedCount(HapticKind::Light), 1);
    // Moves along both screen axes at once, so an axis that should be kept is really put to the
    // test.
    Pointer(PointerEvent::Type::Move, Centre() + Vec2(60, 90));
    const Vec3 p = position();
    if (GetParam().x)
        EXPECT_GT(p.x, kStart.x + 0.1f);
    else
        EXPECT_EQ(p.x, kStart.x);
    if (GetParam().y)
        EXPECT_GT(p.y, kStart.y + 0.1f);
    else
        EXPECT_EQ(p.y, kStart.y);
    // Depth: the followed z of the screen point is the measured distance; a kept z is exact.
    EXPECT_NEAR(p.z, kStart.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, DragAxisTest,
    ::testing::Values(AxisCase{"all", FollowCursor::Direction::all, true, true},
                      AxisCase{"x", FollowCursor::Direction::x, true, false},
                      AxisCase{"xy", FollowCursor::Direction::xy, true, true},
                      AxisCase{"y", FollowCursor::Direction::y, false, true},
                      AxisCase{"yz", FollowCursor::Direction::yz, false, true},
                      AxisCase{"z", FollowCursor::Direction::z, false, false},
                      AxisCase{"xz", FollowCursor::Direction::xz, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragTest, ADraggedObjectSpringsBackAndCannotBePickedUpOnTheWay) {
    drag->direction = FollowCursor::Direction::xy;
    Load();
    Pointer(PointerEvent::Type::Down, Centre());
    Pointer(PointerEvent::Type::Move, Centre() + Vec2(120, 0));
    const Vec3 away = position();
    EXPECT_EQ(away.z, kStart.z);
    Pointer(PointerEvent::Type::Up, Centre() + Vec2(120, 0));
    // Cleared on release and set again once the box is home, which is what blocks a new pick-up
    // during the glide.
    EXPECT_FALSE(drag->movable);
    // A press on it during the glide neither picks it up nor moves it.
    const Vec2 there = Vec2(camera->WorldToScreenPoint(position()));
    // Aimed at where the box is at this moment, so the press is refused because of the glide and
    // not because it missed.
    Pointer(PointerEvent::Type::Down, there);
    Pointer(PointerEvent::Type::Move, there + Vec2(0, 150));
    // Still the one tick of the first pick-up. A box that followed the second press would also
    // have risen with the move of 150 pixels.
    EXPECT_EQ(haptics.PlayedCount(HapticKind::Light), 1);
    EXPECT_LT(position().y, kStart.y + 1e-3f);
    Pointer(PointerEvent::Type::Up, there + Vec2(0, 150));
    engine.RunSeconds(0.2);
    EXPECT_LT(glm::length(position() - kStart), 1e-5f);
    EXPECT_TRUE(drag->movable);
    // Back home it can be picked up again.
    Pointer(PointerEvent::Type::Down, Centre());
    EXPECT_EQ(haptics.PlayedCount(HapticKind::Light), 2);
}

TEST_F(DragTest, AKeptHeightIsHeldWhilePlacedOrGlided) {
    drag->staticYPosition = true;
    drag->yPosition = 1.5f;
    // With this set the box is put at the kept height at once, so one frame is enough to reach 1.5
    // although the pointer moved 200 pixels down.
    drag->bullet = true;
    Load();
    Pointer(PointerEvent::Type::Down, Centre());
    Pointer(PointerEvent::Type::Move, Centre() + Vec2(40, -200));
    EXPECT_FLOAT_EQ(position().y, 1.5f);
    Pointer(PointerEvent::Type::Up, Centre());
    // Lets the box get home before the second half, since a press during the glide would be
    // ignored.
    engine.RunSeconds(0.3);
    // Without `bullet` it glides there instead, a new half-second glide each frame.
    drag->bullet = false;
    Pointer(PointerEvent::Type::Down, Centre());
    Pointer(PointerEvent::Type::Move, Centre() + Vec2(40, -200));
    // One frame into the glide the box must still be well below 1.5; otherwise it was placed and
    // not glided.
    EXPECT_LT(position().y, 1.0f);
    // The glide starts afresh each frame and so only creeps up on the height, which is why this
    // waits much longer than half a second and allows a wider tolerance.
    engine.RunSeconds(1.5);
    EXPECT_NEAR(position().y, 1.5f, 1e-3f);
    // Released, it goes back to where this drag began, and stays there.
    Pointer(PointerEvent::Type::Up, Centre());
    engine.RunSeconds(0.7);
    EXPECT_LT(glm::length(position() - kStart), 1e-4f);
}

TEST_F(DragTest, TheWorkingPoseIsTakenWhenPickedUp) {
    drag->zimpara = true;
    // The probe gets the same angles through the same conversion, so the test compares two
    // rotations and needs no quaternion written by hand.
    GameObject* probe = engine.scene().CreateObject("probe");
    probe->transform().SetEulerAngles({318, 288, 83});
    Load();
    Pointer(PointerEvent::Type::Down, Centre());
    EXPECT_LT(glm::length(box->transform().rotation() - probe->transform().rotation()), 1e-5f);
}

TEST_F(DragTest, TheSparkShowsOnlyWhileTouchingWithTheFingerDown) {
    GameObject* spark = engine.scene().CreateObject("spark", box);
    spark->SetActive(false);
    drag->spark = &spark->transform();
    Load();
    // The contact callbacks are called directly with an empty contact, so no second body has to
    // collide with the box.
    const Contact touch{};
    drag->OnContactBegin(touch);
    EXPECT_FALSE(spark->activeSelf());  // not while the finger is up
    Pointer(PointerEvent::Type::Down, Centre());
    // The contact began before the finger went down, so it is the stay callback that has to turn
    // the spark on.
    drag->OnContactStay(touch);
    EXPECT_TRUE(spark->activeSelf());
    // The finger is still down here: the end of the contact alone must hide the spark.
    drag->OnContactEnd(touch);
    EXPECT_FALSE(spark->activeSelf());
}

}  // namespace
}  // namespace rr::test
