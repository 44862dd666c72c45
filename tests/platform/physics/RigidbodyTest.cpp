/*
 * Covers how bodies move and keep in step with their transforms: kinematic following, forces,
 * explosions, drag, sleep, teleports, rescaling and refused input. A test builds a scene, changes
 * a body or transform, advances time and reads the result back. Run() goes through engine frames
 * at 60 a second, while world.Simulate() makes a single 0.02 s step, which allows exact expected
 * velocities. Forces wait for the next step, so their effect can only be read after it. The
 * floor's top is y = 0, so a centred shape rests at half its height.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/physics/CylinderCollider.h"
#include "tests/platform/physics/PhysicsTestScene.h"

namespace rr {
namespace {

using test::PhysicsScene;

TEST(Rigidbody, KinematicBodyFollowsItsTransformThenFallsWhenMadeDynamic) {
    PhysicsScene s;
    s.Floor();
    GameObject* stand = s.scene().CreateObject("stand");
    GameObject* log = s.Box("log", {0, 4, 0}, {1, 0.4f, 0.4f});
    log->transform().SetParent(&stand->transform());
    Rigidbody* body = s.Body(log, 1, true);
    s.Run(1.0);
    EXPECT_NEAR(log->transform().position().y, 4.0f, 1e-5f) << "kinematic: no gravity";
    stand->transform().SetPosition({2, 0, 0});  // the parent moves, the body follows
    s.Run(0.1);
    EXPECT_NEAR(log->transform().position().x, 2.0f, 1e-5f);
    RaycastHit hit;
    // Checks the collider as well as the transform: a ray down at x = 2 finds the log only if its
    // shape followed the parent.
    ASSERT_TRUE(s.world.RayCast({2, 10, 0}, {0, -1, 0}, 20, &hit));
    EXPECT_EQ(hit.object, log);

    log->transform().SetParent(nullptr);
    body->SetKinematic(false);
    s.Run(0.5);
    EXPECT_LT(log->transform().position().y, 3.0f);
    // The whole drop of 3.8 units takes about 0.9 s, so the log has landed by now, at half of its
    // 0.4 height. The unchanged x shows that unparenting kept the world position.
    s.Run(2.0);
    EXPECT_NEAR(log->transform().position().y, 0.2f, 0.03f) << "lands on the floor";
    EXPECT_NEAR(log->transform().position().x, 2.0f, 0.05f);

    body->SetKinematic(true);
    log->transform().SetPosition({5, 1, 0});
    s.Run(0.5);
    EXPECT_NEAR(log->transform().position().y, 1.0f, 1e-5f) << "back to kinematic, it stays put";
}

TEST(Rigidbody, MovingAKinematicBodyPushesDynamicOnes) {
    PhysicsScene s;
    s.Floor();
    GameObject* pusher = s.Box("pusher", {-2, 0.5f, 0}, {1, 1, 1});
    s.Body(pusher, 1, true);
    GameObject* crate = s.Box("crate", {0, 0.5f, 0}, {0.8f, 0.8f, 0.8f});
    s.Body(crate);
    auto* journal = s.Listen(crate);
    for (int i = 0; i < 50; ++i) {
        pusher->transform().SetPosition({-2 + i * 0.06f, 0.5f, 0});
        // A frame of one fixed step pairs each 0.06 move with one step; with another frame length
        // the pusher's speed would not be an even 3.
        s.engine.Step(PhysicsWorld::kFixedStep);
    }
    EXPECT_GT(crate->transform().position().x, 0.3f);
    EXPECT_EQ(journal->Count("begin:pusher"), 1);
    // The crate's underside starts at 0.1 and it drops onto the floor, so begins can hold the
    // floor's contact too; the pusher's is found by object, not by index.
    auto hit = std::find_if(journal->begins.begin(), journal->begins.end(),
                            [&](const Contact& c) { return c.otherObject == pusher; });
    ASSERT_NE(hit, journal->begins.end());
    // 0.06 units a step: the pusher meets it at 3 u/s.
    EXPECT_NEAR(hit->relativeSpeed, 3.0f, 0.05f);
    EXPECT_NEAR(hit->relativeVelocity.x, -3.0f, 0.05f)
        << "the crate's view: the pusher comes at it";
}

TEST(Rigidbody, ForceModesChangeVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one step of 10 units on a body of mass 2
    };
    // For 10 units, mass 2 and a 0.02 s step: 0.1, 0.2, 5 and 10. Force and Impulse divide by the
    // mass; Force and Acceleration scale with the step.
    const Case cases[] = {
        {ForceMode::Force, 10 * 0.02f / 2},
        {ForceMode::Acceleration, 10 * 0.02f},
        {ForceMode::Impulse, 10 / 2.0f},
        {ForceMode::VelocityChange, 10},
    };
    for (const Case& c : cases) {
        PhysicsScene s;
        s.world.SetGravity({0, 0, 0});
        GameObject* o = s.Box("o", {0, 0, 0}, {1, 1, 1});
        o->transform().SetEulerAngles({0, 90, 0});  // local +z is world +x
        Rigidbody* b = s.Body(o, 2);
        b->AddRelativeForce({0, 0, 10}, c.mode);
        EXPECT_EQ(b->velocity(), Vec3(0)) << "applied by the step, not at once";
        s.world.Simulate();
        EXPECT_NEAR(b->velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
        // Had the force been taken in world space, the velocity would be here and not in x.
        EXPECT_NEAR(b->velocity().z, 0.0f, 1e-4f);
        s.world.Simulate();
        EXPECT_NEAR(b->velocity().x, c.expected, 1e-4f) << "one-shot: nothing more next step";
    }
}

TEST(Rigidbody, TorqueSpinsAboutTheGivenAxis) {
    PhysicsScene s;
    s.world.SetGravity({0, 0, 0});
    Rigidbody* b = s.Body(s.Box("o", {0, 0, 0}, {1, 1, 1}));
    b->SetAngularDrag(0);
    b->AddTorque({0, 5, 0}, ForceMode::VelocityChange);
    s.world.Simulate();
    EXPECT_NEAR(b->angularVelocity().y, 5.0f, 1e-4f);
    b->AddTorque({3, 0, 0});
    s.world.Simulate();
    EXPECT_GT(b->angularVelocity().x, 0.0f);
}

TEST(Rigidbody, ExplosionPushesAwayLessWithDistanceAndNotBeyondItsRadius) {
    PhysicsScene s;
    s.world.SetGravity({0, 0, 0});
    const float distances[] = {1, 2, 4, 6};
    std::vector<Rigidbody*> bodies;
    for (float d : distances) {
        GameObject* o = s.scene().CreateObject("piece");
        // With the z offset the distances are sqrt(2), sqrt(5), sqrt(17) and sqrt(37), about 1.41,
        // 2.24, 4.12 and 6.08: three inside the radius of 5, one outside.
        o->transform().SetPosition({d, 0, d > 3 ? 1.0f : -1.0f});
        o->AddComponent<SphereCollider>(0.2f);
        bodies.push_back(s.Body(o));
    }
    const Vec3 center(0, 0, 0);
    for (Rigidbody* b : bodies) b->AddExplosionForce(10, center, 5, 0, ForceMode::Impulse);
    s.world.Simulate();
    float previous = 1e9f;
    for (size_t i = 0; i < 3; ++i) {
        const Vec3 v = bodies[i]->velocity();
        // The position is read after the step, but a body pushed straight away from the centre
        // stays on the same line, so the direction still holds.
        const Vec3 away = glm::normalize(bodies[i]->transform().position() - center);
        const float speed = glm::length(v);
        EXPECT_LT(speed, previous) << "farther bodies get less";
        EXPECT_GT(glm::dot(glm::normalize(v), away), 0.999f) << "straight away from the centre";
        previous = speed;
    }
    // Linear fall-off of the magnitude: 10 * (1 - r / 5) for a mass of 1.
    EXPECT_NEAR(glm::length(bodies[0]->velocity()), 10 * (1 - std::sqrt(2.0f) / 5), 1e-3f);
    EXPECT_EQ(bodies[3]->velocity(), Vec3(0)) << "past the radius";
}

TEST(Rigidbody, ExplosionUpwardModifierAndABodyAtTheCentre) {
    PhysicsScene s;
    s.world.SetGravity({0, 0, 0});
    GameObject* side = s.scene().CreateObject("side");
    side->transform().SetPosition({1, 0, 0});
    side->AddComponent<SphereCollider>(0.2f);
    Rigidbody* a = s.Body(side);
    GameObject* mid = s.scene().CreateObject("mid");
    mid->transform().SetPosition({0, 0, 3});
    mid->AddComponent<SphereCollider>(0.2f);
    Rigidbody* b = s.Body(mid);
    // At distance 1 of radius 3 the size is 10 * (1 - 1/3), about 6.67. The upward shift of 1 only
    // tilts it, into about 4.71 each along x and y.
    a->AddExplosionForce(10, {0, 0, 0}, 3, 1, ForceMode::Impulse);
    // The centre is the body's own position, so there is no direction to normalise, and at
    // distance 0 no fall-off.
    b->AddExplosionForce(10, {0, 0, 3}, 10, 0, ForceMode::Impulse);
    s.world.Simulate();
    // Lowered by 1 for the direction: (1, 1, 0) normalised; size from the true distance.
    const Vec3 va = a->velocity();
    EXPECT_NEAR(va.x, va.y, 1e-4f);
    EXPECT_NEAR(glm::length(va), 10 * (1 - 1 / 3.0f), 1e-3f);
    // A piece exploding at its own position goes straight up at full force.
    EXPECT_NEAR(b->velocity().y, 10.0f, 1e-3f);
    EXPECT_NEAR(glm::length(b->velocity()), 10.0f, 1e-3f);
}

TEST(Rigidbody, GravityDragAndSetVelocity) {
    PhysicsScene s;
    Rigidbody* free = s.Body(s.Box("free", {0, 100, 0}, {1, 1, 1}));
    Rigidbody* floating = s.Body(s.Box("floating", {5, 100, 0}, {1, 1, 1}));
    floating->SetUseGravity(false);
    Rigidbody* dragged = s.Body(s.Box("dragged", {10, 100, 0}, {1, 1, 1}));
    dragged->SetUseGravity(false);
    dragged->SetDrag(1);
    dragged->SetVelocity({10, 0, 0});
    s.world.Simulate();
    EXPECT_NEAR(free->velocity().y, -9.81f * 0.02f, 1e-4f);
    EXPECT_EQ(floating->velocity(), Vec3(0));
    // Drag divides: 10 / 1.02 is about 9.804. Multiplying by 1 - 0.02 would give 9.8, which the
    // 1e-3 tolerance tells apart.
    EXPECT_NEAR(dragged->velocity().x, 10 / (1 + 0.02f), 1e-3f);
}

TEST(Rigidbody, ScalingAnObjectScalesItsShapes) {
    PhysicsScene s;
    s.Floor();
    GameObject* ball = s.scene().CreateObject("ball");
    ball->transform().SetPosition({0, 3, 0});
    ball->AddComponent<SphereCollider>(0.05f);
    // Scaled after the collider was added: 0.05 * 10 gives a radius of 0.5, the height at which
    // the ball rests.
    ball->transform().SetLocalScale({10, 10, 10});
    s.Body(ball);
    GameObject* barrel = s.scene().CreateObject("barrel");
    barrel->transform().SetPosition({3, 3, 0});
    barrel->AddComponent<CylinderCollider>(0.5f, 1.0f);
    s.Body(barrel);
    s.Run(2.0);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(barrel->transform().position().y, 0.5f, 0.03f);
    barrel->transform().SetLocalScale({1, 3, 1});  // rescaled at run time
    // Half the height is now 1.5 while the centre is still near 0.5, so the barrel's lower end
    // begins about 1 unit below the floor's top and the contact has to lift it out.
    s.Run(2.0);
    EXPECT_NEAR(barrel->transform().position().y, 1.5f, 0.05f);
}

TEST(Rigidbody, DynamicBodyMovedByCodeIsTeleported) {
    PhysicsScene s;
    s.world.SetGravity({0, 0, 0});
    GameObject* o = s.Box("o", {0, 0, 0}, {1, 1, 1});
    Rigidbody* b = s.Body(o);
    b->SetVelocity({1, 0, 0});
    s.Run(1.0);
    EXPECT_NEAR(o->transform().position().x, 1.0f, 0.03f);
    // This must not count as motion: 7 units in one 0.02 s step would be 350 units a second.
    o->transform().SetPosition({0, 7, 0});
    s.Run(0.5);
    EXPECT_NEAR(o->transform().position().y, 7.0f, 1e-4f);
    EXPECT_NEAR(o->transform().position().x, 0.5f, 0.03f) << "keeps its velocity";
    EXPECT_NEAR(b->worldCenterOfMass().y, 7.0f, 1e-4f);
}

TEST(Rigidbody, ColliderCentreMovesTheCentreOfMass) {
    PhysicsScene s;
    s.Floor();
    // A tall bottle whose pivot is at its base.
    GameObject* bottle = s.scene().CreateObject("bottle");
    bottle->transform().SetPosition({0, 0.01f, 0});
    auto* shape = bottle->AddComponent<BoxCollider>(Vec3{0.3f, 1, 0.3f});
    shape->SetCenter({0, 0.5f, 0});
    Rigidbody* body = s.Body(bottle);
    // Already right before any step has run: pivot 0.01 plus collider centre 0.5.
    EXPECT_NEAR(body->worldCenterOfMass().y, 0.51f, 1e-4f);
    s.Run(1.0);
    EXPECT_NEAR(bottle->transform().position().y, 0.0f, 0.03f) << "stands on its base";
    EXPECT_NEAR(bottle->transform().up().y, 1.0f, 1e-3f);
}

TEST(Rigidbody, SleepingBodyWakesWhenPushed) {
    PhysicsScene s;
    s.Floor();
    GameObject* crate = s.Box("crate", {0, 0.5f, 0}, {1, 1, 1});
    Rigidbody* b = s.Body(crate);
    // Time to settle and fall asleep; without the check below, the later wake-up would prove
    // nothing.
    s.Run(4.0);
    EXPECT_TRUE(b->IsSleeping());
    b->AddForce({0, 0, 5}, ForceMode::VelocityChange);
    s.Run(0.1);
    EXPECT_FALSE(b->IsSleeping());
    // 5 units a second for 0.1 s is 0.5 at most; 0.2 leaves room for friction.
    EXPECT_GT(crate->transform().position().z, 0.2f);
}

TEST(Rigidbody, BadValuesAreClearErrors) {
    PhysicsScene s;
    GameObject* o = s.Box("o", {0, 0, 0}, {1, 1, 1});
    Rigidbody* b = s.Body(o, 3);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_THROW(b->SetMass(0), std::invalid_argument);
    EXPECT_THROW(b->SetMass(-1), std::invalid_argument);
    EXPECT_THROW(b->SetMass(nan), std::invalid_argument);
    EXPECT_EQ(b->mass(), 3.0f) << "left as it was";
    EXPECT_THROW(b->SetVelocity({nan, 0, 0}), std::invalid_argument);
    EXPECT_THROW(b->SetVelocity({0, inf, 0}), std::invalid_argument);
    EXPECT_THROW(b->SetAngularVelocity({0, 0, nan}), std::invalid_argument);
    EXPECT_THROW(b->AddForce({inf, 0, 0}), std::invalid_argument);
    EXPECT_THROW(b->AddExplosionForce(10, {0, 0, 0}, -1), std::invalid_argument);
    EXPECT_THROW(b->SetDrag(-1), std::invalid_argument);
    EXPECT_THROW(s.world.Simulate(0), std::invalid_argument);
    EXPECT_THROW(s.world.SetLayerCollision(0, 32, false), std::invalid_argument);
    auto* box = o->GetComponent<BoxCollider>();
    EXPECT_THROW(box->SetSize({1, -1, 1}), std::invalid_argument);
    EXPECT_THROW(box->SetCenter({nan, 0, 0}), std::invalid_argument);
    // Steps on after the refusals to show that no bad value got into the body: a NaN velocity
    // would spread to the position.
    s.Run(0.2);
    EXPECT_TRUE(std::isfinite(o->transform().position().y));

    // A collider that is on no object cannot join the world.
    BoxCollider loose;
    EXPECT_THROW(s.world.Add(loose), std::invalid_argument);
    Rigidbody looseBody;
    EXPECT_THROW(s.world.Add(looseBody), std::invalid_argument);
    // With no world there is no step to apply the force, yet the call itself must not throw.
    EXPECT_NO_THROW(looseBody.AddForce({1, 0, 0}));
}

TEST(Rigidbody, APoseThatIsNotANumberIsRefusedOnceAndTheRestSimulates) {
    PhysicsScene s;
    s.Floor();
    GameObject* bad = s.Box("bad", {0, 2, 0}, {1, 1, 1});
    s.Body(bad);
    GameObject* wall = s.Box("wall", {5, 0, 0}, {1, 1, 1});
    GameObject* good = s.Box("good", {3, 2, 0}, {1, 1, 1});
    s.Body(good);
    s.Run(0.1);
    LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One body and one collider without a body, so both kinds of pose are covered. The 1.5 s run
    // holds about 75 steps, so a report per step would far exceed 2.
    bad->transform().SetPosition({nan, 0, 0});
    wall->transform().SetPosition({0, nan, 0});
    s.Run(1.5);
    int errors = 0;
    for (const auto& line : log.lines()) errors += line.level == LogLevel::Error;
    EXPECT_EQ(errors, 2) << "one report each, not one a step";
    EXPECT_NEAR(good->transform().position().y, 0.5f, 0.03f);
    EXPECT_FALSE(s.world.RayCastAll({3, 5, 0}, {0, -1, 0}, 10).empty());
}

TEST(Rigidbody, ComponentsWithoutAWorldAreHarmless) {
    // A bare Engine, since PhysicsScene would bring a world along.
    Engine engine;
    engine.scene().Load();
    GameObject* o = engine.scene().CreateObject("o");
    o->AddComponent<BoxCollider>();
    Rigidbody* b = o->AddComponent<Rigidbody>();
    b->SetVelocity({1, 0, 0});
    b->AddForce({0, 1, 0});
    engine.RunFrames(10);
    EXPECT_EQ(o->transform().position(), Vec3(0));
    EXPECT_EQ(b->velocity(), Vec3(1, 0, 0));
    EXPECT_FALSE(b->inWorld());
}

TEST(Rigidbody, AWorldAddedLaterTakesInWhatIsAlreadyThere) {
    Engine engine;
    engine.scene().Load();
    GameObject* floor = engine.scene().CreateObject("floor");
    floor->AddComponent<BoxCollider>(Vec3{10, 1, 10});
    floor->transform().SetPosition({0, -0.5f, 0});
    GameObject* o = engine.scene().CreateObject("o");
    o->transform().SetPosition({0, 2, 0});
    o->AddComponent<BoxCollider>();
    o->AddComponent<Rigidbody>();
    // Added last, so the world has to find components that already exist instead of hearing of
    // each as it is added.
    auto& world = engine.Add<PhysicsWorld>(engine);
    // Counted before any frame runs: two colliders, but the floor has no body.
    EXPECT_EQ(world.colliderCount(), 2u);
    EXPECT_EQ(world.bodyCount(), 1u);
    engine.RunSeconds(2);
    // The floor's top is -0.5 + 0.5 = 0 and the default box has sides of 1, hence a resting height
    // of 0.5.
    EXPECT_NEAR(o->transform().position().y, 0.5f, 0.03f);
}

}  // namespace
}  // namespace rr
