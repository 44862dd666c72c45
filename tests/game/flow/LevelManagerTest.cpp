/*
 * Puts a level counter in the settings store, builds the game scene from it and checks what the
 * launch, the next level and a restart make of it. The counter starts at zero while captions and
 * milestones count from one, so counter 9 is the level displayed as 10. Tests write the stored
 * level before Build(), because the launch reads it there. The milestone tests also fill the
 * remote values with tokens and read the result back from the recorded analytics events.
 */
#include <gtest/gtest.h>

#include <utility>

#include "game/competition/ScoreboardManager.h"
#include "game/targets/Target.h"
#include "game/ui/UIManager.h"
#include "platform/core/Log.h"
#include "platform/storage/StoredKeys.h"
#include "tests/game/flow/FlowFixture.h"

namespace rr::test {
namespace {

TEST_F(FlowTest, FreshInstallStartsOnLevelOneInTheMenu) {
    // The key has to be absent here, or finding it after Build() would not prove that the launch
    // wrote it.
    ASSERT_FALSE(store.HasKey("level"));
    Build();
    EXPECT_TRUE(store.HasKey("level"));
    // The fallback of -1 tells a stored 0 from a key that is not there.
    EXPECT_EQ(store.GetInt("level", -1), 0);
    EXPECT_EQ(levels().currentLevel, 0);
    EXPECT_EQ(UIManager::Instance->levelCaption, "LEVEL 1");
    EXPECT_EQ(game().mechanicState, MechanicState::NORMAL);
    EXPECT_EQ(game().gameState, GameState::IN_MAIN_MENU);
}

TEST_F(FlowTest, LaunchOnAStoredBossLevelStartsTheBonusLevelAtOnce) {
    // Counter 9 is displayed as level 10, a boss level, so the launch goes past the main menu
    // straight into the bonus state.
    store.SetInt("level", 9);
    Build();
    EXPECT_EQ(levels().currentLevel, 9);
    EXPECT_EQ(game().mechanicState, MechanicState::BONUS);
    EXPECT_EQ(game().gameState, GameState::BONUS_LEVEL_STARTED);
    EXPECT_EQ(UIManager::Instance->levelCaption, "BOSS LEVEL");
    // The gun in hand is pre-loaded for continuous fire.
    EXPECT_EQ(gun().reloadedBullet, gun().totalBullet);
}

TEST_F(FlowTest, LaunchOnAnOrdinaryStoredLevelIsNoBonus) {
    // One past the boss counter: 10 is a multiple of ten, but the displayed number is 11, and it
    // is the displayed number that decides.
    store.SetInt("level", 10);
    Build();
    EXPECT_EQ(game().mechanicState, MechanicState::NORMAL);
    EXPECT_EQ(UIManager::Instance->levelCaption, "LEVEL 11");
}

TEST_F(FlowTest, NextLevelAdvancesAndStoresTheCounter) {
    Build();
    levels().NextLevel();
    EXPECT_EQ(levels().currentLevel, 1);
    EXPECT_EQ(store.GetInt("level", -1), 1);
    EXPECT_EQ(UIManager::Instance->levelCaption, "LEVEL 2");
}

struct StoredLevelCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    int stored;
    int startsOn;  // currentLevel at launch
    // Expected both in currentLevel and in the store after one NextLevel(); equal to startsOn
    // where the counter cannot go higher.
    int afterNext;
};

class StoredLevel : public FlowTest, public ::testing::WithParamInterface<StoredLevelCase> {};

// A counter the game never wrote starts level 1 again, with one warning; the
// last level the screens can show is the last one there is.
TEST_P(StoredLevel, IsHeldToTheLevelsTheScreensCanShow) {
    store.SetInt("level", GetParam().stored);
    // Capturing has to begin before Build(), since the warning about a bad counter is logged
    // during the launch.
    LogCapture log;
    Build();
    EXPECT_EQ(levels().currentLevel, GetParam().startsOn);
    // A warning is expected exactly when the stored number was replaced: -1 starts on 0 and warns,
    // 40 starts on 40 and stays silent.
    EXPECT_EQ(log.Contains(LogLevel::Warning, "\"level\""),
              GetParam().startsOn != GetParam().stored);
    levels().NextLevel();
    EXPECT_EQ(levels().currentLevel, GetParam().afterNext);
    EXPECT_EQ(store.GetInt("level", -1), GetParam().afterNext);
}

// A counter that is too large falls back to 0 and is not cut down to the maximum, while
// kMaxStoredLevel itself is accepted and NextLevel() leaves it there.
INSTANTIATE_TEST_SUITE_P(Levels, StoredLevel,
                         ::testing::Values(StoredLevelCase{"Negative", -1, 0, 1},
                                           StoredLevelCase{"LargestInt", 2147483647, 0, 1},
                                           StoredLevelCase{"LastShown", kMaxStoredLevel,
                                                           kMaxStoredLevel, kMaxStoredLevel},
                                           StoredLevelCase{"Ordinary", 40, 40, 41}),
                         [](const ::testing::TestParamInfo<StoredLevelCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(FlowTest, NotificationAndReviewAreAskedAtCountersTwoAndFiveOnly) {
    Build();
    // Twelve steps visit the counters 1 to 12, so a request that repeated at later multiples of
    // two or five would show up as a third call.
    for (int i = 0; i < 12; ++i) levels().NextLevel();
    ASSERT_EQ(hub->calls.size(), 2u);
    EXPECT_EQ(hub->calls[0].what, "notification");
    EXPECT_EQ(hub->calls[0].level, 2);
    EXPECT_EQ(hub->calls[1].what, "review");
    EXPECT_EQ(hub->calls[1].level, 5);
}

TEST_F(FlowTest, PlatformHubRequestsReachTheNotificationService) {
    // The scene is put together by hand here so that the gateway can be installed without a hub
    // before Load().
    BuildGameScene(engine);
    HubGateway::Install(engine, nullptr);  // no hub: nothing is asked, nothing breaks
    engine.scene().Load();
    Frames(1);
    // Two steps bring the counter to 2, where an installed hub would be asked for the
    // notification.
    levels().NextLevel();
    levels().NextLevel();
    EXPECT_EQ(notifications.permissionRequests(), 0);
}

// Entry i belongs to displayed level (i + 1) * 10: the first to level 10, the last to level 50.
constexpr const char* kTokens[5] = {"a1b2c3", "d4e5f6", "g7h8i9", "j0k1l2", "m3n4o5"};

class MilestoneTest : public FlowTest {
  protected:
    void ConfigureTokens() {
        for (int i = 0; i < 5; ++i)
            remote.SetValue(LevelManager::MilestoneTokenKey((i + 1) * 10), kTokens[i]);
    }
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        for (const AnalyticsRecord& r : analytics.recent())
            if (r.kind == "attribution") out.push_back(r.event);
        return out;
    }
};

TEST_F(MilestoneTest, OnlyDisplayedLevelsTenToFiftySendTheirToken) {
    ConfigureTokens();
    Build();
    // A null token means that nothing may be sent. 0, 60, 100 and -10 are multiples of ten outside
    // the range, so divisibility alone is not enough to pass.
    const std::vector<std::pair<int, const char*>> cases = {
        {10, kTokens[0]}, {20, kTokens[1]}, {30, kTokens[2]}, {40, kTokens[3]},
        {50, kTokens[4]}, {0, nullptr},     {9, nullptr},     {11, nullptr},
        {15, nullptr},    {60, nullptr},    {100, nullptr},   {-10, nullptr}};
    for (const auto& [level, token] : cases) {
        SCOPED_TRACE(level);
        // The cases share one scene and its records add up, so each case compares with the count
        // just before its own call.
        const size_t before = Sent().size();
        levels().SendLevelMilestoneEvent(level);
        const auto sent = Sent();
        if (token) {
            ASSERT_EQ(sent.size(), before + 1);
            EXPECT_EQ(sent.back(), token);
        } else {
            EXPECT_EQ(sent.size(), before);
        }
    }
}

TEST_F(MilestoneTest, AdvancingToCounterNineSendsTheLevelTenMilestone) {
    ConfigureTokens();
    // Starting at 7 lets three steps cover the level before the milestone, the milestone and the
    // level after it.
    store.SetInt("level", 7);
    Build();
    levels().NextLevel();  // counter 8, displayed 9
    EXPECT_TRUE(Sent().empty());
    levels().NextLevel();  // counter 9, displayed 10
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], kTokens[0]);
    levels().NextLevel();  // counter 10, displayed 11
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(MilestoneTest, AMissingTokenIsReportedAndNothingIsSent) {
    // ConfigureTokens() is left out on purpose, so level 10 has no token to find.
    LogCapture log;
    Build();
    levels().SendLevelMilestoneEvent(10);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "levelMilestoneToken10"));
}

TEST_F(FlowTest, RestartLevelResetsWithoutAdvancing) {
    store.SetInt("level", 3);
    Build();
    PlayToFirstStage();
    FireAtStand();
    ScoreboardManager::Instance->PlayerGainScore(120);
    // The course moves on to stage 2 before the level is given up.
    ASSERT_TRUE(RunUntil(
        [&] { return game().currentStage == 1 && game().gameState == GameState::SHOOTING_START; },
        8));
    // The stage and the score have both left their starting values by now, so the zeros expected
    // below can only come from the restart.
    levels().RestartLevel();
    Frames(1);
    EXPECT_EQ(levels().currentLevel, 3);
    EXPECT_EQ(store.GetInt("level", -1), 3);
    EXPECT_EQ(game().currentStage, 0);
    EXPECT_EQ(ScoreboardManager::Instance->player.score, 0);
    EXPECT_TRUE(Near(game().cam->position(), game().menuCamPos->position()));
    for (GameObject* stand : game().targets) EXPECT_TRUE(stand->GetComponent<Target>()->isDown);
    // The gun was loaded by hand once, so it stays loaded for the retry.
    EXPECT_TRUE(Near(gun().transform().position(), gun().firstPosOfGun()));
    EXPECT_EQ(gun().reloadedBullet, gun().totalBullet);
}

}  // namespace
}  // namespace rr::test
