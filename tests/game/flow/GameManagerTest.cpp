/*
 * Drives GameManager through the built game scene and checks its state changes, stage steps,
 * camera path, finish, mechanic switch, reset and remote settings. Values in `store` and `remote`
 * are set before Build, because they are picked up while the scene loads; after that the tests
 * call GameManager directly and step the engine. Time is engine time in steps of 1/64 s, so many
 * checks sit at a chosen moment between two delayed calls or tweens. The order of states is read
 * back from the trace file, and since TraceLines closes the trace, it comes after the play it
 * reports on.
 */
#include <gtest/gtest.h>

#include "game/bonus/BonusLevelManager.h"
#include "game/bonus/Boss.h"
#include "game/competition/ScoreboardManager.h"
#include "game/targets/Target.h"
#include "game/targets/ThemeManager.h"
#include "game/ui/UIManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/support/CaseName.h"

namespace rr::test {
namespace {

// A remote value and the side it must select: 0 means the right-hand point, and the non-zero
// values tried, a negative one among them, mean the left.
struct SideCase {
    int leftRight;
    bool fromLeft;
};

class StagePointSideTest : public FlowTest, public ::testing::WithParamInterface<SideCase> {};

// A stage point keeps its own x and y and takes z and rotation from the chosen side. With
// leftRight 1 the second point goes from (10, 0.5, 7) to (10, 0.5, 1.25) and turns to (6, 100, 0).
TEST_P(StagePointSideTest, StagePointsTakeDepthAndRotationOfTheChosenSide) {
    remote.SetValue("GunCameraPositionLeftRight", GetParam().leftRight);
    Vec3 xy[3];
    Build([&] {
        // Put the side points somewhere telling, and the stage points off their line.
        GameManager& g = Find<GameManager>();
        // The sides differ in z and yaw, and the stage points start at z 7, which is neither
        // side's depth, so an untouched point or the wrong side fails the check.
        g.gunCameraFromRight->SetPosition({-3, 2, -1.5f});
        g.gunCameraFromRight->SetEulerAngles({4, 80, 0});
        g.gunCameraFromLeft->SetPosition({-3, 2, 1.25f});
        g.gunCameraFromLeft->SetEulerAngles({6, 100, 0});
        Transform* points[3] = {g.firstGunCamTarget, g.second.targetTr, g.third.targetTr};
        for (int i = 0; i < 3; ++i) {
            points[i]->SetPosition({10.0f * i, 0.5f * i, 7});
            points[i]->SetEulerAngles({0, 0, 30});
            // Recorded before the load, which is what moves the points; afterwards there would be
            // nothing independent to compare with.
            xy[i] = points[i]->position();
        }
    });
    GameManager& g = game();
    Transform* side = GetParam().fromLeft ? g.gunCameraFromLeft : g.gunCameraFromRight;
    Transform* points[3] = {g.firstGunCamTarget, g.second.targetTr, g.third.targetTr};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Near(points[i]->position(), {xy[i].x, xy[i].y, side->position().z}));
        // A quaternion and its negation are the same rotation, so the dot product may be 1 or -1;
        // the absolute value accepts both.
        EXPECT_NEAR(std::fabs(glm::dot(points[i]->rotation(), side->rotation())), 1.0f, 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, StagePointSideTest,
                         ::testing::Values(SideCase{0, false}, SideCase{1, true},
                                           SideCase{-2, true}, SideCase{7, true}),
                         ::rr::test::NamedBy([](const SideCase& c) {
                             return ::rr::test::CaseName("leftRight", c.leftRight);
                         }));

// The opening state is entered without a HUD refresh, though it does leave a line in the trace,
// which the next test counts.
TEST_F(FlowTest, SceneStartIsTheMainMenuWithoutAHudRefresh) {
    Build();
    EXPECT_EQ(game().gameState, GameState::IN_MAIN_MENU);
    EXPECT_EQ(game().currentStage, 0);
    EXPECT_EQ(UIManager::Instance->updateUICount(), 0);
}

TEST_F(FlowTest, SettingTheCurrentStateAgainDoesNothing) {
    Build();
    game().SetGameState(GameState::IN_SHOP);
    // Taken after the first switch to the shop, so the comparison below measures the repeated call
    // alone.
    const int refreshes = UIManager::Instance->updateUICount();
    game().SetGameState(GameState::IN_SHOP);
    EXPECT_EQ(UIManager::Instance->updateUICount(), refreshes);
    game().SetGameState(GameState::IN_MAIN_MENU);
    EXPECT_EQ(UIManager::Instance->updateUICount(), refreshes + 1);
    const auto lines = TraceLines("gameState");
    ASSERT_EQ(lines.size(), 3u);  // the scene start, the shop, back to the menu
    EXPECT_EQ(lines[1]["state"], "IN_SHOP");
    EXPECT_EQ(lines[2]["from"], "IN_SHOP");
}

// The stand's isDown flag clears in the same call, while its rotation takes time; that is why the
// angle is checked 0.3 s later and the flag at once.
TEST_F(FlowTest, ShootingStartShowsTheCrossHairAndRaisesTheStageStand) {
    Build();
    GameObject* stand = game().targets[0];
    ASSERT_TRUE(stand->GetComponent<Target>()->isDown);
    game().SetGameState(GameState::SHOOTING_START);
    EXPECT_TRUE(game().crossHair->activeSelf());
    EXPECT_FALSE(stand->GetComponent<Target>()->isDown);
    Seconds(0.3);
    EXPECT_NEAR(stand->transform().eulerAngles().z, 0.0f, 0.1f);
    game().SetGameState(GameState::SHOOTING_END);
    EXPECT_FALSE(game().crossHair->activeSelf());
}

// Follows one stage change along its timeline: a one-second jump of 4 units, a shake about y
// during the move to the stage's camera point, then the gun's move. SHOOTING_START must not come
// before both have arrived.
TEST_F(FlowTest, NextStageJumpsShakesAndMovesTheCameraThenTheGun) {
    Build();
    PlayToFirstStage();
    GameManager& g = game();
    Transform& cam = *g.cam;
    const Vec3 start = cam.position();
    const Vec3 startEuler = cam.eulerAngles();
    g.SetGameState(GameState::SHOOTING_END);
    g.NextStage();
    EXPECT_EQ(g.currentStage, 1);

    // Half-way through the one-second jump the camera is above its line, going +x.
    Seconds(0.5);
    EXPECT_GT(cam.position().y, start.y + 1.0f);
    EXPECT_GT(cam.position().x, start.x + 1.0f);
    // Now 0.95 s in, just short of the landing, hence the loose tolerances on x and y.
    Seconds(0.45);  // the jump lands 4 units on
    EXPECT_NEAR(cam.position().x, start.x + 4.0f, 0.25f);
    EXPECT_NEAR(cam.position().y, start.y, 0.5f);

    // Then the shake turns it about y while it moves to the stage's camera point.
    float widest = 0;
    // Samples yaw every second frame for 40 frames, about 0.6 s, to catch the widest swing of the
    // shake. It must pass 1 degree to count as a shake and stay within about 3.
    for (int i = 0; i < 20; ++i) {
        Frames(2);
        widest = std::max(widest, std::fabs(cam.eulerAngles().y - startEuler.y));
    }
    EXPECT_GT(widest, 1.0f);
    EXPECT_LE(widest, 3.05f);
    ASSERT_TRUE(RunUntil([&] { return g.gameState == GameState::SHOOTING_START; }, 3));
    EXPECT_TRUE(Near(cam.position(), g.second.targetTr->position(), 1e-2f));
    // The shake has to leave no yaw behind, or the error would add up from stage to stage.
    EXPECT_NEAR(cam.eulerAngles().y, startEuler.y, 0.05f);
    EXPECT_TRUE(g.second.targetLight->activeSelf());
    EXPECT_TRUE(Near(gun().transform().position(), g.second.gunPos->position(), 1e-2f));
    EXPECT_FALSE(g.targets[1]->GetComponent<Target>()->isDown);
}

TEST_F(FlowTest, TheStageCounterStopsAtTheFinish) {
    Build();
    GameManager& g = game();
    // The third call reaches the finish, stage 3; the fourth and fifth must leave the counter
    // there.
    for (int expected : {1, 2, 3, 3, 3}) {
        g.NextStage();
        EXPECT_EQ(g.currentStage, expected);
        Seconds(2.5);
    }
}

// CheckAIS at stage 3 marks the game finished and schedules GameEnd 0.4 s ahead. The mark is what
// keeps a second arrival from scheduling another.
TEST_F(FlowTest, FinishSchedulesGameEndOnceAndTheLevelEndsFourTenthsLater) {
    Build();
    GameManager& g = game();
    g.currentStage = 3;
    g.CheckAIS();
    EXPECT_TRUE(g.gameFinished());
    EXPECT_TRUE(g.IsCallPending("GameEnd"));
    Seconds(0.2);
    g.CheckAIS();  // a second arrival schedules nothing more
    // Brings the time to 0.35 s, before the end is due; the next 0.1 s makes it 0.45 s, after it.
    Seconds(0.15);
    EXPECT_NE(g.gameState, GameState::LEVEL_END);
    Seconds(0.1);
    EXPECT_EQ(g.gameState, GameState::LEVEL_END);
    // Had the second arrival scheduled its own end, it would come 0.2 s later.
    g.SetGameState(GameState::IN_MAIN_MENU);
    // The state went back to the menu first because setting LEVEL_END a second time changes
    // nothing, so a repeated GameEnd would otherwise go unseen.
    Seconds(0.4);
    EXPECT_EQ(g.gameState, GameState::IN_MAIN_MENU);
    EXPECT_FALSE(g.IsCallPending("GameEnd"));
}

TEST_F(FlowTest, CheckAisBeforeTheFinishDoesNothing) {
    Build();
    // One stage short of the finish, the nearest value that must not count.
    game().currentStage = 2;
    game().CheckAIS();
    EXPECT_FALSE(game().gameFinished());
    EXPECT_FALSE(game().IsCallPending("GameEnd"));
}

TEST_F(FlowTest, GameEndStopsTheRaceClock) {
    Build();
    ScoreboardManager::Instance->StartTimeRecorder();
    Seconds(0.5);
    game().GameEnd();
    EXPECT_EQ(game().gameState, GameState::LEVEL_END);
    // A pending "TriggerTimer" call is the sign that the race clock is running.
    EXPECT_FALSE(ScoreboardManager::Instance->IsCallPending("TriggerTimer"));
}

struct InterstitialCase {
    int level;           // level counter while the finish is reached
    bool showBeforeGun;  // remote "showInterBeforeGiveGunLevel"
    bool shown;
};

class FinishInterstitialTest : public FlowTest,
                               public ::testing::WithParamInterface<InterstitialCase> {};

// With the remote flag off, a level that completes a crate shows no ad; with it on, counter 2
// shows one after all. The counter is stored before Build so the scene launches on that level.
TEST_P(FinishInterstitialTest, TheInterstitialSkipsLevelsThatCompleteACrate) {
    remote.SetValue("showInterBeforeGiveGunLevel", GetParam().showBeforeGun);
    store.SetInt("level", GetParam().level);
    Build();
    ScoreboardManager::Instance->StartTimeRecorder();
    Frames(2);
    game().currentStage = 3;
    game().CheckAIS();
    // No frame runs between CheckAIS and these checks, so they see what the finish did at once,
    // not the GameEnd that follows 0.4 s later.
    EXPECT_EQ(hub->Count("interstitial"), GetParam().shown ? 1 : 0);
    // Without the ad the race clock stops at once, not with GameEnd.
    EXPECT_EQ(ScoreboardManager::Instance->IsCallPending("TriggerTimer"), GetParam().shown);
}

// Level counter 2 fills the crate (displayed level 3); 3 does not.
INSTANTIATE_TEST_SUITE_P(
    Crates, FinishInterstitialTest,
    ::testing::Values(InterstitialCase{3, false, true}, InterstitialCase{2, false, false},
                      InterstitialCase{2, true, true}, InterstitialCase{7, false, false}),
    ::rr::test::NamedBy([](const InterstitialCase& c) {
        return ::rr::test::CaseName("level", c.level, "beforeGun", c.showBeforeGun);
    }));

// Walks the boss intro by the clock: camera on the boss until about 3 s, then off to the loading
// pose, with the boss turning somewhere between 3.95 and 4.7 s.
TEST_F(FlowTest, BonusStartHoldsOnTheBossThenMovesToTheLoadingPose) {
    store.SetInt("level", 9);  // launched on displayed level 10, a boss level
    Build();
    // The first boss of the cycle, standing at rest.
    GameObject* bossObject = Find<BonusLevelManager>().allBoses.at(0);
    GameManager& g = game();
    ASSERT_EQ(g.mechanicState, MechanicState::BONUS);
    ASSERT_EQ(BonusLevelManager::Instance->currentBoss, bossObject);
    g.StartLevel();
    EXPECT_EQ(g.gameState, GameState::LEVEL_STARTED);
    Frames(1);
    EXPECT_EQ(bossObject->GetComponent<Animator>()->currentState(), "showoff");

    const float d = g.camMoveToReloadPosDuration;
    ASSERT_LT(d, 3.0f);
    // The two waits add up to 2.9 s whatever d is: with d = 1 they are 1.1 and 1.8. Changing one
    // means changing the other, as the later times build on that sum.
    Seconds(d + 0.1);
    EXPECT_TRUE(Near(g.cam->position(), g.lookBossPos->position(), 1e-2f));
    Seconds(2.8 - d);  // 2.9 s in: still on the boss
    EXPECT_TRUE(Near(g.cam->position(), g.lookBossPos->position(), 1e-2f));
    EXPECT_NEAR(bossObject->transform().eulerAngles().y, Boss::kRestYaw, 0.01f);
    Seconds(0.25);  // 3.15 s in: on its way to the loading pose
    EXPECT_FALSE(Near(g.cam->position(), g.lookBossPos->position(), 1e-2f));
    Seconds(0.8);  // 3.95 s in: the boss has not turned yet
    EXPECT_NEAR(bossObject->transform().eulerAngles().y, Boss::kRestYaw, 0.01f);
    Seconds(0.75);  // 4.7 s in: turned to face the player
    EXPECT_NEAR(bossObject->transform().eulerAngles().y, 90.0f, 0.05f);
    ASSERT_TRUE(RunUntil([&] { return g.gameState == GameState::SHOOTING_START; }, 5));
    // Nothing here calls LoadAtOnce, unlike PlayToFirstStage: a bonus start gets the gun loaded
    // without the player.
    EXPECT_TRUE(gun().isReloadedOnce);
}

// Nobody loads the gun here, so the level must stay in LEVEL_STARTED long after the camera has
// arrived, with the race clock already running.
TEST_F(FlowTest, NormalStartWaitsForTheLoadingBeforeShooting) {
    Build();
    game().StartLevel();
    Seconds(game().camMoveToReloadPosDuration + 0.2);
    EXPECT_TRUE(Near(game().cam->position(), game().gunReloadCamPos->position(), 1e-2f));
    Seconds(2);
    EXPECT_EQ(game().gameState, GameState::LEVEL_STARTED);
    EXPECT_TRUE(ScoreboardManager::Instance->IsCallPending("TriggerTimer"));
}

struct MissCase {
    int themeKind;
    int score;
    int misses;
};

class CityMissTest : public FlowTest, public ::testing::WithParamInterface<MissCase> {};

TEST_P(CityMissTest, MissIsSentOnArrivalAtStageTwoInTheCityWithNoScore) {
    Build();
    PlayToFirstStage();
    // Rewrites the entry the current theme points at, which changes the theme kind in play without
    // rebuilding the scene.
    ThemeManager::Instance->themeOrder[static_cast<size_t>(ThemeManager::Instance->currentTheme)] =
        GetParam().themeKind;
    // No shot is fired in this test, so the score is set by hand.
    ScoreboardManager::Instance->player.score = GetParam().score;
    // Custom events sent while reaching stage 1 are left out by this baseline; the last check then
    // also proves that no other custom event went out.
    const int before = analytics.Count("analytics", "custom");
    game().SetGameState(GameState::SHOOTING_END);
    game().NextStage();
    ASSERT_TRUE(RunUntil([&] { return game().gameState == GameState::SHOOTING_START; }, 4));
    int misses = 0;
    for (const AnalyticsRecord& r : analytics.recent())
        if (r.name == "miss") {
            ++misses;
            EXPECT_EQ(r.level, levels().currentLevel);
        }
    EXPECT_EQ(misses, GetParam().misses);
    EXPECT_EQ(analytics.Count("analytics", "custom") - before, GetParam().misses);
}

INSTANTIATE_TEST_SUITE_P(Themes, CityMissTest,
                         ::testing::Values(MissCase{4, 0, 1}, MissCase{4, 50, 0},
                                           MissCase{0, 0, 0}),
                         ::rr::test::NamedBy([](const MissCase& c) {
                             return ::rr::test::CaseName("theme", c.themeKind, "score", c.score);
                         }));

// The timer is scheduled but no frame runs, so the test sees whether the call is cancelled without
// a shot being fired.
TEST_F(FlowTest, ANewMechanicStopsTheGunsContinuousFire) {
    Build();
    Gun& g = gun();
    g.ScheduleRepeating("Shoot", 0.0f, g.rateOfFire);
    game().SetMechanicState(MechanicState::NORMAL);  // the same value: fire goes on
    EXPECT_TRUE(g.IsCallPending("Shoot"));
    game().SetMechanicState(MechanicState::SPRAY);
    EXPECT_FALSE(g.IsCallPending("Shoot"));
    EXPECT_EQ(game().mechanicState, MechanicState::SPRAY);
    const auto lines = TraceLines("mechanic");
    // A single line also shows that setting the same mechanic again wrote nothing.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["mechanic"], "SPRAY");
    EXPECT_EQ(lines[0]["from"], "NORMAL");
}

TEST_F(FlowTest, ResetPutsTheCourseBackForTheNextAttempt) {
    Build();
    GameManager& g = game();
    g.second.targetLight->SetActive(true);
    g.third.targetLight->SetActive(true);
    // Stage 3 plus CheckAIS sets the finished mark, so the reset has something to clear.
    g.currentStage = 3;
    g.CheckAIS();
    g.cam->SetPosition({30, 1, 0});
    GameObject* log = engine.scene().CreateObject("log");
    log->tag = "Logs";
    GameObject* piece = engine.scene().CreateObject("piece");
    piece->tag = "LogsCrushed";
    g.ResetGameManager();
    // The lookups by name come after a frame, so a removal put off until the frame's end still
    // counts.
    Frames(1);
    EXPECT_EQ(g.currentStage, 0);
    EXPECT_FALSE(g.gameFinished());
    EXPECT_FALSE(g.second.targetLight->activeSelf());
    EXPECT_FALSE(g.third.targetLight->activeSelf());
    EXPECT_TRUE(Near(g.cam->position(), g.menuCamPos->position()));
    EXPECT_EQ(engine.scene().Find("log"), nullptr);
    EXPECT_EQ(engine.scene().Find("piece"), nullptr);
    // A finish after the reset is a new one.
    g.currentStage = 3;
    g.CheckAIS();
    EXPECT_TRUE(g.gameFinished());
}

// Uses a bare GameManager instead of Build, so its own reads are the ones counted. CrateToShop
// must be read first: it gets 4, while the other two keep 0 and false despite the values set
// above.
TEST_F(FlowTest, RemoteConfigFailureKeepsTheDefaults) {
    remote.SetValue("CrateToShop", 4);
    remote.SetValue("GunCameraPositionLeftRight", 1);
    remote.SetValue("showInterBeforeGiveGunLevel", true);
    remote.FailFromRead(2);  // the first read works, the rest fail
    LogCapture log;
    auto* manager = engine.scene().CreateObject("game")->AddComponent<GameManager>();
    engine.scene().Load();
    EXPECT_EQ(manager->crateToShop, 4);
    EXPECT_EQ(manager->gunCameraPositionLeftRight, 0);
    EXPECT_FALSE(manager->showInterBeforeGiveGunLevel);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GameManager"));
}

// Each pass fires one shot and waits up to 6 s for the next stage or the level end. The state
// check at the top of the loop stops the test if the level ends too early.
TEST_F(FlowTest, AWholeLevelRunsToTheLevelEnd) {
    Build();
    PlayToFirstStage();
    for (int stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE(stage);
        ASSERT_EQ(game().gameState, GameState::SHOOTING_START);
        FireAtStand();
        EXPECT_EQ(game().gameState, GameState::SHOOTING_END);
        ASSERT_TRUE(RunUntil(
            [&] {
                return game().gameState == GameState::SHOOTING_START ||
                       game().gameState == GameState::LEVEL_END;
            },
            6));
    }
    EXPECT_EQ(game().gameState, GameState::LEVEL_END);
    EXPECT_TRUE(Near(game().cam->position(), game().finish.targetTr->position(), 1e-2f));
    std::vector<std::string> states;
    // Nine states: the menu, the level start, three shooting starts with their ends, of which the
    // last leads to LEVEL_END instead of another start.
    for (const auto& line : TraceLines("gameState")) states.push_back(line["state"]);
    const std::vector<std::string> expected = {"IN_MAIN_MENU",   "LEVEL_STARTED",  "SHOOTING_START",
                                               "SHOOTING_END",   "SHOOTING_START", "SHOOTING_END",
                                               "SHOOTING_START", "SHOOTING_END",   "LEVEL_END"};
    EXPECT_EQ(states, expected);
}

}  // namespace
}  // namespace rr::test
