/*
 * Checks the timing bar of the shooting game by driving it through engine time and reading back
 * where its parts stand. The fixture builds a canvas with a panel, a green zone and a needle,
 * wires them into the indicator and loads the scene, so each test starts from a bar that has
 * already started. Tests call the indicator, run the engine for a stretch of seconds, then compare
 * the needle's x, the zone's x scale or the panel's y with the expected values. Sweep, shrink and
 * slide are timed, so a result holds only after enough engine time has passed.
 */
#include <gtest/gtest.h>

#include "game/shooting/Indicator.h"
#include "platform/core/GameObject.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/CaseName.h"

namespace rr::test {
namespace {

// A timing bar on a canvas: a 600-wide panel, a needle sweeping from -250 to
// 250 in one second, and a green zone 200 wide in the middle.
class IndicatorTest : public ::testing::Test {
  protected:
    // The tween and UI systems are added before any object is created, and the parts and limits
    // are assigned before Load, so the indicator is fully wired when the first frame runs. The
    // panel's y of 300 matters later: it is the height the panel must return to when hidden.
    IndicatorTest() {
        engine.Add<TweenSystem>(engine);
        engine.Add<UiSystem>(engine);
        GameObject* canvas = engine.scene().CreateObject("canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject* bar = engine.scene().CreateObject("indicator", canvas);
        bar->AddComponent<RectTransform>();
        indicator = bar->AddComponent<Indicator>();
        indicator->indicatorPanel = Element("panel", bar, {600, 80}, {0, 300});
        indicator->greenArea = Element("green", indicator->indicatorPanel->gameObject(), {200, 80});
        indicator->indicator = Element("needle", indicator->indicatorPanel->gameObject(), {10, 80});
        indicator->maxLimitLeft = -250;
        indicator->maxLimitRight = 250;
        indicator->duration = 1;
        engine.scene().Load();
        engine.RunFrames(1);
    }

    RectTransform* Element(const char* name, GameObject* parent, Vec2 size, Vec2 at = {0, 0}) {
        GameObject* o = engine.scene().CreateObject(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(at);
        return rt;
    }
    float needle() const { return indicator->indicator->anchoredPosition().x; }
    float zoneScale() const { return indicator->greenArea->transform().localScale().x; }

    Engine engine;
    Indicator* indicator = nullptr;
};

TEST_F(IndicatorTest, TheNeedleSweepsFromLeftToRightAndBack) {
    indicator->StartIndicator();
    // No frame has run since the call, so the needle must be put on the left limit at once and not
    // by the first tween step.
    EXPECT_FLOAT_EQ(needle(), -250);
    EXPECT_FLOAT_EQ(indicator->GetIndicatorValueAsPercent(), 0);
    engine.RunSeconds(1.0);
    EXPECT_NEAR(needle(), 250, 1);
    EXPECT_NEAR(indicator->GetIndicatorValueAsPercent(), 1, 1e-2f);
    engine.RunSeconds(1.0);
    EXPECT_NEAR(needle(), -250, 1);
    // One sweep out and one back take two seconds with a duration of 1, and the tween must still
    // be alive after them, since the sweep loops until it is stopped.
    EXPECT_TRUE(Tweens::IsTweening(Indicator::kTweenId));
}

TEST_F(IndicatorTest, PauseHoldsTheNeedleAndStopEndsTheSweep) {
    indicator->StartIndicator();
    // Halfway through the one-second sweep there is half a second left before the turn, so the
    // needle must still be moving right in the 0.1 s after it resumes.
    engine.RunSeconds(0.5);
    indicator->PauseIndicator();
    const float held = needle();
    engine.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(needle(), held);
    indicator->ResumeIndicator();
    engine.RunSeconds(0.1);
    EXPECT_GT(needle(), held);
    // With true the needle ends on the right limit immediately, again without a frame in between.
    indicator->StopIndicator(true);
    EXPECT_FLOAT_EQ(needle(), 250);
    EXPECT_FALSE(Tweens::IsTweening(Indicator::kTweenId));
}

// The steps add up against the full size and do not compound: three cuts of 10 give 0.9, 0.8, 0.7,
// where compounding would give 0.81 after the second.
TEST_F(IndicatorTest, RepeatedAutoReductionsShrinkTheZoneByOneMoreStepEachTime) {
    indicator->StartIndicator();
    for (float expected : {0.9f, 0.8f, 0.7f}) {
        indicator->ReduceGreenArea(10, true);
        engine.RunSeconds(0.25);
        EXPECT_NEAR(zoneScale(), expected, 1e-4f);
    }
    // Without autoReduce the step stays where it is.
    indicator->ReduceGreenArea(10, false);
    // The three automatic cuts leave the next step at 40 percent, so this call still takes the
    // zone from 0.7 to 0.6; the one after it repeats the same 40 percent and changes nothing.
    engine.RunSeconds(0.25);
    EXPECT_NEAR(zoneScale(), 0.6f, 1e-4f);
    indicator->ReduceGreenArea(10, false);
    engine.RunSeconds(0.25);
    EXPECT_NEAR(zoneScale(), 0.6f, 1e-4f);
    indicator->ResetGreenArea();
    EXPECT_FLOAT_EQ(zoneScale(), 1);
}

// StartIndicator is deliberately not called here, so the shrink can't depend on anything the sweep
// sets up: 25 percent off a scale of 1 leaves 0.75.
TEST_F(IndicatorTest, AShrinkBeforeTheFirstSweepWorksFromTheZoneAsLaidOut) {
    indicator->ReduceGreenArea(25, true);
    engine.RunSeconds(0.25);
    EXPECT_NEAR(zoneScale(), 0.75f, 1e-4f);
}

struct ZoneCase {
    float needleX;
    bool inside;
};

class GreenZoneTest : public IndicatorTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(GreenZoneTest, OnlyStrictlyInsideTheLaidOutWidthCounts) {
    // The zone's scale is not part of its width.
    indicator->greenArea->transform().SetLocalScale({0.5f, 1, 1});
    // At half scale the zone looks 100 wide, reaching 50 to each side, yet a needle at 99.9 must
    // still count as inside because the laid-out width of 200 decides.
    indicator->indicator->SetAnchoredX(GetParam().needleX);
    EXPECT_EQ(indicator->isInGreenArea(), GetParam().inside);
}

// The zone is centred on 0 and 200 wide, so its edges are at -100 and 100. Both edges themselves
// are outside.
INSTANTIATE_TEST_SUITE_P(Edges, GreenZoneTest,
                         ::testing::Values(ZoneCase{0, true}, ZoneCase{99.9f, true},
                                           ZoneCase{-99.9f, true}, ZoneCase{100, false},
                                           ZoneCase{-100, false}, ZoneCase{180, false}),
                         ::rr::test::NamedBy([](const ZoneCase& c) {
                             return ::rr::test::CaseName("needle", c.needleX);
                         }));

TEST_F(IndicatorTest, ThePanelSlidesInAndOut) {
    indicator->ShowIndicator();
    engine.RunSeconds(0.35);
    EXPECT_NEAR(indicator->indicatorPanel->anchoredPosition().y, 0, 1e-3f);
    indicator->HideIndicator();
    engine.RunSeconds(0.35);
    EXPECT_NEAR(indicator->indicatorPanel->anchoredPosition().y, 300, 1e-3f);
}

}  // namespace
}  // namespace rr::test
