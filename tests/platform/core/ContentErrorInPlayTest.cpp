/*
 * Checks what the engine does when a component throws during play. A ContentError from a start
 * hook, a frame hook or a repeating call is logged once, and the component is switched off while
 * the other objects keep running. The same error in the first starts of a scene, or another kind
 * of exception in a frame, comes out of Engine::Step instead. One parameterised test covers the
 * three hooks through a component that fails where it is told to.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/ContentError.h"
#include "platform/core/Log.h"
#include "platform/time/Engine.h"

namespace rr {
namespace {

// Breaks in the hook it is told to, the way a component meets a missing child.
class Faulty : public Component {
  public:
    // The name given here must match the string OnStart passes to ScheduleRepeating.
    static void DeclareOperations(OperationTable<Faulty>& ops) { ops.Add("Tick", &Faulty::Tick); }
    enum class Where { Start, Frame, DelayedCall };
    explicit Faulty(Where w) : where_(w) {}

    void OnStart() override {
        if (where_ == Where::Start) throw ContentError("no child 3 (it has 2)");
        if (where_ == Where::DelayedCall) ScheduleRepeating("Tick", 0.1f, 0.1f);
    }
    void OnFrame() override {
        // Counted before the throw, so the frame that fails is included in the total.
        ++frames;
        if (where_ == Where::Frame) throw ContentError("no child 3 (it has 2)");
    }
    void Tick() {
        ++ticks;
        throw ContentError("no child 3 (it has 2)");
    }

    int frames = 0;
    int ticks = 0;

  private:
    Where where_;
};

class Counter : public Component {
  public:
    void OnFrame() override { ++frames; }
    int frames = 0;
};

struct Case {
    // Also becomes the suffix of the generated test name, so it must be unique and made of
    // letters, digits or underscores.
    const char* name;
    Faulty::Where where;
};

class ContentErrorInPlay : public testing::TestWithParam<Case> {};

// Raised by a stand copied in while playing, as the game raises its stands.
TEST_P(ContentErrorInPlay, IsLoggedTheComponentSwitchedOffAndTheGameGoesOn) {
    LogCapture log;
    Engine engine;
    Scene& s = engine.scene();
    s.RegisterTemplate("stand", [&](Scene& sc) {
        GameObject* root = sc.CreateObject("stand");
        root->AddComponent<Faulty>(GetParam().where);
        return root;
    });
    Counter* other = s.CreateObject("board")->AddComponent<Counter>();
    s.Load();
    // Gets the scene's first starts over with. A stand copied in after this faults during play,
    // where the error is absorbed; in the first starts it would leave Step.
    engine.Step(1.0f / 60);
    Faulty* faulty = s.Instantiate("stand")->GetComponent<Faulty>();
    // Sixty steps make one second, enough for the first delayed call at 0.1 s and for about nine
    // more if the repetition did not stop.
    for (int i = 0; i < 60; ++i) ASSERT_NO_THROW(engine.Step(1.0f / 60));

    EXPECT_FALSE(faulty->enabled());
    const int framesAtFault = faulty->frames;
    for (int i = 0; i < 30; ++i) ASSERT_NO_THROW(engine.Step(1.0f / 60));
    EXPECT_EQ(faulty->frames, framesAtFault) << "a switched-off component gets no frames";
    EXPECT_LE(faulty->ticks, 1) << "a broken repeating call is not made again";
    // The counter runs in all steps: 1 before the copy, 60 after it and 30 more, which gives 91.
    EXPECT_EQ(other->frames, 91) << "the rest of the scene keeps playing";
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'stand'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no child 3"));
}

INSTANTIATE_TEST_SUITE_P(Hooks, ContentErrorInPlay,
                         testing::Values(Case{"Start", Faulty::Where::Start},
                                         Case{"Frame", Faulty::Where::Frame},
                                         Case{"DelayedCall", Faulty::Where::DelayedCall}),
                         [](const testing::TestParamInfo<Case>& i) { return i.param.name; });

TEST(ContentErrorInPlay, AFaultInTheScenesFirstStartsStillStopsTheStart) {
    Engine engine;
    engine.scene().CreateObject("stand")->AddComponent<Faulty>(Faulty::Where::Start);
    engine.scene().Load();
    // Load itself does not throw; the start hooks run in the first Step.
    EXPECT_THROW(engine.Step(1.0f / 60), ContentError);
}

TEST(ContentErrorInPlay, OtherErrorsStillEndTheFrame) {
    // Only faults of the authored scene are absorbed; a bug in code is not hidden.
    class Broken : public Component {
      public:
        void OnFrame() override { throw std::logic_error("bug"); }
    };
    Engine engine;
    engine.scene().CreateObject("x")->AddComponent<Broken>();
    engine.scene().Load();
    EXPECT_THROW(engine.Step(1.0f / 60), std::logic_error);
}

}  // namespace
}  // namespace rr
