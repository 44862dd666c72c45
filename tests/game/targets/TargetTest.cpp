/*
 * Checks how one stand behaves once it is raised: whether its variant moves, which obstacle it
 * shows, the paths it follows, where a reset puts it back, and how a hit or a miss ends the stage.
 * The tests set the level, mechanic state or theme first and then raise the stand or call its
 * methods, because those values are read at that moment. Movement and obstacle loops are observed
 * through the tween ids they run under, and positions are sampled as frames go by. The expected
 * level table is computed by LevelCases rather than written out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/WorldText.h"
#include "tests/game/targets/TargetsFixture.h"
#include "tests/support/CaseName.h"

namespace rr::test {
namespace {

// Sees only tweens that run under the move id. The farm holders move without one, so for them this
// stays false even while they are in motion.
bool Moving() {
    return Tweens::IsTweening(TweenId(Target::kMoveTweenId));
}

// What a stand raised at a level shows: whether its variant moves and which obstacle.
struct LevelCase {
    int level;
    bool spray;
    // With -1 the test leaves the movement unchecked, since either outcome is right.
    int moves;     // 1 moves, 0 still, -1 either (a random draw)
    int obstacle;  // index shown, -1 none
};

class ObstaclesByLevelTest : public TargetsTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(ObstaclesByLevelTest, TheLevelDecidesMovementAndObstacle) {
    const LevelCase c = GetParam();
    Build();
    levels().currentLevel = c.level;
    game().mechanicState = c.spray ? MechanicState::SPRAY : MechanicState::NORMAL;
    // Index 2 differs from the 0 expected at level 4, so the table can tell an obstacle taken from
    // this counter from one fixed by the level.
    targets().currentObstacleIndex = 2;
    targets().GetUpTarget(Stand(0));
    if (c.moves >= 0) {
        EXPECT_EQ(Moving(), c.moves == 1);
    }
    EXPECT_EQ(ShownObstacle(StandTarget(0)), c.obstacle);
    if (c.obstacle >= 0) {
        EXPECT_TRUE(Near(StandTarget(0).obstacle->transform().localPosition(), {0, 0, 0}));
    }
}

// Builds 34 cases: levels 0 to 16, each in normal and in spray mode.
std::vector<LevelCase> LevelCases() {
    std::vector<LevelCase> out;
    for (int level = 0; level <= 16; ++level)
        for (bool spray : {false, true}) {
            // Levels 0 to 14 repeat a cycle of five: level 0 gives 1, level 3 gives 4, level 4
            // gives 0 and level 13 gives 4 again. From level 15 on the code is 99, which falls to
            // the default branch.
            const int code = level < 15 ? (level + 1) % 5 : 99;
            int moves = 0;
            bool obstacle = false;
            switch (code) {
                // Levels 0, 5 and 10: still in normal mode, moving in spray mode.
                case 1:
                    moves = spray;
                    break;
                case 2:
                    moves = 1;
                    break;
                // Levels 2, 7 and 12. Level 2 ends up as no movement with obstacle 2 in normal
                // mode, and as movement without an obstacle in spray mode, because spray clears
                // the flag further down.
                case 3:
                    obstacle = true;
                    moves = spray;
                    break;
                case 4:
                    obstacle = true;
                    break;
                case 0:
                    moves = 1;
                    obstacle = true;
                    break;
                // Levels 15 and 16, where movement is drawn at random and only the obstacle can be
                // predicted.
                default:
                    moves = -1;
                    obstacle = true;
                    break;
            }
            // The classic theme keeps no obstacle in a spray level; level 13 shows none.
            if (spray || level == 13) obstacle = false;
            // Level 4 shows obstacle 0 even though the counter is set to 2. The other levels with
            // an obstacle follow the counter.
            out.push_back({level, spray, moves, obstacle ? (level == 4 ? 0 : 2) : -1});
        }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Levels, ObstaclesByLevelTest, ::testing::ValuesIn(LevelCases()),
                         ::rr::test::NamedBy([](const LevelCase& c) {
                             // The mode is part of the name because each level occurs twice and
                             // GoogleTest does not accept two cases with the same name.
                             return ::rr::test::CaseName("level", c.level,
                                                         c.spray ? "spray" : "normal");
                         }));

TEST_F(TargetsTest, FromLevelFifteenAboutAQuarterOfTheStandsStayStill) {
    Build();
    levels().currentLevel = 15;
    int still = 0;
    constexpr int kRaises = 400;
    for (int i = 0; i < kRaises; ++i) {
        // Stops the movement of the previous round, so that Moving() below reports this raise's
        // draw alone.
        StandTarget(0).ResetCurrentTarget();
        targets().GetUpTarget(Stand(0));
        if (!Moving()) ++still;
        // The obstacle still comes.
        ASSERT_EQ(ShownObstacle(StandTarget(0)), targets().currentObstacleIndex);
    }
    // With a chance of one in four, 400 raises give 100 still stands on average with a deviation
    // of about 9. The limits of 72 and 128 lie roughly three deviations out, so a failure by
    // chance is rare but possible.
    EXPECT_GT(still, kRaises * 18 / 100);
    EXPECT_LT(still, kRaises * 32 / 100);
}

TEST_F(TargetsTest, TheCityGarageAndCellVariantsNeverMove) {
    Build();
    levels().currentLevel = 1;  // a moving level
    for (int kind : {4, 5, 6}) {
        SCOPED_TRACE(kind);
        themes().currentTheme = kind;
        StandTarget(0).ChangeTargetTheme();
        StandTarget(0).ResetCurrentTarget();
        // Twenty tries, so that a movement chosen only now and then would still show up.
        for (int i = 0; i < 20; ++i) {
            StandTarget(0).SetMovementPatern();
            EXPECT_FALSE(Moving());
        }
    }
}

TEST_F(TargetsTest, SwayAndBobLoopAroundTheirEnds) {
    Build();
    Target& t = StandTarget(0);
    const Vec3 rest = t.currentThemeTarget->transform().localPosition();
    t.MovementPattern1();
    // The first leg takes half of moveTime and leads from the rest position to one end of the
    // loop. The extra 0.05 s makes sure the end has been reached.
    Seconds(t.moveTime * 0.5 + 0.05);
    EXPECT_NEAR(t.currentThemeTarget->transform().localPosition().z, -0.5f, 0.02f);
    float high = -1;
    // 200 frames are a little over 3 s, and the highest value seen must match the far end from
    // both sides: falling short fails, and so does overshooting.
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        high = std::max(high, t.currentThemeTarget->transform().localPosition().z);
    }
    EXPECT_NEAR(high, 0.5f, 0.02f);
    // The sway has to be stopped and the variant put back before the bob starts, or both would act
    // on the same transform.
    t.ResetCurrentTarget();
    EXPECT_FALSE(Moving());
    EXPECT_TRUE(Near(t.currentThemeTarget->transform().localPosition(), rest));

    t.MovementPattern2();
    Seconds(t.moveTime * 0.5 + 0.05);
    EXPECT_NEAR(t.currentThemeTarget->transform().localPosition().y, 0.5f, 0.02f);
    high = -1;
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        high = std::max(high, t.currentThemeTarget->transform().localPosition().y);
    }
    EXPECT_NEAR(high, 1.2f, 0.02f);
}

TEST_F(TargetsTest, TheCircleStartsAtP1AndNeverPassesP0OrP7) {
    Build();
    Target& t = StandTarget(0);
    Transform& shown = t.currentThemeTarget->transform();
    const float x = shown.localPosition().x;
    auto point = [&](int k) {
        // 45 radians wrap to about 1.018 radians, or 58 degrees, so neighbouring points lie 58
        // degrees apart. P1 is at 58 degrees, P6 at about 350, and P7 comes round to about 48,
        // just short of P1.
        const float a = 45.0f * static_cast<float>(k);  // radians
        return Vec3(x, 1 + 0.5f * std::sin(a), 0.5f * std::cos(a));
    };
    t.MovementPattern3();
    Seconds(t.moveTime * 0.5);
    Frames(1);
    EXPECT_TRUE(Near(shown.localPosition(), point(1), 0.02f));
    // Fixed numbers pin the helper itself. For P1, sin is 0.8509 and cos 0.5253, which gives y = 1
    // + 0.4255 and z = 0.2627.
    EXPECT_TRUE(Near(point(1), {x, 1.4255f, 0.2627f}));
    EXPECT_TRUE(Near(point(6), {x, 0.9120f, 0.4922f}));
    // Two laps: it passes each of P2 ... P6 and stays clear of P0 and P7.
    // Fine steps, so that passing through a point would come within a few millimetres of it.
    constexpr float kFine = 1.0f / 512;
    std::vector<float> nearest(8, 1e9f);
    // A lap lasts twice moveTime. The other factor of two is the number of laps, and dividing by
    // the step turns seconds into frames.
    for (int i = 0; i < static_cast<int>(2 * 2 * t.moveTime / kFine); ++i) {
        engine.RunFrames(1, kFine);
        const Vec3 p = shown.localPosition();
        EXPECT_NEAR(p.x, x, 1e-4f);
        for (int k = 0; k < 8; ++k) nearest[k] = std::min(nearest[k], glm::length(p - point(k)));
    }
    for (int k = 1; k <= 6; ++k) EXPECT_LT(nearest[k], 0.005f) << "P" << k;
    // The points it passes come within 5 mm and these two stay more than 12 mm away, so the two
    // limits cannot be confused by the step size.
    EXPECT_GT(nearest[0], 0.012f);
    EXPECT_GT(nearest[7], 0.012f);
}

TEST_F(TargetsTest, FirstPositionIsCapturedOnceAndReusedByEveryVariant) {
    Build();
    Target& t = StandTarget(0);
    const Vec3 rest = t.firstPosition();
    // A rest at the origin would count as not captured yet, and the checks below would then prove
    // nothing about reuse.
    EXPECT_NE(rest, Vec3(0));
    t.currentThemeTarget->transform().SetLocalPosition({3, 3, 3});
    t.ResetCurrentTarget();
    EXPECT_TRUE(Near(t.currentThemeTarget->transform().localPosition(), rest));
    // Another variant is put at the same rest.
    themes().currentTheme = 2;
    t.ChangeTargetTheme();
    t.currentThemeTarget->transform().SetLocalPosition({0, 7, 0});
    t.ResetCurrentTarget();
    EXPECT_TRUE(Near(t.currentThemeTarget->transform().localPosition(), rest));
}

// The zero vector doubles as the mark for "nothing captured". A stand whose variants rest at the
// origin therefore takes its first position again at the next reset, here {0, 0.4, 0}.
TEST_F(TargetsTest, AFirstPositionCapturedAtTheOriginIsCapturedAgain) {
    // Done during the build, so the variants are already at the origin when the stand first
    // captures its position.
    Build([&] {
        for (GameObject* v : Find<GameManager>().targets[0]->GetComponent<Target>()->targets)
            v->transform().SetLocalPosition({0, 0, 0});
    });
    Target& t = StandTarget(0);
    EXPECT_EQ(t.firstPosition(), Vec3(0));
    t.currentThemeTarget->transform().SetLocalPosition({0, 0.4f, 0});
    t.ResetCurrentTarget();
    EXPECT_TRUE(Near(t.firstPosition(), {0, 0.4f, 0}));
}

TEST_F(TargetsTest, ChangingThemeShowsOnlyThatKindsVariant) {
    Build();
    Target& t = StandTarget(2);
    for (int kind = 0; kind < 10; ++kind) {
        themes().currentTheme = kind;
        t.ChangeTargetTheme();
        EXPECT_EQ(t.currentThemeTarget, t.targets[static_cast<size_t>(kind)]);
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(t.targets[static_cast<size_t>(k)]->activeSelf(), k == kind);
    }
}

TEST_F(TargetsTest, TheFarmPatternMovesTheThreeHoldersWithoutAnId) {
    Build();
    themes().currentTheme = 3;
    StandTarget(0).ChangeTargetTheme();
    Transform& farm = *Stand(0)->transform().GetChild(3)->GetChild(0);
    // The pattern is drawn at random, so several draws are made to give both a chance to appear.
    // Whichever comes up is recognised and checked as such.
    for (int draw = 0; draw < 6; ++draw) {
        SCOPED_TRACE(draw);
        // Tweens left from the previous draw would make the last check of this round true by
        // themselves.
        for (int h : {3, 7, 8}) Tweens::KillTarget(farm.GetChild(h));
        StandTarget(0).DecideObstaclesViaLevel();
        EXPECT_FALSE(Moving());
        EXPECT_EQ(ShownObstacle(StandTarget(0)), -1);
        const Vec3 a = farm.GetChild(3)->localPosition(), b = farm.GetChild(7)->localPosition(),
                   c = farm.GetChild(8)->localPosition();
        // No frame has run since the call, so these are the starting positions. The first holder
        // at z = -0.35 marks the sideways pattern, whose other two start at +0.35. Otherwise the
        // three start low, at y = -0.35, -1 and -0.35.
        const bool sideways = std::fabs(a.z + 0.35f) < 1e-4f;
        if (sideways) {
            EXPECT_NEAR(b.z, 0.35f, 1e-4f);
            EXPECT_NEAR(c.z, 0.35f, 1e-4f);
        } else {
            EXPECT_NEAR(a.y, -0.35f, 1e-4f);
            EXPECT_NEAR(b.y, -1.0f, 1e-4f);
            EXPECT_NEAR(c.y, -0.35f, 1e-4f);
        }
        for (int h : {3, 7, 8}) EXPECT_TRUE(Tweens::IsTweening(farm.GetChild(h)));
    }
}

TEST_F(TargetsTest, ABoardMissShowsZeroAddsNothingAndStillEndsTheStage) {
    Build();
    game().SetGameState(GameState::SHOOTING_START);
    Seconds(0.3);
    Target& t = StandTarget(0);
    t.plusScoreAnim();
    ASSERT_TRUE(t.plusScore->activeSelf());
    EXPECT_EQ(t.plusScore->GetComponent<WorldText>()->text, "0");
    // Read before any frame runs, because the popup rises from here and must return to exactly
    // this place.
    const Vec3 start = t.plusScore->transform().localPosition();
    Seconds(0.5);
    EXPECT_GT(t.plusScore->transform().localPosition().y, start.y + 0.3f);
    EXPECT_FALSE(StandTarget(0).isDown);
    // 1.1 s after the miss in total. At 0.5 s the stand was still up.
    Seconds(0.6);
    EXPECT_TRUE(t.isDown);
    EXPECT_FALSE(t.plusScore->activeSelf());
    // Back where it rose from on the stand, which is now going down.
    EXPECT_TRUE(Near(t.plusScore->transform().localPosition(), start, 1e-4f));
    Seconds(0.25);  // its text turns opaque again for the next time
    EXPECT_EQ(t.plusScore->GetComponent<WorldText>()->color.a, 1.0f);
    EXPECT_EQ(game().currentStage, 1);
    EXPECT_EQ(PlayerScore(), 0);
    // The miss is still reported once, with a gain of zero, rather than being left out of the
    // trace.
    const auto scores = TraceLines("score");
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0]["gain"], 0);
}

TEST_F(TargetsTest, ARingHitPopsItsPointsFlashesGreenAndLowersTheStandASecondLater) {
    Build();
    game().SetGameState(GameState::SHOOTING_START);
    Seconds(0.3);
    TargetCircle* ring = Ring(Stand(0), 75);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->GetPointFromTarget(), 75);
    EXPECT_EQ(ring->plusScore->GetComponent<WorldText>()->text, "+75");
    EXPECT_TRUE(ring->plusScore->activeSelf());
    EXPECT_EQ(ring->exp->playCount(), 1);
    EXPECT_TRUE(Near(ring->exp->transform().position(), ring->transform().position()));
    // The two waits bracket the delay: still up 0.9 s after the hit, down at 1.1 s.
    Seconds(0.9);
    EXPECT_FALSE(StandTarget(0).isDown);
    Seconds(0.2);
    EXPECT_TRUE(StandTarget(0).isDown);
    EXPECT_FALSE(ring->plusScore->activeSelf());
    EXPECT_EQ(ring->GetComponent<SpriteRenderer>()->color, Color(0, 1, 0, 1));
    EXPECT_EQ(game().currentStage, 1);
}

TEST_F(TargetsTest, ObstaclesPauseAndSlideAsideAfterAHit) {
    Build();
    levels().currentLevel = 3;  // an obstacle, no movement
    targets().currentObstacleIndex = 1;
    targets().GetUpTarget(Stand(0));
    Target& t = StandTarget(0);
    ASSERT_EQ(ShownObstacle(t), 1);
    Seconds(0.5);
    // The second argument asks for tweens that are playing, so a paused loop reads as false below.
    EXPECT_TRUE(Tweens::IsTweening(TweenId(Target::kObstacleTweenId), true));
    t.ScaleDownObstacles();
    EXPECT_FALSE(Tweens::IsTweening(TweenId(Target::kObstacleTweenId), true));
    // The obstacle's own position inside its holder. It must stay frozen while the holder slides
    // away with it.
    const Vec3 held = t.obstacles[1]->transform().localPosition();
    // The slide has not begun 0.6 s after the hit, and 1.3 s after it the holder is a full unit
    // aside.
    Seconds(0.6);
    EXPECT_NEAR(t.obstacle->transform().localPosition().x, 0.0f, 1e-4f);
    Seconds(0.7);
    EXPECT_NEAR(t.obstacle->transform().localPosition().x, 1.0f, 1e-4f);
    EXPECT_TRUE(Near(t.obstacles[1]->transform().localPosition(), held));
    // The next raise brings it back and plays the loops again.
    t.ResetCurrentTarget();
    targets().GetUpTarget(Stand(0));
    EXPECT_TRUE(Near(t.obstacle->transform().localPosition(), {0, 0, 0}));
    EXPECT_TRUE(Tweens::IsTweening(TweenId(Target::kObstacleTweenId), true));
}

}  // namespace
}  // namespace rr::test
