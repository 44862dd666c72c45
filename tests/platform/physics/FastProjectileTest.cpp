/*
 * Checks that shots with continuous collision detection hit or cross what lies between two step
 * positions, and that a discrete one skips it. Each test builds a scene without gravity, fires
 * along +x at 60 units a second and runs frames. Listeners attached before the run write into the
 * scene's one journal, which is then counted or searched. Target positions matter: they are set
 * against the 1.2-unit stride, so moving one can let a test pass without any sweep.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/physics/CapsuleCollider.h"
#include "tests/platform/physics/PhysicsTestScene.h"

namespace rr {
namespace {

using test::PhysicsScene;

struct ProjectileCase {
    const char* name;
    float timeScale;
    float radius;  // of the projectile's sphere
};

// Holds no state; the TEST_P body reads its case through GetParam(). The plain TESTs below share
// the name but not this class, so they run once, not once per case.
class FastProjectile : public ::testing::TestWithParam<ProjectileCase> {};

// A 60 u/s projectile against a board 0.05 thick moves 1.2 units a step, far
// more than board and projectile together: only the sweep can catch it.
TEST_P(FastProjectile, StopsAtAThinBoardWithOneContactBegin) {
    const ProjectileCase& pc = GetParam();
    PhysicsScene s;
    s.engine.clock.timeScale = pc.timeScale;
    s.world.SetGravity({0, 0, 0});
    // The near face is at 10.37 - 0.025 = 10.345. From x = 0 the steps would end at 9.6 and 10.8,
    // where even the 0.4 sphere (up to 10.0, then from 10.4) overlaps nothing.
    GameObject* board = s.Box("board", {10.37f, 0, 0}, {0.05f, 3, 3});
    auto* boardJournal = s.Listen(board);

    GameObject* shot = s.scene().CreateObject("shot");
    shot->AddComponent<SphereCollider>(pc.radius);
    Rigidbody* body = s.Body(shot, 0.1f);
    body->SetCollisionDetection(CollisionDetection::Continuous);
    body->SetVelocity({60, 0, 0});
    auto* shotJournal = s.Listen(shot);

    for (int frame = 0; frame < 60; ++frame) {
        s.engine.Step(1.0f / 60);
        // Asserted in every frame, because a fatal failure ends the test at the first bad frame
        // and names it.
        ASSERT_LT(shot->transform().position().x, 10.37f)
            << "the projectile went through the board at frame " << frame;
    }
    EXPECT_EQ(shotJournal->Count("begin"), 1);
    EXPECT_EQ(boardJournal->Count("begin"), 1);
    ASSERT_EQ(shotJournal->begins.size(), 1u);
    const Contact& hit = shotJournal->begins[0];
    EXPECT_EQ(hit.otherObject, board);
    // This is the speed of approach, not what is left once the shot has been stopped.
    EXPECT_NEAR(hit.relativeSpeed, 60.0f, 0.5f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f) << "the normal points back at the projectile";
    // Stopped at the board's face, not bounced back across the course.
    EXPECT_NEAR(shot->transform().position().x, 10.345f - pc.radius, 0.02f);
}

// GoogleTest appends the case name, as in
// Speeds/FastProjectile.StopsAtAThinBoardWithOneContactBegin/Tiny, so each must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(Speeds, FastProjectile,
                         ::testing::Values(ProjectileCase{"Normal", 1.0f, 0.05f},
                                           ProjectileCase{"SlowMotion", 0.8f, 0.05f},
                                           ProjectileCase{"Tiny", 1.0f, 0.005f},
                                           ProjectileCase{"Big", 1.0f, 0.4f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FastProjectile, CrossesTwoTriggersEnteringEachAndKeepsFlying) {
    PhysicsScene s;
    s.world.SetGravity({0, 0, 0});
    GameObject* first = s.Box("first", {5, 0, 0}, {0.05f, 2, 2}, true);
    // Both triggers lie between the step ends 4.8 and 6.0, so one step has to find two crossings,
    // and each still owes an exit.
    GameObject* second = s.Box("second", {5.6f, 0, 0}, {0.05f, 2, 2}, true);
    auto* firstJournal = s.Listen(first);
    auto* secondJournal = s.Listen(second);

    GameObject* shot = s.scene().CreateObject("shot");
    shot->AddComponent<CapsuleCollider>(0.03f, 0.2f, Axis::X);
    Rigidbody* body = s.Body(shot, 0.1f);
    body->SetCollisionDetection(CollisionDetection::Continuous);
    body->SetVelocity({60, 0, 0});
    auto* shotJournal = s.Listen(shot);

    s.Run(0.5);
    EXPECT_EQ(firstJournal->Count("enter"), 1);
    EXPECT_EQ(secondJournal->Count("enter"), 1);
    EXPECT_EQ(firstJournal->Count("exit"), 1);
    EXPECT_EQ(secondJournal->Count("exit"), 1);
    EXPECT_EQ(shotJournal->Count("enter:first"), 1);
    EXPECT_EQ(shotJournal->Count("enter:second"), 1);
    EXPECT_EQ(shotJournal->Count("begin"), 0) << "triggers never give contacts";
    EXPECT_NEAR(body->velocity().x, 60.0f, 1e-3f);
    EXPECT_GT(shot->transform().position().x, 20.0f);
}

// Without the sweep the same shot tunnels; this pins down that the test
// scene above really needs it.
// A trigger crossed just before a board within one step: the board was made
// first, so only the step's path order puts the crossing before the strike.
TEST(FastProjectile, HearsATriggerCrossedInTheStepItStrikesABoardBeforeTheStrike) {
    PhysicsScene s;
    s.world.SetGravity({0, 0, 0});
    GameObject* board = s.Box("board", {1.0f, 0, 0}, {0.05f, 3, 3});
    GameObject* gate = s.Box("gate", {0.75f, 0, 0}, {0.05f, 2, 2}, true);
    s.Listen(board);
    s.Listen(gate);

    GameObject* shot = s.scene().CreateObject("shot");
    // Unhindered, the first step would go from -0.1 to 1.1, past both gate and board, so the two
    // events fall in the same step.
    shot->transform().SetPosition({-0.1f, 0, 0});
    shot->AddComponent<SphereCollider>(0.02f);
    Rigidbody* body = s.Body(shot, 0.1f);
    body->SetCollisionDetection(CollisionDetection::Continuous);
    body->SetVelocity({60, 0, 0});
    s.Listen(shot);

    s.Run(0.1);
    // Gives an entry's index, or the journal's size if it is absent. Once strike is known to be a
    // real index, a missing enter would equal the size and fail the comparison too.
    const auto at = [&](const std::string& e) {
        return std::find(s.journal.begin(), s.journal.end(), e) - s.journal.begin();
    };
    const auto enter = at("shot:enter:gate"), strike = at("shot:begin:board");
    ASSERT_LT(strike, static_cast<long>(s.journal.size())) << "the board stopped the shot";
    EXPECT_LT(enter, strike);
}

// Same board as in the swept case, with the detection mode left at its default: the sphere is at
// 9.6 after step 8 and at 10.8 after step 9, clear of the board both times.
TEST(FastProjectile, DiscreteDetectionAloneMissesTheBoard) {
    PhysicsScene s;
    s.world.SetGravity({0, 0, 0});
    auto* boardJournal = s.Listen(s.Box("board", {10.37f, 0, 0}, {0.05f, 3, 3}));
    GameObject* shot = s.scene().CreateObject("shot");
    shot->AddComponent<SphereCollider>(0.05f);
    s.Body(shot, 0.1f)->SetVelocity({60, 0, 0});
    s.Run(0.5);
    EXPECT_EQ(boardJournal->Count("begin"), 0);
    EXPECT_GT(shot->transform().position().x, 11.0f);
}

TEST(FastProjectile, StrikesAKinematicBottleAtItsFullSpeed) {
    PhysicsScene s;
    s.world.SetGravity({0, 0, 0});
    GameObject* bottle = s.scene().CreateObject("bottle");
    // With radius 0.1 the near side is at 7.9, between the step ends 7.2 and 8.4.
    bottle->transform().SetPosition({8, 0, 0});
    bottle->AddComponent<CapsuleCollider>(0.1f, 0.6f);
    s.Body(bottle, 1, true);
    auto* bottleJournal = s.Listen(bottle);

    GameObject* shot = s.scene().CreateObject("shot");
    shot->AddComponent<SphereCollider>(0.02f);
    Rigidbody* body = s.Body(shot, 0.05f);
    body->SetCollisionDetection(CollisionDetection::Continuous);
    body->SetVelocity({60, 0, 0});

    s.Run(0.5);
    ASSERT_EQ(bottleJournal->begins.size(), 1u);
    EXPECT_EQ(bottleJournal->begins[0].otherObject, shot);
    EXPECT_NEAR(bottleJournal->begins[0].relativeSpeed, 60.0f, 0.5f);
    EXPECT_NEAR(bottle->transform().position().x, 8.0f, 1e-5f) << "kinematic bodies are not pushed";
    EXPECT_LT(shot->transform().position().x, 8.0f);
}

TEST(FastProjectile, SharesItsMomentumWithADynamicTarget) {
    PhysicsScene s;
    s.world.SetGravity({0, 0, 0});
    GameObject* can = s.Box("can", {6, 0, 0}, {0.3f, 0.3f, 0.3f});
    Rigidbody* canBody = s.Body(can, 1.0f);
    GameObject* shot = s.scene().CreateObject("shot");
    shot->AddComponent<SphereCollider>(0.02f);
    Rigidbody* body = s.Body(shot, 1.0f);
    body->SetCollisionDetection(CollisionDetection::Continuous);
    body->SetVelocity({60, 0, 0});
    s.Run(0.2);
    // Equal masses, no bounce: they move on together at half the speed.
    EXPECT_NEAR(canBody->velocity().x, 30.0f, 3.0f);
    EXPECT_NEAR(body->velocity().x, 30.0f, 3.0f);
    // Equal speeds alone would not show that the shot stayed behind the can instead of passing
    // through it.
    EXPECT_LT(shot->transform().position().x, can->transform().position().x);
}

}  // namespace
}  // namespace rr
