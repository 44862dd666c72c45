/*
 * Checks when tweens start, advance, loop and end, counted in frames. Tests start tweens between
 * frames, or from a component's frame hook, then run the engine and compare values, callback
 * counts and frame numbers. The engine's count of frames run is the common clock: callbacks record
 * it and the test compares it with the expected frame. The 0.125 s step is exact in binary, so
 * durations such as 0.5 s take a whole number of frames; one test uses 1/60 s steps to cover
 * rounding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/platform/tween/TweenTestFixture.h"
#include "tests/support/CaseName.h"

namespace rr::test {
namespace {

using TweenTiming = TweenTest;

TEST_F(TweenTiming, MoveFollowsItsEaseAndEndsExactlyOnTime) {
    GameObject* o = Make();
    o->transform().SetPosition({1, 2, 3});
    int completions = 0;
    Tweens::Move(o->transform(), {9, 2, 3}, 1.0f).OnComplete([&] { ++completions; });
    Seconds(0.5);
    // Default ease OutQuad: 0.75 of the way at half time.
    EXPECT_TRUE(Near(o->transform().position(), {1 + 8 * 0.75f, 2, 3}));
    EXPECT_EQ(completions, 0);
    Seconds(0.5);
    EXPECT_EQ(o->transform().position(), Vec3(9, 2, 3));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.activeCount(), 0u);
    // The finished tween has been removed, so a further second must not fire its completion again.
    Seconds(1);
    EXPECT_EQ(completions, 1);
}

// Durations and delays are both checked, the delay with a move of zero length so that nothing but
// the delay takes time.
TEST_F(TweenTiming, TweensOfWholeSecondsEndOnTheirFrameAtSixtiethSteps) {
    // Frames of 1/60 s do not add up in binary; a 1 s tween must still take 60.
    for (float seconds : {1.0f, 0.3f, 2.0f, 5.0f}) {
        GameObject* o = Make();
        uint64_t born = engine.framesRun(), ended = 0;
        Tweens::MoveX(o->transform(), 1, seconds).OnComplete([&] { ended = engine.framesRun(); });
        const auto frames = static_cast<uint64_t>(std::lround(seconds * 60));
        // Five spare frames let a tween that ends late still record its frame, so a failure shows
        // by how much it missed.
        engine.RunFrames(frames + 5, 1.0f / 60.0f);
        EXPECT_EQ(ended - born, frames) << seconds << " s";
        // A delay counts the same way.
        ended = 0;
        born = engine.framesRun();
        Tweens::MoveX(o->transform(), 2, 0).SetDelay(seconds).OnComplete([&] {
            ended = engine.framesRun();
        });
        engine.RunFrames(frames + 5, 1.0f / 60.0f);
        EXPECT_EQ(ended - born, frames) << seconds << " s delay";
    }
}

TEST_F(TweenTiming, NewTweensFirstAdvanceInTheNextFrame) {
    GameObject* o = Make();
    Frames(3);
    Tweens::MoveX(o->transform(), 8, 1.0f).SetEase(Ease::Linear);
    EXPECT_EQ(o->transform().position().x, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(o->transform().position().x, 8 * kStep);
}

// Starts a zero-length rotation from its per-frame hook on its first frame.
class TurnNow : public Component {
  public:
    // The flag limits this to one tween however many frames run. The completion captures this, so
    // the component must live until the tween has ended.
    void OnFrame() override {
        if (done) return;
        done = true;
        createdFrame = engine().framesRun();
        Tweens::Rotate(transform(), {0, 0, -90}, 0).OnComplete([this] {
            completedFrame = engine().framesRun();
        });
    }
    bool done = false;
    uint64_t createdFrame = 0;
    uint64_t completedFrame = 0;
};

// The hook starts the tween before the tween phase of the same frame, which must pass over it even
// though its length is zero. A completed frame of 0 stands for not completed yet.
TEST_F(TweenTiming, ZeroLengthRotationLandsOnTheNextFrameNotTheCurrentOne) {
    GameObject* o = Make();
    auto* c = o->AddComponent<TurnNow>();
    Frames(1);  // the hook runs, then this frame's tween phase
    ASSERT_TRUE(c->done);
    EXPECT_TRUE(SameTurn(o->transform().rotation(), Quat(1, 0, 0, 0)));
    EXPECT_EQ(c->completedFrame, 0u);
    Frames(1);
    EXPECT_TRUE(SameTurn(o->transform().rotation(), math::EulerToQuat({0, 0, -90})));
    EXPECT_EQ(c->completedFrame, c->createdFrame + 1);
}

// The 0.5 s delay ends on frame 4. By then the object has been put at y 6, so the move covers 6 to
// 10: 8 at half time, counting its 1 s from the end of the delay.
TEST_F(TweenTiming, StartValueIsCapturedWhenTheDelayEndsAndStartFiresThen) {
    GameObject* o = Make();
    uint64_t startedFrame = 0;
    Tweens::MoveY(o->transform(), 10, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] {
        startedFrame = engine.framesRun();
    });
    Seconds(0.25);
    o->transform().SetPosition({0, 6, 0});  // moved by something else during the delay
    Frames(1);
    EXPECT_EQ(startedFrame, 0u);
    Frames(1);  // 0.5 s of the tween's time have gone by
    EXPECT_EQ(startedFrame, 4u);
    EXPECT_EQ(o->transform().position().y, 6);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(o->transform().position().y, 6 + 4 * 0.5f);
    Seconds(0.5);
    EXPECT_EQ(o->transform().position().y, 10);
}

// The object moves from 3 to 4 during the delay, so the end is 4 + 10.5 = 14.5. An end fixed at
// creation would give 13.5.
TEST_F(TweenTiming, RelativeEndIsStartPlusOffsetAtTheEndOfTheDelay) {
    GameObject* o = Make();
    o->transform().SetPosition({3, 0, 0});
    Tweens::MoveX(o->transform(), 10.5f, 1.0f).SetRelative().SetDelay(0.25f);
    Frames(1);
    o->transform().SetPosition({4, 0, 0});
    Seconds(2);
    EXPECT_FLOAT_EQ(o->transform().position().x, 14.5f);
}

// At half scale one second of running gives the first tween 0.5 s of its own time, so it needs
// two, while the unscaled one is done after one.
TEST_F(TweenTiming, ScaledTimeFollowsTheTimeScaleUnlessUnscaled) {
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    engine.clock.timeScale = 0.5f;
    Tweens::MoveX(a->transform(), 1, 1.0f);
    Tweens::MoveX(b->transform(), 1, 1.0f).SetUnscaledTime();
    Seconds(1);
    EXPECT_EQ(b->transform().position().x, 1);
    EXPECT_LT(a->transform().position().x, 1);
    Seconds(1);
    EXPECT_EQ(a->transform().position().x, 1);
}

// One looping run and the position expected at a given moment. The loop count is the total number
// of plays, the first included, so Yoyo with 1 ends at 10 and with 2 back at 0.
struct LoopCase {
    LoopType type;
    int loops;
    double at;       // seconds after the start
    float expected;  // Linear 0 -> 10 over 1 s
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, LandWhereTheyShould) {
    const LoopCase& c = GetParam();
    GameObject* o = Make();
    int completions = 0;
    Tweens::MoveX(o->transform(), 10, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnComplete([&] { ++completions; });
    Seconds(c.at);
    EXPECT_NEAR(o->transform().position().x, c.expected, 1e-4f);
    const bool finite = c.loops != kInfiniteLoops;
    // A play lasts 1 s, so the count of plays is also the total length in seconds. Endless runs
    // have a negative count, which any time would exceed, hence the separate test for them.
    const bool over = finite && c.at >= c.loops;
    EXPECT_EQ(completions, over ? 1 : 0);
    EXPECT_EQ(tweens.IsTweening(o), !over);
}

// Yoyo at 1.25 s is a quarter into the way back, so 10 - 2.5 = 7.5, while Restart at the same time
// is a quarter into a new forward play, so 2.5. Cases that stop at their full length must rest on
// the last play's end.
INSTANTIATE_TEST_SUITE_P(
    Counted, TweenLoops,
    ::testing::Values(LoopCase{LoopType::Yoyo, 1, 1, 10}, LoopCase{LoopType::Yoyo, 2, 2, 0},
                      LoopCase{LoopType::Yoyo, 3, 3, 10}, LoopCase{LoopType::Yoyo, 4, 4, 0},
                      LoopCase{LoopType::Yoyo, 3, 1.25, 7.5},
                      LoopCase{LoopType::Yoyo, 3, 2.25, 2.5}, LoopCase{LoopType::Restart, 1, 1, 10},
                      LoopCase{LoopType::Restart, 2, 2, 10}, LoopCase{LoopType::Restart, 3, 3, 10},
                      LoopCase{LoopType::Restart, 3, 1.25, 2.5},
                      LoopCase{LoopType::Restart, 3, 2.75, 7.5}),
    ::rr::test::NamedBy([](const LoopCase& c) {
        return ::rr::test::CaseName(
            c.type == LoopType::Yoyo ? "Yoyo" : "Restart",
            c.loops < 0 ? std::string("endless") : std::to_string(c.loops) + "loops", "at", c.at);
    }));

// At 7.5 s the eighth Yoyo play is halfway back, at 5. An endless Restart jumps from 10 to 0 at
// whole seconds, and its cases stay off those moments.
INSTANTIATE_TEST_SUITE_P(Endless, TweenLoops,
                         ::testing::Values(LoopCase{LoopType::Yoyo, kInfiniteLoops, 1, 10},
                                           LoopCase{LoopType::Yoyo, kInfiniteLoops, 2, 0},
                                           LoopCase{LoopType::Yoyo, kInfiniteLoops, 3, 10},
                                           LoopCase{LoopType::Yoyo, kInfiniteLoops, 7.5, 5},
                                           LoopCase{LoopType::Restart, kInfiniteLoops, 1.5, 5},
                                           LoopCase{LoopType::Restart, kInfiniteLoops, 2.25, 2.5},
                                           LoopCase{LoopType::Restart, kInfiniteLoops, 3.75, 7.5}),
                         ::rr::test::NamedBy([](const LoopCase& c) {
                             return ::rr::test::CaseName(
                                 c.type == LoopType::Yoyo ? "Yoyo" : "Restart",
                                 c.loops < 0 ? std::string("endless")
                                             : std::to_string(c.loops) + "loops",
                                 "at", c.at);
                         }));

// The return runs the same curve in reverse, giving 10 * 0.75 * 0.75 = 5.625. Easing afresh from
// the far end would give 9.375.
TEST_F(TweenTiming, YoyoPlaysTheEaseBackwardsOnReturn) {
    GameObject* o = Make();
    Tweens::MoveX(o->transform(), 10, 1.0f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Seconds(1.25);
    // Going back, 0.25 s from the end: the curve's value at 0.75.
    EXPECT_NEAR(o->transform().position().x, 10 * 0.75f * 0.75f, 1e-4f);
}

// Five plays of 0.1 s last 0.5 s. The first step ends inside the second play and the next one runs
// past all the rest. An odd number of Yoyo plays ends at 10, with one completion for the whole
// run.
TEST_F(TweenTiming, ALongFrameCanFinishSeveralLoopsAtOnce) {
    GameObject* o = Make();
    int completions = 0;
    Tweens::MoveX(o->transform(), 10, 0.1f).SetLoops(5, LoopType::Yoyo).OnComplete([&] {
        ++completions;
    });
    engine.Step(0.125f);
    engine.Step(2.0f);
    EXPECT_EQ(o->transform().position().x, 10);
    EXPECT_EQ(completions, 1);
}

// The calls fire by time and not in the order they were made: zero delay on frame 1, 0.5 s on
// frame 4.
TEST_F(TweenTiming, DelayedCallFiresAfterItsDelayAndZeroDelayWaitsAFrame) {
    std::vector<uint64_t> frames;
    Tweens::Call(0.5f, [&] { frames.push_back(engine.framesRun()); });
    Tweens::Call(0, [&] { frames.push_back(engine.framesRun()); });
    EXPECT_TRUE(frames.empty());
    Seconds(1);
    // 0.5 s of frame time is four frames of 0.125 s.
    EXPECT_EQ(frames, (std::vector<uint64_t>{1, 4}));
}

// 0.25 s is two frames, hence two updates. Start comes before the first update and complete after
// the last, and the remaining frames add nothing.
TEST_F(TweenTiming, StartAndUpdateCallbacksOrder) {
    GameObject* o = Make();
    std::vector<std::string> log;
    Tweens::LocalMoveZ(o->transform(), 1, 0.25f)
        .OnStart([&] { log.push_back("start"); })
        .OnUpdate([&] { log.push_back("update"); })
        .OnComplete([&] { log.push_back("complete"); });
    Seconds(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "update", "complete"}));
}

}  // namespace
}  // namespace rr::test

namespace rr::test {
namespace {

// NaN fails every ordered comparison, so a plain check of elapsed time against it would never let
// the tween end. The x and y moves finish in the first frame. The z move still needs two, because
// its negative delay must not count as time already played.
TEST_F(TweenTiming, NegativeOrNotANumberTimesActAsZero) {
    GameObject* o = Make();
    int completions = 0;
    Tweens::MoveX(o->transform(), 3, -1.0f).OnComplete([&] { ++completions; });
    Tweens::MoveY(o->transform(), 4, std::nanf("")).SetDelay(std::nanf("")).OnComplete([&] {
        ++completions;
    });
    Tweens::MoveZ(o->transform(), 5, 0.25f).SetDelay(-3).OnComplete([&] { ++completions; });
    Frames(1);
    EXPECT_EQ(completions, 2);
    Frames(1);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(o->transform().position(), Vec3(3, 4, 5));
}

// Zero counts as one play, so even Yoyo stops at the target and not back at the start.
TEST_F(TweenTiming, LoopCountZeroPlaysOnce) {
    GameObject* o = Make();
    Tweens::MoveX(o->transform(), 1, 0.25f).SetLoops(0, LoopType::Yoyo);
    Seconds(1);
    EXPECT_EQ(o->transform().position().x, 1);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

}  // namespace
}  // namespace rr::test
