/*
 * Checks how stands are raised and lowered and how stored counters choose the content they show.
 * Raising builds the variant selected by the counter of the play position, limited by the variant
 * count of the kind played there, and IncreaseNumbers moves that counter on and stores it. The
 * course index, the counters and the limits live in the one TargetsManager, so repeated calls must
 * not advance them twice. Values in the store and the remote order are set before Build, which is
 * when the game picks them up. Lines from the trace and the captured log show what happened along
 * the way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "content/SceneKit.h"
#include "content/TargetStandBuilder.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

#include "tests/game/targets/TargetsFixture.h"
#include "tests/support/CaseName.h"

namespace rr::test {
namespace {

TEST_F(TargetsTest, TwoStageEndsForOneStandLowerItOnceAndAdvanceOnce) {
    Build();
    game().SetGameState(GameState::SHOOTING_START);
    Seconds(0.3);
    ASSERT_FALSE(StandTarget(0).isDown);
    // The ring's popup and a late board popup both end the stage.
    TargetCircle* ring = Ring(Stand(0), 150);
    ASSERT_NE(ring, nullptr);
    // Both popups run for about a second and then each tries to end the stage. The direct call
    // after the wait is a third attempt, and still the stage, the course index and the count of
    // "down" lines must each be 1.
    ring->GetPointFromTarget();
    StandTarget(0).plusScoreAnim();
    Seconds(1.2);
    targets().GetDownTarget(Stand(0));
    EXPECT_EQ(game().currentStage, 1);
    EXPECT_EQ(targets().inLevelIndexForTargets(), 1);
    EXPECT_EQ(StandLines("down"), 1);
    // It went flat and then out of sight.
    Seconds(1.2);
    EXPECT_NEAR(Stand(0)->transform().position().y, TargetsManager::kPlayerHiddenY, 1e-3f);
    // 270 degrees about z is the lying pose, a quarter turn back from upright.
    EXPECT_NEAR(Stand(0)->transform().eulerAngles().z, 270.0f, 0.1f);
}

TEST_F(TargetsTest, RaisingTwiceRaisesOnceAndSwitchesTheStandColliderWithItsPose) {
    Build();
    GameObject* stand = Stand(0);
    auto* collider = stand->GetComponent<Collider>();
    ASSERT_NE(collider, nullptr);
    // A stand that is down must not stop shots, so its collider is off until it is raised.
    EXPECT_FALSE(collider->enabled());
    // The stand rests out of sight and comes up at the standing height.
    EXPECT_LT(stand->transform().position().y, TargetsManager::kHiddenBelowY);
    targets().GetUpTarget(stand);
    // The second call must change nothing, which the single "up" line further down confirms.
    targets().GetUpTarget(stand);
    EXPECT_TRUE(collider->enabled());
    // No frame has run yet: the height is set at once, and only the turn to upright takes time.
    EXPECT_NEAR(stand->transform().position().y, TargetsManager::kPlayerStandY, 1e-4f);
    Seconds(0.25);
    EXPECT_NEAR(stand->transform().eulerAngles().z, 0.0f, 0.05f);
    EXPECT_EQ(StandLines("up"), 1);
    targets().GetDownTarget(stand);
    // The collider goes off with the call itself, before the stand has started to turn.
    EXPECT_FALSE(collider->enabled());
}

TEST_F(TargetsTest, AfterCloseAllAStandLiesFlatWhereItWas) {
    Build();
    GameObject* stand = Stand(1);
    targets().GetUpTarget(stand);
    Seconds(0.3);
    // A heading of 20 degrees shows that closing changes only the tilt: y must stay at 20 while z
    // goes to 270.
    stand->transform().SetEulerAngles({0, 20, 0});
    const Vec3 at = stand->transform().position();
    targets().CloseAll();
    EXPECT_TRUE(StandTarget(1).isDown);
    Frames(2);  // the zero-length turn is done on the next frame
    EXPECT_TRUE(Near(stand->transform().position(), at, 1e-4f));
    const Vec3 e = stand->transform().eulerAngles();
    EXPECT_NEAR(e.y, 20.0f, 0.05f);
    EXPECT_NEAR(e.z, 270.0f, 0.05f);
    // Long enough for a normal lowering to have moved the stand out of sight. After CloseAll it
    // must still be where it was.
    Seconds(2);
    EXPECT_TRUE(Near(stand->transform().position(), at, 1e-4f));
}

TEST_F(TargetsTest, OpponentStandsRiseAndSinkByThirtyWithoutTouchingThePlayersCourse) {
    GameObject* stand = nullptr;
    Build([&] {
        SceneKit kit(engine.scene());
        stand = TargetStandBuilder(kit).OpponentStand(nullptr, "opponentStand", {17, -32.23f, 4});
        // Registered while the scene is being built, so the manager knows the stand before the
        // game starts.
        Find<TargetsManager>().allTargets.push_back(stand);
    });
    // Nothing on it can be shot.
    EXPECT_TRUE(stand->GetComponentsInChildren<Collider>(true).empty());
    const float y = stand->transform().position().y;
    targets().GetUpTargetAI(stand);
    // Raising adds 30 to the height the stand has at that moment, so -32.23 becomes -2.23.
    // Lowering takes the same 30 away again.
    const float raised = y + 30.0f;
    EXPECT_NEAR(stand->transform().position().y, raised, 1e-4f);
    Seconds(0.6);
    EXPECT_NEAR(stand->transform().eulerAngles().z, 0.0f, 0.05f);
    EXPECT_GE(ShownRingSet(stand), 0);
    targets().GetDownTargetAI(stand);
    Seconds(1.1);
    EXPECT_NEAR(stand->transform().position().y, raised - 30.0f, 1e-3f);
    // The opponent's calls leave the player's stage and course index at zero.
    EXPECT_EQ(game().currentStage, 0);
    EXPECT_EQ(targets().inLevelIndexForTargets(), 0);
}

// Variant counters: what a stored counter builds and what the next completed level stores.
struct CounterCase {
    int stored;       // "theme1Index" at launch
    int shownSet;     // the ring set the raise shows
    int storedAfter;  // after the level-complete screen moves on
};

class VariantCounterTest : public TargetsTest, public ::testing::WithParamInterface<CounterCase> {};

// A counter below the limit of 3 is used as it is, and one at or above it starts again at 0.
// Stored 2 shows set 2 and then stores 3, while stored 8 shows set 0 and then stores 1.
TEST_P(VariantCounterTest, TheClassicPositionCyclesThroughItsRingSets) {
    const CounterCase c = GetParam();
    store.SetInt("theme1Index", c.stored);
    Build();
    ASSERT_EQ(targets().variantLimits[0], 3);
    targets().GetUpTarget(Stand(0));
    EXPECT_EQ(ShownRingSet(Stand(0)), c.shownSet);
    // Comes after the raise on purpose: the raise has already brought a counter that was too high
    // back to 0, and the increase starts from there.
    targets().IncreaseNumbers();
    EXPECT_EQ(store.GetInt("theme1Index", -1), c.storedAfter);
    // The next level's raise shows the next set.
    targets().ResetTargets();
    Frames(1);
    targets().GetUpTarget(Stand(1));
    // The counter may now equal the limit, as with 3, and the raise then shows set 0.
    EXPECT_EQ(ShownRingSet(Stand(1)), c.storedAfter % 3);
}

INSTANTIATE_TEST_SUITE_P(Stored, VariantCounterTest,
                         ::testing::Values(CounterCase{0, 0, 1}, CounterCase{2, 2, 3},
                                           CounterCase{3, 0, 1}, CounterCase{8, 0, 1}),
                         ::rr::test::NamedBy([](const CounterCase& c) {
                             return ::rr::test::CaseName("stored", c.stored);
                         }));

TEST_F(TargetsTest, TheCellAlwaysBuildsVariantZeroWhileItsCounterGrows) {
    // Keys count from one, so the counter of position 6 is stored as theme7Index.
    store.SetInt("theme7Index", 4);
    Build();
    themes().currentTheme = 6;
    targets().variantLimits[6] = 10;  // not consulted for the cell
    for (int completed = 0; completed < 3; ++completed) {
        EXPECT_EQ(targets().GetObjectIndexRespectToTheme(), 0);
        targets().IncreaseNumbers();
        // The counter goes 5, 6, 7 without wrapping, although the variant built stays 0.
        EXPECT_EQ(store.GetInt("theme7Index", -1), 5 + completed);
        EXPECT_EQ(targets().themeIndex[6], 5 + completed);
    }
}

TEST_F(TargetsTest, CountersFollowThePositionAndLimitsTheKindPlayedThere) {
    // A remote order that puts theme kind 5 at position 2, the position being played.
    remote.SetValue("remoteLevelOrder", "0,1,5,2,3,4,6,7,8,9");
    store.SetInt("theme", 2);
    store.SetInt("theme3Index", 2);
    store.SetInt("theme6Index", 1);
    Build([&] {
        TargetsManager& t = Find<TargetsManager>();
        // The limits are chosen to tell the two kinds apart. Counter 2 would fall back to 0 under
        // kind 2's limit of 2, but stays 2 under kind 5's limit of 4.
        t.variantLimits[2] = 2;
        t.variantLimits[5] = 4;
    });
    ASSERT_EQ(themes().currentTheme, 2);
    ASSERT_EQ(themes().GetCurrentThemeIndex(), 5);
    // Position 2's counter, within the four variants of kind 5.
    EXPECT_EQ(targets().GetObjectIndexRespectToTheme(), 2);
    targets().IncreaseNumbers();
    EXPECT_EQ(store.GetInt("theme3Index", -1), 3);
    // The counter stored under the number of the kind itself is left alone. Only the position's
    // counter advances.
    EXPECT_EQ(store.GetInt("theme6Index", -1), 1);
    EXPECT_EQ(targets().GetObjectIndexRespectToTheme(), 3);
    targets().IncreaseNumbers();  // 4 reaches the limit of kind 5: back to the first
    EXPECT_EQ(targets().GetObjectIndexRespectToTheme(), 0);
    EXPECT_EQ(store.GetInt("theme3Index", -1), 4);  // the stored value catches up next time
}

// A broken template costs its stand, never the game: the stage ends empty.
TEST_F(TargetsTest, AStandWhoseContentFailsIsLoggedAndItsStageEndsEmpty) {
    store.SetInt("theme", 2);  // the logs
    Build([&] {
        // Each name in the list is replaced, so the later stages of the level fail to find their
        // template as well.
        for (std::string& name : Find<TargetsManager>().logs) name = "noSuchLog";
    });
    // Has to exist before the first stand is raised, or the error would be logged unseen.
    LogCapture log;
    PlayToFirstStage();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "noSuchLog")) << "the fault is logged";
    EXPECT_EQ(StandLines("up"), 1);
    ASSERT_TRUE(RunUntil([&] { return StandTarget(0).isDown; }, 2)) << "the stand stays up";
    EXPECT_EQ(game().currentStage, 1);
    // The next stage fails the same way and the level still comes to its end.
    EXPECT_TRUE(RunUntil([&] { return game().gameState == GameState::LEVEL_END; }, 40));
}

// Every kind at every play position, with the variant counts the content
// itself builds: raising a stand never reaches past the kind's variants,
// whatever the position's counter says.
struct RotatedOrder {
    int by;  // kind `by` is played first
};

// GoogleTest finds this by argument-dependent lookup and uses it when it prints the parameter. It
// must stay in the namespace of RotatedOrder, or failures would show raw bytes.
void PrintTo(const RotatedOrder& o, std::ostream* os) {
    *os << "rotatedBy" << o.by;
}

class ReorderedThemesTest : public TargetsTest,
                            public ::testing::WithParamInterface<RotatedOrder> {};

TEST_P(ReorderedThemesTest, EveryPositionBuildsWithinItsKindsVariants) {
    std::string order;
    // For by = 3 this gives "3,4,5,6,7,8,9,0,1,2": position 0 plays kind 3 and position 7 plays
    // kind 0.
    for (int p = 0; p < 10; ++p) order += (p ? "," : "") + std::to_string((p + GetParam().by) % 10);
    remote.SetValue("remoteLevelOrder", order);
    Build();
    // The largest limit of the kinds. Counting up to and including it takes each limited kind to
    // its limit or beyond, which is where a missing wrap would show.
    int most = 0;
    for (int limit : targets().variantLimits) most = std::max(most, limit);
    ASSERT_GE(most, 3) << "the content sets its variant counts";
    LogCapture log;
    for (int p = 0; p < 10; ++p) {
        themes().currentTheme = p;
        themes().ThemeChanges();
        const int kind = themes().GetCurrentThemeIndex();
        ASSERT_EQ(kind, (p + GetParam().by) % 10);
        for (int counter = 0; counter <= most; ++counter) {
            SCOPED_TRACE("position " + std::to_string(p) + ", kind " + std::to_string(kind) +
                         ", counter " + std::to_string(counter));
            targets().themeIndex[static_cast<size_t>(p)] = counter;
            const int variant = targets().GetObjectIndexRespectToTheme();
            // The unlimited kind has no variant count to compare with, so only the raise itself is
            // tried for it.
            if (kind != TargetsManager::kUnlimitedKind) {
                EXPECT_LT(variant, targets().variantLimits[static_cast<size_t>(kind)]);
            }
            // Reading the variant can set a counter that is too high back to 0. It is stored again
            // here so that the raise meets the same value and has to deal with it itself.
            targets().themeIndex[static_cast<size_t>(p)] = counter;
            targets().GetUpTarget(Stand(0));
            // The last stand in the list is raised by the opponents' path too, with the same
            // counter.
            targets().GetUpTargetAI(targets().allTargets.back());
            targets().CancelCityInvoke();
            targets().ResetTargets();
            Frames(2);
        }
    }
    // A template that cannot be built is logged and the game goes on, so an error line is how such
    // a failure becomes visible here.
    for (const auto& line : log.lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(Orders, ReorderedThemesTest,
                         ::testing::Values(RotatedOrder{0}, RotatedOrder{1}, RotatedOrder{2},
                                           RotatedOrder{3}, RotatedOrder{4}, RotatedOrder{5},
                                           RotatedOrder{6}, RotatedOrder{7}, RotatedOrder{8},
                                           RotatedOrder{9}),
                         [](const ::testing::TestParamInfo<RotatedOrder>& info) {
                             return "rotatedBy" + std::to_string(info.param.by);
                         });

TEST_F(TargetsTest, PositionsPastTheListBuildVariantZeroAndStoreNothing) {
    Build();
    // The positions run from 0 to 9, so 10 is the first one past the end. Its key would be
    // theme11Index, and that must not appear in the store.
    themes().currentTheme = 10;
    EXPECT_EQ(targets().GetObjectIndexRespectToTheme(), 0);
    targets().IncreaseNumbers();
    EXPECT_FALSE(store.HasKey("theme11Index"));
}

struct ObstacleCase {
    int from;
    int next;
};

class ObstacleCounterTest : public TargetsTest,
                            public ::testing::WithParamInterface<ObstacleCase> {};

// A next value at or past the count of 3 goes to 0 and not to its remainder: 2 becomes 3 and then
// 0, and 7 becomes 8 and then 0 rather than 2.
TEST_P(ObstacleCounterTest, WrapsAtTheFirstStandsObstacleCount) {
    store.SetInt("currentObstacleIndex", GetParam().from);
    Build();
    ASSERT_EQ(StandTarget(0).obstacles.size(), 3u);
    // A stored value outside the range is loaded unchanged. Only the increase brings it back.
    EXPECT_EQ(targets().currentObstacleIndex, GetParam().from);
    targets().IncreaseCurrentObstacleIndex();
    EXPECT_EQ(targets().currentObstacleIndex, GetParam().next);
    EXPECT_EQ(store.GetInt("currentObstacleIndex", -1), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Counter, ObstacleCounterTest,
                         ::testing::Values(ObstacleCase{0, 1}, ObstacleCase{1, 2},
                                           ObstacleCase{2, 0}, ObstacleCase{7, 0}),
                         ::rr::test::NamedBy([](const ObstacleCase& c) {
                             return ::rr::test::CaseName("from", c.from);
                         }));

TEST_F(TargetsTest, TheLevelResetLaysStandsDownAndWhitensTheRings) {
    Build();
    game().SetGameState(GameState::SHOOTING_START);
    Seconds(0.3);
    TargetCircle* ring = Ring(Stand(0), 100);
    ASSERT_NE(ring, nullptr);
    ring->GetPointFromTarget();
    // Lets the flash and the popup get under way, so that the reset meets them while they are
    // running.
    Seconds(0.1);
    ASSERT_TRUE(ring->plusScore->activeSelf());
    auto* sprite = ring->GetComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    targets().ResetTargets();
    EXPECT_TRUE(StandTarget(0).isDown);
    EXPECT_EQ(targets().inLevelIndexForTargets(), 0);
    EXPECT_FALSE(ring->plusScore->activeSelf());
    // White at once, and the flash still running from the hit does not tint it again.
    EXPECT_EQ(sprite->color, Color::White());
    // Gives a flash that was not stopped enough time to colour the ring again.
    Seconds(1);
    EXPECT_EQ(sprite->color, Color::White());
}

}  // namespace
}  // namespace rr::test
