/*
 * Tests a component that places an object on a spline by a fraction of the spline's length, and
 * the sampling of the spline itself. SetPercent asks the SplinePath for a position and direction
 * and writes them to the follower's transform, with the motion and rotation offsets applied on
 * top. The fixture builds a road under a displaced root, so mixing up local and world space shows
 * as an error of 100 units.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/time/Engine.h"
#include "platform/tween/SplineFollower.h"
#include "platform/tween/SplinePath.h"

namespace rr {
namespace {

::testing::AssertionResult Near(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    // Returns a result that carries both vectors, so a failed check prints them. The distance is
    // straight-line, with eps itself still accepted.
    if (glm::length(a - b) <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ", " << a.z << ") is not near (" << b.x << ", " << b.y
           << ", " << b.z << ")";
}

// An L-shaped road: 10 units along +x, then 10 along +z, under a moved root.
class SplineFollowerTest : public ::testing::Test {
  protected:
    SplineFollowerTest() {
        GameObject* root = engine.scene().CreateObject("Road");
        root->transform().SetLocalPosition({100, 0, 0});
        path = root->AddComponent<SplinePath>();
        const std::vector<Vec3> points{{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {10, 0, 0},
                                       {10, 0, 2}, {10, 0, 6}, {10, 0, 10}};
        path->SetPoints(points, false, 32);
        follower = engine.scene().CreateObject("Walker")->AddComponent<SplineFollower>();
        // The path is assigned before the scene loads, so the follower has its road from the
        // start.
        follower->spline = path;
        engine.scene().Load();
    }
    Engine engine;
    SplinePath* path = nullptr;
    SplineFollower* follower = nullptr;
};

TEST_F(SplineFollowerTest, TheEndsAndTheMiddleLieOnTheRoadInWorldSpace) {
    struct Case {
        float t;
        Vec3 at;
    };
    // Fractions outside 0 to 1 are held at the ends: -3 lands on the start and 7 on the far end.
    for (const Case& c : {Case{0, {100, 0, 0}}, Case{1, {110, 0, 10}}, Case{-3, {100, 0, 0}},
                          Case{7, {110, 0, 10}}}) {
        follower->SetPercent(c.t);
        EXPECT_TRUE(Near(follower->transform().position(), c.at)) << c.t;
    }
    // Half the length by arc: at the corner, where the road bends.
    follower->SetPercent(0.5f);
    EXPECT_NEAR(follower->transform().position().x, 110, 1.0f);
    EXPECT_NEAR(follower->transform().position().z, 0, 1.0f);
}

TEST_F(SplineFollowerTest, ItFacesTheWayOfTravelAndTheOffsetTurnsItFurther) {
    // The road is about 20 units long, so 0.2 is some 4 units in, on the +x leg, while 0.8 is some
    // 16 units in, on the +z leg.
    follower->SetPercent(0.2f);
    EXPECT_TRUE(Near(follower->transform().rotation() * math::kForward, {1, 0, 0}, 0.03f));
    follower->SetPercent(0.8f);
    EXPECT_TRUE(Near(follower->transform().rotation() * math::kForward, {0, 0, 1}, 0.03f));
    // Turned half round: it faces back down the road, upright.
    follower->SetRotationOffset({0, 180, 0});
    EXPECT_TRUE(Near(follower->transform().rotation() * math::kForward, {0, 0, -1}, 0.03f));
    EXPECT_TRUE(Near(follower->transform().rotation() * math::kUp, {0, 1, 0}, 0.03f));
}

TEST_F(SplineFollowerTest, TheMotionOffsetIsInTheRoadsFrame) {
    // A plain field, set before SetPercent because that call is what applies it to the position.
    follower->motionOffset = {2, 1, 0};  // two to the right, one up
    follower->SetPercent(0.2f);
    const Vec3 centre = path->EvaluatePosition(0.2f);
    // Travelling +x, right is -z in this left-handed frame.
    EXPECT_TRUE(Near(follower->transform().position(), centre + Vec3(0, 1, -2), 0.06f));
}

TEST_F(SplineFollowerTest, AFractionThatIsNotANumberGoesToTheStart) {
    follower->SetPercent(std::numeric_limits<float>::quiet_NaN());
    // The fraction is replaced before it is stored, so a later reader does not get NaN either.
    EXPECT_EQ(follower->percent(), 0.0f);
    EXPECT_TRUE(Near(follower->transform().position(), {100, 0, 0}));
}

TEST_F(SplineFollowerTest, WithoutAPathTheObjectStaysPut) {
    follower->spline = nullptr;
    follower->transform().SetPosition({1, 2, 3});
    follower->SetPercent(0.5f);
    EXPECT_TRUE(Near(follower->transform().position(), {1, 2, 3}));
    // The fraction is remembered even though there is no path to place the object on.
    EXPECT_EQ(follower->percent(), 0.5f);
}

TEST(SplinePath, EvenSamplesFollowTheLength) {
    Engine engine;
    auto* path = engine.scene().CreateObject("Line")->AddComponent<SplinePath>();
    const std::vector<Vec3> points{{0, 0, 0}, {4, 0, 0}, {10, 0, 0}};
    path->SetPoints(points);
    std::vector<Vec3> samples;
    samples.reserve(8);
    // Six samples include both ends, which leaves five gaps of 10 / 5 = 2 units. The points
    // themselves are 4 and 6 apart, so sampling by point index would miss these positions.
    path->Sample(6, samples);
    ASSERT_EQ(samples.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(samples[static_cast<size_t>(i)].x, 2.0f * i, 0.05f) << i;
    EXPECT_TRUE(Near(path->EvaluateDirection(0.3f), {1, 0, 0}));
}

}  // namespace
}  // namespace rr
