/*
 * Checks what the physics world tells listeners: begin, stay and end for touching solids, enter
 * and exit for triggers, and which colliders take part at all. Each test places objects through
 * PhysicsScene, attaches journals, runs simulated time and then counts the entries. An entry is
 * counted by hook and partner name, as in begin:floor, while a bare begin counts every partner.
 * Two solids report each other only if at least one has a body, so a floor without one still hears
 * a falling crate.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/platform/physics/PhysicsTestScene.h"

namespace rr {
namespace {

using test::ContactJournal;
using test::PhysicsScene;

TEST(ContactEvents, RestingContactBeginsOnceStaysAndEndsWhenLifted) {
    PhysicsScene s;
    GameObject* floor = s.Floor();
    auto* floorJournal = s.Listen(floor);
    // The crate's underside starts 0.1 above the floor, so the contact has to begin during the run
    // and not at setup.
    GameObject* crate = s.Box("crate", {0, 0.6f, 0}, {1, 1, 1});
    Rigidbody* body = s.Body(crate, 2);
    auto* crateJournal = s.Listen(crate);

    s.Run(2.0);
    EXPECT_EQ(crateJournal->Count("begin:floor"), 1);
    EXPECT_EQ(floorJournal->Count("begin:crate"), 1);
    EXPECT_EQ(crateJournal->Count("end"), 0);
    const int staysAtRest = crateJournal->stays;
    EXPECT_GT(staysAtRest, 50) << "a stay every step while touching";
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);

    s.Run(1.0);  // asleep or not, it is still touching
    EXPECT_GT(crateJournal->stays, staysAtRest + 40);
    EXPECT_EQ(crateJournal->Count("begin"), 1);

    // In 0.3 s the crate rises about 8 * 0.3 - 0.44 = 1.96 units, well clear of the floor, so the
    // contact must end.
    body->SetVelocity({0, 8, 0});
    s.Run(0.3);
    EXPECT_EQ(crateJournal->Count("end:floor"), 1);
    EXPECT_EQ(floorJournal->Count("end:crate"), 1);
    EXPECT_GT(crate->transform().position().y, 1.0f);
}

TEST(ContactEvents, BeginReportsTheImpactSpeedAndFacingNormals) {
    PhysicsScene s;
    s.Floor();
    GameObject* ball = s.scene().CreateObject("ball");
    ball->transform().SetPosition({0, 5, 0});
    ball->AddComponent<SphereCollider>(0.5f);
    s.Body(ball);
    auto* journal = s.Listen(ball);
    s.Run(1.5);
    // An assertion that stops the test, because reading the first entry of an empty list would be
    // undefined.
    ASSERT_EQ(journal->begins.size(), 1u);
    const Contact& c = journal->begins[0];
    // Falling 4.5 units gives sqrt(2 g h), about 9.4 u/s, just before the impact.
    EXPECT_NEAR(c.relativeSpeed, 9.4f, 0.5f);
    EXPECT_NEAR(c.normal.y, 1.0f, 1e-3f) << "from the floor towards the ball";
    EXPECT_NEAR(c.point.y, 0.0f, 0.1f) << "less the overlap of one step";
    EXPECT_EQ(c.otherObject->name, "floor");
    // The floor has only a collider, so there is no body to name.
    EXPECT_EQ(c.otherRigidbody, nullptr);
}

TEST(ContactEvents, SwitchedOffLayerPairsNeverMeet) {
    PhysicsScene s;
    s.world.SetLayerCollision(0, 9, false);
    s.world.SetLayerCollision(10, 10, false);
    // The pair was switched off as 0 with 9 and is asked for as 9 with 0: the order of the two
    // layers does not matter.
    EXPECT_FALSE(s.world.LayerCollision(9, 0));
    EXPECT_TRUE(s.world.LayerCollision(9, 9));

    auto* floorJournal = s.Listen(s.Floor());  // layer 0
    GameObject* ghost = s.Box("ghost", {0, 1, 0}, {0.5f, 0.5f, 0.5f});
    ghost->SetLayer(9);
    s.Body(ghost);
    auto* ghostJournal = s.Listen(ghost);
    // Two layer-10 bodies dropped onto each other pass through, but both land.
    GameObject* lower = s.Box("lower", {3, 0.3f, 0}, {0.5f, 0.5f, 0.5f});
    GameObject* upper = s.Box("upper", {3, 1.5f, 0}, {0.5f, 0.5f, 0.5f});
    lower->SetLayer(10);
    upper->SetLayer(10);
    s.Body(lower);
    s.Body(upper);
    auto* upperJournal = s.Listen(upper);
    auto* trigger = s.Listen(s.Box("sensor", {0, -3, 0}, {2, 0.5f, 2}, true));
    // The sensor shares layer 9 with the ghost and lies below the floor, so the ghost can reach it
    // only by falling through.
    trigger->gameObject()->SetLayer(9);

    s.Run(1.5);
    EXPECT_LT(ghost->transform().position().y, -5.0f) << "fell through the floor";
    EXPECT_EQ(ghostJournal->Count("begin"), 0);
    EXPECT_EQ(floorJournal->Count("begin:ghost"), 0);
    EXPECT_EQ(ghostJournal->Count("enter"), 1) << "9 with 9 still meets";
    EXPECT_EQ(upperJournal->Count("begin:lower"), 0);
    EXPECT_EQ(upperJournal->Count("begin:floor"), 1);
    // Both boxes rest at half their height of 0.5. Had they collided, the upper one would lie on
    // the lower at 0.75.
    EXPECT_NEAR(upper->transform().position().y, 0.25f, 0.05f);
    EXPECT_NEAR(lower->transform().position().y, 0.25f, 0.05f);
}

TEST(ContactEvents, SwitchingALayerPairOffAtRunTimeDropsRestingBodies) {
    PhysicsScene s;
    s.Floor();
    GameObject* crate = s.Box("crate", {0, 0.5f, 0}, {1, 1, 1});
    crate->SetLayer(9);
    s.Body(crate);
    s.Run(1.0);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
    s.world.SetLayerCollision(0, 9, false);
    // A body at rest may be asleep and is then not simulated, so it is woken to find that its
    // support is gone.
    crate->GetComponent<Rigidbody>()->WakeUp();
    s.Run(1.0);
    EXPECT_LT(crate->transform().position().y, -1.0f);
}

TEST(ContactEvents, ColliderMovedByCodeEntersAndLeavesATrigger) {
    // Neither side has a body: a dragged piece reaching a magazine.
    PhysicsScene s;
    GameObject* magazine = s.Box("magazine", {0, 0, 0}, {1, 1, 1}, true);
    auto* magazineJournal = s.Listen(magazine);
    GameObject* piece = s.Box("piece", {-3, 0, 0}, {0.2f, 0.2f, 0.2f});
    auto* pieceJournal = s.Listen(piece);
    for (int i = 0; i <= 30; ++i) {
        // The piece goes from -3 to 3 in steps of 0.2. It overlaps the magazine while its centre
        // is within 0.5 + 0.1 = 0.6 of the middle, which gives one enter, some stays and one exit.
        piece->transform().SetPosition({-3 + 0.2f * i, 0, 0});
        s.engine.Step(1.0f / 60);
    }
    EXPECT_EQ(magazineJournal->Count("enter:piece"), 1);
    EXPECT_EQ(pieceJournal->Count("enter:magazine"), 1);
    EXPECT_EQ(magazineJournal->Count("exit:piece"), 1);
    EXPECT_GT(magazineJournal->triggerStays, 0);
    // Two static solids never report contacts with each other.
    EXPECT_EQ(pieceJournal->Count("begin"), 0);
}

TEST(ContactEvents, TwoStaticSolidsAndTwoBodilessTriggersStayQuiet) {
    PhysicsScene s;
    auto* a = s.Listen(s.Box("a", {0, 0, 0}, {1, 1, 1}));
    // The boxes are 1 wide and 0.5 apart, so each pair does overlap; the silence comes from the
    // missing bodies and not from distance.
    auto* b = s.Listen(s.Box("b", {0.5f, 0, 0}, {1, 1, 1}));
    auto* c = s.Listen(s.Box("c", {0, 3, 0}, {1, 1, 1}, true));
    auto* d = s.Listen(s.Box("d", {0.5f, 3, 0}, {1, 1, 1}, true));
    s.Run(0.5);
    for (auto* j : {a, b, c, d}) {
        EXPECT_EQ(j->Count("begin"), 0) << j->gameObject()->name;
        EXPECT_EQ(j->Count("enter"), 0) << j->gameObject()->name;
    }
}

// Deactivates its object on the first contact.
class FirstHitSwitchesOff : public Component, public ContactListener {
  public:
    void OnContactBegin(const Contact&) override {
        // Begins and stays share this counter, so a call of either kind after the switch-off would
        // raise it above 1.
        ++calls;
        gameObject()->SetActive(false);
    }
    void OnContactStay(const Contact&) override { ++calls; }
    int calls = 0;
};

TEST(ContactEvents, AnObjectDeactivatedInACallbackHearsNoMore) {
    PhysicsScene s;
    s.Floor();
    // Three floor pieces under one body: three begins in one step.
    for (float x : {-0.4f, 0.0f, 0.4f}) s.Box("tile", {x, 0.05f, 0}, {0.3f, 0.1f, 1});
    // The tiles reach from -0.55 to 0.55 with their tops level at 0.1, and the plate is 1.2 wide,
    // so it comes down on all three together.
    GameObject* plate = s.Box("plate", {0, 0.3f, 0}, {1.2f, 0.1f, 1});
    s.Body(plate);
    auto* off = plate->AddComponent<FirstHitSwitchesOff>();
    // Added after the component that switches the object off, so its turn comes when the object is
    // already inactive. In the other order it would hear the first begin.
    auto* journal = s.Listen(plate);
    s.Run(1.0);
    EXPECT_EQ(off->calls, 1);
    EXPECT_FALSE(plate->activeSelf());
    EXPECT_TRUE(journal->begins.empty()) << "the later listener on the same object heard nothing";
    EXPECT_EQ(s.world.bodyCount(), 0u);
}

TEST(ContactEvents, ReactivatedBodyRejoinsAtItsNewPoseThatFrame) {
    PhysicsScene s;
    // Without gravity, any change in speed or height comes from the calls below.
    s.world.SetGravity({0, 0, 0});
    GameObject* shot = s.Box("shot", {0, 0, 0}, {0.1f, 0.1f, 0.1f});
    Rigidbody* body = s.Body(shot);
    body->SetVelocity({5, 0, 0});
    s.Run(0.5);
    shot->SetActive(false);
    // The body and collider leave the world within SetActive itself, with no step in between.
    EXPECT_EQ(s.world.bodyCount(), 0u);
    EXPECT_EQ(s.world.colliderCount(), 0u);
    s.Run(0.2);
    shot->transform().SetPosition({0, 10, 0});
    shot->SetActive(true);
    EXPECT_EQ(body->velocity(), Vec3(0)) << "shown again, it starts from rest";
    body->AddForce({0, 0, 50});  // right after showing it
    // A force of 50 for 0.02 s on a mass of 1 gives 50 * 0.02 = 1 u/s, so the force must survive
    // the body's return to the world.
    s.engine.Step(0.02f);
    EXPECT_NEAR(shot->transform().position().y, 10.0f, 1e-4f);
    EXPECT_NEAR(body->velocity().z, 50 * 0.02f, 1e-3f);
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-6f);
}

TEST(ContactEvents, EachColliderOfABodyIsReportedAsItself) {
    PhysicsScene s;
    s.Floor();
    // Two weights on children of one body, set down touching: the left one on
    // a step, the right one on the floor.
    s.Box("step", {-1, 0.25f, 0}, {1, 0.5f, 1});
    GameObject* bar = s.scene().CreateObject("bar");
    // The sphere's lowest point is 0.8 - 0.3 = 0.5, the top of the step, and the box's underside
    // is 0.8 - 0.5 - 0.3 = 0, the floor. Both sides therefore touch from the start and the bar
    // stays level.
    bar->transform().SetPosition({0, 0.8f, 0});
    GameObject* left = s.scene().CreateObject("left", bar);
    left->transform().SetLocalPosition({-1, 0, 0});
    left->AddComponent<SphereCollider>(0.3f);
    GameObject* right = s.scene().CreateObject("right", bar);
    right->transform().SetLocalPosition({1, -0.5f, 0});
    right->AddComponent<BoxCollider>(Vec3{0.6f, 0.6f, 0.6f});
    s.Body(bar, 1);
    auto* leftJournal = s.Listen(left);
    auto* rightJournal = s.Listen(right);
    auto* barJournal = s.Listen(bar);
    s.Run(2.0);
    EXPECT_EQ(leftJournal->Count("begin:step"), 1);
    EXPECT_EQ(leftJournal->Count("begin:floor"), 0);
    EXPECT_EQ(rightJournal->Count("begin:floor"), 1);
    EXPECT_EQ(rightJournal->Count("begin:step"), 0);
    // The body's own object hears about both.
    EXPECT_EQ(barJournal->Count("begin:step"), 1);
    EXPECT_EQ(barJournal->Count("begin:floor"), 1);
    ASSERT_FALSE(leftJournal->begins.empty());
    EXPECT_EQ(leftJournal->begins[0].collider, left->GetComponent<Collider>());
    // The collider sits on a child, yet it belongs to the body on the parent.
    EXPECT_EQ(left->GetComponent<Collider>()->attachedRigidbody(), bar->GetComponent<Rigidbody>());
}

TEST(ContactEvents, DisabledCollidersTakeNoPartUntilEnabledAgain) {
    PhysicsScene s;
    GameObject* floor = s.Floor();
    auto* floorShape = floor->GetComponent<Collider>();
    // A body of two colliders; switching one off leaves the other working.
    GameObject* crate = s.Box("crate", {0, 0.5f, 0}, {1, 1, 1});
    auto* skid = crate->AddComponent<BoxCollider>(Vec3{1.2f, 0.2f, 1.2f});
    // The skid's underside is 0.4 + 0.1 = 0.5 below the centre, level with the crate's own, so
    // both colliders meet the floor.
    skid->SetCenter({0, -0.4f, 0});
    s.Body(crate);
    auto* journal = s.Listen(crate);
    s.Run(0.5);
    EXPECT_EQ(journal->Count("begin:floor"), 2) << "one for each of its colliders";
    floorShape->SetEnabled(false);
    // Asked before any further step, as disabling the collider removes it at once.
    EXPECT_EQ(journal->Count("end"), 0) << "leaving the world drops the pair quietly";
    s.Run(0.6);
    EXPECT_LT(crate->transform().position().y, -0.5f) << "nothing holds it up";
    crate->transform().SetPosition({0, 0.6f, 0});
    // The crate has been falling for 0.6 s, so its speed is cleared along with its position;
    // otherwise it would hit the floor hard.
    crate->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
    floorShape->SetEnabled(true);
    skid->SetEnabled(false);
    s.Run(1.0);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f) << "rests on its main box";
    // The second landing adds one begin, for the main box alone: 2 + 1 = 3.
    EXPECT_EQ(journal->Count("begin:floor"), 3);
    // The floor and the main box; the disabled skid is not counted.
    EXPECT_EQ(s.world.colliderCount(), 2u);
}

TEST(ContactEvents, TriggerOnABodyFollowsItAndNeverTouchesItsOwnSolid) {
    PhysicsScene s;
    GameObject* bottle = s.Box("bottle", {0, 3, 0}, {0.3f, 0.6f, 0.3f});
    s.Body(bottle);
    // A sphere of radius 0.5 overlaps the bottle's own box throughout, so the bottle would report
    // entering itself if colliders of one body were paired.
    auto* sensor = bottle->AddComponent<SphereCollider>(0.5f);
    sensor->SetTrigger(true);
    auto* bottleJournal = s.Listen(bottle);
    auto* zone = s.Listen(s.Box("zone", {0, -2, 0}, {4, 0.2f, 4}, true));
    s.Run(1.5);
    EXPECT_EQ(bottleJournal->Count("enter:bottle"), 0);
    EXPECT_EQ(bottleJournal->Count("begin"), 0);
    // At least one and not exactly one, because the bottle brings two colliders through the zone.
    EXPECT_GE(zone->Count("enter:bottle"), 1);
    EXPECT_LT(bottle->transform().position().y, -3.0f);
}

}  // namespace
}  // namespace rr
