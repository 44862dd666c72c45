/*
 * Checks the race clock and the results board that shows its times. The clock gains a tenth of a
 * second per tick for the player and both opponents, and a racer's time stops once that racer is
 * done. For the results, the tests give points and times, call IsPlayerFirst to add the time
 * bonuses, then start MoveScoreBoardToLevelComplete and look at positions and texts at chosen
 * moments of its animation. That order matters, because the board sorts the rows by the scores
 * IsPlayerFirst leaves.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/game/competition/RaceFixture.h"
#include "tests/support/CaseName.h"

namespace rr::test {
namespace {

struct ClockTextCase {
    float seconds;
    char separator;
    const char* text;
};

class ClockTextTest : public ::testing::TestWithParam<ClockTextCase> {};

// The part before the colon stays 0 and the seconds run past 59: 75 s reads 0:75.0, not 1:15.0.
TEST_P(ClockTextTest, SecondsWithOneDecimalAndNoMinutes) {
    const ClockTextCase& c = GetParam();
    EXPECT_EQ(ScoreboardManager::ClockText(c.seconds, c.separator), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ClockTextTest,
    ::testing::Values(ClockTextCase{12.3f, '.', "0:12.3"}, ClockTextCase{12.3f, ',', "0:12,3"},
                      ClockTextCase{75.0f, '.', "0:75.0"}, ClockTextCase{0.0f, '.', "0:0.0"},
                      ClockTextCase{0.1f, ',', "0:0,1"}),
    ::rr::test::NamedBy([](const ClockTextCase& c) { return ::rr::test::CaseName(c.text); }));

struct SeparatorCase {
    char separator;
    const char* text;
};

class TickTest : public RaceTest, public ::testing::WithParamInterface<SeparatorCase> {};

TEST_P(TickTest, TicksCountTenthsAndTheResetTextKeepsItsComma) {
    // Set before Build, so the separator is in place for the first text too. That text is 0:0,0
    // even when the separator is a point.
    platform.decimalSeparator = GetParam().separator;
    Build();
    EXPECT_EQ(board->timerRecorderTxt->text, "0:0,0");
    board->StartTimeRecorder();
    // The first tick comes at once, then one every 0.1 s: 312 ticks by 31.1 s.
    Seconds(31.15);
    EXPECT_EQ(board->timerRecorderTxt->text, GetParam().text);
    // 312 ticks of 0.1 s make 31.2. The comparison is exact, so the time must not carry the
    // rounding error that repeated adding of 0.1f would gather.
    EXPECT_EQ(board->player.recordTime, 31.2f);
    // Opponents that never started are timed all the same.
    EXPECT_EQ(board->opp1.recordTime, 31.2f);
    EXPECT_EQ(board->opp2.recordTime, 31.2f);

    board->CancelCalls();  // the level's end stops the clock
    Seconds(1);
    EXPECT_EQ(board->player.recordTime, 31.2f);
    board->ResetScoreBoard();
    EXPECT_EQ(board->timerRecorderTxt->text, "0:0,0");
    EXPECT_EQ(board->player.recordTime, 0.0f);
    for (RectTransform* label : {board->timerRecorderTxt_Player, board->timerRecorderTxt_Opp1,
                                 board->timerRecorderTxt_Opp2}) {
        const Text* t = label->gameObject()->GetComponent<Text>();
        EXPECT_EQ(t->text, "0:0,0");
        EXPECT_EQ(t->color.a, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Separators, TickTest,
    ::testing::Values(SeparatorCase{'.', "0:31.2"}, SeparatorCase{',', "0:31,2"}),
    ::rr::test::NamedBy([](const SeparatorCase& c) { return ::rr::test::CaseName(c.text); }));

TEST_F(RaceTest, TheClockCountsTicksNotTheTimeThatPassed) {
    Build();
    // The ticks are called by hand while the engine stands still, so a clock based on elapsed time
    // would stay near zero.
    for (int i = 0; i < 312; ++i) board->TriggerTimer();
    EXPECT_EQ(board->player.recordTime, 31.2f);
    EXPECT_EQ(board->timerRecorderTxt->text, "0:31.2");
}

TEST_F(RaceTest, TheReachedTheEndFlagHoldsThePlayersTime) {
    Build();
    board->StartTimeRecorder();
    // Ticks at 0, 0.1 and on to 2.0 s make 21, so the held time is about 2.1 s. The opponent then
    // gains another second, give or take one tick.
    Seconds(2.05);
    game->IsWeReachedTheEnd = true;
    const float held = board->player.recordTime;
    Seconds(1);
    EXPECT_EQ(board->player.recordTime, held);
    EXPECT_NEAR(board->opp1.recordTime, held + 1.0f, 0.11f);
}

TEST_F(RaceTest, AnOpponentThatFinishesAtTwentyTwoSecondsKeepsTwentyTwo) {
    Build();
    // Cycles of 3 s + 2 s running + 0.98 s: the third run starts at 21.94 s.
    FixRandomWait(0.98f);
    for (EnemyAI* e : ai) e->stopAndShootTime = 3;
    board->StartTimeRecorder();
    opponents->StartEnemyAIs();
    ASSERT_TRUE(RunUntil([&] { return ai[0]->state == AIState::FINISHED; }, 30));
    EXPECT_NEAR(engine.clock.time, 21.94, 0.05);
    Seconds(8);
    EXPECT_EQ(ai[0]->state, AIState::FINISHED);
    // The ticks from 0 to 21.9 s are 220, which makes 22.0 s. The tick at 22.0 finds the opponent
    // finished and no longer counts for it, while the player's time runs on to about 30 s.
    EXPECT_EQ(board->opp1.recordTime, 22.0f);
    EXPECT_EQ(board->opp2.recordTime, 22.0f);
    EXPECT_GT(board->player.recordTime, 29.9f);
    EXPECT_EQ(board->timerRecorderTxt->text,
              ScoreboardManager::ClockText(board->player.recordTime, '.'));
}

// Results board helpers.
Vec2 At(const RectTransform* rt) {
    return rt->anchoredPosition();
}
const Text& LabelOf(const RectTransform* rt) {
    return *rt->gameObject()->GetComponent<Text>();
}

TEST_F(RaceTest, TheResultsBoardFloatsTheTimesThenShowsTheBonusScoresInTheirOrder) {
    platform.decimalSeparator = ',';
    Build();
    board->PlayerGainScore(150);
    board->Opponent1GainScore(170);
    board->Opponent2GainScore(160);
    board->player.recordTime = 20.0f;
    board->opp1.recordTime = 25.0f;
    board->opp2.recordTime = 30.0f;
    Seconds(0.5);
    // This call is more than a check: it adds bonuses of 80, 70 and 60 from the fastest to the
    // slowest, and the results board sorts by the sums. It is true because the player is not last.
    ASSERT_TRUE(board->IsPlayerFirst());  // 230, 240, 220
    board->MoveScoreBoardToLevelComplete();
    RectTransform* slots[3] = {board->firstTrOnLevelComp, board->secondTrOnLevelComp,
                               board->thirdTrOnLevelComp};
    Seconds(0.55);
    // Rows in the results slots by the bonus-included scores: opp1, player, opp2.
    EXPECT_TRUE(NearVec(Vec3(At(board->opp1.container), 0), Vec3(At(slots[0]), 0)));
    EXPECT_TRUE(NearVec(Vec3(At(board->player.container), 0), Vec3(At(slots[1]), 0)));
    EXPECT_TRUE(NearVec(Vec3(At(board->opp2.container), 0), Vec3(At(slots[2]), 0)));
    Seconds(0.25);
    // The times have dropped under their rows and show the race times.
    const Vec2 playerRow = At(board->player.container);
    EXPECT_TRUE(
        NearVec(Vec3(At(board->timerRecorderTxt_Player), 0), Vec3(playerRow - Vec2(0, 100), 0)));
    EXPECT_EQ(LabelOf(board->timerRecorderTxt_Player).text, "0:20,0");
    EXPECT_EQ(LabelOf(board->timerRecorderTxt_Opp1).text, "0:25,0");
    EXPECT_EQ(LabelOf(board->timerRecorderTxt_Opp2).text, "0:30,0");
    EXPECT_EQ(LabelOf(board->timerRecorderTxt_Opp2).color.a, 1.0f);
    EXPECT_EQ(board->player.scoreTxt->text, "150pts");  // not yet
    // By 2.3 s into the sequence the times have climbed from 100 below their rows to 80 above them
    // and faded out, and the labels have taken the scores with the bonus.
    Seconds(1.5);
    EXPECT_TRUE(
        NearVec(Vec3(At(board->timerRecorderTxt_Player), 0), Vec3(playerRow + Vec2(0, 80), 0)));
    EXPECT_NEAR(LabelOf(board->timerRecorderTxt_Opp2).color.a, 0.0f, 1e-4f);
    EXPECT_EQ(board->player.scoreTxt->text, "230pts");
    EXPECT_EQ(board->opp1.scoreTxt->text, "240pts");
    EXPECT_EQ(board->opp2.scoreTxt->text, "220pts");
    EXPECT_EQ(board->opp1.placement->text, "1");
    EXPECT_EQ(board->player.placement->text, "2");
    EXPECT_EQ(board->opp2.placement->text, "3");
    EXPECT_EQ(board->opp2.placeColor->color, board->thirdColor);
    EXPECT_TRUE(NearVec(Vec3(At(board->opp1.container), 0), Vec3(At(slots[0]), 0)));
    EXPECT_FALSE(tweens.IsTweening(board->player.container));
}

TEST_F(RaceTest, ATieAfterTheBonusKeepsThePlayerFirstOnTheResultsBoard) {
    Build();
    board->PlayerGainScore(100);
    board->Opponent1GainScore(110);
    board->Opponent2GainScore(120);
    for (ScoreContainer* row : {&board->player, &board->opp1, &board->opp2}) row->recordTime = 9;
    // Called for its effect on the scores: equal times give the bonus in row order, so 100 + 80,
    // 110 + 70 and 120 + 60 all make 180.
    board->IsPlayerFirst();  // 180 each
    board->MoveScoreBoardToLevelComplete();
    Seconds(3);
    EXPECT_TRUE(
        NearVec(Vec3(At(board->player.container), 0), Vec3(At(board->firstTrOnLevelComp), 0)));
    EXPECT_TRUE(
        NearVec(Vec3(At(board->opp1.container), 0), Vec3(At(board->secondTrOnLevelComp), 0)));
    EXPECT_TRUE(
        NearVec(Vec3(At(board->opp2.container), 0), Vec3(At(board->thirdTrOnLevelComp), 0)));
    EXPECT_EQ(board->player.placement->text, "1");
    EXPECT_EQ(board->opp2.placement->text, "3");
}

TEST_F(RaceTest, AResetStopsAResultsBoardStillRunning) {
    Build();
    board->Opponent2GainScore(90);
    board->IsPlayerFirst();
    board->MoveScoreBoardToLevelComplete();
    Seconds(0.9);  // the time labels are floating up
    board->ResetScoreBoard();
    // Waits longer than the rest of the sequence, so a step that outlived the reset would have
    // moved a row or written a score.
    Seconds(3);
    EXPECT_TRUE(NearVec(Vec3(At(board->player.container), 0), board->firstPos));
    EXPECT_TRUE(NearVec(Vec3(At(board->opp2.container), 0), board->thirdPos));
    EXPECT_EQ(board->opp2.scoreTxt->text, "0");
    // The time labels go back to the results slots, not to the rows, and stay invisible there.
    EXPECT_TRUE(NearVec(Vec3(At(board->timerRecorderTxt_Opp1), 0),
                        Vec3(At(board->secondTrOnLevelComp), 0)));
    EXPECT_EQ(LabelOf(board->timerRecorderTxt_Opp1).color.a, 0.0f);
}

}  // namespace
}  // namespace rr::test
