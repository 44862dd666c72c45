/*
 * Tests how running tweens are killed, completed, paused and found again, by id, by target or
 * through a Tween handle. The Tweens calls start tweens on objects made by the fixture, and
 * Seconds or Frames moves the engine on so that they advance and write their values. Killing with
 * completion and Complete act at once, inside the call, whereas a destroyed target is dealt with
 * by later updates. Several tests call back into the system from a tween's own callbacks, so
 * records may be added or removed while an update is under way.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/tween/TweenTestFixture.h"

namespace rr::test {
namespace {

using TweenControl = TweenTest;

TEST_F(TweenControl, KillWithCompletionFiresOnceAndLeavesTheEndValue) {
    GameObject* o = Make();
    int completions = 0;
    Tweens::Move(o->transform(), {5, 0, 0}, 1.0f).SetId("a").OnComplete([&] { ++completions; });
    Seconds(0.25);
    EXPECT_EQ(Tweens::Kill("a", true), 1);
    // Synchronous: done before the call returned.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(o->transform().position(), Vec3(5, 0, 0));
    EXPECT_FALSE(Tweens::IsTweening("a"));
    // Moves the object off the end value, so that a write from a tween still alive would be seen
    // in the second that follows.
    o->transform().SetPosition({1, 1, 1});
    Seconds(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(o->transform().position(), Vec3(1, 1, 1));
    // The killed tween no longer matches, so the count is 0 and its completion does not fire
    // again.
    EXPECT_EQ(Tweens::Kill("a", true), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenControl, PlainKillFiresNothingAndLeavesTheValueWhereItWas) {
    GameObject* o = Make();
    int calls = 0;
    Tweens::MoveX(o->transform(), 5, 1.0f).SetId(7).OnUpdate([&] { ++calls; }).OnComplete([&] {
        ++calls;
    });
    Seconds(0.5);
    const float x = o->transform().position().x;
    // Discards the updates of the first half second; from here on, a single callback would count
    // as a failure.
    calls = 0;
    EXPECT_EQ(Tweens::Kill(7), 1);
    Seconds(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(o->transform().position().x, x);
}

TEST_F(TweenControl, CompletingBeforeTheFirstUpdateStartsThenEnds) {
    GameObject* o = Make();
    o->transform().SetPosition({2, 0, 0});
    std::vector<std::string> log;
    // The tween is completed while its 5 s delay still runs, so it has to go through its start
    // first. That reads x = 2, and the relative 3 makes the end 5.
    Tweens::MoveX(o->transform(), 3, 1.0f)
        .SetRelative()
        .SetDelay(5)
        .SetId("late")
        .OnStart([&] { log.push_back("start"); })
        .OnComplete([&] { log.push_back("complete"); });
    Tweens::Complete("late");
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete"}));
    EXPECT_EQ(o->transform().position().x, 5);
}

TEST_F(TweenControl, CompletingAnEndlessYoyoLandsOnTheForwardEnd) {
    GameObject* o = Make();
    int completions = 0;
    Tweens::LocalMove(o->transform(), {0, 4, 0}, 1.0f)
        .SetLoops(kInfiniteLoops, LoopType::Yoyo)
        .SetId("tutHandMove")
        .OnComplete([&] { ++completions; });
    Seconds(1.5);  // on its way back
    // An endless tween has no last loop to take its end from, so completion uses the forward end,
    // y = 4, even while the tween is on the way back.
    EXPECT_EQ(Tweens::Kill("tutHandMove", true), 1);
    EXPECT_EQ(o->transform().localPosition(), Vec3(0, 4, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenControl, CompletingACountedYoyoLandsWhereItsLastLoopEnds) {
    GameObject* o = Make();
    // Four yoyo loops go out, back, out and back, so the last one ends at the starting x of 0 and
    // not at 4.
    Tweens::MoveX(o->transform(), 4, 1.0f).SetLoops(4, LoopType::Yoyo).SetId(1);
    Seconds(0.5);
    Tweens::Complete(1);
    EXPECT_EQ(o->transform().position().x, 0);
}

TEST_F(TweenControl, IntegerAndTextIdsAreIndependent) {
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    Tweens::MoveX(a->transform(), 10, 1.0f).SetId(99).SetEase(Ease::Linear);
    Tweens::MoveX(b->transform(), 10, 1.0f).SetId("99").SetEase(Ease::Linear);
    EXPECT_NE(TweenId(99), TweenId("99"));

    // Pausing 99 must leave the text id "99" running, which is why b reaches 5 after half a second
    // and a stays at 0.
    EXPECT_EQ(Tweens::Pause(99), 1);
    Seconds(0.5);
    EXPECT_EQ(a->transform().position().x, 0);
    EXPECT_FLOAT_EQ(b->transform().position().x, 5);

    EXPECT_EQ(Tweens::Kill("99"), 1);
    EXPECT_TRUE(Tweens::IsTweening(99));
    EXPECT_FALSE(Tweens::IsTweening("99"));
    // A paused tween still counts as tweening, as the line above the last one shows, unless the
    // caller asks for playing ones.
    EXPECT_FALSE(Tweens::IsTweening(99, /*playingOnly=*/true));
    EXPECT_EQ(Tweens::Kill(99), 1);
    EXPECT_FALSE(Tweens::IsTweening(99));
}

TEST_F(TweenControl, PauseFreezesInPlaceAndPlayResumesFromThere) {
    GameObject* o = Make();
    Tweens::MoveX(o->transform(), 8, 1.0f).SetEase(Ease::Linear).SetId("5");
    Seconds(0.25);
    EXPECT_EQ(Tweens::Pause("5"), 1);
    const float frozen = o->transform().position().x;
    // A quarter of the way to 8 is 2. After resuming, half a second adds 4 to give 6, and the last
    // quarter reaches 8, so the two paused seconds count for nothing.
    EXPECT_FLOAT_EQ(frozen, 2);
    Seconds(2);
    EXPECT_EQ(o->transform().position().x, frozen);
    EXPECT_TRUE(Tweens::IsTweening("5"));
    EXPECT_EQ(Tweens::Play("5"), 1);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(o->transform().position().x, 6);
    Seconds(0.25);
    EXPECT_EQ(o->transform().position().x, 8);
}

TEST_F(TweenControl, PauseHoldsTheDelayAndPlayStartsATweenMadePaused) {
    GameObject* o = Make();
    bool started = false;
    Tween t = Tweens::MoveX(o->transform(), 1, 0.5f)
                  .SetDelay(0.25f)
                  .SetRelative()
                  .OnStart([&] { started = true; })
                  .Pause();
    // Far longer than the 0.25 s delay, so a delay that ran on during the pause would have started
    // the tween by now.
    Seconds(2);
    EXPECT_FALSE(started);
    // The start value is read when the tween starts, not when it is made: 10 plus the relative 1
    // gives 11, where an early reading would end at 1.
    o->transform().SetPosition({10, 0, 0});
    t.Play();
    Seconds(0.25);
    EXPECT_TRUE(started);
    Seconds(0.5);
    EXPECT_EQ(o->transform().position().x, 11);
}

TEST_F(TweenControl, SeveralTweensMayShareAnId) {
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    Tweens::MoveX(a->transform(), 1, 1.0f).SetId("selectorTw");
    Tweens::MoveY(b->transform(), 1, 1.0f).SetId("selectorTw");
    EXPECT_EQ(Tweens::Pause("selectorTw"), 2);
    // Complete also reaches paused tweens: both were just paused, and both land on their end
    // values.
    EXPECT_EQ(Tweens::Complete("selectorTw"), 2);
    EXPECT_EQ(a->transform().position().x, 1);
    EXPECT_EQ(b->transform().position().y, 1);
}

TEST_F(TweenControl, KillByTargetTakesTheTweensOfTheObjectAndItsComponents) {
    GameObject* o = Make("label");
    GameObject* other = Make("other");
    auto* c = o->AddComponent<Component>();
    float alpha = 1;
    int completions = 0;
    Tweens::Scale(o->transform(), 2, 1.0f).OnComplete([&] { ++completions; });
    // A getter and setter pair names no object, so SetTarget is what ties this tween to the
    // component and through it to the object.
    Tweens::ToFloat([&] { return alpha; }, [&](float v) { alpha = v; }, 0, 1.0f)
        .SetTarget(c)
        .OnComplete([&] { ++completions; });
    Tweens::MoveX(other->transform(), 1, 1.0f);

    EXPECT_TRUE(Tweens::IsTweening(o));
    EXPECT_TRUE(Tweens::IsTweening(c));
    EXPECT_TRUE(Tweens::IsTweening(&o->transform()));
    // Asking by the transform finds the scale tween and also the one bound to the component,
    // because matching goes by the owning object.
    EXPECT_EQ(Tweens::KillTarget(&o->transform(), true), 2);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(alpha, 0);
    EXPECT_EQ(o->transform().localScale(), Vec3(2));
    EXPECT_FALSE(Tweens::IsTweening(o));
    EXPECT_TRUE(Tweens::IsTweening(other));
}

TEST_F(TweenControl, KillAllWithCompletionCompletesEveryTween) {
    GameObject* a = Make("a");
    int completions = 0;
    for (int i = 0; i < 3; ++i)
        Tweens::MoveX(a->transform(), 1, 1.0f + i).OnComplete([&] { ++completions; });
    // The tweens last 1, 2 and 3 s, yet all three complete inside this one call.
    EXPECT_EQ(Tweens::KillAll(true), 3);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenControl, KillingItselfFromItsOwnUpdateIsSafe) {
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    int updates = 0, completions = 0;
    // Declared on its own first, so the callback can capture it by reference; by the time an
    // update runs, it holds the handle.
    Tween self;
    self = Tweens::MoveX(a->transform(), 10, 1.0f)
               .SetEase(Ease::Linear)
               .OnUpdate([&] {
                   if (++updates == 2) self.Kill();
               })
               .OnComplete([&] { ++completions; });
    Tweens::MoveX(b->transform(), 10, 1.0f).SetEase(Ease::Linear);
    Seconds(2);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completions, 0);
    // Each update writes the value before it calls OnUpdate. The second step is therefore already
    // applied when the tween kills itself, at 10 * 2 * kStep.
    EXPECT_FLOAT_EQ(a->transform().position().x, 10 * 2 * kStep);
    EXPECT_EQ(b->transform().position().x, 10);  // the other tween went on undisturbed
    EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenControl, CompletingItselfFromItsOwnUpdateFiresCompletionOnce) {
    GameObject* a = Make();
    int completions = 0;
    // The first update completes the tween from within its own callback, and the completion asks
    // for the same again. Neither may fire the completion twice or let the interrupted update
    // carry on with the tween.
    Tweens::MoveX(a->transform(), 10, 1.0f)
        .SetId("fill")
        .OnUpdate([&] { Tweens::Complete("fill"); })
        .OnComplete([&] {
            ++completions;
            Tweens::Complete("fill");  // already gone: nothing more happens
        });
    Seconds(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(a->transform().position().x, 10);
}

TEST_F(TweenControl, KillingAnotherFromACompletionIsSafe) {
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    int bCompletions = 0;
    // a ends first and kills b, which comes later in the same update.
    Tweens::MoveX(a->transform(), 1, 0.25f).OnComplete([&] { Tweens::Kill("b"); });
    Tweens::MoveX(b->transform(), 1, 1.0f).SetId("b").OnComplete([&] { ++bCompletions; });
    Seconds(2);
    EXPECT_EQ(bCompletions, 0);
    // b was stopped after about a quarter of its second and without completion, so it stays short
    // of its end.
    EXPECT_LT(b->transform().position().x, 1);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenControl, ACompletionMayRestartATweenWithTheSameId) {
    // A label's completion deactivates it; the caller starts a fresh one with the same id.
    GameObject* label = Make();
    int completions = 0;
    // Zero is an ordinary integer id and must not be taken for the empty id.
    Tweens::MoveY(label->transform(), 3, 1.0f).SetId(0).OnComplete([&] { ++completions; });
    Seconds(0.25);
    Tweens::Kill(0, true);
    // The id is free again as soon as Kill returns, so this tween is a new one with its own
    // completion.
    Tweens::MoveY(label->transform(), 6, 1.0f).SetId(0).OnComplete([&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Tweens::IsTweening(0));
    Seconds(1.25);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(label->transform().position().y, 6);
}

TEST_F(TweenControl, KillWithCompletionDoesNotCompleteTweensItsCallbacksStart) {
    GameObject* a = Make();
    int completions = 0;
    Tweens::MoveX(a->transform(), 1, 1.0f).SetId("chain").OnComplete([&] {
        ++completions;
        Tweens::MoveX(a->transform(), 2, 1.0f).SetId("chain").OnComplete([&] { ++completions; });
    });
    // Gives 1 and not 2: the tween that the callback starts under the same id did not exist when
    // the kill was asked for, so it is left running.
    EXPECT_EQ(Tweens::Kill("chain", true), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Tweens::IsTweening("chain"));
}

TEST_F(TweenControl, CallbacksMayStartManyTweensWhileTheUpdateRuns) {
    GameObject* a = Make();
    std::vector<GameObject*> spawned;
    for (int i = 0; i < 300; ++i) spawned.push_back(Make("spawned"));
    bool once = false;
    // Starting 300 tweens inside a callback adds records while the update is going through them.
    // The outer tween must still finish at x = 1, which would fail if growth left it with stale
    // references.
    Tweens::MoveX(a->transform(), 1, 0.5f).SetEase(Ease::Linear).OnUpdate([&] {
        if (once) return;
        once = true;
        for (GameObject* s : spawned) Tweens::MoveY(s->transform(), 1, 0.25f);
        // Kills one of the new tweens before it has had a step, so its object stays at y = 0 while
        // the last one reaches 1.
        Tweens::KillTarget(spawned.front());
    });
    Seconds(1);
    EXPECT_EQ(a->transform().position().x, 1);
    EXPECT_EQ(spawned.front()->transform().position().y, 0);
    EXPECT_EQ(spawned.back()->transform().position().y, 1);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenControl, DestroyedTargetsTweenIsDroppedSilently) {
    GameObject* o = Make();
    int updates = 0, completions = 0;
    Tweens::MoveX(o->transform(), 10, 1.0f)
        .SetId("gone")
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { ++completions; });
    Seconds(0.25);
    engine.scene().Destroy(o);
    Frames(1);  // the object goes at the end of this frame
    // The frame in which the object was destroyed may still have updated the tween; only calls
    // after this point matter.
    updates = 0;
    EXPECT_FALSE(Tweens::IsTweening("gone"));
    EXPECT_EQ(Tweens::Kill("gone", true), 1);  // found, but nothing is written or called
    // Uses the same id again, to show that the dropped tween's callbacks do not attach to the new
    // one and that the old record does not linger in the active count.
    Tweens::MoveX(Make("next")->transform(), 1, 1.0f).SetId("gone");
    Seconds(2);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenControl, DestroyedTargetsTweenIsDroppedByTheNextUpdate) {
    GameObject* o = Make();
    int completions = 0;
    Tweens::Scale(o->transform(), 2, 1.0f).OnComplete([&] { ++completions; });
    Frames(1);
    engine.scene().Destroy(o);
    // No kill is asked for here: the update itself has to notice that the target is gone.
    Seconds(2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

// A component whose value a tween drives through a setter.
class Gauge : public Component {
  public:
    float value = 0;
};

TEST_F(TweenControl, ValueTweenStopsWithItsTargetComponent) {
    GameObject* o = Make();
    auto* g = o->AddComponent<Gauge>();
    int writes = 0;
    // Both lambdas hold a raw pointer to the gauge, so the tween must not call them after the
    // gauge is freed. SetTarget lets the system see when that happens.
    Tween t = Tweens::ToFloat([g] { return g->value; },
                              [g, &writes](float v) {
                                  g->value = v;
                                  ++writes;
                              },
                              1, 1.0f)
                  .SetTarget(g);
    Seconds(0.25);
    const int before = writes;
    engine.scene().Destroy(g);  // the component only; the object stays
    Frames(1);                  // the component goes at the end of this frame
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::KillTarget(o, true), 0);
    Seconds(1);
    // Destruction waits for the end of the frame, so the tween writes once more in that frame and
    // not afterwards.
    EXPECT_EQ(writes, before + 1);
}

TEST_F(TweenControl, DestroyingATargetInsideItsOwnCallbackIsSafe) {
    GameObject* o = Make();
    // The object outlives the callback because destruction is deferred, but both of its tweens,
    // this one and the scale below, must then be dropped.
    Tweens::MoveX(o->transform(), 10, 1.0f).OnUpdate([&] { engine.scene().Destroy(o); });
    Tweens::ScaleY(o->transform(), 3, 1.0f);
    Seconds(2);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenControl, StaleHandlesDoNotReachTheTweenThatReusesTheirRecord) {
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    Tween old = Tweens::MoveX(a->transform(), 1, 0.25f);
    Seconds(0.5);
    EXPECT_FALSE(old.IsActive());
    Tween fresh = Tweens::MoveX(b->transform(), 1, 1.0f);
    // One record for two tweens: the second took over the place of the first, so the old handle
    // now points at a record that belongs to another tween.
    EXPECT_EQ(tweens.poolSize(), 1u);  // the record came back
    old.Kill(true);
    // Setters on a stale handle do nothing and still return a handle to chain on. Had they reached
    // the new tween, it would be paused and would miss its end below.
    old.Pause().SetDelay(3).SetEase(Ease::InBounce);
    EXPECT_TRUE(fresh.IsPlaying());
    Seconds(1);
    EXPECT_EQ(b->transform().position().x, 1);
    EXPECT_EQ(a->transform().position().x, 1);
}

TEST_F(TweenControl, EmptyIdsAndNullTargetsMatchNothing) {
    GameObject* a = Make();
    Tweens::MoveX(a->transform(), 1, 1.0f);
    Tweens::ToFloat([] { return 0.0f; }, [](float) {}, 1, 1.0f);
    // The second tween has neither id nor target, so an empty key compared naively would match it.
    // An empty id or null target must find nothing instead.
    EXPECT_EQ(Tweens::Kill(TweenId()), 0);
    EXPECT_EQ(Tweens::KillTarget(static_cast<GameObject*>(nullptr)), 0);
    EXPECT_FALSE(Tweens::IsTweening(TweenId()));
    EXPECT_EQ(tweens.activeCount(), 2u);
}

}  // namespace
}  // namespace rr::test
