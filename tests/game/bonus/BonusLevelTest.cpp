/*
 * Launches the game into boss levels and checks how such a level is built, scored, ended and torn
 * down. The tests write saved values to the store before Build, because the boss is picked while
 * the level is being built, and then act through the manager singletons. Points go from ShowPoint
 * or a boss trigger into one total per side, and ControlWithPoints weighs the chosen side's total
 * against the boss's limit. Two tables of cases cover the ten environments and the end rule. The
 * rest step time, or call triggers by hand where the timing must not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/BonusSetPieces.h"
#include "game/bonus/BonusLevelManager.h"
#include "game/bonus/Boss.h"
#include "game/flow/PlayerData.h"
#include "game/targets/Destruction.h"
#include "game/targets/ThemeManager.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UIManager.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/WorldText.h"
#include "tests/game/flow/FlowFixture.h"

namespace rr::test {
namespace {

// The crosshair distance a level has unless its boss sets another. Tearing a boss level down must
// bring it back, even after the bosses that use 10.
constexpr float kNormalDistance = 5.647f;

class BonusTest : public FlowTest {
  protected:
    // Launches on the first boss level with boss `index` stored as next.
    void LaunchOnBoss(int index) {
        // Levels are stored from zero, so 9 is the tenth level. Both values must be in the store
        // before Build, which reads them.
        store.SetInt("level", 9);
        store.SetInt("bonusI", index);
        Build();
    }
    // Dereferenced without a null check, so Build must have run before this or boss() is used.
    BonusLevelManager& bonus() const { return *BonusLevelManager::Instance; }
    // From the menu to the first shooting frame, when the boss sets to work.
    void PlayToShooting() {
        PlayToFirstStage();
        Frames(2);
    }
    // Looked up afresh on each call. A lost level is rebuilt, so a reference held across the end
    // of a level may not be the current boss.
    Boss& boss() const { return *bonus().CurrentBossScript(); }
    // Objects of the set piece with `tag`, still standing.
    std::vector<Destruction*> Standing(const std::string& tag) const {
        // Empty for a boss without a set piece. Otherwise the order is that of the child search,
        // and the crusher tests rely on the boss going through its objects in the same order.
        std::vector<Destruction*> out;
        if (!bonus().currentBonusLvl) return out;
        for (Destruction* d : bonus().currentBonusLvl->GetComponentsInChildren<Destruction>(true))
            if (d->gameObject()->tag == tag && !d->isCrushed) out.push_back(d);
        return out;
    }
};

// --- The launch: "bonusI" is read before the level manager builds the level ---------

TEST_F(BonusTest, ALaunchOnABossLevelMeetsTheStoredBoss) {
    // Boss 3 has a limit and environment of its own, so a launch that fell back to boss 0 would
    // show.
    LaunchOnBoss(3);
    EXPECT_EQ(bonus().bonusIndex, 3);
    EXPECT_EQ(bonus().currentBoss, bonus().allBoses[3]);
    EXPECT_EQ(boss().currentState, BossState::CRUSHER);
    EXPECT_EQ(bonus().currentBossLimit, 350);
    EXPECT_TRUE(bonus().enviroments[3]->activeSelf());
    EXPECT_FALSE(bonus().enviroments[0]->activeSelf());
}

TEST_F(BonusTest, ANegativeStoredIndexStartsTheCycleAtTheFirstBoss) {
    // A negative index cannot address the boss list, so the launch must replace it with 0 before
    // using it.
    LaunchOnBoss(-4);
    EXPECT_EQ(bonus().bonusIndex, 0);
    EXPECT_EQ(bonus().currentBoss, bonus().allBoses[0]);
}

// --- The ten rows of the cycle -------------------------------------------------------

struct RowCase {
    int index;
    // When false, the boss leaves the fog switch as the theme set it, which may be on or off.
    bool natureFog;
    bool setPiece;
    BossState action;
    // Distance during the boss level only; the teardown half of the test expects kNormalDistance
    // for every row.
    float crossHair;
};

class BonusRowTest : public BonusTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(BonusRowTest, BuildsItsEnvironmentAndTearsItDown) {
    const RowCase& row = GetParam();
    LaunchOnBoss(row.index);
    const RenderSettings& look = RenderSettings::Of(engine);
    // Walks all the environments, so it catches a second one left on as well as the right one left
    // off.
    for (size_t e = 0; e < bonus().enviroments.size(); ++e)
        EXPECT_EQ(bonus().enviroments[e]->activeSelf(), static_cast<int>(e) == row.index) << e;
    EXPECT_TRUE(bonus().bonusEnvironment->activeSelf());
    EXPECT_FALSE(ThemeManager::Instance->themeParent->activeSelf());
    if (row.natureFog) {
        EXPECT_TRUE(look.fog);
        EXPECT_EQ(look.fogColor, bonus().natureFogColor);
    } else {
        // No fog of the boss's own here: the expected value is whatever the first theme asks for,
        // not plain false.
        EXPECT_EQ(look.fog, ThemeManager::Instance->themes[0].useFog);
    }
    EXPECT_EQ(bonus().currentBonusLvl != nullptr, row.setPiece);
    EXPECT_EQ(boss().currentState, row.action);
    EXPECT_EQ(boss().bossPoint, 0);
    EXPECT_FLOAT_EQ(game().crossHairDistance, row.crossHair);

    // The frame after the call lets the teardown settle before the state is checked.
    bonus().DeleteBonusLvl();
    Frames(1);
    EXPECT_FLOAT_EQ(game().crossHairDistance, kNormalDistance);
    EXPECT_EQ(bonus().currentBonusLvl, nullptr);
    // Checked through the hierarchy, so being hidden by a switched-off parent counts too.
    EXPECT_FALSE(bonus().bonusEnvironment->activeInHierarchy());
    EXPECT_TRUE(ThemeManager::Instance->themeParent->activeSelf());
    // The theme's own look comes back: fog, sky and ambient light.
    const Theme& theme = ThemeManager::Instance->themes[0];
    EXPECT_EQ(look.fog, theme.useFog);
    // These two only show that the boss's look is gone. They need each boss's ambient and clear
    // colours to differ from the theme's, so a content change that makes them equal fails here.
    EXPECT_NE(look.ambientColor, bonus().enviromentLooks[static_cast<size_t>(row.index)].ambient);
    EXPECT_NE(Camera::Main()->clearColor,
              bonus().enviromentLooks[static_cast<size_t>(row.index)].clearColor);
}

// One row per boss, in cycle order. A change to a boss's fog, set piece, first action or crosshair
// distance has to be made here too.
INSTANTIATE_TEST_SUITE_P(
    Cycle, BonusRowTest,
    ::testing::Values(RowCase{0, false, true, BossState::CRUSHER, kNormalDistance},
                      RowCase{1, true, false, BossState::HOUSE, 10.0f},
                      RowCase{2, true, false, BossState::SHOOTER, kNormalDistance},
                      RowCase{3, false, true, BossState::CRUSHER, kNormalDistance},
                      RowCase{4, false, false, BossState::SHOOTER, kNormalDistance},
                      RowCase{5, true, true, BossState::CRUSHER, 10.0f},
                      RowCase{6, true, true, BossState::CRUSHER, kNormalDistance},
                      RowCase{7, false, true, BossState::SHOOTER, kNormalDistance},
                      RowCase{8, false, true, BossState::CRUSHER, kNormalDistance},
                      RowCase{9, true, false, BossState::SHOOTER, kNormalDistance}),
    [](const ::testing::TestParamInfo<RowCase>& info) {
        return "Boss" + std::to_string(info.param.index);
    });

// --- Content: a crusher level can always be finished --------------------------------

TEST(BonusContentRule, EveryCrusherPilePaysAtLeastTheLimitOfItsBoss) {
    // Reads the static tables alone, so no level is built. For boss 3, whose limit is 350, a pile
    // worth 349 would leave that side short of the limit with everything broken.
    for (int i = 0; i < BonusLevelManager::kBossCount; ++i) {
        const BonusLevelManager::Row& row = BonusLevelManager::Rows()[static_cast<size_t>(i)];
        const int limit = BonusLevelManager::kDefaultBossLimits[static_cast<size_t>(i)];
        // A negative set piece means the boss has no pile, as with bosses 1, 2, 4 and 9 in the
        // table above.
        if (row.setPiece < 0) continue;
        const auto piece = static_cast<size_t>(row.setPiece);
        EXPECT_GE(SetPiecePoints(piece, false), limit) << "the player's pile of boss " << i;
        // Only a crusher scores by breaking its own pile. Boss 7 has a set piece but shoots, so
        // just the player's pile is held to the limit.
        if (row.action == BossState::CRUSHER) {
            EXPECT_GE(SetPiecePoints(piece, true), limit) << "the crusher's pile of boss " << i;
        }
    }
}

// --- Floating labels and the points ----------------------------------------------------

TEST_F(BonusTest, LabelsAreReusedRoundRobinAndARisingOneRestartsAtItsNewPlace) {
    LaunchOnBoss(2);
    const size_t n = bonus().bonusPointTexts.size();
    // With a single label the index would wrap to 0 after every call, and the step to label 1
    // below could not be seen.
    ASSERT_GE(n, 2u);
    Transform& first = *bonus().bonusPointTexts[0];
    GameObject* at = engine.scene().CreateObject("hitA");
    at->transform().SetPosition({10, 0, 0});
    bonus().ShowPoint(at->transform(), 10, 50);
    Frames(5);  // label 0 is on its way up
    EXPECT_GT(first.position().y, 0.0f);
    // Together with the first call this uses each label once. With 4 labels, calls 2 to 4 take
    // labels 1, 2 and 3, and the index wraps to 0.
    for (size_t i = 1; i < n; ++i) bonus().ShowPoint(at->transform(), 10, 35);
    EXPECT_EQ(bonus().currentPointTextIndex(), 0);
    GameObject* other = engine.scene().CreateObject("hitB");
    other->transform().SetPosition({12, 2, 3});
    bonus().ShowPoint(other->transform(), 25, 40);
    // Label 0 again: moved to the new place, showing the new points, rising afresh.
    EXPECT_TRUE(first.gameObject()->activeSelf());
    // The label sits one unit lower in x than the object hit: 12 becomes 11. No frame has run
    // since the call, so any height left over from the first rise would show in y.
    EXPECT_TRUE(Near(first.position(), Vec3(11, 2, 3)));
    EXPECT_EQ(first.gameObject()->GetComponent<WorldText>()->text, "+25");
    EXPECT_FLOAT_EQ(first.gameObject()->GetComponent<WorldText>()->fontSize, 40.0f);
    EXPECT_EQ(bonus().currentPointTextIndex(), 1);
    // ShowPoint also adds to the player's total: n calls of 10 and one of 25, so 75 if there were
    // 5 labels.
    EXPECT_EQ(bonus().totalPointEarnedInBonus, static_cast<int>(n) * 10 + 25);
    Seconds(1.5);
    EXPECT_FALSE(first.gameObject()->activeSelf());
}

// The bound is strict. The first call brings the total to exactly 150 and the hint stays; one more
// point makes 151 and closes it.
TEST_F(BonusTest, TheHoldHintStaysAtAHundredAndFiftyAndClosesAbove) {
    LaunchOnBoss(2);
    auto& hints = *TutorialManager::Instance;
    hints.OpenTutorial2("2");
    ASSERT_EQ(hints.openId(), "2");
    GameObject* at = engine.scene().CreateObject("hit");
    bonus().ShowPoint(at->transform(), 150, 40);
    EXPECT_EQ(hints.openId(), "2");
    bonus().ShowPoint(at->transform(), 1, 40);
    EXPECT_NE(hints.openId(), "2");
}

// --- The end check -----------------------------------------------------------------------

struct EndCase {
    const char* name;
    // Picks the side whose total is held against the limit: true for the player, false for the
    // boss.
    bool fromPlayer;
    int player, boss;
    MechanicState mechanic;
    bool ends;
    // Read only when `ends` is true; the rows that do not end carry false as filler.
    bool won;
};

class BonusEndTest : public BonusTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(BonusEndTest, EndsTheLevelOnlyWhenTheSideReachesTheLimit) {
    const EndCase& c = GetParam();
    LaunchOnBoss(4);  // limit 1200
    // Set after the launch, which puts the game in the boss mechanic itself. The NORMAL and SPRAY
    // rows need this to show that the check does nothing there, even at 5000 points.
    game().SetMechanicState(c.mechanic);
    bonus().totalPointEarnedInBonus = c.player;
    boss().bossPoint = c.boss;
    UIManager::Instance->ControlWithPoints(c.fromPlayer);
    if (!c.ends) {
        EXPECT_EQ(game().gameState, GameState::BONUS_LEVEL_STARTED);
        EXPECT_EQ(game().mechanicState, c.mechanic);
        return;
    }
    // Reaching the limit ends the level, but the comparison of the two totals decides who won it.
    EXPECT_EQ(UIManager::Instance->lastLevelWon(), c.won);
    if (c.won) {
        EXPECT_EQ(game().gameState, GameState::BONUS_LEVEL_END);
        EXPECT_EQ(game().mechanicState, MechanicState::NORMAL);
    } else {
        // Lost: already rebuilt behind the fail screen, still a boss level.
        EXPECT_EQ(game().gameState, GameState::BONUS_LEVEL_STARTED);
        EXPECT_EQ(game().mechanicState, MechanicState::BONUS);
        EXPECT_TRUE(UIManager::Instance->levelFailPanel->activeSelf());
    }
    // The final totals are kept apart from the live ones, so they can still be read after a loss
    // has rebuilt the level.
    EXPECT_EQ(bonus().endedPlayerPoints, c.player);
    EXPECT_EQ(bonus().endedBossPoints, c.boss);
}

// The limit is 1200, so 1199 goes on and 1200 ends. When the boss reaches it, 300 against 1200 is
// a loss, while 1200 each is a win: a tie goes to the player.
INSTANTIATE_TEST_SUITE_P(
    Limits, BonusEndTest,
    ::testing::Values(
        EndCase{"PlayerBelowLimit", true, 1199, 0, MechanicState::BONUS, false, false},
        EndCase{"PlayerAtLimit", true, 1200, 300, MechanicState::BONUS, true, true},
        EndCase{"BossAtLimitWithPlayerBehind", false, 300, 1200, MechanicState::BONUS, true, false},
        EndCase{"BossAtLimitTiedByPlayer", false, 1200, 1200, MechanicState::BONUS, true, true},
        EndCase{"BossBelowLimit", false, 0, 1199, MechanicState::BONUS, false, false},
        EndCase{"PlayerAtLimitChecksOnlyThePlayer", true, 1300, 1250, MechanicState::BONUS, true,
                true},
        EndCase{"NothingOutsideABonusLevel", true, 5000, 0, MechanicState::NORMAL, false, false},
        EndCase{"NothingInASprayLevel", false, 0, 5000, MechanicState::SPRAY, false, false}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return info.param.name; });

// --- The boss's ticks --------------------------------------------------------------------

TEST_F(BonusTest, TicksScoreOnlyWhileTheLimitIsNotPassed) {
    LaunchOnBoss(2);
    game().SetMechanicState(MechanicState::NORMAL);  // the end check stays out of it
    // One point past the limit: none of the 20 ticks may score. At exactly 30, set further down, a
    // tick still scores.
    boss().limit = 30;
    boss().bossPoint = 31;
    for (int i = 0; i < 20; ++i) boss().ShootTrigger();
    EXPECT_EQ(boss().bossPoint, 31);
    boss().bossPoint = 30;
    int before = boss().bossPoint;
    // A single tick may score nothing, so this repeats until the first gain and gives up after 40.
    for (int i = 0; i < 40 && boss().bossPoint == before; ++i) boss().HouseTrigger();
    EXPECT_GT(boss().bossPoint, 30);
    before = boss().bossPoint;
    // The gain above took the boss past 30, so this tick must add nothing.
    boss().HouseTrigger();
    EXPECT_EQ(boss().bossPoint, before);
}

TEST_F(BonusTest, TheTickThatReachesTheLimitEndsTheLevelForTheBoss) {
    LaunchOnBoss(2);
    PlayToShooting();
    ASSERT_TRUE(boss().bossInAction);
    ASSERT_TRUE(UIManager::Instance->bossLevelPanel->activeSelf());
    // One point short, so the next tick that scores reaches the limit. The boss's own timers do
    // the work from here, with 30 seconds as the cap.
    boss().bossPoint = boss().limit - 1;
    ASSERT_TRUE(RunUntil([&] { return game().gameState != GameState::SHOOTING_START; }, 30));
    // Lost: the fail screen shows over the rebuilt level with the same boss.
    EXPECT_TRUE(UIManager::Instance->levelFailPanel->activeSelf());
    EXPECT_EQ(game().gameState, GameState::BONUS_LEVEL_STARTED);
    EXPECT_EQ(game().mechanicState, MechanicState::BONUS);
    EXPECT_EQ(bonus().currentBoss, bonus().allBoses[2]);
    // The lost level's ticks are gone.
    const int after = boss().bossPoint;
    // A timer surviving from the lost level would raise the rebuilt boss's points during these
    // seconds.
    Seconds(3);
    EXPECT_EQ(boss().bossPoint, after);
}

TEST_F(BonusTest, ACrusherWithTwoObjectsLeftBreaksTheFirst) {
    LaunchOnBoss(0);
    PlayToShooting();
    // Stops the boss's scheduled ticks, so that the one call made by hand is the only thing that
    // breaks an object.
    boss().CancelCalls();
    std::vector<Destruction*> left = Standing(Boss::kCrushTag);
    ASSERT_GE(left.size(), 3u);
    // Breaks all but the last two: of 5 objects, 0 to 2 go and 3 and 4 stay. Writing i + 2 on the
    // left avoids an unsigned subtraction that would wrap for a short list.
    for (size_t i = 0; i + 2 < left.size(); ++i) left[i]->Crushing();
    Destruction* first = left[left.size() - 2];
    Destruction* last = left.back();
    boss().CrushTrigger();
    EXPECT_TRUE(first->isCrushed);
    EXPECT_FALSE(last->isCrushed);
}

TEST_F(BonusTest, ACrusherSkipsObjectsThatAreGone) {
    LaunchOnBoss(0);
    PlayToShooting();
    boss().CancelCalls();
    std::vector<Destruction*> left = Standing(Boss::kCrushTag);
    ASSERT_GE(left.size(), 2u);
    const int count = boss().CrushableLeft();
    // Removed from the scene without being crushed, so the boss's list must notice that the object
    // no longer exists.
    engine.scene().Destroy(left[0]->gameObject());
    Frames(1);
    EXPECT_EQ(boss().CrushableLeft(), count - 1);
    const int before = boss().bossPoint;
    boss().CrushTrigger();
    // The points are those of the second object, which shows that the missing first one was passed
    // over and cost the boss no turn.
    EXPECT_EQ(boss().bossPoint, before + left[1]->point);
}

TEST_F(BonusTest, ACrusherLevelWithNothingLeftOnEitherSideStillEnds) {
    LaunchOnBoss(0);
    PlayToShooting();
    boss().CancelCalls();
    // Empties the boss's pile only. The level must go on while the player still has something to
    // hit.
    for (Destruction* d : Standing(Boss::kCrushTag)) d->Crushing();
    boss().CrushTrigger();  // the boss has nothing, the player still has pickups
    EXPECT_EQ(game().gameState, GameState::SHOOTING_START);
    // Sets the flag directly, so the player's pile counts as used up without the player earning
    // points for it.
    for (Destruction* d : Standing("Pickup")) d->isCrushed = true;
    boss().CrushTrigger();
    EXPECT_NE(game().gameState, GameState::SHOOTING_START);
    // With nothing left the level ends whatever the limit, and the higher total wins, a tie again
    // going to the player.
    EXPECT_EQ(UIManager::Instance->lastLevelWon(),
              bonus().endedPlayerPoints >= bonus().endedBossPoints);
}

// --- The cycle -----------------------------------------------------------------------------

TEST_F(BonusTest, TheIndexAdvancesWrapsAtTheEnvironmentCountAndIsStoredAtOnce) {
    // Starts near the end of the cycle so two steps cover both the plain advance, 8 to 9, and the
    // wrap, 9 to 0.
    LaunchOnBoss(8);
    bonus().IncreaseBonusIndex();
    EXPECT_EQ(bonus().bonusIndex, 9);
    EXPECT_EQ(store.GetInt("bonusI", -1), 9);
    bonus().IncreaseBonusIndex();
    EXPECT_EQ(bonus().bonusIndex, 0);
    EXPECT_EQ(store.GetInt("bonusI", -1), 0);
    // Fewer environments: the cycle wraps earlier, and the start falls back to 0 unstored.
    bonus().enviroments.resize(3);
    // With 3 environments, 2 is the last valid index. The wrap follows the list's present size,
    // not a fixed ten.
    bonus().bonusIndex = 2;
    bonus().IncreaseBonusIndex();
    EXPECT_EQ(bonus().bonusIndex, 0);
    bonus().bonusIndex = 5;
    // Index 5 lies outside the 3 environments, so starting the level must reset it before it is
    // used.
    bonus().StartBonusLevel(1);
    EXPECT_EQ(bonus().bonusIndex, 0);
    EXPECT_EQ(store.GetInt("bonusI", -1), 0);
}

TEST_F(BonusTest, OnlyAWonBossLevelMovesTheCycleOn) {
    LaunchOnBoss(2);
    // Lost: retried with the same boss.
    bonus().totalPointEarnedInBonus = 0;
    // The player has 0 points, so the boss reaching its limit is a clear loss.
    boss().bossPoint = boss().limit;
    UIManager::Instance->ControlWithPoints(false);
    UIManager::Instance->FailButtonDecision();
    EXPECT_EQ(bonus().bonusIndex, 2);
    EXPECT_EQ(bonus().currentBoss, bonus().allBoses[2]);
    EXPECT_EQ(game().mechanicState, MechanicState::BONUS);
    EXPECT_EQ(levels().currentLevel, 9);
    // Won: the next boss waits for level 20, and play goes on to level 11.
    bonus().totalPointEarnedInBonus = boss().limit;
    // The win alone leaves the cycle where it is; the index moves on when NextButtonDecision
    // leaves the finished level.
    UIManager::Instance->ControlWithPoints(true);
    ASSERT_EQ(game().gameState, GameState::BONUS_LEVEL_END);
    UIManager::Instance->NextButtonDecision();
    EXPECT_EQ(bonus().bonusIndex, 3);
    EXPECT_EQ(store.GetInt("bonusI", -1), 3);
    EXPECT_EQ(levels().currentLevel, 10);
    EXPECT_EQ(game().mechanicState, MechanicState::NORMAL);
    EXPECT_FALSE(bonus().bonusEnvironment->activeInHierarchy());
}

// NO THANKS pays the win; the replay ad asked for before it, answered while the
// coins fly or after they land, must not bring the boss back for a second pay.
TEST_F(BonusTest, AReplayAnswerAfterNoThanksPaysNoSecondWin) {
    LaunchOnBoss(0);
    bonus().totalPointEarnedInBonus = boss().limit;
    UIManager& ui = *UIManager::Instance;
    ui.ControlWithPoints(true);
    ASSERT_EQ(game().gameState, GameState::BONUS_LEVEL_END);
    // Taken after the win but before the coins are paid, so the difference at the end is the
    // payout alone.
    const int before = PlayerData::Instance->dollar;
    Seconds(6);  // the count-up, then the offer and its NO THANKS
    ASSERT_TRUE(ui.bossPlayAgainNoThanks->activeSelf());
    const int won = boss().limit;
    ASSERT_EQ(ui.coinAmount, won);
    ui.CoinAnim();
    EXPECT_FALSE(ui.bossLevelEndObj->activeSelf()) << "the offer goes as the coins fly";
    // Answers arrive 0.5 seconds after the coins start and again 2 seconds later. Each round makes
    // both the request and its successful callback, so neither path may reopen the level.
    for (double wait : {0.5, 2.0}) {
        Seconds(wait);
        ui.PlayAgainBossLevel();
        ui.PlayAgainBossCallback(true);
    }
    Seconds(3);
    EXPECT_FALSE(ui.againBossLevelPlayed);
    // Exactly one payout, equal to the limit the player reached. A replay let through would also
    // upset the level and boss index checked next.
    EXPECT_EQ(PlayerData::Instance->dollar, before + won);
    EXPECT_EQ(levels().currentLevel, 10);
    EXPECT_EQ(bonus().bonusIndex, 1);
    EXPECT_EQ(game().mechanicState, MechanicState::NORMAL);
    EXPECT_FALSE(bonus().bonusEnvironment->activeInHierarchy());
}

// --- Remote values -------------------------------------------------------------------------

TEST_F(BonusTest, AFailedRemoteReadKeepsTheBuiltInLimitsAndIntervals) {
    // Must come before the launch, since the bosses take their remote values while the level is
    // built.
    remote.FailAllReads();
    LaunchOnBoss(0);
    for (int k = 0; k < BonusLevelManager::kBossCount; ++k) {
        Boss* b = bonus().allBoses[static_cast<size_t>(k)]->GetComponent<Boss>();
        EXPECT_EQ(b->limit, BonusLevelManager::kDefaultBossLimits[static_cast<size_t>(k)]) << k;
        // Each boss is checked at its own slot of its own interval array.
        EXPECT_FLOAT_EQ(b->rtB[static_cast<size_t>(k)], 1.0f) << k;
    }
}

TEST_F(BonusTest, UnusableRemoteValuesFallBackToTheBuiltInOnes) {
    // Remote keys count from 1 and the boss list from 0, so bossLimit1 belongs to boss 0. Zero and
    // negative values are refused; 900 and 0.5 show that usable ones still get through.
    remote.SetValue("bossLimit1", 0);
    remote.SetValue("bossLimit2", -50);
    remote.SetValue("bossLimit3", 900);
    remote.SetValue("rtB1", 0.0f);
    remote.SetValue("rtB2", -1.0f);
    remote.SetValue("rtB3", 0.5f);
    LaunchOnBoss(0);
    EXPECT_EQ(bonus().allBoses[0]->GetComponent<Boss>()->limit, 500);
    EXPECT_EQ(bonus().allBoses[1]->GetComponent<Boss>()->limit, 600);
    EXPECT_EQ(bonus().allBoses[2]->GetComponent<Boss>()->limit, 900);
    EXPECT_FLOAT_EQ(boss().rtB[0], 1.0f);
    EXPECT_FLOAT_EQ(boss().rtB[1], 1.0f);
    EXPECT_FLOAT_EQ(boss().rtB[2], 0.5f);
    // Boss 0 takes its interval from slot 0, where the refused 0 was replaced by 1. Using the
    // remote zero would leave no time between ticks.
    EXPECT_FLOAT_EQ(boss().decidetime(), 1.0f);
}

}  // namespace
}  // namespace rr::test
