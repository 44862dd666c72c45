/*
 * Hides physics objects, moves or changes them while hidden, shows them again and checks that the
 * simulation goes on from the new state. Each test builds its own PhysicsScene, which makes the
 * objects, steps the engine and hands out journals that count contact events. The parameterised
 * test runs one sequence of settle, hide, change, move and show for each row of a table, so
 * another kind of change only needs another row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/physics/SphereCollider.h"
#include "tests/platform/physics/PhysicsTestScene.h"

namespace rr {
namespace {

using test::ContactJournal;
using test::PhysicsScene;

// Hides its object on its first contact, as a projectile retires itself.
class HideOnContact : public Component, public ContactListener {
  public:
    void OnContactBegin(const Contact&) override { gameObject()->SetActive(false); }
};

GameObject* Projectile(PhysicsScene& s, const std::string& name, const Vec3& at) {
    GameObject* shot = s.scene().CreateObject(name);
    shot->transform().SetPosition(at);
    shot->AddComponent<SphereCollider>(0.05f);
    Rigidbody* body = s.Body(shot, 0.02f);
    body->SetUseGravity(false);
    // At 60 units a second the shot covers 1 unit in 1/60 s, twenty times the thickness of the
    // 0.05 boards, so checking only where it ends up after a step could miss them.
    body->SetCollisionDetection(CollisionDetection::Continuous);
    return shot;
}

// A pooled projectile fired again and again, shown at the muzzle and given
// its speed right after showing, as the gun does.
TEST(ShownAgain, APooledProjectileStopsAtTheBoardOnEveryFlight) {
    PhysicsScene s;
    s.world.SetGravity({0, 0, 0});
    // The size is the full extent: the near face is at 10.37 - 0.025 = 10.345, so a shot of radius
    // 0.05 touches it with its centre near 10.295.
    GameObject* board = s.Box("board", {10.37f, 0, 0}, {0.05f, 3, 3});
    auto* boardJournal = s.Listen(board);
    GameObject* shot = Projectile(s, "shot", {0, 0, 0});
    auto* shotJournal = s.Listen(shot);  // hears the hit before the shot hides
    shot->AddComponent<HideOnContact>();
    shot->SetActive(false);
    auto* body = shot->GetComponent<Rigidbody>();

    for (int flight = 1; flight <= 5; ++flight) {
        const Vec3 muzzle{0, 0.2f * static_cast<float>(flight), 0};
        // From the second flight on, the shot is shown where the last one ended, beside the board.
        // The new position and speed must both reach the body before its next step, or it would
        // start from there.
        shot->SetActive(true);
        shot->transform().SetPosition(muzzle);
        body->SetVelocity({60, 0, 0});
        // The first step it takes starts from the muzzle at full speed.
        for (int frame = 0; frame < 3 && shot->transform().position().x == 0; ++frame)
            s.engine.Step(1.0f / 60);
        ASSERT_TRUE(shot->activeSelf()) << "flight " << flight;
        EXPECT_NEAR(shot->transform().position().y, muzzle.y, 1e-4f) << "flight " << flight;
        // The loop above ends at the first step that moves the shot, so x is exactly one fixed
        // step of flight. A larger value would mean time was made up on showing.
        EXPECT_NEAR(shot->transform().position().x, 60 * PhysicsWorld::kFixedStep, 1e-3f)
            << "flight " << flight;
        // Sixty frames are one second, enough for 60 units of flight, so running out of frames
        // means the board was missed.
        for (int frame = 0; frame < 60 && shot->activeSelf(); ++frame) s.engine.Step(1.0f / 60);
        EXPECT_FALSE(shot->activeSelf()) << "flight " << flight << " never met the board";
        EXPECT_LT(shot->transform().position().x, 10.37f) << "flight " << flight;
        // The journals count over all flights, so one new contact per flight makes the total equal
        // the flight number.
        EXPECT_EQ(shotJournal->Count("begin:board"), flight);
        EXPECT_EQ(boardJournal->Count("begin:shot"), flight);
        // The board has a collider but no body, and hiding took both the shot's body and its
        // collider out of the world.
        EXPECT_EQ(s.world.bodyCount(), 0u);
        EXPECT_EQ(s.world.colliderCount(), 1u) << "only the board";
    }
    EXPECT_EQ(shotJournal->Count("end"), 0) << "a hidden object's pairs end without events";
}

// While hidden, a body or a static board takes no part: rays pass, fast
// bodies fly through.
TEST(ShownAgain, HiddenObjectsAreOutOfTheWorldUntilShown) {
    PhysicsScene s;
    s.world.SetGravity({0, 0, 0});
    GameObject* block = s.Box("block", {5, 0, 0}, {1, 1, 1});
    s.Body(block);
    auto* blockJournal = s.Listen(block);
    GameObject* board = s.Box("board", {8, 0, 0}, {0.05f, 3, 3});
    auto* boardJournal = s.Listen(board);
    s.Run(0.1);
    block->SetActive(false);
    board->SetActive(false);
    s.Run(0.1);

    EXPECT_FALSE(s.world.RayCast({0, 0, 0}, {1, 0, 0}, 20));
    GameObject* shot = Projectile(s, "shot", {0, 0, 0});
    auto* shotJournal = s.Listen(shot);
    shot->GetComponent<Rigidbody>()->SetVelocity({60, 0, 0});
    // 0.3 s at 60 units a second is about 18 units, well past the block at 5 and the board at 8.
    s.Run(0.3);
    EXPECT_GT(shot->transform().position().x, 10.0f) << "flew through where the block was";
    EXPECT_EQ(shotJournal->Count("begin"), 0);
    EXPECT_EQ(blockJournal->Count("begin"), 0);
    EXPECT_EQ(boardJournal->Count("begin"), 0);

    // The farther object is shown first. The ray can then only find the board, until the nearer
    // block comes back and takes the hit.
    board->SetActive(true);
    RaycastHit hit;
    ASSERT_TRUE(s.world.RayCast({0, 0, 0}, {1, 0, 0}, 20, &hit));
    EXPECT_EQ(hit.object, board);
    block->SetActive(true);
    ASSERT_TRUE(s.world.RayCast({0, 0, 0}, {1, 0, 0}, 20, &hit));
    EXPECT_EQ(hit.object, block);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

struct HiddenChange {
    const char* name;
    std::function<void(GameObject&)> change;
    float restY;  // of the object's origin, 1.5 s after it is shown at y = 2
    // Tight for bodies that must not move at all, wide for the free fall, where stepping differs a
    // little from the exact formula.
    float tolerance;
};

class ChangedWhileHidden : public ::testing::TestWithParam<HiddenChange> {};

// Whatever changed while it was hidden holds once the body is shown again.
TEST_P(ChangedWhileHidden, TakesEffectWhenShown) {
    const HiddenChange& hc = GetParam();
    PhysicsScene s;
    s.Floor();
    GameObject* ball = s.scene().CreateObject("ball");
    ball->transform().SetPosition({0, 0.5f, 0});
    ball->AddComponent<SphereCollider>(0.5f);
    s.Body(ball);
    s.Run(0.5);
    ASSERT_NEAR(ball->transform().position().y, 0.5f, 0.02f);

    ball->SetActive(false);
    s.Run(0.1);
    hc.change(*ball);
    // Falling from 2 to the usual rest at 0.5 takes about 0.55 s, which leaves most of the 1.5 s
    // to settle.
    ball->transform().SetPosition({0, 2, 0});
    ball->SetActive(true);
    s.Run(1.5);
    EXPECT_NEAR(ball->transform().position().y, hc.restY, hc.tolerance);
}

// The floor's top is at y = 0, so a resting ball's origin is one radius above it, and scaling by 2
// doubles the radius from 0.5 to 1. A trigger is not held by the floor: it falls for 1.5 s to 2 -
// 0.5 * 9.81 * 2.25, about -9.04.
INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedWhileHidden,
    ::testing::Values(
        HiddenChange{"Nothing", [](GameObject&) {}, 0.5f, 0.02f},
        HiddenChange{"LargerRadius",
                     [](GameObject& o) { o.GetComponent<SphereCollider>()->SetRadius(1); }, 1.0f,
                     0.02f},
        HiddenChange{"Scaled", [](GameObject& o) { o.transform().SetLocalScale(Vec3(2)); }, 1.0f,
                     0.02f},
        HiddenChange{"MovedCentre",
                     [](GameObject& o) {
                         // With its centre 0.5 above the origin, the sphere's lowest point is the
                         // origin itself, hence a rest height of 0.
                         o.GetComponent<SphereCollider>()->SetCenter({0, 0.5f, 0});
                     },
                     0.0f, 0.02f},
        HiddenChange{"Kinematic",
                     [](GameObject& o) { o.GetComponent<Rigidbody>()->SetKinematic(true); }, 2.0f,
                     1e-4f},
        HiddenChange{"NoGravity",
                     [](GameObject& o) { o.GetComponent<Rigidbody>()->SetUseGravity(false); }, 2.0f,
                     1e-4f},
        HiddenChange{"Trigger",
                     [](GameObject& o) { o.GetComponent<SphereCollider>()->SetTrigger(true); },
                     2.0f - 0.5f * 9.81f * 1.5f * 1.5f, 0.3f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShownAgain, AGravityChangeWhileHiddenReachesTheBody) {
    PhysicsScene s;
    GameObject* ball = s.scene().CreateObject("ball");
    ball->AddComponent<SphereCollider>(0.5f);
    Rigidbody* body = s.Body(ball);
    s.Run(0.1);
    ball->SetActive(false);
    s.world.SetGravity({0, 0, 0});
    ball->transform().SetPosition({0, 0, 0});
    ball->SetActive(true);
    s.Run(0.5);
    EXPECT_NEAR(ball->transform().position().y, 0.0f, 1e-4f);
    // The first 0.1 s of falling gave the ball nearly 1 unit a second downwards. Zero here shows
    // that this speed is dropped by hiding, besides the new gravity being used.
    EXPECT_NEAR(body->velocity().y, 0.0f, 1e-4f);
}

// A static collider and a trigger hidden and shown again where they now stand.
TEST(ShownAgain, HiddenStaticCollidersAndTriggersComeBackWhereTheyStand) {
    PhysicsScene s;
    GameObject* floor = s.Floor();
    GameObject* gate = s.Box("gate", {0, -10, 0}, {4, 0.5f, 4}, true);
    auto* gateJournal = s.Listen(gate);
    GameObject* ball = s.scene().CreateObject("ball");
    ball->transform().SetPosition({0, 0.5f, 0});
    ball->AddComponent<SphereCollider>(0.5f);
    s.Body(ball);
    auto* ballJournal = s.Listen(ball);
    s.Run(0.5);
    ASSERT_NEAR(ball->transform().position().y, 0.5f, 0.02f);

    floor->SetActive(false);
    gate->SetActive(false);
    s.Run(0.6);  // falls through where the floor was
    EXPECT_LT(ball->transform().position().y, -0.5f);
    floor->transform().SetPosition({0, -30.5f, 0});
    gate->transform().SetPosition({0, -20, 0});
    floor->SetActive(true);
    gate->SetActive(true);
    // The whole fall of 30 units takes about 2.5 s, of which 0.6 s have passed, so the ball has
    // around a second left to come to rest.
    s.Run(3.0);
    EXPECT_NEAR(ball->transform().position().y, -29.5f, 0.05f) << "landed on the floor again";
    // The ball also crosses y = -10, where the gate stood before it was hidden; a trigger left
    // behind there would add a second entry.
    EXPECT_EQ(gateJournal->Count("enter:ball"), 1) << "only where the gate stands now";
    EXPECT_EQ(ballJournal->Count("begin:floor"), 2);
}

// Parts destroyed while hidden are let go of cleanly (the sanitizers watch).
TEST(ShownAgain, DestroyingHiddenPartsIsClean) {
    PhysicsScene s;
    s.Floor();
    GameObject* ball = s.scene().CreateObject("ball");
    ball->transform().SetPosition({0, 0.5f, 0});
    auto* sphere = ball->AddComponent<SphereCollider>(0.5f);
    s.Body(ball);
    GameObject* crate = s.Box("crate", {3, 0.5f, 0}, {1, 1, 1});
    s.Body(crate);
    s.Run(0.3);

    ball->SetActive(false);
    crate->SetActive(false);
    // One object loses only its collider and the other goes as a whole, so both ways of destroying
    // are tried on hidden objects.
    s.scene().Destroy(sphere);
    s.scene().Destroy(crate);
    s.Run(0.1);
    ball->transform().SetPosition({0, 5, 0});
    ball->SetActive(true);
    s.Run(0.2);
    // This is the ball's body, which outlives its collider; the crate's went with the crate.
    EXPECT_EQ(s.world.bodyCount(), 1u);
    EXPECT_EQ(s.world.colliderCount(), 1u) << "only the floor";
    EXPECT_LT(ball->transform().position().y, 5.0f) << "a body without shapes still falls";
    ball->AddComponent<SphereCollider>(0.5f);
    s.Run(2.5);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f) << "a new collider works";
}

}  // namespace
}  // namespace rr
