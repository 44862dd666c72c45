/*
 * Checks how a transform turns Euler angles into a rotation and reads them back, and what
 * reparenting does to pose and child order. Each test builds its own engine and scene. Results are
 * compared component by component within a tolerance, because the rotation maths leaves rounding
 * errors.
 */
#include <gtest/gtest.h>

#include "platform/time/Engine.h"

namespace rr {
namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(EulerAngles, RoundTripsInTheZeroTo360Range) {
    struct Case {
        Vec3 set, read;
    };
    // Angles are read back between 0 and 360, so -10 returns as 350 and -45 as 315.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{350, 0, 0}, {350, 0, 0}},
        {{-10, 0, 0}, {350, 0, 0}},
        {{10, 90, 0}, {10, 90, 0}},
        {{0, 90, -90}, {0, 90, 270}},
        {{30, 200, 45}, {30, 200, 45}},
        {{355, 89.5f, 0}, {355, 89.5f, 0}},
        {{0, -45, 0}, {0, 315, 0}},
    };
    Engine engine;
    Transform& t = engine.scene().CreateObject("o")->transform();
    for (const Case& c : cases) {
        t.SetEulerAngles(c.set);
        SCOPED_TRACE(testing::Message() << "set " << c.set.x << "," << c.set.y << "," << c.set.z);
        ExpectNear(t.eulerAngles(), c.read, 2e-3f);
        // Writing back what was just read must leave the rotation unchanged; without a parent,
        // local and world angles agree.
        t.SetLocalEulerAngles(t.localEulerAngles());
        ExpectNear(t.eulerAngles(), c.read, 2e-3f);
    }
}

TEST(EulerAngles, YawTurnsForwardTowardsPlusXAndNegativePitchLooksUp) {
    Engine engine;
    Transform& t = engine.scene().CreateObject("gun")->transform();
    t.SetEulerAngles({0, 90, 0});
    ExpectNear(t.forward(), {1, 0, 0});
    t.SetEulerAngles({-30, 0, 0});
    // Looking up by 30 degrees gives forward a y of sin 30 = 0.5, so 0.49 leaves room for
    // rounding.
    EXPECT_GT(t.forward().y, 0.49f);
    t.SetEulerAngles({0, 0, 90});
    ExpectNear(t.right(), {0, 1, 0});
}

TEST(Reparenting, KeepsTheWorldPoseByDefault) {
    Engine engine;
    Scene& s = engine.scene();
    GameObject* parent = s.CreateObject("magazine");
    parent->transform().SetPosition({3, 1, -2});
    parent->transform().SetEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* bullet = s.CreateObject("bullet");
    bullet->transform().SetPosition({4, 2, 5});
    bullet->transform().SetEulerAngles({10, 20, 30});

    bullet->transform().SetParent(&parent->transform());
    ExpectNear(bullet->transform().position(), {4, 2, 5});
    ExpectNear(bullet->transform().eulerAngles(), {10, 20, 30}, 1e-3f);
    // The parent's scale of 2 must be cancelled by a local scale of 0.5 to keep this at 1.
    ExpectNear(bullet->transform().lossyScale(), {1, 1, 1});
    EXPECT_EQ(parent->transform().GetChild(0), &bullet->transform());

    bullet->transform().SetParent(nullptr);
    ExpectNear(bullet->transform().position(), {4, 2, 5});
    EXPECT_EQ(parent->transform().childCount(), 0);

    // Passing false keeps the local values instead, so {4, 2, 5} now counts from the parent and
    // the bullet moves in the world.
    bullet->transform().SetParent(&parent->transform(), false);
    ExpectNear(bullet->transform().localPosition(), {4, 2, 5});
    ExpectNear(bullet->transform().position(), parent->transform().TransformPoint({4, 2, 5}));
}

TEST(Reparenting, SiblingIndexAndAncestors) {
    Engine engine;
    Scene& s = engine.scene();
    GameObject* node = s.CreateObject("node");
    for (int i = 0; i < 6; ++i) s.CreateObject("c" + std::to_string(i), node);
    GameObject* cup = s.CreateObject("cup");
    cup->transform().SetParent(&node->transform());
    // Seven children take indices 0 to 6, so 5 is a place before the last.
    cup->transform().SetSiblingIndex(5);
    EXPECT_EQ(node->transform().GetChild(5), &cup->transform());
    EXPECT_EQ(cup->transform().GetSiblingIndex(), 5);
    EXPECT_EQ(cup->transform().Ancestor(1), &node->transform());
    EXPECT_EQ(cup->transform().Ancestor(2), nullptr);
}

}  // namespace
}  // namespace rr
