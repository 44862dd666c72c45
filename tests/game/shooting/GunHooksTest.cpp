/*
 * Checks the small moving parts of two guns, a revolver's cylinder and hammer and a shotgun's
 * slide, together with the sounds they play. A test adds the gun component, gives it the parts and
 * clips it needs, calls Load, then triggers a hook and lets time pass. The hooks move parts by
 * tweens, so the TweenSystem has to be in the engine, and a part left null must start none.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/shooting/SM250.h"
#include "game/shooting/ShotGun3.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

namespace rr::test {
namespace {

class HooksTest : public ::testing::Test {
  protected:
    HooksTest() {
        engine.Add<TweenSystem>(engine);
        gun = engine.scene().CreateObject("gun");
        audio = gun->AddComponent<AudioSource>();
    }
    void Load() {
        // Called once the component has its parts, so that the first frame already finds them set.
        engine.scene().Load();
        engine.RunFrames(1);
    }
    GameObject* Part(const char* name) { return engine.scene().CreateObject(name, gun); }
    static std::shared_ptr<AudioClip> Clip() {
        // 441 samples at 44100 Hz are 10 ms of silence, enough for the source to count a play.
        return std::make_shared<AudioClip>("click", std::vector<int16_t>(441, 0), 44100);
    }
    // Turn of a part about its local z, degrees in (-180, 180].
    static float Roll(const GameObject* part) {
        // The part's up vector is turned and its angle measured from +y. A quarter turn takes (0,
        // 1, 0) to (-1, 0, 0), and atan2(1, 0) gives 90.
        const Vec3 up = part->transform().localRotation() * Vec3(0, 1, 0);
        return glm::degrees(std::atan2(-up.x, up.y));
    }

    Engine engine;
    GameObject* gun = nullptr;
    AudioSource* audio = nullptr;
};

TEST_F(HooksTest, TwoQuickCylinderTurnsAddUp) {
    auto* revolver = gun->AddComponent<SM250>();
    revolver->cylinder = Part("cylinder");
    Load();
    revolver->RotateCylinder();
    engine.RunSeconds(0.1);
    revolver->RotateCylinder();
    engine.RunSeconds(0.7);
    // Each call is worth 50 degrees, also when the second comes 0.1 s after the first: 50 + 50 =
    // 100. The turn after a shot adds 10 more.
    EXPECT_NEAR(Roll(revolver->cylinder), 100, 1e-2f);
    EXPECT_EQ(audio->playCount(), 0);  // the loading turn makes no sound
    revolver->RotateCylinderAfterShoot();
    engine.RunSeconds(0.4);
    EXPECT_NEAR(Roll(revolver->cylinder), 110, 1e-2f);
}

TEST_F(HooksTest, TheHammerCocksAndFallsWithItsClicks) {
    auto* revolver = gun->AddComponent<SM250>();
    revolver->hammer = Part("hammer");
    revolver->_hammer = Clip();
    revolver->_hammerReverse = Clip();
    Load();
    revolver->HammerTrigger();
    engine.RunSeconds(0.15);
    EXPECT_LT(glm::length(revolver->hammer->transform().localPosition() - revolver->hammerCocked),
              1e-6f);
    EXPECT_EQ(audio->lastClip(), revolver->_hammer.get());
    revolver->HammerTriggerReverse();
    engine.RunSeconds(0.15);
    EXPECT_LT(glm::length(revolver->hammer->transform().localPosition() - revolver->hammerDown),
              1e-6f);
    EXPECT_EQ(audio->lastClip(), revolver->_hammerReverse.get());
    EXPECT_EQ(audio->playCount(), 2);
}

TEST_F(HooksTest, ARevolverWithoutItsPartsMovesNothing) {
    auto* revolver = gun->AddComponent<SM250>();
    Load();
    revolver->RotateCylinder();
    revolver->HammerTrigger();
    engine.RunFrames(2);
    // Cylinder and hammer are both null here, so each hook has to return before it creates a
    // tween.
    EXPECT_EQ(engine.Get<TweenSystem>()->activeCount(), 0u);
}

TEST_F(HooksTest, ThePumpGoesBackThenForwardWithItsSound) {
    auto* pump = gun->AddComponent<ShotGun3>();
    pump->reloadedGO = Part("slide");
    pump->siksik = Clip();
    Load();
    pump->ReloadTrigger();
    engine.RunSeconds(0.1);
    EXPECT_EQ(audio->playCount(), 0);  // the sound comes when the slide is back
    engine.RunSeconds(0.15);
    EXPECT_EQ(audio->playCount(), 1);
    engine.RunSeconds(0.25);
    EXPECT_LT(glm::length(pump->reloadedGO->transform().localPosition() - pump->slideForward),
              1e-5f);
}

TEST_F(HooksTest, APumpWithoutASlideDoesNothing) {
    auto* pump = gun->AddComponent<ShotGun3>();
    // The clip is set on purpose: without a slide even the sound must stay out.
    pump->siksik = Clip();
    Load();
    pump->ReloadTrigger();
    engine.RunSeconds(0.5);
    EXPECT_EQ(engine.Get<TweenSystem>()->activeCount(), 0u);
    EXPECT_EQ(audio->playCount(), 0);
}

}  // namespace
}  // namespace rr::test
