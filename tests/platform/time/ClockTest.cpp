/*
 * Checks that the engine clock counts time in whole ticks, so that frame steps, float delays and
 * slow motion add up without drift. ToTicks turns float seconds into ticks, Step and RunFrames
 * advance the clock by them, and Waiter records the frame in which a scheduled call arrives. The
 * first frame runs at time 0, so elapsed time is counted from the frames after it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/time/Engine.h"

namespace rr {
namespace {

// Notes the frame its wait ended on.
class Waiter : public Component {
  public:
    static void DeclareOperations(OperationTable<Waiter>& ops) { ops.Add("Done", &Waiter::Done); }
    void Done() { doneFrame = engine().clock.frame; }
    uint64_t doneFrame = 0;
};

TEST(ClockTicks, FramesOfASixtiethAddUpToWholeSeconds) {
    Engine engine;
    engine.scene().Load();
    engine.RunFrames(1);  // frame 0 runs at time 0
    for (int n = 1; n <= 36000; ++n) {
        engine.Step(1.0f / 60.0f);
        if (n % 60 == 0) {
            // Exact on purpose, with no tolerance: at n = 120 the double must equal 2, so any
            // rounding left over from 120 float steps fails.
            ASSERT_EQ(engine.clock.time, n / 60) << n << " frames";
            ASSERT_EQ(engine.clock.unscaledTime, n / 60) << n << " frames";
        }
    }
    EXPECT_EQ(engine.clock.ticks, 600 * kTicksPerSecond);
}

TEST(ClockTicks, CommonFrameRatesAreWholeTicks) {
    for (int rate : {24, 25, 30, 48, 50, 60, 72, 90, 100, 120, 144, 165, 240}) {
        EXPECT_EQ(kTicksPerSecond % rate, 0) << rate;
        EXPECT_EQ(ToTicks(1.0f / static_cast<float>(rate)) * rate, kTicksPerSecond) << rate;
    }
}

TEST(ClockTicks, FloatSecondsCountAsTheDecimalWritten) {
    struct Case {
        float seconds;
        Ticks ticks;
    };
    const Case cases[] = {
        {0.3f, kTicksPerSecond / 10 * 3},
        {0.1f, kTicksPerSecond / 10},
        {1.5f, kTicksPerSecond / 2 * 3},
        {0.02f, kTicksPerSecond / 50},
        {0.0f, 0},
        {-1.0f, 0},
        {std::nanf(""), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ToTicks(c.seconds), c.ticks) << c.seconds;
    EXPECT_GT(ToTicks(INFINITY), 0);
}

TEST(ClockTicks, WaitsOfWholeFramesEndOnTheirFrame) {
    struct Case {
        float delay;
        uint64_t frame;
    };
    // Scheduled in frame 0 at time 0; frame n runs at n/60 s.
    for (const Case c : {Case{1.0f, 60}, Case{0.3f, 18}, Case{2.5f, 150}, Case{10.0f, 600}}) {
        Engine engine;
        auto* waiter = engine.scene().CreateObject("o")->AddComponent<Waiter>();
        engine.scene().Load();
        waiter->Schedule("Done", c.delay);
        // Ten spare frames let a late call still arrive, so the failure shows the frame it came
        // in. For 0.3 s the due frame is 0.3 * 60 = 18.
        engine.RunFrames(c.frame + 10);
        EXPECT_EQ(waiter->doneFrame, c.frame) << c.delay << " s";
    }
}

TEST(ClockTicks, SlowMotionStretchesTimeByTheScale) {
    Engine engine;
    engine.scene().Load();
    engine.RunFrames(1);
    engine.clock.timeScale = 0.5f;
    // 120 frames of a sixtieth make 2 s of real time and, at half scale, 1 s of game time.
    engine.RunFrames(120);
    EXPECT_EQ(engine.clock.time, 1.0);
    EXPECT_EQ(engine.clock.unscaledTime, 2.0);
}

}  // namespace
}  // namespace rr
