/*
 * Steps a small scene through time and checks animator states, clips played backwards, a
 * constraint that follows a turning object, and events that call into components. The tests share
 * Hooked, which counts calls that arrive by name, and Slide(), which builds a clip that moves a
 * child and calls that name halfway. Objects are put together first, then the scene is loaded,
 * then time runs; results are read after a step.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/anim/Constraint.h"
#include "platform/time/Engine.h"

namespace rr {
namespace {

class Hooked : public Component {
  public:
    // Clip events and scene events know the method only by this string, so it must match the one
    // they are given.
    static void DeclareOperations(OperationTable<Hooked>& ops) {
        ops.Add("Hammer", &Hooked::Hammer);
    }
    void Hammer() { ++hammers; }
    int hammers = 0;
};

// Moves the child named "slide" from z 0 to z -1 over the given length and fires "Hammer" at half
// of it: a clip of 0.5 s fires at 0.25 s. The object that plays it needs a child of that name.
std::shared_ptr<AnimationClip> Slide(float length, bool loop) {
    auto c = std::make_shared<AnimationClip>();
    c->length = length;
    c->loop = loop;
    c->AddTrack("slide", AnimationClip::Property::LocalPosition,
                {{0, {0, 0, 0}}, {length, {0, 0, -1}}});
    c->AddEvent(length / 2, "Hammer");
    return c;
}

TEST(AnimatorTest, TriggersWaitForATransitionAndClipsFireEvents) {
    Engine engine;
    GameObject* gun = engine.scene().CreateObject("gun");
    GameObject* slide = engine.scene().CreateObject("slide", gun);
    auto* hooks = gun->AddComponent<Hooked>();
    auto* anim = gun->AddComponent<Animator>();
    // Idle has no clip. The last value of Fire names the state that follows when its clip has run
    // out.
    anim->AddState({"Idle", nullptr}).AddState({"Fire", Slide(0.5f, false), 1.0f, "Idle"});
    anim->AddTransition("Idle", "shoot", "Fire");
    anim->defaultState = "Idle";
    engine.scene().Load();
    engine.Step(1.0f / 60);
    EXPECT_EQ(anim->currentState(), "Idle");

    anim->SetTrigger("shoot");
    // At 0.3 s of 0.5 the slide is near z -0.6 and the event at 0.25 s has passed once. The check
    // at -0.4 leaves room for the frames it takes to start.
    engine.RunSeconds(0.3);
    EXPECT_EQ(anim->currentState(), "Fire");
    EXPECT_LT(slide->transform().localPosition().z, -0.4f);
    EXPECT_EQ(hooks->hammers, 1);
    // Now 0.8 s in, past the end of the clip: the animator is back in Idle without firing the
    // event again.
    engine.RunSeconds(0.5);
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_EQ(hooks->hammers, 1);

    anim->SetTrigger("jump");  // no transition takes it: it stays set
    engine.RunFrames(3);
    EXPECT_TRUE(anim->IsTriggerSet("jump"));
    anim->ResetTrigger("jump");
    EXPECT_FALSE(anim->IsTriggerSet("jump"));
    anim->Play("Nope");  // logged
    // An unknown state name leaves the current state as it was.
    EXPECT_EQ(anim->currentState(), "Idle");
}

TEST(ClipPlayerTest, NegativeSpeedFromTheEndRunsBackwards) {
    Engine engine;
    GameObject* door = engine.scene().CreateObject("door");
    engine.scene().CreateObject("slide", door);
    door->AddComponent<Hooked>();
    auto* player = door->AddComponent<ClipPlayer>();
    player->clip = Slide(1.0f, false);
    engine.scene().Load();
    // The player is put at the end before it starts; running backwards from time 0 would leave
    // nothing to play.
    player->SetNormalizedTime(1.0f);
    player->speed = -1.0f;
    player->Play();
    engine.RunSeconds(0.5);
    EXPECT_NEAR(player->normalizedTime(), 0.5f, 0.03f);
    // Half a second of clip is left but a full one is run, so the player must stop at exactly 0
    // and neither wrap round nor go below it.
    engine.RunSeconds(1.0);
    EXPECT_FALSE(player->playing());
    EXPECT_FLOAT_EQ(player->normalizedTime(), 0.0f);
}

TEST(ParentConstraintTest, FollowsTheSourceAtTheOffsetItWasGiven) {
    Engine engine;
    GameObject* gun = engine.scene().CreateObject("gun");
    GameObject* cross = engine.scene().CreateObject("crosshair");
    auto* pc = cross->AddComponent<ParentConstraint>();
    engine.scene().Load();
    gun->transform().SetPosition({1, 2, 3});
    gun->transform().SetEulerAngles({0, 90, 0});
    const Vec3 start = gun->transform().position() + gun->transform().forward() * 5.0f;
    // Off while the source and its offset are being set, and on again before the step that first
    // applies them.
    pc->constraintActive = false;
    pc->SetSource(0, {gun, 1});
    // The offset is kept in the gun's own axes. Undoing the gun's rotation turns the world
    // distance into 5 units along its forward direction, which stays true however the gun turns
    // later.
    pc->SetTranslationOffset(
        0, glm::inverse(gun->transform().rotation()) * (start - gun->transform().position()));
    pc->constraintActive = true;
    engine.Step(1.0f / 60);
    EXPECT_NEAR(glm::distance(cross->transform().position(), start), 0, 1e-4);

    gun->transform().SetEulerAngles({-20, 60, 0});
    engine.Step(1.0f / 60);
    // The gun has turned but not moved, so the same stored offset must now give a point 5 units
    // along the new forward direction.
    const Vec3 expected = gun->transform().position() + gun->transform().forward() * 5.0f;
    EXPECT_NEAR(glm::distance(cross->transform().position(), expected), 0, 1e-4);

    engine.scene().Destroy(gun);
    engine.RunFrames(2);  // a gone source leaves the crosshair where it was
    EXPECT_NEAR(glm::distance(cross->transform().position(), expected), 0, 1e-4);
}

}  // namespace
}  // namespace rr

#include "platform/anim/SceneEvent.h"

namespace rr {
namespace {

TEST(SceneEventTest, RaisesCallsTriggersAndActionsAndSkipsGoneTargets) {
    Engine engine;
    GameObject* gun = engine.scene().CreateObject("gun");
    auto* hooks = gun->AddComponent<Hooked>();
    auto* anim = gun->AddComponent<Animator>();
    GameObject* gone = engine.scene().CreateObject("gone");
    auto* goneHooks = gone->AddComponent<Hooked>();
    engine.scene().Load();
    int sounds = 0;
    SceneEvent e;
    e.Raise();  // empty: nothing
    e.AddCall(hooks, "Hammer").AddTrigger(anim, "pistol").AddAction([&] { ++sounds; });
    // The target is alive when the call is added and destroyed before the raise. The step in
    // between lets the destruction finish, and goneHooks must not be read after it.
    e.AddCall(goneHooks, "Hammer");
    engine.scene().Destroy(gone);
    engine.Step(1.0f / 60);
    e.Raise();
    // One call each although Raise() ran twice, since the event was still empty the first time.
    // The action and the trigger must get through despite the gone target.
    EXPECT_EQ(hooks->hammers, 1);
    EXPECT_TRUE(anim->IsTriggerSet("pistol"));
    EXPECT_EQ(sounds, 1);
}

}  // namespace
}  // namespace rr
