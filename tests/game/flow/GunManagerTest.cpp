/*
 * Checks which gun GunManager puts in hand, both at launch from the stored "claimedGun" index and
 * when a gun is equipped during play, and that the others are hidden. The cross-hair must follow
 * the gun in hand, and a last test checks the gun list itself for the parts and the spread of fire
 * rates it should have. A stored index has to be set before Build, which reads it.
 */
#include <gtest/gtest.h>

#include "platform/anim/Constraint.h"
#include "platform/core/ContentError.h"
#include "tests/game/flow/FlowFixture.h"

namespace rr::test {
namespace {

// Reads GunManager::Instance, so call it after Build.
int ActiveGuns() {
    int n = 0;
    for (Gun* g : GunManager::Instance->allGunScript)
        if (g->gameObject()->activeSelf()) ++n;
    return n;
}

TEST_F(FlowTest, FreshInstallHoldsTheFirstGun) {
    Build();
    EXPECT_EQ(GunManager::Instance->allGunScript.size(), 17u);
    EXPECT_EQ(&gun(), GunManager::Instance->allGunScript[0]);
    EXPECT_EQ(ActiveGuns(), 1);
}

TEST_F(FlowTest, TheStoredGunIsInHandAtLaunch) {
    store.SetInt("claimedGun", 11);
    Build();
    EXPECT_EQ(&gun(), GunManager::Instance->allGunScript[11]);
    EXPECT_TRUE(gun().gameObject()->activeSelf());
    EXPECT_EQ(ActiveGuns(), 1);
}

TEST_F(FlowTest, AStoredGunPastTheListFallsBackToTheFirst) {
    // A bad index from storage falls back to gun 0, whereas the same kind of index passed to
    // ActiveCurrentGun throws.
    store.SetInt("claimedGun", 40);
    Build();
    EXPECT_EQ(&gun(), GunManager::Instance->allGunScript[0]);
}

TEST_F(FlowTest, EquippingAGunHidesEveryOther) {
    Build();
    GunManager& guns = *GunManager::Instance;
    guns.allGunScript[3]->gameObject()->SetActive(true);  // a second one showing by mistake
    guns.ActiveCurrentGun(7);
    EXPECT_EQ(guns.currentGun, guns.allGunScript[7]);
    EXPECT_EQ(ActiveGuns(), 1);
    EXPECT_TRUE(guns.allGunScript[7]->gameObject()->activeSelf());
    guns.ActiveCurrentGun(7);  // equipping the one in hand keeps it
    EXPECT_EQ(ActiveGuns(), 1);
}

TEST_F(FlowTest, EquippingAGunPastTheListIsAContentError) {
    Build();
    // With 17 guns the last index is 16, so 17 is the first one out of range.
    EXPECT_THROW(GunManager::Instance->ActiveCurrentGun(17), ContentError);
    EXPECT_THROW(GunManager::Instance->ActiveCurrentGun(-1), ContentError);
}

TEST_F(FlowTest, TheCrossHairFollowsTheNewlyEquippedGun) {
    Build();
    GunManager::Instance->ActiveCurrentGun(14);  // a sniper rifle
    Gun& g = gun();
    GameObject* cross = game().crossHair;
    cross->SetActive(true);
    // Worked out anew at each call, so the second check uses the muzzle's moved position.
    auto expected = [&] {
        const Transform& m = *g.shootingBullet;
        return m.position() + m.forward() * game().crossHairDistance;
    };
    // The cross-hair is moved during a frame, so one must run before its position is compared.
    Frames(1);
    EXPECT_TRUE(Near(cross->transform().position(), expected()));
    // It stays in front of the muzzle as the gun moves and turns.
    g.transform().SetPosition(g.transform().position() + Vec3(2, 0.5f, -1));
    g.transform().SetEulerAngles({-12, 97, 0});
    Frames(1);
    EXPECT_TRUE(Near(cross->transform().position(), expected()));
    auto* constraint = cross->GetComponent<ParentConstraint>();
    // Equipping must replace the former gun as source; a second source would pull the cross-hair
    // between two guns.
    ASSERT_EQ(constraint->sources.size(), 1u);
    EXPECT_EQ(constraint->sources[0].object.get(), g.gameObject());
    EXPECT_FLOAT_EQ(constraint->sources[0].weight, 1.0f);
}

TEST_F(FlowTest, GunKindsAreConsecutiveAndIncludeSlowAndFastGuns) {
    Build();
    const auto& guns = GunManager::Instance->allGunScript;
    int slow = 0, verySlow = 0, fast = 0, snipers = 0;
    for (Gun* g : guns) {
        // The groups overlap: a rate of 0.6 counts as both slow and very slow, while exactly 0.3
        // counts as fast.
        if (g->rateOfFire > 0.3f) ++slow;
        if (g->rateOfFire > 0.5f) ++verySlow;
        if (g->rateOfFire <= 0.3f) ++fast;
        if (g->imSniper) {
            ++snipers;
            // Stops the test on a missing scope, since the next line dereferences it.
            ASSERT_NE(g->sniperScope, nullptr);
            EXPECT_FALSE(g->sniperScope->activeSelf());
        }
        EXPECT_EQ(g->bullets.size(), 3u);
        EXPECT_TRUE(g->bulletTargets.size() == 1u || g->bulletTargets.size() == 3u);
        EXPECT_NE(g->shootingBullet, nullptr);
        EXPECT_FALSE(g->shootingParticles.empty());
        EXPECT_NE(g->audioSource, nullptr);
        EXPECT_NE(g->shoot, nullptr);
        EXPECT_EQ(g->magazine->gameObject()->tag, "magazine");
    }
    EXPECT_GT(slow, 0);
    EXPECT_GT(verySlow, 0);
    EXPECT_GT(fast, 0);
    EXPECT_EQ(snipers, 3);
}

}  // namespace
}  // namespace rr::test
