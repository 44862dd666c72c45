/*
 * Plays the real game scene from start to finish in engine time, without a window. The fixture
 * adds the services, builds and loads the scene, and gives the tests a pointer, stepped time and a
 * way to wait for a condition. A level runs from the loading view through loading, one shot per
 * stand and the move to the next stage, and the tests wait for each of these states before acting,
 * because input sent too early would meet another state. Game objects are reached through the
 * managers' static instances, and settings go to a temporary folder private to each test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "content/GameScene.h"
#include "game/flow/GameManager.h"
#include "game/flow/GunManager.h"
#include "game/shooting/Gun.h"
#include "game/shooting/ObjectPooler.h"
#include "game/shooting/SM250.h"
#include "game/shooting/ShotGun3.h"
#include "game/targets/Target.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/services/Analytics.h"
#include "platform/services/Haptics.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/Trace.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"

namespace rr::test {
namespace {

// A fresh folder for one test's saved settings, removed after the engine.
class TempFolder {
  public:
    TempFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "rr-shoot-XXXXXX").string();
        // mkdtemp replaces the X characters inside the string's own buffer, which is why the path
        // is taken from it afterwards. The failure is recorded with ADD_FAILURE because the ASSERT
        // macros return from the function and can't be used in a constructor.
        if (::mkdtemp(tmpl.data()) == nullptr) ADD_FAILURE() << "cannot create a temp folder";
        path = tmpl;
    }
    ~TempFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // A copy would delete the folder a second time, possibly while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::filesystem::path path;
};

// The game's own scene, headless, played with the pointer the way a player
// would: drag the loose bullets onto the magazine, then aim and release.
class ShootingSceneTest : public ::testing::Test {
  protected:
    static constexpr float kStep = 1.0f / 60.0f;

    // The settings store gets a path inside the fresh folder, so no test sees what another one
    // saved. Services and systems are added before BuildGameScene, and the frame after Load lets
    // the starts run before a test touches the managers.
    ShootingSceneTest() {
        store = &engine.Add<SettingsStore>(folder_.path / "settings.db");
        engine.Add<RemoteConfig>(&trace);
        engine.Add<Analytics>(trace);
        engine.Add<TweenSystem>(engine);
        engine.Add<PhysicsWorld>(engine);
        input = &engine.Add<Input>(engine);
        BuildGameScene(engine);
        engine.scene().Load();
        Frames(1);
    }

    void Frames(int n) { engine.RunFrames(static_cast<uint64_t>(n), kStep); }
    void Seconds(double s) { engine.RunSeconds(s, kStep); }
    template <class F>
    bool RunUntil(F&& done, double limit) {
        for (double t = 0; t < limit; t += kStep) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    GameManager& game() const { return *GameManager::Instance; }
    // Looked up on each call, so the result follows the gun manager's current choice and is not
    // tied to the gun of the first moment.
    Gun& gun() const { return *GunManager::Instance->GetCurrentGun(); }
    Vec2 ScreenOf(const Vec3& world) const {
        return Vec2(Camera::Main()->WorldToScreenPoint(world));
    }
    void Pointer(PointerEvent::Type type, Vec2 p) {
        input->Push(PointerEvent{type, p, 0});
        Frames(1);
    }
    // A finger drag in `steps` moves, then the lift.
    void DragAndLift(Vec2 from, Vec2 to, int steps = 12) {
        // Each event takes one frame, so a drag of n steps lasts n + 2 frames. From (270, 400) to
        // (278, 400) in 2 steps the moves go to 274 and 278, and the lift happens at 278, where
        // the last move ended.
        Pointer(PointerEvent::Type::Down, from);
        for (int i = 1; i <= steps; ++i)
            Pointer(PointerEvent::Type::Move,
                    from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Pointer(PointerEvent::Type::Up, to);
    }
    int FlyingProjectiles() const {
        int n = 0;
        for (const auto& ref : ObjectPooler::SharedInstance->pooledObjects())
            if (ref && ref->activeSelf()) ++n;
        return n;
    }

    // To the camera's loading pose, where the bullets lie ready.
    void StartAndWaitForTheLoadingView() {
        // RunUntil tests before it steps, so this relies on StartLevel having begun the camera's
        // tween by the time it returns. On a timeout ASSERT_TRUE leaves this helper but not the
        // test that called it.
        game().StartLevel();
        ASSERT_TRUE(
            RunUntil([&] { return !engine.Get<TweenSystem>()->IsTweening(game().cam); }, 10));
    }

    TempFolder folder_;
    Engine engine;
    Trace& trace = engine.Add<Trace>(&engine);
    Haptics& haptics = engine.Add<Haptics>(trace);
    SettingsStore* store = nullptr;
    Input* input = nullptr;
};

TEST_F(ShootingSceneTest, EveryGunsProjectilesWaitInThePool) {
    ASSERT_NE(ObjectPooler::SharedInstance, nullptr);
    for (Gun* g : GunManager::Instance->allGunScript) {
        SCOPED_TRACE(g->gameObject()->name);
        EXPECT_GT(ObjectPooler::SharedInstance->CountWithTag(g->bulletTag), 0u);
    }
    EXPECT_EQ(FlyingProjectiles(), 0);
}

TEST_F(ShootingSceneTest, ThePlayerDragsTheThreeBulletsInAndThenShootsTheFirstStand) {
    StartAndWaitForTheLoadingView();
    ASSERT_EQ(game().gameState, GameState::LEVEL_STARTED);
    Gun& g = gun();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        GameObject* bullet = g.bullets[static_cast<size_t>(i)];
        // Both pixels are worked out from the current view before the finger goes down. They are
        // recomputed for each bullet, so the test holds wherever the scene places the parts.
        DragAndLift(ScreenOf(bullet->transform().position()), ScreenOf(g.magazine->position()));
        // Time for the dropped bullet to settle in the magazine; the count and the new parent are
        // checked after it.
        Seconds(0.6);
        EXPECT_EQ(g.reloadedBullet, i + 1);
        EXPECT_EQ(bullet->transform().parent(), g.magazine);
    }
    // The magazine slides in, the camera and the gun come up, and shooting starts.
    ASSERT_TRUE(RunUntil([&] { return game().gameState == GameState::SHOOTING_START; }, 5));
    EXPECT_LT(glm::length(g.magazine->position() - g.magazineTargetPos->position()), 1e-3f);
    Seconds(0.4);  // the stand is up
    const Vec2 finger{270, 400};
    // A short drag of 8 pixels is enough to aim, and the lift fires. The checks below run without
    // another frame, so the shot and the change of state must happen in the frame that takes the
    // lift.
    DragAndLift(finger, finger + Vec2(8, 0), 2);
    EXPECT_EQ(g.shotsFired(), 1);
    EXPECT_EQ(game().gameState, GameState::SHOOTING_END);
    EXPECT_EQ(FlyingProjectiles(), 1);
    // The projectile reaches the stand, goes back to the pool and the course moves on.
    ASSERT_TRUE(RunUntil([&] { return FlyingProjectiles() == 0; }, 2));
    EXPECT_TRUE(RunUntil([&] { return game().targets[0]->GetComponent<Target>()->isDown; }, 3));
    EXPECT_TRUE(RunUntil([&] { return game().currentStage == 1; }, 5));
}

// Skips the pointer: LoadAtOnce stands in for the bullet drags and FireStraight for the aim, which
// leaves the course itself under test. Three shots must be enough for three stages without loading
// again.
TEST_F(ShootingSceneTest, ALoadedGunFiredStraightHitsEachStandAndTheLevelEnds) {
    StartAndWaitForTheLoadingView();
    gun().LoadAtOnce();
    for (int stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE(stage);
        // Firing has to wait for this state at each stage, as the shot before it left the game in
        // SHOOTING_END.
        ASSERT_TRUE(RunUntil([&] { return game().gameState == GameState::SHOOTING_START; }, 8));
        Seconds(0.4);
        gun().FireStraight();
        EXPECT_EQ(game().gameState, GameState::SHOOTING_END);
        EXPECT_TRUE(RunUntil([&] { return game().currentStage == stage + 1; }, 6));
    }
    EXPECT_TRUE(RunUntil([&] { return game().gameState == GameState::LEVEL_END; }, 8));
    EXPECT_EQ(gun().shotsFired(), 3);
}

TEST_F(ShootingSceneTest, TheRevolverAndThePumpShotgunsMoveTheirPartsFromWhereTheyStand) {
    int revolvers = 0, pumps = 0;
    for (Gun* g : GunManager::Instance->allGunScript) {
        SCOPED_TRACE(g->gameObject()->name);
        if (auto* revolver = g->GetComponent<SM250>()) {
            ++revolvers;
            ASSERT_NE(revolver->cylinder, nullptr);
            ASSERT_NE(revolver->hammer, nullptr);
            EXPECT_FALSE(g->afterShoot.empty());
            // At rest the hammer is where the model put it; cocking moves it back.
            const Vec3 rest = revolver->hammer->transform().position();
            // The hammer is compared with its own resting position and not with fixed coordinates,
            // so the test stays valid if the model is placed elsewhere. Reversing must bring it
            // back to within 1e-4.
            revolver->HammerTrigger();
            Seconds(0.15);
            EXPECT_GT(glm::length(revolver->hammer->transform().position() - rest), 0.005f);
            revolver->HammerTriggerReverse();
            Seconds(0.15);
            EXPECT_LT(glm::length(revolver->hammer->transform().position() - rest), 1e-4f);
        }
        if (auto* pump = g->GetComponent<ShotGun3>()) {
            ++pumps;
            ASSERT_NE(pump->reloadedGO, nullptr);
            EXPECT_FALSE(g->afterShoot.empty());
            const Vec3 rest = pump->reloadedGO->transform().position();
            const Vec3 barrel = g->transform().forward();
            pump->ReloadTrigger();
            // The part is sampled 0.2 s into the stroke, while it is pulled back, and again at
            // 0.45 s, when it must be home.
            Seconds(0.2);
            // A short pull back along the barrel, then home again.
            const float pulled = glm::dot(rest - pump->reloadedGO->transform().position(), barrel);
            EXPECT_GT(pulled, 0.05f);
            EXPECT_LT(pulled, 0.2f);
            Seconds(0.25);
            EXPECT_LT(glm::length(pump->reloadedGO->transform().position() - rest), 1e-4f);
        }
    }
    // Without these counts the test would pass even if the loop found no gun of either kind.
    EXPECT_GE(revolvers, 1);
    EXPECT_GE(pumps, 1);
}

}  // namespace
}  // namespace rr::test
