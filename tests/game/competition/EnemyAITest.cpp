/*
 * Runs the two computer opponents through simulated races and checks their states, bullets,
 * stands, points and trace lines. Time moves in frames of 1/64 s as a test steps it, so waits can
 * be checked to a few hundredths of a second. Opponents are set up after Build or in its callback,
 * started through OpponentsManager and stepped until a state is reached. Points are read from the
 * scoreboard, event times from the trace.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/targets/Target.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "tests/game/competition/RaceFixture.h"
#include "tests/support/CaseName.h"

namespace rr::test {
namespace {

// Euler angles can come back as 0 to 360, so a stand lying at -90 may read 270. Taking 360 off
// anything above 180 gives 270 - 360 = -90, and an upright stand reads near 0 instead of near 360.
float StandZ(const GameObject* stand) {
    float z = stand->transform().eulerAngles().z;
    return z > 180 ? z - 360 : z;
}

TEST_F(RaceTest, AnOpponentShootsItsThreeStandsRunsOnAndFinishes) {
    Build();
    EnemyAI& e = *ai[0];
    // Equal minimum and maximum make the random wait exactly 0.5 s, which the times checked below
    // depend on.
    FixRandomWait(0.5f);
    ASSERT_EQ(e.GetState(), AIState::IDLE);
    ASSERT_EQ(e.animator->currentState(), "Pistol_Idle");
    opponents->StartEnemyAIs();
    EXPECT_EQ(e.GetState(), AIState::SHOOTING);
    EXPECT_EQ(e.triggerString(), "pistol");
    EXPECT_EQ(ai[1]->triggerString(), "rifle");
    Seconds(0.6);
    EXPECT_NEAR(StandZ(e.targets[0]), 0.0f, 0.5f);  // the first stand is up
    EXPECT_GT(e.targets[0]->transform().position().y, -3.0f);
    EXPECT_EQ(ai[1]->animator->currentState(), "Rifle_Idle");

    // First cycle: 9 - 1 s to the loop, then 0.5 + 1 - 0.5 s to the shot.
    ASSERT_TRUE(RunUntil([&] { return e.bullet->activeSelf(); }, 10));
    EXPECT_NEAR(engine.clock.time, 9.0, 0.05);
    const float muzzleX = e.currentGun->GetChild(0)->position().x;
    EXPECT_NEAR(e.bullet->transform().position().x, muzzleX, 0.3f);
    Seconds(0.25);
    EXPECT_FALSE(e.bullet->activeSelf());
    EXPECT_NEAR(e.bullet->transform().position().x, muzzleX + 17.0f, 0.05f);

    // The run, half a second after the shot: points, a jump into the run cycle, then the
    // aiming stance at stop 1.
    ASSERT_TRUE(RunUntil([&] { return e.GetState() == AIState::RUNNING; }, 2));
    EXPECT_NEAR(engine.clock.time, 9.5, 0.05);
    EXPECT_EQ(board->opp1.score, 10);
    // The index has already moved from 1 to 2 when the run begins, while the run itself goes to
    // shootingPoints[1], as the position check below shows.
    EXPECT_EQ(e.GetShootingPointIndex(), 2);
    Frames(2);
    EXPECT_EQ(e.animator->currentState(), "Jump");
    Seconds(0.5);
    EXPECT_EQ(e.animator->currentState(), "Run");
    EXPECT_NEAR(StandZ(e.targets[0]), -90.0f, 0.5f);  // knocked down by the shot
    Seconds(1.6);
    EXPECT_NEAR(e.transform().position().x, e.shootingPoints[1]->position().x, 1e-3f);
    EXPECT_EQ(e.animator->currentState(), "Pistol_Idle");
    EXPECT_NEAR(StandZ(e.targets[1]), 0.0f, 0.5f);

    // FINISHED is set as the third run starts, not when it ends: the three shots have scored 3 x
    // 10 = 30 and no call is left, yet the figure still has to reach the last point.
    ASSERT_TRUE(RunUntil([&] { return e.GetState() == AIState::FINISHED; }, 20));
    EXPECT_EQ(board->opp1.score, 30);
    EXPECT_EQ(board->opp2.score, 30);
    EXPECT_FALSE(e.IsCallPending());
    Seconds(2.5);  // the last run still plays out
    EXPECT_NEAR(e.transform().position().x, e.shootingPoints.back()->position().x, 1e-3f);
    EXPECT_EQ(e.GetState(), AIState::FINISHED);

    std::map<int, std::vector<int>> stages;
    for (const auto& line : TraceLines("opponentPoints"))
        stages[line["opponent"].get<int>()].push_back(line["stage"].get<int>());
    EXPECT_EQ(stages[0], (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(stages[1], (std::vector<int>{1, 2, 3}));
}

TEST_F(RaceTest, StartingTwiceIsHarmless) {
    Build();
    opponents->StartEnemyAIs();
    Seconds(1);
    // The second start comes while both are still in their first cycle. A second loop running
    // beside the first would show as extra points or extra start lines.
    opponents->StartEnemyAIs();
    ASSERT_TRUE(RunUntil([&] { return ai[0]->GetState() == AIState::FINISHED; }, 40));
    EXPECT_EQ(board->opp1.score, 30);
    int starts = 0;
    for (const auto& line : TraceLines("opponent"))
        if (line["event"] == "start") ++starts;
    EXPECT_EQ(starts, 2);  // one per opponent
}

struct CycleCase {
    int themeKind;
    float extraSecond, extraThird;
};

class CycleTest : public RaceTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(CycleTest, LaterCyclesWaitLongerOnlyInTheBottlesTheme) {
    Build();
    PlayTheme(GetParam().themeKind);
    FixRandomWait(0.7f);
    // The reset puts stopAndShootTime at 3, so the first cycle lasts 3 + 0.7 = 3.7 s. In theme
    // kind 1 the next two last 5.7 and 7.7 s, in kinds 0 and 2 they last 3.7 s again.
    opponents->ResetEnemyAIs();  // the stop-and-shoot time of every later level
    opponents->StartEnemyAIs();
    ASSERT_TRUE(RunUntil([&] { return ai[0]->GetState() == AIState::FINISHED; }, 60));
    // Wait of each cycle: from its start to its run.
    std::vector<double> cycles, runs;
    for (const auto& line : TraceLines("opponent")) {
        if (line["opponent"] != 0) continue;
        if (line["event"] == "cycle") cycles.push_back(line["time"].get<double>());
        if (line["event"] == "run") runs.push_back(line["time"].get<double>());
    }
    ASSERT_EQ(cycles.size(), 3u);
    ASSERT_EQ(runs.size(), 3u);
    const double first = runs[0] - cycles[0];
    EXPECT_NEAR(first, 3.0 + 0.7, 0.04);
    EXPECT_NEAR(runs[1] - cycles[1] - first, GetParam().extraSecond, 0.04);
    EXPECT_NEAR(runs[2] - cycles[2] - first, GetParam().extraThird, 0.04);
}

INSTANTIATE_TEST_SUITE_P(Themes, CycleTest,
                         ::testing::Values(CycleCase{0, 0, 0}, CycleCase{1, 2, 4},
                                           CycleCase{2, 0, 0}),
                         ::rr::test::NamedBy([](const CycleCase& c) {
                             return ::rr::test::CaseName("theme", c.themeKind);
                         }));

TEST_F(RaceTest, AfterAResetBothOpponentsAreIdleAtTheirStartsWithNothingPending) {
    Build();
    std::vector<Vec3> starts;
    for (EnemyAI* e : ai) starts.push_back(e->transform().position());
    FixRandomWait(0.3f);
    opponents->StartEnemyAIs();
    // Mid-run for one, mid-shot for the other.
    ASSERT_TRUE(RunUntil([&] { return ai[0]->GetState() == AIState::RUNNING; }, 20));
    Seconds(0.8);
    ai[1]->EnemyShooting();
    ASSERT_TRUE(ai[1]->bullet->activeSelf());
    opponents->ResetEnemyAIs();
    // Long enough for a call or tween that survived the reset to move an opponent or change its
    // state.
    Seconds(3);
    for (size_t i = 0; i < ai.size(); ++i) {
        SCOPED_TRACE(i);
        EnemyAI& e = *ai[i];
        EXPECT_EQ(e.GetState(), AIState::IDLE);
        EXPECT_FALSE(e.IsCallPending());
        EXPECT_FALSE(tweens.IsTweening(&e.transform()));
        EXPECT_TRUE(NearVec(e.transform().position(), starts[i]));
        EXPECT_TRUE(NearVec(e.transform().position(), e.firstPos));
        EXPECT_TRUE(NearVec(e.transform().eulerAngles(), e.firstRot));
        EXPECT_EQ(e.animator->currentState(), "Pistol_Idle");
        EXPECT_EQ(e.GetShootingPointIndex(), 1);
        EXPECT_EQ(e.stopAndShootTime, 3.0f);
        EXPECT_FALSE(e.bullet->activeSelf());
    }
    // A new start runs a whole race again.
    opponents->StartEnemyAIs();
    EXPECT_EQ(ai[1]->GetState(), AIState::SHOOTING);
}

TEST_F(RaceTest, RatingsComeFromRemoteConfigAndTheFirstOpponentIsOffsetByDiffPlus) {
    remote.SetValue("theme3Rt", 2);
    Build([&] {
        ai[0]->diffPlus = 2;
        ai[1]->diffPlus = 2;  // only the first opponent takes it
    });
    // An unset rating counts as -1. The first opponent adds diffPlus, so unset themes give -1 + 2
    // = 1 and theme3Rt gives 2 + 2 = 4; its first entry gets one less, -1 + 2 - 1 = 0. The second
    // opponent keeps -1 and 2 as they are.
    std::array<int, 10> first{}, second{};
    first.fill(1);
    first[0] = 0;
    first[2] = 4;
    second.fill(-1);
    second[2] = 2;
    EXPECT_EQ(ai[0]->themeRt, first);
    EXPECT_EQ(ai[1]->themeRt, second);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(ai[0]->GetAIBalance(), 50);  // classic, rating 0
        EXPECT_EQ(ai[1]->GetAIBalance(), 10);  // unrated
    }
}

TEST_F(RaceTest, WithoutRemoteConfigBothOpponentsScoreTenPerStage) {
    Build();
    for (int kind = 0; kind < 10; ++kind) {
        PlayTheme(kind);
        EXPECT_EQ(ai[0]->GetAIBalance(), 10) << kind;
        EXPECT_EQ(ai[1]->GetAIBalance(), 10) << kind;
    }
}

// Rating 4 is worth 150 points a stage, so three stages make 450. A diffPlus of 1 cancels the one
// taken off the first opponent's classic rating, so both race at 4.
TEST_F(RaceTest, ClassicRatingFourGivesOneHundredFiftyEveryStage) {
    remote.SetValue("theme1Rt", 4);
    Build([&] { ai[0]->diffPlus = 1; });  // 4 + 1 - 1
    opponents->StartEnemyAIs();
    ASSERT_TRUE(RunUntil([&] { return ai[1]->GetState() == AIState::FINISHED; }, 40));
    EXPECT_EQ(board->opp1.score, 450);
    EXPECT_EQ(board->opp2.score, 450);
    for (const auto& line : TraceLines("opponentPoints")) {
        EXPECT_EQ(line["points"], 150);
        EXPECT_EQ(line["rating"], 4);
    }
}

TEST_F(RaceTest, ARemoteConfigFailureKeepsTheSceneRatingsNotYetRead) {
    remote.SetValue("theme1Rt", 3);
    remote.SetValue("theme2Rt", 3);
    Build();
    LogCapture log;
    GameObject* o = engine.scene().CreateObject("lateOpponent");
    // Kept inactive until its fields are set, so the ratings are read after themeRt holds the 2s
    // and the failure is armed.
    o->SetActive(false);
    auto* e = o->AddComponent<EnemyAI>();
    e->oppNumber = 1;
    e->themeRt.fill(2);
    remote.FailFromRead(2);  // theme1Rt is read, theme2Rt fails
    o->SetActive(true);
    Frames(1);
    // Slot 0 takes the 3 that was read. The rest keep 2, although the remote value of theme2Rt is
    // 3, so a read that went through would show.
    std::array<int, 10> expected{};
    expected.fill(2);
    expected[0] = 3;
    EXPECT_EQ(e->themeRt, expected);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "theme2Rt"));
}

}  // namespace
}  // namespace rr::test
