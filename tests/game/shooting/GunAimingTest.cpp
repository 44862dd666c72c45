/*
 * Plays a finger against the gun, with Press, Drag and Lift, and checks where the gun points, when
 * it fires and what a shot does to recoil, camera and score. A test builds the range first and
 * then starts shooting. While the finger is held, the gun turns by its distance from initMousePos,
 * added to the angles in firstRotOfGun. In a normal level the release fires; in continuous fire
 * the press does, and the release stops it. Either way something must be in the line of fire, so
 * tests built without a stand can aim freely or call Shoot themselves.
 */
#include <cmath>

#include "tests/game/shooting/ShootingFixture.h"

namespace rr::test {
namespace {

constexpr Vec2 kFinger{270, 480};

// Screen y grows upwards and a raised muzzle has a negative pitch, so a positive drag.y lowers the
// expected pitch. The expected pitch is signed, while yaw is compared just as eulerAngles returns
// it.
struct AimCase {
    const char* name;
    MechanicState mechanic;
    Vec3 startEuler;
    Vec2 drag;  // pixels from where the finger went down
    float pitch, yaw;
};

class AimClampTest : public ShootingTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(AimClampTest, DraggingTurnsTheGunWithinItsLimits) {
    const AimCase& c = GetParam();
    Build({.stand = false});
    // The start angles must be in place before the finger goes down, because the drag is added to
    // the angles the gun holds at that moment.
    gun->transform().SetEulerAngles(c.startEuler);
    StartShooting(c.mechanic);
    Press(kFinger);
    Drag(kFinger + c.drag);
    const Vec3 e = gun->transform().eulerAngles();
    // Euler x can come back as 345 for a pitch of -15, so it is made signed first. The yaw limits
    // stay within 70..125, where no wrap can occur.
    EXPECT_NEAR(SignedPitch(e.x), c.pitch, 1e-3f);
    EXPECT_NEAR(e.y, c.yaw, 1e-3f);
    // The base angles must outlast the drag. If a held frame overwrote them with the turned ones,
    // the next frame would add the whole offset a second time.
    EXPECT_NEAR(SignedPitch(gun->firstRotOfGun.x), SignedPitch(c.startEuler.x), 1e-3f);
}

// The limits apply to the resulting angle, not to the drag. In normalInside, 200 / 40 = 5 gives
// yaw 95 and -120 / 40 = -3 gives pitch 3. In normalFrom350Up the start is -10 and 400 / 40 = 10
// more would give -20, which stops at -15. The name becomes part of the test's name, so it has to
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Limits, AimClampTest,
    ::testing::Values(
        // Normal levels: 40 pixels a degree, yaw 82..100, pitch -15..10.
        AimCase{"normalDragLeft400", MechanicState::NORMAL, {0, 90, 0}, {-400, 0}, 0, 82},
        AimCase{"normalDragUp800", MechanicState::NORMAL, {0, 90, 0}, {0, 800}, -15, 90},
        AimCase{"normalInside", MechanicState::NORMAL, {0, 90, 0}, {200, -120}, 3, 95},
        AimCase{"normalRightDown", MechanicState::NORMAL, {0, 90, 0}, {4000, -4000}, 10, 100},
        AimCase{"normalFrom350", MechanicState::NORMAL, {350, 90, 0}, {0, 0}, -10, 90},
        AimCase{"normalFrom350Up", MechanicState::NORMAL, {350, 90, 0}, {0, 400}, -15, 90},
        // Continuous fire: 20 pixels a degree, yaw 70..125, pitch -20..20.
        AimCase{"sprayLeft", MechanicState::SPRAY, {0, 90, 0}, {-1000, 0}, 0, 70},
        AimCase{"sprayRight", MechanicState::SPRAY, {0, 90, 0}, {1000, 0}, 0, 125},
        AimCase{"sprayUp", MechanicState::SPRAY, {0, 90, 0}, {0, 1000}, -20, 90},
        AimCase{"sprayDown", MechanicState::SPRAY, {0, 90, 0}, {0, -1000}, 20, 90},
        AimCase{"sprayInside", MechanicState::SPRAY, {0, 90, 0}, {100, -100}, 5, 95},
        AimCase{"bonusLeftUp", MechanicState::BONUS, {0, 90, 0}, {-300, 300}, -15, 75},
        AimCase{"sprayFrom350", MechanicState::SPRAY, {350, 100, 0}, {0, 0}, -10, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShootingTest, AFingerAlreadyDownWhenShootingStartsDragsFromWhereItIs) {
    Build({.stand = false});
    Press(kFinger);  // still loading: the gun takes no notice
    StartShooting();
    // As the end of loading leaves it, with the finger already somewhere else.
    gun->firstRotOfGun = {0, 90, 0};
    // 999 on each axis marks that no drag origin is stored. The next held frame sees the mark and
    // puts the finger's present place there.
    gun->initMousePos = Vec3(999, 999, 999);
    Drag(kFinger + Vec2(0, 40));  // first held frame: this becomes the drag origin
    EXPECT_TRUE(Near(gun->initMousePos, Vec3(kFinger + Vec2(0, 40), 0)));
    // The finger is now 80 pixels right of the new origin: 80 / 40 = 2 degrees, so yaw goes from
    // 90 to 92.
    Drag(kFinger + Vec2(80, 40));
    EXPECT_NEAR(gun->transform().eulerAngles().y, 92, 1e-3f);
}

TEST_F(ShootingTest, AReleaseThatHitsNothingFiresNothingAndKeepsTheStageOpen) {
    Build({.stand = false});
    StartShooting();
    Press(kFinger);
    Drag(kFinger + Vec2(40, 0));
    Lift(kFinger + Vec2(40, 0));
    EXPECT_EQ(gun->shotsFired(), 0);
    EXPECT_EQ(ActiveProjectiles(), 0);
    // The state has to stay here, or the player could not aim again after a release into the air.
    EXPECT_EQ(game->gameState, GameState::SHOOTING_START);
    // The drag is over: the next one starts from the gun's new angles.
    EXPECT_TRUE(Near(gun->initMousePos, Vec3(999, 999, 999)));
    // 40 pixels are one degree, so the yaw of 91 reached by this drag is the base of the next.
    // With the old base the gun would jump back at the next press.
    EXPECT_NEAR(gun->firstRotOfGun.y, 91, 1e-3f);
}

TEST_F(ShootingTest, AReleaseOnTheBoardFiresOneProjectileAndEndsTheShot) {
    Build();
    StartShooting();
    // Read while the gun is at rest, so that the check after the flight compares with a pose that
    // no recoil has touched.
    const Vec3 muzzle = gun->shootingBullet->position();
    Press(kFinger);
    Lift(kFinger);
    EXPECT_EQ(gun->shotsFired(), 1);
    EXPECT_EQ(game->gameState, GameState::SHOOTING_END);
    // The projectile has to be fetched now, while it flies; once it lands it is inactive. The
    // assertion below must be fatal because the pointer is used right after it.
    GameObject* shot = FlyingProjectile();
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(Near(shot->transform().localScale(), Vec3(10)));
    EXPECT_NEAR(glm::length(shot->GetComponent<Rigidbody>()->velocity()), 60, 1e-3f);
    EXPECT_FALSE(gun->specialCondition());  // stage 1: a centre ring is no head shot
    // It flies until it touches the ring, and is then back in the pool at the muzzle.
    EXPECT_TRUE(RunUntil([&] { return !shot->activeSelf(); }, 1.0));
    EXPECT_TRUE(Near(shot->transform().position(), muzzle, 0.05f));
    EXPECT_EQ(board->player.score, 150);
    // A single shot must leave no delayed call behind that could fire again later.
    EXPECT_FALSE(gun->IsCallPending());
}

TEST_F(ShootingTest, AContinuousPressThatHitsNothingNeverFires) {
    Build({.stand = false});
    StartShooting(MechanicState::SPRAY);
    Press(kFinger);
    Seconds(1.0);
    EXPECT_EQ(gun->shotsFired(), 0);
    // A pending "Shoot" would mean that the repeating fire had started although nothing was in the
    // line of fire.
    EXPECT_FALSE(gun->IsCallPending("Shoot"));
    Lift(kFinger);
    EXPECT_EQ(game->gameState, GameState::SHOOTING_START);
}

TEST_F(ShootingTest, HoldingForASecondFiresEveryRateOfFire) {
    // Four projectiles are just enough for the shots at 0, 0.3, 0.6 and 0.9 s; a fifth would come
    // at 1.2 s, after the release.
    Build({.poolSize = 4});
    StartShooting(MechanicState::SPRAY);
    std::vector<double> times;
    gun->afterShoot.AddAction([&] { times.push_back(engine.clock.time); });
    Press(kFinger);
    const double pressed = engine.clock.time;
    Seconds(1.0 - kStep);  // held through the second that began with the press
    Lift(kFinger);
    // Fatal, because the loop below indexes expected with the same counter and would read past its
    // four entries if there were more shots.
    ASSERT_EQ(times.size(), 4u);
    const double expected[] = {0, 0.3, 0.6, 0.9};
    for (size_t i = 0; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - pressed, expected[i], kStep + 1e-6) << "shot " << i;
    // The release stops the fire; the level goes on.
    Seconds(1.0);
    EXPECT_EQ(times.size(), 4u);
    EXPECT_EQ(game->gameState, GameState::SHOOTING_START);
    // Every projectile reached the board and went back to the pool.
    EXPECT_EQ(ActiveProjectiles(), 0);
    // Still the four from the start: firing for a second did not make the pool grow.
    EXPECT_EQ(pool->pooledObjects().size(), 4u);
}

TEST_F(ShootingTest, ChangingTheMechanicStopsAContinuousFire) {
    Build();
    StartShooting(MechanicState::SPRAY);
    Press(kFinger);
    // Long enough for the shots at 0 and 0.3 s, and short of the one at 0.6 s.
    Seconds(0.35);
    const int fired = gun->shotsFired();
    EXPECT_EQ(fired, 2);
    game->SetMechanicState(MechanicState::BONUS);
    // The finger is still down, so without the change of mechanic this second would bring three
    // more shots, at 0.6, 0.9 and 1.2 s.
    Seconds(1.0);
    EXPECT_EQ(gun->shotsFired(), fired);
}

TEST_F(ShootingTest, ContinuousFireKicksTheMuzzleUpWhileHeldAndNotAfterTheRelease) {
    Build();
    StartShooting(MechanicState::SPRAY);
    Press(kFinger);
    float lowest = 0;  // most negative pitch seen: up is negative
    for (int i = 0; i < 10; ++i) {
        // The kick rises and falls between shots, so the pitch is read after every frame and the
        // extreme kept; one reading at the end could miss it.
        Frames(1);
        lowest = std::min(lowest, SignedPitch(gun->transform().eulerAngles().x));
    }
    EXPECT_LT(lowest, -0.5f);
    EXPECT_GE(lowest, -2.5f - 1e-3f);
    Lift(kFinger);
    // Read straight after the release: what is left of the kick must not linger in the aim.
    EXPECT_NEAR(SignedPitch(gun->transform().eulerAngles().x), 0, 1e-3f);
}

TEST_F(ShootingTest, ANewShotReplacesTheRunningRecoil) {
    Build({.stand = false, .poolSize = 4});
    StartShooting();
    const Vec3 pose = gun->transform().position();
    const Vec3 euler = gun->transform().eulerAngles();
    // Shoot is called directly, since a release would fire nothing with no stand to hit.
    gun->Shoot();
    Frames(4);  // mid-kick
    // Shows that the kick is really under way; otherwise the checks at the end would pass without
    // any recoil to replace.
    EXPECT_FALSE(Near(gun->transform().position(), pose, 1e-3f));
    gun->Shoot();
    // The first kick jumped to its end, back where it began, before the second started.
    Seconds(0.5);
    // With no recoil tween left running, the pose compared below is the final one. Had the second
    // kick taken the displaced pose as its rest, the gun would have stayed off by that amount.
    EXPECT_FALSE(Tweens::IsTweening("12"));
    EXPECT_TRUE(Near(gun->transform().position(), pose, 1e-4f));
    EXPECT_NEAR(SignedPitch(gun->transform().eulerAngles().x), SignedPitch(euler.x), 1e-3f);
    EXPECT_NEAR(gun->transform().eulerAngles().y, euler.y, 1e-3f);
    EXPECT_TRUE(Near(gun->deltaSprayValue(), Vec3(0), 1e-4f));
}

TEST_F(ShootingTest, TheSniperScopeShowsWhileTheFingerIsDown) {
    Build({.stand = false});
    GameObject* scope = engine.scene().CreateObject("scope");
    scope->SetActive(false);
    gun->imSniper = true;
    gun->sniperScope = scope;
    StartShooting();
    Press(kFinger);
    EXPECT_TRUE(gun->isScopeOn);
    EXPECT_TRUE(scope->activeSelf());
    // Scope and main camera take turns: one is on exactly when the other is off. The release has
    // to swap them back even though this one fires nothing.
    EXPECT_FALSE(camera->enabled());
    Lift(kFinger);
    EXPECT_FALSE(gun->isScopeOn);
    EXPECT_FALSE(scope->activeSelf());
    EXPECT_TRUE(camera->enabled());
}

TEST_F(ShootingTest, TheClassicThirdStageCentreShotFollowsTheBulletInSlowMotion) {
    Build({.ringPoint = 150});
    // Stages count from 0, so 2 is the third.
    game->currentStage = 2;
    StartShooting();
    const Vec3 home = game->cam->position();
    Press(kFinger);
    Lift(kFinger);
    ASSERT_TRUE(gun->specialCondition());
    GameObject* shot = FlyingProjectile();
    ASSERT_NE(shot, nullptr);
    EXPECT_NEAR(glm::length(shot->GetComponent<Rigidbody>()->velocity()), 7, 1e-3f);
    EXPECT_FLOAT_EQ(engine.clock.timeScale, 0.8f);
    EXPECT_EQ(haptics.PlayedCount(HapticKind::Soft), 1);
    float drift = 0, rise = 0;
    // The condition also does the measuring: each time it is asked it keeps the camera's largest
    // offsets, and it ends the run once the time scale is back to 1.
    ASSERT_TRUE(RunUntil(
        [&] {
            drift = std::max(drift, game->cam->position().x - home.x);
            rise = std::max(rise, game->cam->position().y - home.y);
            return engine.clock.timeScale == 1.0f;
        },
        6.0));
    EXPECT_NEAR(drift, 10.5f, 1e-2f);
    EXPECT_NEAR(rise, 0.5f, 1e-3f);
    // The x move lasts 3 s of scaled time, 3.75 s at a time scale of 0.8.
    EXPECT_NEAR(engine.clock.unscaledTime - engine.clock.time, 0.75, 0.05);
    EXPECT_TRUE(Near(game->cam->position(), home));
    // The slow projectile reached the ring on the way: a head shot.
    EXPECT_EQ(board->player.score, 150);
    EXPECT_GE(haptics.PlayedCount(HapticKind::Heavy), 2);  // the shot and the head shot
}

struct SpecialCase {
    const char* name;
    int stage;
    int ringPoint;
    MechanicState mechanic;
    bool special;
};

class SpecialShotTest : public ShootingTest, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialShotTest, OnlyACentreRingAtTheThirdStageOfANormalLevelIsSpecial) {
    const SpecialCase& c = GetParam();
    Build({.ringPoint = c.ringPoint});
    game->currentStage = c.stage;
    StartShooting(c.mechanic);
    Press(kFinger);
    Lift(kFinger);
    // In the spray row this projectile was fired by the press, in the others by the release; both
    // calls are over by now, so one lookup serves all rows.
    GameObject* shot = FlyingProjectile();
    ASSERT_NE(shot, nullptr);
    const float speed = glm::length(shot->GetComponent<Rigidbody>()->velocity());
    EXPECT_NEAR(speed, c.special ? 7.0f : 60.0f, 1e-3f);
    EXPECT_FLOAT_EQ(engine.clock.timeScale, c.special ? 0.8f : 1.0f);
}

// Three conditions must hold together: stage 2, a ring of 150 or 200, and a normal level. Each
// false row changes just one of them from the first row, so a failure points to the condition that
// broke.
INSTANTIATE_TEST_SUITE_P(
    Rings, SpecialShotTest,
    ::testing::Values(SpecialCase{"thirdStageCentre", 2, 150, MechanicState::NORMAL, true},
                      SpecialCase{"thirdStage200", 2, 200, MechanicState::NORMAL, true},
                      SpecialCase{"thirdStageOuterRing", 2, 100, MechanicState::NORMAL, false},
                      SpecialCase{"secondStageCentre", 1, 150, MechanicState::NORMAL, false},
                      SpecialCase{"sprayThirdStage", 2, 150, MechanicState::SPRAY, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rr::test
