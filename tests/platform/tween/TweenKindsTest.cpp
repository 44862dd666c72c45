/*
 * Runs tweens against real scene objects and plain variables and checks where they end up, in part
 * also where they are on the way. A test sets a start state, starts one or more tweens, lets the
 * fixture's engine advance in frames of 0.125 s, and then reads the transform or variable back.
 * Moves, spins, scales, punches, jumps, paths and value tweens are started through the static
 * tween calls. The last tests drive the same machinery through a component whose fields are filled
 * in before the first frame runs. Exact comparisons mark places where a tween must write its end
 * value itself and not a rounded neighbour.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "platform/tween/TweenAnimation.h"
#include "tests/platform/tween/TweenTestFixture.h"
#include "tests/support/CaseName.h"

namespace rr::test {
namespace {

using TweenKinds = TweenTest;

// The two tweens share one position, so each may write just its own component. Y goes to the
// absolute 2.5, while the relative X ends at 1 + 10.5 = 11.5. The z of 7 is set from outside while
// both run and must survive, which fails if a tween writes back a whole vector it stored at its
// start.
TEST_F(TweenKinds, OneAxisMovesWriteOnlyTheirOwnAxis) {
    GameObject* cam = Make();
    cam->transform().SetPosition({1, 2, 3});
    Tweens::MoveY(cam->transform(), 2.5f, 1.0f).SetEase(Ease::Linear);
    Tweens::MoveX(cam->transform(), 10.5f, 3.0f).SetRelative().SetEase(Ease::Linear);
    Seconds(0.5);
    cam->transform().SetPosition({cam->transform().position().x, cam->transform().position().y, 7});
    Seconds(2.5);
    EXPECT_TRUE(Near(cam->transform().position(), {11.5f, 2.5f, 7}));
}

// A local and a world move overlap on one child. With the parent at x 10, world x 4 means local x
// 4 - 10 = -6, and the world move must leave the local y of 2 to the other tween.
TEST_F(TweenKinds, LocalAndWorldMovesUnderAMovedParent) {
    GameObject* parent = Make("parent");
    GameObject* child = Make("child", parent);
    parent->transform().SetPosition({10, 0, 0});
    Tweens::LocalMoveY(child->transform(), 2, 0.5f);
    Tweens::MoveX(child->transform(), 4, 0.5f);
    Seconds(1);
    EXPECT_TRUE(Near(child->transform().localPosition(), {-6, 2, 0}));
    EXPECT_TRUE(Near(child->transform().position(), {4, 2, 0}));
}

// Each spin has to add its own turn to whatever the rotation is at that moment. If either wrote
// start plus own angle, the later one would erase the other and the result would be 50 instead of
// 50 + 50 = 100.
TEST_F(TweenKinds, TwoAdditiveTurnsStartedTogetherAddUp) {
    GameObject* o = Make();
    Tweens::Spin(o->transform(), math::kForward, 50, 0.5f);
    Tweens::Spin(o->transform(), math::kForward, 50, 0.75f).SetEase(Ease::InOutBack);
    Seconds(1);
    EXPECT_NEAR(o->transform().localEulerAngles().z, 100, 1e-3f);
}

TEST_F(TweenKinds, EndlessRestartSpinKeepsTurningTheSameWay) {
    GameObject* wheel = Make();
    Tweens::Spin(wheel->transform(), math::kRight, 360, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(kInfiniteLoops, LoopType::Restart);
    // At 360 degrees a second this is two whole turns and a quarter, hence the 90 degrees expected
    // below.
    Seconds(2.25);
    EXPECT_TRUE(SameTurn(wheel->transform().localRotation(), math::AngleAxis(90, math::kRight)));
    // Yoyo on a half turn swings back to the start.
    GameObject* flap = Make();
    Tweens::Spin(flap->transform(), math::kRight, -180, 1.0f).SetLoops(2, LoopType::Yoyo);
    Seconds(2);
    EXPECT_TRUE(SameTurn(flap->transform().localRotation(), Quat(1, 0, 0, 0)));
}

// A world spin multiplies its turn on the left of the start rotation. On the right it would turn
// about the object's own tilted up axis, and the tilt of -45 makes the two results differ.
TEST_F(TweenKinds, WorldSpinTurnsAboutTheWorldAxis) {
    GameObject* item = Make();
    item->transform().SetEulerAngles({-45, 0, 0});
    Tweens::Spin(item->transform(), math::kUp, 90, 0.5f, TweenSpace::World);
    Seconds(1);
    EXPECT_TRUE(SameTurn(item->transform().rotation(),
                         math::AngleAxis(90, math::kUp) * math::EulerToQuat({-45, 0, 0})));
}

// From 350 to 10 the short way is 20 degrees through 360, so half time is at yaw 0. Blending the
// raw angles would pass through 180 instead.
TEST_F(TweenKinds, RotationTakesTheShortestWayToItsEulerAngles) {
    GameObject* o = Make();
    o->transform().SetEulerAngles({0, 350, 0});
    Tweens::Rotate(o->transform(), {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
    Seconds(0.5);
    const float yaw = o->transform().eulerAngles().y;
    // Rounding may leave the yaw a hair below 360 rather than at 0, so both sides of the wrap are
    // accepted.
    EXPECT_TRUE(yaw < 1e-3f || yaw > 360 - 1e-3f) << yaw;
    Seconds(0.5);
    EXPECT_NEAR(o->transform().eulerAngles().y, 10, 1e-3f);
}

// The parent's yaw of 90 must not leak into the target: the child's local rotation ends at the
// given angles whatever the parent's rotation is.
TEST_F(TweenKinds, LocalRotationIsRelativeToTheParent) {
    GameObject* parent = Make("parent");
    GameObject* child = Make("child", parent);
    parent->transform().SetEulerAngles({0, 90, 0});
    Tweens::LocalRotate(child->transform(), {0, 0, -90}, 0.25f);
    Seconds(0.5);
    EXPECT_TRUE(SameTurn(child->transform().localRotation(), math::EulerToQuat({0, 0, -90})));
}

// OutBack overshoots on its way but must still land on 0.8. The later one-axis tween then takes x
// to 0 and leaves y and z at that 0.8.
TEST_F(TweenKinds, ScaleUniformAndOneAxis) {
    GameObject* o = Make();
    Tweens::Scale(o->transform(), 0.8f, 0.5f).SetEase(Ease::OutBack);
    Seconds(1);
    EXPECT_TRUE(Near(o->transform().localScale(), Vec3(0.8f)));
    Tweens::ScaleX(o->transform(), 0, 0.5f).SetEase(Ease::InQuad);
    Seconds(1);
    EXPECT_TRUE(Near(o->transform().localScale(), {0, 0.8f, 0.8f}));
}

// Shape of a punch. Vibrato sets how many swings fit in the duration, with 0 giving a single swing
// out and back. Elasticity scales the swings past the start: 0 removes them, 1 keeps them in full.
struct PunchCase {
    int vibrato;
    float elasticity;
};

class TweenPunch : public TweenTest, public ::testing::WithParamInterface<PunchCase> {};

// Position, rotation and scale are punched together with the same shape, and all three must return
// to their start with no remainder.
TEST_P(TweenPunch, SwingsAwayAndReturnsExactlyToTheStart) {
    const PunchCase& c = GetParam();
    GameObject* gun = Make();
    gun->transform().SetPosition({1, 2, 3});
    gun->transform().SetEulerAngles({10, 90, 0});
    gun->transform().SetLocalScale({1, 1, 1});
    const Quat startRotation = gun->transform().localRotation();
    Tweens::PunchPosition(gun->transform(), {0, 0, -0.1f}, 0.5f, c.vibrato, c.elasticity)
        .SetEase(Ease::OutQuart);
    Tweens::PunchRotation(gun->transform(), {-10, 0, 0}, 0.5f, c.vibrato, c.elasticity);
    Tweens::PunchScale(gun->transform(), Vec3(0.5f), 0.5f, c.vibrato, c.elasticity);
    float furthest = 0, behind = 0;
    // 400 steps of 1/800 s cover the 0.5 s punch. The fixture's 0.125 s frames would sample it
    // four times and could miss the swings.
    for (int i = 0; i < 400; ++i) {
        engine.Step(1.0f / 800);
        const float dz = gun->transform().localPosition().z - 3;
        furthest = std::min(furthest, dz);
        behind = std::max(behind, dz);
    }
    EXPECT_LT(furthest, -0.05f);  // it did punch
    EXPECT_LE(furthest, 0);
    if (c.elasticity == 0) {
        EXPECT_LE(behind, 1e-6f);  // never past the start
    }
    // With vibrato 10 and elasticity 1 the second half swing reaches about 0.95 of the 0.1 punch
    // on the far side, well over this limit. The case with elasticity 0.5 is bound by neither this
    // check nor the one before it.
    if (c.vibrato > 0 && c.elasticity == 1) {
        EXPECT_GT(behind, 0.01f);
    }
    Seconds(0.25);
    EXPECT_EQ(gun->transform().localPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(gun->transform().localRotation(), startRotation);
    EXPECT_EQ(gun->transform().localScale(), Vec3(1));
}

INSTANTIATE_TEST_SUITE_P(Shapes, TweenPunch,
                         ::testing::Values(PunchCase{0, 0}, PunchCase{10, 1}, PunchCase{10, 0},
                                           PunchCase{3, 0.5f}),
                         ::rr::test::NamedBy([](const PunchCase& c) {
                             return ::rr::test::CaseName("vibrato", c.vibrato, "elasticity",
                                                         c.elasticity);
                         }));

// One frame of 0.125 s is less than the 0.15 s duration, so the punch is still out when it is
// killed. Passing true completes it first, and the end value of a punch is its start.
TEST_F(TweenKinds, PunchCompletedEarlyIsBackAtTheStart) {
    GameObject* gun = Make();
    gun->transform().SetPosition({0, 1, 0});
    Tweens::PunchPosition(gun->transform(), {0, 0, -0.1f}, 0.15f, 0, 0).SetId("12");
    Frames(1);
    EXPECT_TRUE(Tweens::IsTweening("12"));
    EXPECT_NE(gun->transform().position(), Vec3(0, 1, 0));
    Tweens::Kill("12", true);
    EXPECT_EQ(gun->transform().position(), Vec3(0, 1, 0));
}

// The lambdas hold the local by reference, so it has to outlive the tween; the run below takes the
// punch past its 0.25 s before the test returns.
TEST_F(TweenKinds, PunchOfAVectorValue) {
    Vec3 spray{0, 0, 0};
    Tweens::PunchVec3([&] { return spray; }, [&](Vec3 v) { spray = v; }, {-2.5f, 0, 0}, 0.25f, 10,
                      1);
    engine.Step(0.03f);
    engine.Step(0.03f);
    EXPECT_NE(spray.x, 0);
    Seconds(0.25);
    EXPECT_EQ(spray, Vec3(0));
}

// Halfway, x is midway between 1 and 5, and y is the base height 5 plus the full power 2, which
// gives (3, 7, 0).
TEST_F(TweenKinds, JumpArcsToPowerHalfwayAndLandsOnTheEnd) {
    GameObject* cam = Make();
    cam->transform().SetPosition({1, 5, 0});
    Tweens::Jump(cam->transform(), {5, 5, 0}, 2, 1, 1.0f).SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_TRUE(Near(cam->transform().position(), {3, 7, 0}));
    Seconds(0.5);
    EXPECT_EQ(cam->transform().position(), Vec3(5, 5, 0));
}

TEST_F(TweenKinds, ClosedPathPassesThroughEachPointAndReturnsToTheStart) {
    GameObject* ring = Make();
    const Vec3 start{0, 0, 0};
    const std::array<Vec3, 5> points = {Vec3{1, 1, 0}, Vec3{2, 0, 0}, Vec3{1, -1, 0},
                                        Vec3{0, -2, 1}, Vec3{-1, 0, 0}};
    Tweens::Path(ring->transform(), points, 4.0f, /*closed=*/true, TweenSpace::Local)
        .SetEase(Ease::Linear);
    std::vector<float> nearest(points.size(), 1e9f);
    // 1600 steps of 1/400 s make up the 4 s. The straight lines between the points add up to about
    // 9.4 units, or roughly 0.006 a step, so a sample falls within 0.02 of a point the path really
    // passes through.
    for (int i = 0; i < 4 * 400; ++i) {
        engine.Step(1.0f / 400);
        const Vec3 p = ring->transform().localPosition();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        for (size_t k = 0; k < points.size(); ++k)
            nearest[k] = std::min(nearest[k], glm::length(p - points[k]));
    }
    for (size_t k = 0; k < points.size(); ++k) EXPECT_LT(nearest[k], 0.02f) << "point " << k;
    Seconds(0.5);
    EXPECT_EQ(ring->transform().localPosition(), start);
}

// The object already stands on the first point and the second repeats it, which gives stretches of
// zero length. Dividing by such a length would yield NaN. The 200 frames are 25 s, so the 2 s loop
// is crossed many times.
TEST_F(TweenKinds, PathWhoseFirstPointIsTheCurrentPositionStaysFinite) {
    GameObject* ring = Make();
    const std::vector<Vec3> points = {{1, 1, 0}, {1, 1, 0}, {3, 1, 0}, {3, 3, 0}};
    ring->transform().SetLocalPosition(points[0]);
    Tweens::Path(ring->transform(), points, 2.0f, true, TweenSpace::Local)
        .SetLoops(kInfiniteLoops, LoopType::Restart)
        .SetEase(Ease::Linear);
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        const Vec3 p = ring->transform().localPosition();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << i;
    }
}

// The getter always reports 0, so the start does not depend on the values written. Repeated values
// are allowed, a drop is not.
TEST_F(TweenKinds, IntegerCounterEndsExactlyAndNeverGoesBack) {
    int shown = 0;
    std::vector<int> seen;
    Tweens::ToInt([] { return 0; },
                  [&](int v) {
                      shown = v;
                      seen.push_back(v);
                  },
                  1234567, 1.0f)
        .SetEase(Ease::Linear);
    Seconds(1);
    EXPECT_EQ(shown, 1234567);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i - 1], seen[i]);
}

TEST_F(TweenKinds, ValueTweensOfEveryTypeReachTheirEnds) {
    float f = 1;
    Vec2 v2{0, 0};
    Vec3 v3{1, 1, 1};
    Color c = Color::White();
    // Relative, so the end is 1 + 2 = 3, which is why the check at half time allows values up to
    // 3.
    Tweens::ToFloat([&] { return f; }, [&](float v) { f = v; }, 2, 0.5f).SetRelative();
    Tweens::ToVec2([&] { return v2; }, [&](Vec2 v) { v2 = v; }, {300, -100}, 0.5f);
    Tweens::ToVec3([&] { return v3; }, [&](Vec3 v) { v3 = v; }, {0, 10, 0}, 0.5f);
    Tweens::ToColor([&] { return c; }, [&](Color v) { c = v; }, Color::Green(), 0.2f)
        .SetLoops(3, LoopType::Yoyo);
    Seconds(0.25);
    EXPECT_GT(f, 1);
    EXPECT_LT(f, 3);
    Seconds(0.5);
    EXPECT_EQ(f, 3);
    EXPECT_EQ(v2, Vec2(300, -100));
    EXPECT_EQ(v3, Vec3(0, 10, 0));
    EXPECT_EQ(c, Color::Green());  // three yoyo plays end on the target colour
}

// The target equals the current position, so the move acts as a timer: one frame of 0.125 s
// outlasts its 0.01 s, and the position must come through unchanged.
TEST_F(TweenKinds, TimerTweenOnItsOwnTransformOnlyServesItsCompletion) {
    GameObject* manager = Make();
    manager->transform().SetPosition({4, 5, 6});
    bool done = false;
    Tweens::Move(manager->transform(), manager->transform().position(), 0.01f).OnComplete([&] {
        done = true;
    });
    Frames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(manager->transform().position(), Vec3(4, 5, 6));
}

// The component reads its fields when it starts, after they are set here. The first tween runs by
// itself, while the second has autoplay off and stays at x 0 until it is played by id.
TEST_F(TweenKinds, AuthoredTweenAutoplaysOrWaitsForPlay) {
    GameObject* rope = Make("rope");
    auto* swing = rope->AddComponent<TweenAnimation>();
    swing->property = TweenAnimation::Property::LocalRotate;
    swing->endValue = {0, 0, 20};
    swing->duration = 1;
    swing->loops = kInfiniteLoops;
    swing->loopType = LoopType::Yoyo;
    GameObject* obstacle = Make("obstacle");
    auto* slide = obstacle->AddComponent<TweenAnimation>();
    slide->property = TweenAnimation::Property::LocalMoveX;
    slide->endValue = {1, 0, 0};
    slide->duration = 0.5f;
    slide->delay = 0.25f;
    slide->id = "5";
    slide->autoplay = false;

    Seconds(1);
    EXPECT_TRUE(swing->IsPlaying());
    EXPECT_NE(rope->transform().localRotation(), Quat(1, 0, 0, 0));
    EXPECT_EQ(obstacle->transform().localPosition().x, 0);
    EXPECT_FALSE(slide->IsPlaying());

    // The waiting tween can already be found by its id, so the call reports one tween. Its delay
    // of 0.25 s and duration of 0.5 s both fit in the next second.
    EXPECT_EQ(Tweens::Play("5"), 1);
    Seconds(1);
    EXPECT_EQ(obstacle->transform().localPosition().x, 1);

    swing->Pause();
    const Quat frozen = rope->transform().localRotation();
    Seconds(0.5);
    EXPECT_EQ(rope->transform().localRotation(), frozen);
    swing->Play();
    Seconds(0.5);
    EXPECT_NE(rope->transform().localRotation(), frozen);

    // Played again after it ended: a fresh run from where it is.
    slide->endValue = {3, 0, 0};
    // The changed end value must be picked up by this run, which goes from 1 to 3.
    slide->Play();
    Seconds(1);
    EXPECT_EQ(obstacle->transform().localPosition().x, 3);
}

// Pausing comes before the first frame, when no tween has run yet, so the pause has to be
// remembered and win over autoplay.
TEST_F(TweenKinds, AuthoredTweenPausedBeforeItsStartStaysPaused) {
    GameObject* o = Make();
    auto* anim = o->AddComponent<TweenAnimation>();
    anim->property = TweenAnimation::Property::MoveY;
    // One-axis kinds take their target from the x of the end value, whichever axis they move.
    anim->endValue = {2, 0, 0};
    anim->Pause();
    Seconds(2);
    EXPECT_EQ(o->transform().position().y, 0);
    anim->Play();
    Seconds(1.25);
    EXPECT_EQ(o->transform().position().y, 2);
}

TEST_F(TweenKinds, AuthoredTweenGoesWithItsComponent) {
    GameObject* o = Make();
    auto* anim = o->AddComponent<TweenAnimation>();
    anim->property = TweenAnimation::Property::ScaleX;
    anim->endValue = {3, 0, 0};
    anim->id = 5;
    Frames(1);
    EXPECT_TRUE(Tweens::IsTweening(5));
    // Just the component is destroyed and the object stays, so the tween must be tied to the
    // component's life and not merely to its target's.
    engine.scene().Destroy(anim);
    Frames(1);
    EXPECT_FALSE(Tweens::IsTweening(5));
}

}  // namespace
}  // namespace rr::test
