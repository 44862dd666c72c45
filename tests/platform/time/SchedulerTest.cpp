/*
 * Exercises calls scheduled by operation name on a component, and checks end-of-frame waits and
 * the seeded random generator as well. A test schedules on the fixture's Caller and steps the
 * engine; the scheduler then finds the operation in the table filled by DeclareOperations and runs
 * it. Each noted call leaves a Hit with its times and frame, so the tests judge order and timing
 * from that list afterwards. Nothing fires until the engine steps, and the scene is loaded before
 * each test body.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Log.h"
#include "platform/time/Engine.h"

namespace rr {
namespace {

// Notes the scaled and unscaled time of every call it receives.
class Caller : public Component {
  public:
    // The strings here are the names that Schedule, CancelCalls and Invoke look up. A method left
    // out of this table cannot be called by name.
    static void DeclareOperations(OperationTable<Caller>& ops) {
        ops.Add("Shoot", &Caller::Shoot);
        ops.Add("GameEnd", &Caller::GameEnd);
        ops.Add("Chain", &Caller::Chain);
        ops.Add("StopSelf", &Caller::StopSelf);
        ops.Add("Rewarded", &Caller::Rewarded);
    }
    void Shoot() { Note("Shoot"); }
    void GameEnd() { Note("GameEnd"); }
    // Schedules a further call while calls are being processed, with zero delay, to show that it
    // is put off to the next frame instead of running in the same pass.
    void Chain() {
        Note("Chain");
        Schedule("GameEnd", 0);
    }
    // Cancels its own repetition from inside its second call, so the scheduler has to cope with
    // the running entry being removed. A third call would raise stops to 3.
    void StopSelf() {
        Note("StopSelf");
        if (++stops == 2) CancelCalls("StopSelf");
    }
    void Rewarded(bool watched) { lastReward = watched ? 1 : 0; }

    struct Hit {
        std::string name;
        double time, unscaled;
        uint64_t frame;
    };
    std::vector<Hit> hits;
    int stops = 0;
    // Stays at -1 until Rewarded runs, which sets 1 for true and 0 for false, so a call with false
    // can be told from no call.
    int lastReward = -1;

  private:
    void Note(const char* n) {
        const Clock& c = engine().clock;
        hits.push_back({n, c.time, c.unscaledTime, c.frame});
    }
};

struct SchedulerFixture : testing::Test {
    Engine engine;
    Caller* caller = nullptr;
    void SetUp() override {
        caller = engine.scene().CreateObject("caller")->AddComponent<Caller>();
        engine.scene().Load();
    }
    // Returns the scaled times of the calls with this name, in the order they arrived.
    std::vector<double> TimesOf(const std::string& name) const {
        std::vector<double> t;
        for (auto& h : caller->hits)
            if (h.name == name) t.push_back(h.time);
        return t;
    }
};

TEST_F(SchedulerFixture, RepeatingCallFiresAtZeroAndEveryPeriod) {
    caller->ScheduleRepeating("Shoot", 0, 0.3f);
    engine.RunSeconds(1.0);
    const auto t = TimesOf("Shoot");
    // Due times are 0, 0.3, 0.6 and 0.9; the next one, 1.2, lies past the second that is run.
    ASSERT_EQ(t.size(), 4u);
    const double expected[] = {0, 0.3, 0.6, 0.9};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(t[i], expected[i], 1e-6) << i;
}

TEST_F(SchedulerFixture, CancelByNameLeavesOtherCallsPending) {
    caller->ScheduleRepeating("Shoot", 0.1f, 0.1f);
    caller->Schedule("GameEnd", 0.5f);
    caller->Schedule("Shoot", 0.7f);
    // Removes both the repeating and the single Shoot, since cancelling goes by name and not by
    // entry. GameEnd must survive it.
    caller->CancelCalls("Shoot");
    EXPECT_FALSE(caller->IsCallPending("Shoot"));
    EXPECT_TRUE(caller->IsCallPending("GameEnd"));
    engine.RunSeconds(1.0);
    EXPECT_TRUE(TimesOf("Shoot").empty());
    EXPECT_EQ(TimesOf("GameEnd").size(), 1u);
    EXPECT_FALSE(caller->IsCallPending());
}

TEST_F(SchedulerFixture, CancelAllStopsOnlyThatComponent) {
    auto* other = engine.scene().CreateObject("other")->AddComponent<Caller>();
    caller->ScheduleRepeating("Shoot", 0, 0.1f);
    other->ScheduleRepeating("Shoot", 0, 0.1f);
    engine.RunSeconds(0.25);
    caller->CancelCalls();
    const size_t before = caller->hits.size();
    engine.RunSeconds(0.5);
    EXPECT_EQ(caller->hits.size(), before);
    EXPECT_GT(other->hits.size(), before);
}

TEST_F(SchedulerFixture, TimeScaleStretchesDelaysInRealTime) {
    engine.clock.timeScale = 0.8f;
    caller->Schedule("GameEnd", 3.0f);
    engine.RunSeconds(5.0);
    ASSERT_EQ(caller->hits.size(), 1u);
    // 3 s of game time at scale 0.8 take 3 / 0.8 = 3.75 s of real time. The call waits for a
    // frame, hence the tolerance of one frame length.
    EXPECT_NEAR(caller->hits[0].unscaled, 3.75, 1.0 / 60 + 1e-6);
    EXPECT_GE(caller->hits[0].time, 3.0 - 1e-6);
}

TEST_F(SchedulerFixture, DestroyedComponentsCallsNeverRun) {
    caller->Schedule("GameEnd", 0.2f);
    caller->ScheduleRepeating("Shoot", 0, 0.05f);
    engine.Step(1.0f / 60);
    // The first frame runs at time 0, so the repeating Shoot has fired once while GameEnd is still
    // pending. Both entries therefore exist when the owner is destroyed.
    ASSERT_EQ(caller->hits.size(), 1u);
    // Taken before the destruction, because the raw pointer must not be used once the component is
    // gone; the Ref then reads as empty.
    Ref<Caller> ref(caller);
    engine.scene().Destroy(caller->gameObject());
    engine.RunSeconds(1.0);  // the sanitizer build catches a call on the freed component
    EXPECT_FALSE(ref);
}

TEST_F(SchedulerFixture, UnknownOperationIsLoggedNotACrash) {
    LogCapture log;
    caller->Schedule("NoSuchThing", 0.1f);
    // The name is checked when the call is scheduled, not when it falls due, so the error is
    // already logged and nothing is pending.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NoSuchThing"));
    EXPECT_FALSE(caller->IsCallPending());
    EXPECT_FALSE(OperationRegistry::Invoke(*caller, "AlsoMissing"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AlsoMissing"));
    engine.RunFrames(10);
}

TEST_F(SchedulerFixture, CallsFireInDueOrderThenSchedulingOrder) {
    // Scheduled out of due order on purpose. Shoot is due at 0.1; GameEnd and Chain tie at 0.2 and
    // keep the order in which they were scheduled.
    caller->Schedule("GameEnd", 0.2f);
    caller->Schedule("Shoot", 0.1f);
    caller->Schedule("Chain", 0.2f);
    engine.RunSeconds(0.5);
    std::vector<std::string> names;
    for (auto& h : caller->hits) names.push_back(h.name);
    // Chain's own zero-delay call waits for the next processing.
    EXPECT_EQ(names, (std::vector<std::string>{"Shoot", "GameEnd", "Chain", "GameEnd"}));
    EXPECT_EQ(caller->hits[3].frame, caller->hits[2].frame + 1);
}

TEST_F(SchedulerFixture, ZeroPeriodFiresOncePerFrameAndCanCancelItself) {
    // A period of zero must not loop within one frame: five frames give exactly five calls.
    caller->ScheduleRepeating("Shoot", 0, 0);
    engine.RunFrames(5);
    EXPECT_EQ(TimesOf("Shoot").size(), 5u);
    caller->CancelCalls();
    caller->ScheduleRepeating("StopSelf", 0, 0.1f);
    engine.RunSeconds(1.0);
    EXPECT_EQ(caller->stops, 2);
}

TEST_F(SchedulerFixture, BoolOperationsAreCallableByName) {
    EXPECT_TRUE(OperationRegistry::Invoke(*caller, "Rewarded", OperationArg{true}));
    EXPECT_EQ(caller->lastReward, 1);
    LogCapture log;
    EXPECT_FALSE(OperationRegistry::Invoke(*caller, "Rewarded")) << "missing argument";
    caller->Schedule("Rewarded", 0);
    EXPECT_FALSE(caller->IsCallPending()) << "a delayed call cannot carry the argument";
    // One error comes from the Invoke without its argument and one from the refused Schedule.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(SchedulerFixture, EndOfFrameWaitRunsAfterTheFrameAndDropsWithItsOwner) {
    int ran = 0;
    engine.AtEndOfFrame(*caller, [&] { ++ran; });
    EXPECT_EQ(ran, 0);
    engine.Step(1.0f / 60);
    EXPECT_EQ(ran, 1);
    engine.Step(1.0f / 60);
    // The wait is used up by its first run, so a second frame leaves the count at 1.
    EXPECT_EQ(ran, 1);
    auto* doomed = engine.scene().CreateObject("doomed")->AddComponent<Caller>();
    engine.scene().Destroy(doomed->gameObject());
    engine.Step(1.0f / 60);
    engine.AtEndOfFrame(*caller, [&] { ++ran; });
    engine.Step(1.0f / 60);
    EXPECT_EQ(ran, 2);
}

TEST(RandomTest, SameSeedSameNumbersAndBoundsHold) {
    Random a(7), b(7);
    for (int i = 0; i < 1000; ++i) {
        const int x = a.Range(-80, 80);
        EXPECT_EQ(x, b.Range(-80, 80));
        EXPECT_GE(x, -80);
        // The integer range leaves out its upper bound, whereas the float range below may return
        // it.
        EXPECT_LT(x, 80);
        const float f = a.Range(0.7f, 1.1f);
        // Draws from b as well, to keep both generators at the same place in their sequences.
        // Without it the integers compared in the next round would differ.
        b.Range(0.7f, 1.1f);
        EXPECT_GE(f, 0.7f);
        EXPECT_LE(f, 1.1f);
    }
    // An empty range gives back its bound.
    EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
}  // namespace rr
