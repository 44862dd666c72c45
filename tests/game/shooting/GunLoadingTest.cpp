/*
 * Takes the gun through loading: a bullet that touches the magazine slides into a slot, the last
 * one sends the magazine in, then the gun and camera come up and shooting starts. Tests report the
 * touch themselves or drag a bullet across the screen, then let the tweens run. reloadedBullet
 * counts a bullet only when its slide ends, and that count decides when the magazine moves. A
 * reset has to undo poses, parents and counters alike, while isReloadedOnce survives it and makes
 * the next preparation skip loading by hand.
 */
#include "tests/game/shooting/ShootingFixture.h"

namespace rr::test {
namespace {

class LoadingTest : public ShootingTest {
  protected:
    void BuildLoading(int slots = 3) {
        Build({.stand = false, .loading = true, .slots = slots});
        // Set by hand so that a later SHOOTING_START can only come from the end of loading.
        game->gameState = GameState::LEVEL_STARTED;
        gun->afterTotalBulletReload.AddAction([this] { ++magazineFull; });
        gun->afterReload.AddAction([this] { ++seated; });
    }

    GameObject& Magazine() const { return *gun->magazine->gameObject(); }

    // The bullet touches the magazine, as the trigger reports it, and its slide ends.
    void Seat(int i) {
        // The slide takes half a second, so 0.6 s sees it finished and counted. After the third
        // bullet the extra tenth already belongs to the magazine's own move.
        gun->bullets[static_cast<size_t>(i)]->GetComponent<Bullet>()->Touched(Magazine());
        Seconds(0.6);
    }

    int magazineFull = 0;
    int seated = 0;
};

TEST_F(LoadingTest, OnlyTheThirdSeatedBulletSendsTheMagazineIn) {
    BuildLoading();
    // Kept to show that the first two bullets leave the magazine where it was.
    const Vec3 out = gun->magazine->position();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Seat(i);
        EXPECT_EQ(gun->reloadedBullet, i + 1);
        EXPECT_EQ(seated, i + 1);
        EXPECT_EQ(magazineFull, 0);
        EXPECT_FALSE(Tweens::IsTweening(gun->magazine));
        EXPECT_TRUE(Near(gun->magazine->position(), out));
        EXPECT_EQ(gun->bullets[static_cast<size_t>(i)]->transform().parent(), gun->magazine);
    }
    gun->bullets[2]->GetComponent<Bullet>()->Touched(Magazine());
    // One step past the slide instead of the longer wait in Seat, so the magazine is caught at the
    // start of its move.
    Seconds(0.5 + kStep);
    EXPECT_EQ(gun->reloadedBullet, 3);
    EXPECT_EQ(magazineFull, 1);
    EXPECT_TRUE(gun->isReloadedOnce);
    EXPECT_TRUE(Tweens::IsTweening(gun->magazine));
    // Seated over gunMovDuration; then the camera and the gun come up and shooting starts.
    ASSERT_TRUE(RunUntil([&] { return game->gameState == GameState::SHOOTING_START; }, 4));
    EXPECT_TRUE(Near(gun->magazine->position(), gun->magazineTargetPos->position()));
    EXPECT_TRUE(Near(gun->transform().position(), gun->afterCompleteReloadTr->position()));
    EXPECT_TRUE(Near(game->cam->position(), gun->camTarget->position()));
}

TEST_F(LoadingTest, BulletsGoToTheSlotsInListOrder) {
    BuildLoading();
    // The player takes them in any order; the slots still fill first to last.
    for (int i : {2, 0, 1}) Seat(i);
    // Indexed by bullet, not by order of touch: bullet 2 came first and has slot 0, bullet 0 came
    // second and has slot 1, bullet 1 has slot 2. Positions are compared with where the slots are
    // now, since the magazine has begun to move.
    const int expectedSlot[] = {1, 2, 0};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Near(gun->bullets[static_cast<size_t>(i)]->transform().position(),
                         gun->bulletTargets[static_cast<size_t>(expectedSlot[i])]->position(),
                         2e-3f))
            << "bullet " << i;
}

TEST_F(LoadingTest, ASingleSlotGunTakesAllThreeBulletsInThatSlot) {
    BuildLoading(1);
    for (int i = 0; i < 3; ++i) {
        gun->bullets[static_cast<size_t>(i)]->GetComponent<Bullet>()->Touched(Magazine());
        Seconds(0.55);
        // Seated in the one slot, and moving with the magazine from then on.
        for (int j = 0; j <= i; ++j)
            EXPECT_TRUE(Near(gun->bullets[static_cast<size_t>(j)]->transform().position(),
                             gun->bulletTargets[0]->position(), 2e-3f))
                << "bullet " << j << " after " << i + 1;
    }
    EXPECT_EQ(gun->reloadedBullet, 3);
    // With one slot there is nothing to step through, so the index keeps the value it also has
    // after a reset.
    EXPECT_EQ(gun->bulletTargetIndex, -1);
    EXPECT_EQ(magazineFull, 1);
}

TEST_F(LoadingTest, OnlyTheMagazineTakesABullet) {
    BuildLoading();
    // Any object can report a touch; one that is not the magazine must leave the bullet draggable
    // and its collider on, or the player could not pick it up again.
    GameObject* other = engine.scene().CreateObject("bench");
    gun->bullets[0]->GetComponent<Bullet>()->Touched(*other);
    Seconds(0.6);
    EXPECT_EQ(gun->reloadedBullet, 0);
    EXPECT_TRUE(gun->bullets[0]->GetComponent<FollowCursor>()->movable);
    EXPECT_TRUE(gun->bullets[0]->GetComponent<Collider>()->enabled());
}

TEST_F(LoadingTest, ABulletDraggedOntoTheMagazineSlidesIntoItsSlot) {
    BuildLoading();
    GameObject* bullet = gun->bullets[0];
    // Both ends are projected to the screen because the finger works in pixels, while bullet and
    // magazine stand in the world.
    const Vec2 from = ScreenOf(bullet->transform().position());
    const Vec2 to = ScreenOf(gun->magazine->position());
    Press(from);
    // Ten equal moves carry the bullet along the way as a finger would; the tenth ends exactly on
    // the magazine.
    for (int step = 1; step <= 10; ++step)
        Drag(from + (to - from) * (static_cast<float>(step) / 10));
    // On the magazine: no longer the finger's, collider off, on its way to the first slot.
    EXPECT_FALSE(bullet->GetComponent<FollowCursor>()->movable);
    EXPECT_FALSE(bullet->GetComponent<Collider>()->enabled());
    EXPECT_EQ(haptics.PlayedCount(HapticKind::Selection), 1);
    // The finger lifts after the magazine has taken the bullet, so this release must not send it
    // back to its start.
    Lift(to);
    Seconds(0.6);
    EXPECT_EQ(gun->reloadedBullet, 1);
    EXPECT_EQ(bullet->transform().parent(), gun->magazine);
    EXPECT_TRUE(Near(bullet->transform().position(), gun->bulletTargets[0]->position(), 2e-3f));
}

TEST_F(LoadingTest, ABulletReleasedShortOfTheMagazineSlidesBack) {
    BuildLoading();
    GameObject* bullet = gun->bullets[0];
    const Vec3 start = bullet->transform().position();
    const Vec2 from = ScreenOf(start);
    Press(from);
    Drag(from + Vec2(0, 40));
    // The bullet must have followed the finger first, or its return below would prove nothing.
    EXPECT_FALSE(Near(bullet->transform().position(), start));
    Lift(from + Vec2(0, 40));
    Seconds(0.25);
    EXPECT_TRUE(Near(bullet->transform().position(), start));
    EXPECT_TRUE(bullet->GetComponent<FollowCursor>()->movable);
    EXPECT_EQ(gun->reloadedBullet, 0);
}

TEST_F(LoadingTest, AResetPutsEverythingBackAsItWasRecorded) {
    BuildLoading();
    std::vector<Vec3> poses, eulers;
    for (GameObject* b : gun->bullets) {
        // Local poses, because seating hangs the bullet under the magazine. They only match again
        // once the parent is the gun, which is why the parent is checked before them.
        poses.push_back(b->transform().localPosition());
        eulers.push_back(b->transform().localEulerAngles());
    }
    const Vec3 magazinePose = gun->magazine->localPosition();
    const Vec3 gunPose = gun->transform().position();
    for (int i = 0; i < 3; ++i) Seat(i);
    // Loading runs to its very end first, so that bullets, magazine and gun have all left their
    // recorded places before the reset.
    ASSERT_TRUE(RunUntil([&] { return game->gameState == GameState::SHOOTING_START; }, 4));
    gun->ResetGun();
    Frames(1);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        GameObject* b = gun->bullets[i];
        EXPECT_EQ(b->transform().parent(), &gun->transform());
        EXPECT_TRUE(Near(b->transform().localPosition(), poses[i]));
        EXPECT_TRUE(Near(b->transform().localEulerAngles(), eulers[i]));
        EXPECT_TRUE(b->activeSelf());
        EXPECT_TRUE(b->GetComponent<Collider>()->enabled());
        EXPECT_TRUE(b->GetComponent<FollowCursor>()->movable);
    }
    EXPECT_TRUE(Near(gun->magazine->localPosition(), magazinePose));
    EXPECT_TRUE(Near(gun->transform().position(), gunPose));
    EXPECT_EQ(gun->reloadedBullet, 0);
    EXPECT_EQ(gun->bulletTargetIndex, -1);
    EXPECT_TRUE(gun->isReloadedOnce);  // it stays loaded-once for the rest of the run
}

TEST_F(LoadingTest, AResetDuringASlideStopsTheBulletFromLanding) {
    BuildLoading();
    const Vec3 pose = gun->bullets[0]->transform().localPosition();
    gun->bullets[0]->GetComponent<Bullet>()->Touched(Magazine());
    // 0.2 s into a slide of half a second, so the reset meets a tween that is still running.
    Seconds(0.2);
    gun->ResetGun();
    // Longer than the 0.3 s the slide had left. If it had survived the reset, it would count the
    // bullet and hang it under the magazine here.
    Seconds(0.6);
    EXPECT_EQ(gun->reloadedBullet, 0);
    EXPECT_EQ(gun->bullets[0]->transform().parent(), &gun->transform());
    EXPECT_TRUE(Near(gun->bullets[0]->transform().localPosition(), pose));
}

TEST_F(LoadingTest, TheBonusPreloadSeatsAtOnceButTheGunStillTakesItsTimeToComeUp) {
    BuildLoading();
    game->SetMechanicState(MechanicState::BONUS);
    gun->PrepareGunRespectToMechanic();
    for (GameObject* b : gun->bullets) EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(Near(gun->magazine->position(), gun->magazineTargetPos->position()));
    EXPECT_EQ(gun->reloadedBullet, gun->totalBullet);
    gun->gunMovDuration = 1.0f;
    gun->AfterCompleteReload(gun->gunMovDuration, true, false);
    Frames(2);  // the zero-length seat lands on the next frame
    EXPECT_FALSE(Tweens::IsTweening(gun->magazine));
    EXPECT_TRUE(Tweens::IsTweening(&gun->transform()));
    // Half of the one second the gun needs, so it must still be on its way and shooting must not
    // have begun.
    Seconds(0.5);
    EXPECT_FALSE(Near(gun->transform().position(), gun->afterCompleteReloadTr->position()));
    EXPECT_NE(game->gameState, GameState::SHOOTING_START);
    // Together with the half second before, 1.05 s have passed, just over the full move.
    Seconds(0.55);
    EXPECT_TRUE(Near(gun->transform().position(), gun->afterCompleteReloadTr->position()));
    EXPECT_EQ(game->gameState, GameState::SHOOTING_START);
}

// loadedOnce is what the gun remembers going in; preloaded is what the preparation should make of
// it.
struct PrepareCase {
    const char* name;
    MechanicState mechanic;
    bool loadedOnce;
    bool preloaded;
};

class PrepareTest : public LoadingTest, public ::testing::WithParamInterface<PrepareCase> {};

TEST_P(PrepareTest, TheGunIsPreloadedForContinuousFireOrOnceLoadedByHand) {
    BuildLoading();
    // The mechanic and the memory of an earlier loading both have to be set before the
    // preparation, which chooses by them.
    game->SetMechanicState(GetParam().mechanic);
    gun->isReloadedOnce = GetParam().loadedOnce;
    gun->PrepareGunRespectToMechanic();
    const bool preloaded = GetParam().preloaded;
    for (GameObject* b : gun->bullets) EXPECT_EQ(b->activeSelf(), !preloaded);
    EXPECT_EQ(gun->reloadedBullet, preloaded ? 3 : 0);
    EXPECT_EQ(Near(gun->magazine->position(), gun->magazineTargetPos->position()), preloaded);
}

// A gun is preloaded if the level is not a normal one or if it has been loaded before, so only the
// first row leaves the bullets to the player.
INSTANTIATE_TEST_SUITE_P(
    Mechanics, PrepareTest,
    ::testing::Values(PrepareCase{"normalFirstTime", MechanicState::NORMAL, false, false},
                      PrepareCase{"normalLoadedBefore", MechanicState::NORMAL, true, true},
                      PrepareCase{"spray", MechanicState::SPRAY, false, true},
                      PrepareCase{"bonus", MechanicState::BONUS, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingTest, AGunWithoutAMagazineIgnoresTheEndOfLoading) {
    BuildLoading();
    gun->magazine = nullptr;
    // The count is full, so the null magazine is the only reason left for the call to do nothing.
    gun->reloadedBullet = gun->totalBullet;
    gun->AfterCompleteReload(1.0f, false, true);
    Seconds(2.5);
    EXPECT_FALSE(gun->isReloadedOnce);
    EXPECT_EQ(magazineFull, 0);
    EXPECT_EQ(game->gameState, GameState::LEVEL_STARTED);
}

}  // namespace
}  // namespace rr::test
