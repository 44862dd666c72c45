/*
 * Fills and empties one node of a progress strip, a bar followed by a ring, and checks the fill
 * amounts and the light haptic ticks as time is stepped. The instant operations set both images at
 * once; the animated one needs the tween system and running frames. A theme node leaves its ring
 * alone in either case.
 */
#include <gtest/gtest.h>

#include "game/pathmap/UILevelNode.h"
#include "platform/core/GameObject.h"
#include "platform/services/Haptics.h"
#include "platform/services/Trace.h"
#include "platform/time/Engine.h"
#include "platform/time/OperationRegistry.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Image.h"

namespace rr::test {
namespace {

// One node of a progress strip with its ring and bar, on a bare engine.
class LevelNodeTest : public ::testing::Test {
  protected:
    LevelNodeTest() {
        engine.Add<TweenSystem>(engine);
        GameObject* o = engine.scene().CreateObject("node");
        node = o->AddComponent<UILevelNode>();
        node->outline = engine.scene().CreateObject("ring", o)->AddComponent<Image>();
        node->bridgeFill = engine.scene().CreateObject("bar", o)->AddComponent<Image>();
        engine.scene().Load();
        Frames(1);
    }
    void Frames(int n) { engine.RunFrames(static_cast<uint64_t>(n), kStep); }
    void Seconds(double s) { engine.RunSeconds(s, kStep); }
    float Ring() const { return node->outline->fillAmount(); }
    float Bar() const { return node->bridgeFill->fillAmount(); }

    // A step of 0.01 s makes frames easy to count: 0.25 s is 25 frames.
    static constexpr float kStep = 1.0f / 100.0f;
    Engine engine;
    // Trace and Haptics are set up in declaration order, before the constructor body runs. They
    // must stay below engine, and Haptics below trace, because each uses the one above it.
    Trace& trace = engine.Add<Trace>(&engine);
    Haptics& haptics = engine.Add<Haptics>(trace);
    UILevelNode* node = nullptr;
};

struct EmptyCase {
    bool themeNode;
    float ring;  // after EmptyInstant, from full
};

class LevelNodeEmpty : public LevelNodeTest, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(LevelNodeEmpty, EmptyingClearsTheBarAndTheRingUnlessItIsAThemeNode) {
    node->themeNode = GetParam().themeNode;
    // Called by name through the registry, so the test also fails if the operation is not
    // registered for this type.
    ASSERT_TRUE(OperationRegistry::Invoke(*node, "FillInstant"));
    EXPECT_EQ(Ring(), 1);
    EXPECT_EQ(Bar(), 1);
    ASSERT_TRUE(OperationRegistry::Invoke(*node, "EmptyInstant"));
    EXPECT_EQ(Ring(), GetParam().ring);
    EXPECT_EQ(Bar(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LevelNodeEmpty,
                         ::testing::Values(EmptyCase{false, 0}, EmptyCase{true, 1}),
                         [](const ::testing::TestParamInfo<EmptyCase>& info) {
                             return info.param.themeNode ? "ThemeNode" : "LevelNode";
                         });

TEST_F(LevelNodeTest, TheAnimatedFillRunsTheBarThenTheRingWithALightTickOnEveryStep) {
    node->EmptyInstant();
    node->fillTime = 0.5f;
    ASSERT_TRUE(OperationRegistry::Invoke(*node, "FillWithAnimation"));
    Seconds(0.25);
    EXPECT_NEAR(Bar(), 0.5f, 0.05f) << "linear over the fill time";
    EXPECT_EQ(Ring(), 0) << "the ring waits for the bar";
    // About one tick per frame is expected in these 25 frames; asking for 20 leaves room for the
    // first and last ones.
    const int ticks = haptics.PlayedCount(HapticKind::Light);
    EXPECT_GE(ticks, 20);
    // 0.55 s in: the bar ended at 0.5 s, while the ring has run for only 0.15 s and must be less
    // than half full.
    Seconds(0.3);  // the ring started at 0.4 s
    EXPECT_EQ(Bar(), 1);
    EXPECT_GT(Ring(), 0);
    EXPECT_LT(Ring(), 0.5f);
    Seconds(0.5);
    EXPECT_EQ(Ring(), 1);
    const int done = haptics.PlayedCount(HapticKind::Light);
    // The count was taken after the fill ended, so one more tick in these 20 frames would break
    // the equality.
    Seconds(0.2);
    EXPECT_EQ(haptics.PlayedCount(HapticKind::Light), done) << "no ticks once the bar is full";
}

TEST_F(LevelNodeTest, AThemeNodeFillsOnlyItsBar) {
    node->themeNode = true;
    // Neither empty nor full, so a fill or a clear of the ring would both be noticed.
    node->outline->SetFillAmount(0.3f);
    node->bridgeFill->SetFillAmount(0);
    node->FillWithAnimation();
    Seconds(1.5);
    EXPECT_EQ(Bar(), 1);
    EXPECT_FLOAT_EQ(Ring(), 0.3f);
}

TEST_F(LevelNodeTest, EmptyingDuringTheAnimatedFillStopsIt) {
    node->EmptyInstant();
    node->FillWithAnimation();
    Seconds(0.2);
    node->EmptyInstant();
    // Waits well past the moment of emptying, so that a tween left running would have filled the
    // bar or the ring again.
    Seconds(1.5);
    EXPECT_EQ(Bar(), 0);
    EXPECT_EQ(Ring(), 0);
}

TEST_F(LevelNodeTest, ANodeWithoutItsImagesDoesNothing) {
    // Both pointers may be null: all three operations must then return without a crash and without
    // a tick.
    node->outline = nullptr;
    node->bridgeFill = nullptr;
    node->FillInstant();
    node->FillWithAnimation();
    node->EmptyInstant();
    Seconds(1);
    EXPECT_EQ(haptics.PlayedCount(HapticKind::Light), 0);
}

}  // namespace
}  // namespace rr::test
