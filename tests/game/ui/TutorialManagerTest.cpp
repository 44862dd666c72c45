/*
 * Runs the tutorial hints inside the level flow and checks which hint is open, what it shows and
 * what it leaves in the store. A hint's id doubles as its store key, where 1 marks it as done;
 * OpenTutorial respects that mark and OpenTutorial2 ignores it. The helpers find a hint by id and
 * read the order of openings back from the trace, so an opening that falls between two checks
 * still counts. The tests call Build() before hints(), which goes through
 * TutorialManager::Instance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/TutorialDesign.h"
#include "game/ui/TutorialManager.h"
#include "platform/render/Outline.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/flow/FlowFixture.h"

namespace rr::test {
namespace {

class HintTest : public FlowTest {
  protected:
    TutorialManager& hints() const { return *TutorialManager::Instance; }
    // Returns a reference into the manager's own list, so actions a test adds to a hint's events
    // are the ones the manager raises. An unknown id throws, which fails the test on the spot.
    TutorialElement& Hint(const std::string& id) {
        for (TutorialElement& e : hints().tutorialElements)
            if (e.id == id) return e;
        throw std::runtime_error("no hint " + id);
    }
    float HandAlpha(const std::string& id) {
        return Hint(id).hand->gameObject()->GetComponent<SpriteRenderer>()->color.a;
    }
    // All three must hold: the manager names this hint as open, its parent object is active and
    // the hand's tween is running. A visible hint with a hand that stands still does not count.
    bool Showing(const std::string& id) {
        const TutorialElement& e = Hint(id);
        return hints().openId() == id && e.tutorialParent->activeSelf() &&
               engine.Get<TweenSystem>()->IsTweening(TutorialManager::kHandTweenId);
    }
    // Hints opened, in order, from the trace.
    std::vector<std::string> Opened() {
        std::vector<std::string> out;
        // Lines whose open value is false are passed over, so an id appears once per opening.
        for (const auto& line : TraceLines("tutorial"))
            if (line["open"]) out.push_back(line["hint"]);
        return out;
    }
};

TEST_F(HintTest, AContinuousFireLevelShowsNoLoadingHintAndTheAimHintSaysHold) {
    // Stored before Build(), because the mechanic that follows from the theme is checked right
    // after it.
    store.SetInt("theme", 2);  // the logs: the magazine comes loaded, firing while held
    Build();
    ASSERT_EQ(game().mechanicState, MechanicState::SPRAY);
    game().StartLevel();
    Frames(1);
    EXPECT_NE(hints().openId(), "0");
    ASSERT_TRUE(RunUntil([&] { return game().gameState == GameState::SHOOTING_START; }));
    EXPECT_TRUE(Showing("1"));
    EXPECT_EQ(hints().tutorialText->text, design::tutorial::kHoldAimText);
    // openId() above is a look at one frame; the trace covers the run up to here, so a brief
    // opening of the loading hint would be found too.
    const std::vector<std::string> opened = Opened();
    EXPECT_EQ(std::count(opened.begin(), opened.end(), "0"), 0);
}

TEST_F(HintTest, AFreshInstallShowsTheLoadingThenTheAimingHintOnceAndNeverAgain) {
    Build();
    ASSERT_EQ(hints().tutorialElements.front().id, "0");
    game().StartLevel();
    Frames(1);
    EXPECT_TRUE(Showing("0"));
    // The alphas below are compared with exactly 1, so they must reach their end values within
    // this time.
    Seconds(0.3);
    EXPECT_EQ(hints().tutorialText->text, design::tutorial::kLoadText);
    EXPECT_EQ(hints().tutorialText->color.a, 1.0f);
    EXPECT_EQ(hints().tutorialTextBackground->color.a, 1.0f);
    EXPECT_EQ(HandAlpha("0"), 1.0f);
    for (Outline* o : Hint("0").outlinableObjects) EXPECT_TRUE(o->enabled());

    ASSERT_TRUE(RunUntil([&] { return !engine.Get<TweenSystem>()->IsTweening(game().cam); }));
    gun().LoadAtOnce();  // the bullets drop into the magazine
    EXPECT_FALSE(Hint("0").tutorialParent->activeSelf());
    EXPECT_EQ(store.GetInt("0", 0), 1);
    EXPECT_EQ(OnDisk()->GetInt("0", 0), 1) << "a hint done stays done after a kill";
    for (Outline* o : Hint("0").outlinableObjects) EXPECT_FALSE(o->enabled());

    ASSERT_TRUE(RunUntil([&] { return game().gameState == GameState::SHOOTING_START; }));
    EXPECT_TRUE(Showing("1"));
    Seconds(0.3);
    EXPECT_EQ(hints().tutorialText->text, design::tutorial::kAimText);
    EXPECT_EQ(HandAlpha("0"), 0.0f);
    EXPECT_EQ(HandAlpha("1"), 1.0f);
    gun().FireStraight();
    EXPECT_FALSE(Hint("1").tutorialParent->activeSelf());
    EXPECT_EQ(store.GetInt("1", 0), 1);
    Seconds(0.3);
    EXPECT_EQ(hints().tutorialText->color.a, 0.0f);

    // The next attempt shows neither.
    for (int stage = 1; stage < 3; ++stage) {
        // The first shot above was stage 0. Two more, for stages 1 and 2, bring the level to its
        // end.
        ASSERT_TRUE(RunUntil([&] { return game().gameState == GameState::SHOOTING_START; }, 10));
        Seconds(0.5);  // the stand is up
        gun().FireStraight();
    }
    ASSERT_TRUE(RunUntil([&] { return game().gameState == GameState::LEVEL_END; }, 10));
    // The replay uses the same store, in which both flags are now 1, so the list of openings must
    // still hold just the two from the first attempt.
    game().SetGameState(GameState::IN_MAIN_MENU);
    levels().RestartLevel();
    PlayToFirstStage();
    Seconds(1);
    EXPECT_EQ(hints().openId(), "");
    EXPECT_EQ(Opened(), (std::vector<std::string>{"0", "1"}));
}

TEST_F(HintTest, TheBonusHintShowsEveryTimeAndSlidesItsHandFromRestEachTime) {
    Build();
    TutorialElement& hold = Hint("2");
    // Both ends of the slide are read before the first opening, while the hand is at rest, and
    // serve all three rounds.
    const Vec3 rest = hold.hand->position();
    const Vec3 destination = hold.destinationPosition->position();
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        hints().OpenTutorial2("2");
        EXPECT_TRUE(Showing("2"));
        EXPECT_TRUE(Near(hold.hand->position(), rest));
        // moveSpeed is used as a duration in seconds. Half of it must carry the hand over a fifth
        // of the way, which leaves room for a slide that starts slowly.
        Seconds(hold.moveSpeed * 0.5f);
        const float travelled = glm::length(hold.hand->position() - rest);
        EXPECT_GT(travelled, 0.2f * glm::length(destination - rest));
        hints().CloseTutorialById("2");  // the finger lifts
        EXPECT_FALSE(hold.tutorialParent->activeSelf());
        EXPECT_FALSE(engine.Get<TweenSystem>()->IsTweening(TutorialManager::kHandTweenId));
        // Closing puts the hand at the end of its path instead of leaving it halfway. The check
        // against rest at the top of the next round therefore shows that opening moves it back.
        EXPECT_TRUE(Near(hold.hand->position(), destination));
        Seconds(0.5);
    }
    EXPECT_FALSE(store.HasKey("2"));
    EXPECT_EQ(Opened(), (std::vector<std::string>{"2", "2", "2"}));
}

TEST_F(HintTest, ClosingAHintThatWasNeverOpenedStillStoresItsFlag) {
    Build();
    int closings = 0, openings = 0;
    Hint("0").closingEvent.AddAction([&] { ++closings; });
    Hint("0").openingEvent.AddAction([&] { ++openings; });
    hints().CloseTutorialById("0");  // a bullet loaded while the hint is not shown
    EXPECT_EQ(store.GetInt("0", 0), 1);
    EXPECT_EQ(closings, 1);
    // The stored flag makes this opening do nothing, and the second close does not raise its event
    // again: openings stays 0 and closings stays 1.
    hints().OpenTutorial("0");
    hints().CloseTutorialById("0");
    EXPECT_EQ(openings, 0);
    EXPECT_EQ(closings, 1);
    // On a fresh install this start would open hint "0"; the flag stored above holds it back.
    game().StartLevel();
    Seconds(0.5);
    EXPECT_EQ(hints().openId(), "");
    // Forced open, the hint shows regardless of its flag.
    hints().OpenTutorial2("0");
    EXPECT_TRUE(Showing("0"));
    // The count moving from 0 to 1 also shows that the opening action was attached all along.
    EXPECT_EQ(openings, 1);
}

// The manager takes an unknown id quietly in all three calls, unlike Hint(), which throws.
TEST_F(HintTest, AnUnknownHintIdOpensAndStoresNothing) {
    Build();
    hints().OpenTutorial("7");
    hints().OpenTutorial2("7");
    hints().CloseTutorialById("7");
    EXPECT_EQ(hints().openId(), "");
    EXPECT_FALSE(store.HasKey("7"));
    EXPECT_TRUE(Opened().empty());
}

}  // namespace
}  // namespace rr::test
