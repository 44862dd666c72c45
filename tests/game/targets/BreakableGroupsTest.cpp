/*
 * Exercises the breakable targets by calling their hit methods directly instead of firing shots,
 * then moving simulated time forward and reading score, popup, trace lines and flags. A bottle
 * group is assembled by hand on the first stand, while the log tests use that stand's own holder.
 * Delayed effects are mostly checked with two waits, one ending just before the due time and one
 * just after. The spawner tests swap the thrown objects for a plain template, so they can count
 * throws and compare positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/GunManager.h"
#include "game/shooting/Gun.h"
#include "game/targets/BottleGroup.h"
#include "game/targets/BulletsDamage.h"
#include "game/targets/CityBrekable.h"
#include "game/targets/Destruction.h"
#include "game/targets/WoodenGroup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/WorldText.h"
#include "tests/game/targets/TargetsFixture.h"
#include "tests/support/CaseName.h"

namespace rr::test {
namespace {

class BreakableGroupsTest : public TargetsTest {
  protected:
    void SetUp() override { Build(); }

    // AutoDestroy is on by default and breaks an object two seconds after its start. It is turned
    // off here so that only a test's own calls or knocks break the object, even in tests that wait
    // three seconds or more.
    Destruction* Breakable(GameObject* o) {
        auto* d = o->AddComponent<Destruction>();
        d->AutoDestroy = false;
        return d;
    }

    // A bottle group of `count` bottles on the first stand, started.
    BottleGroup* Bottles(int count) {
        GameObject* stand = Stand(0);
        GameObject* root = engine.scene().CreateObject("bottleGroup");
        root->tag = BottleGroup::kGroupTag;
        root->transform().SetParent(&stand->transform());
        auto* group = root->AddComponent<BottleGroup>();
        group->targetParent = stand;
        // The popup is found by its place among the stand's children, so reordering them would
        // hand the group a different object.
        group->plusScore = stand->transform().GetChild(10)->gameObject();
        for (int i = 0; i < count; ++i) {
            GameObject* bottle = engine.scene().CreateObject("bottle");
            bottle->tag = BottleGroup::kBottleTag;
            bottle->transform().SetParent(&root->transform());
            Breakable(bottle);
        }
        Frames(1);
        return group;
    }

    // Indexes follow the order in which Bottles() attached the children, and `i` must be below the
    // count given there.
    Destruction* Bottle(BottleGroup* g, int i) {
        return g->transform().GetChild(i)->gameObject()->GetComponent<Destruction>();
    }

    std::string PopupText(const BottleGroup* g) const {
        return g->plusScore->GetComponent<WorldText>()->text;
    }

    // Compares for exact equality, which is fine for whole values such as 120.
    int FeedbackLines(double point) {
        int n = 0;
        for (const auto& line : TraceLines("feedback"))
            if (line["point"] == point) ++n;
        return n;
    }
};

TEST_F(BreakableGroupsTest, BottleHitThatBreaksNothingScoresZeroButShowsTheStageFeedback) {
    BottleGroup* g = Bottles(3);
    const int before = PlayerScore();
    g->TriggerAfterShooting();
    // The count is due three seconds after the hit: nothing may show at 2.9 s, and everything must
    // have happened by 3.1 s.
    Seconds(2.9);
    EXPECT_FALSE(g->plusScore->activeSelf());
    Seconds(0.2);
    EXPECT_EQ(PlayerScore(), before);
    EXPECT_EQ(PopupText(g), "+0");
    EXPECT_EQ(FeedbackLines(120), 1);
}

TEST_F(BreakableGroupsTest, TwoBottleHitsASecondApartScoreOnceThreeSecondsAfterTheFirst) {
    BottleGroup* g = Bottles(3);
    const int before = PlayerScore();
    Bottle(g, 0)->Crushing();
    g->TriggerAfterShooting();
    Seconds(1.0);
    Bottle(g, 1)->Crushing();
    g->TriggerAfterShooting();
    // This reaches 2.9 s after the first hit. At 3.1 s both bottles pay, 2 x 10 = 20, including
    // the one broken a second late.
    Seconds(1.9);
    EXPECT_EQ(PlayerScore(), before);
    Seconds(0.2);
    EXPECT_EQ(PlayerScore(), before + 20);
    EXPECT_EQ(PopupText(g), "+20");
    // Runs to 5.1 s, past the 4 s mark where a count started by the second hit would have landed,
    // to prove that it was not paid twice.
    Seconds(2.0);
    EXPECT_EQ(PlayerScore(), before + 20);
    EXPECT_EQ(FeedbackLines(120), 1);
}

TEST_F(BreakableGroupsTest, BottleResetRemovesTheBottlesAndKeepsTheGroup) {
    BottleGroup* g = Bottles(2);
    g->ResetBottles();
    Frames(1);
    EXPECT_EQ(g->transform().childCount(), 0);
}

// Pairs a gun speed with the number of hits a log must then take.
struct LogCase {
    float rateOfFire;
    int hitsToBreak;
};

class LogBreakTest : public BreakableGroupsTest, public ::testing::WithParamInterface<LogCase> {};

TEST_P(LogBreakTest, LogBreaksOnTheHitTheGunsSpeedAsksForAndPaysWhenTheStageEnds) {
    gun().rateOfFire = GetParam().rateOfFire;
    GameObject* holder = Stand(0)->transform().GetChild(2)->GetChild(0)->gameObject();
    auto* group = holder->GetComponent<WoodenGroup>();
    if (!group) group = holder->AddComponent<WoodenGroup>();
    // Must follow the change of rateOfFire, since the required hit count is worked out from the
    // gun's speed in this call.
    group->SetRateOf();
    ASSERT_EQ(group->requiredBulletForNextStage, GetParam().hitsToBreak);
    const int before = PlayerScore();
    // Stops one hit short: with 4 required, hits 1 to 3 must leave no stage end pending, and the
    // fourth schedules it.
    for (int hit = 1; hit < GetParam().hitsToBreak; ++hit) {
        group->AddPoint(10, nullptr, nullptr, nullptr);
        EXPECT_FALSE(group->IsCallPending("NextStageFromWood")) << "hit " << hit;
    }
    group->AddPoint(10, nullptr, nullptr, nullptr);
    EXPECT_TRUE(group->IsCallPending("NextStageFromWood"));
    // A further hit does not break it again.
    group->AddPoint(10, nullptr, nullptr, nullptr);
    Seconds(0.9);
    EXPECT_EQ(PlayerScore(), before);
    Seconds(0.2);
    // The extra hit breaks nothing but still adds its points: 4 required hits pay 50, and 15 pay
    // 160.
    EXPECT_EQ(PlayerScore(), before + 10 * (GetParam().hitsToBreak + 1));
    EXPECT_EQ(group->sumOfPoints, 0);
}

// The values 0.31 and 0.3 sit on either side of the limit; 0.3 itself still needs 15 hits.
INSTANTIATE_TEST_SUITE_P(Guns, LogBreakTest,
                         ::testing::Values(LogCase{0.31f, 4}, LogCase{1.0f, 4}, LogCase{0.3f, 15},
                                           LogCase{0.1f, 15}),
                         ::rr::test::NamedBy([](const LogCase& c) {
                             return ::rr::test::CaseName("rate", c.rateOfFire);
                         }));

TEST_F(BreakableGroupsTest, PickupsDoNotBreakEachOtherWhateverTheSpeed) {
    GameObject* a = engine.scene().CreateObject("bottleA");
    GameObject* b = engine.scene().CreateObject("bottleB");
    a->tag = b->tag = BottleGroup::kBottleTag;
    Destruction* d = Breakable(a);
    Frames(1);
    Contact knock;
    knock.otherObject = b;
    knock.relativeSpeed = 500;
    d->OnContactBegin(knock);
    EXPECT_FALSE(d->isCrushed);
    // The same knock is repeated with only the other object's tag changed, so the tag alone
    // explains why the first one was ignored.
    b->tag = "Untagged";
    d->OnContactBegin(knock);
    EXPECT_TRUE(d->isCrushed);
}

TEST_F(BreakableGroupsTest, DamageCarryingKnocksWearHealthDown) {
    GameObject* a = engine.scene().CreateObject("crate");
    GameObject* hammer = engine.scene().CreateObject("hammer");
    hammer->AddComponent<BulletsDamage>()->Damage = 60;
    Destruction* d = Breakable(a);
    Frames(1);
    Contact knock;
    knock.otherObject = hammer;
    // With no speed, only the carried damage can act. The first knock of 60 leaves 40 health, and
    // the second exceeds what is left.
    knock.relativeSpeed = 0;
    d->OnContactBegin(knock);
    EXPECT_EQ(d->Health, 40);
    EXPECT_FALSE(d->isCrushed);
    d->OnContactBegin(knock);
    EXPECT_TRUE(d->isCrushed);
}

TEST_F(BreakableGroupsTest, AutoDestroyBreaksTwoSecondsAfterStart) {
    GameObject* a = engine.scene().CreateObject("selfBreaking");
    // Added without Breakable(), so AutoDestroy keeps its default.
    auto* d = a->AddComponent<Destruction>();
    Frames(1);
    Seconds(1.9);
    EXPECT_FALSE(d->isCrushed);
    Seconds(0.2);
    EXPECT_TRUE(d->isCrushed);
}

// --- the city spawner ----------------------------------------------------------

class CitySpawnerTest : public BreakableGroupsTest {
  protected:
    void SetUp() override {
        BreakableGroupsTest::SetUp();
        engine.scene().RegisterTemplate("testCityObject", [](Scene& scene) {
            GameObject* o = scene.CreateObject("testCityObject");
            o->tag = CityBrekable::kTag;
            o->AddComponent<Rigidbody>();
            o->AddComponent<CityBrekable>()->_scale = {0.5f, 0.5f, 0.5f};
            return o;
        });
        // Every slot names the same template, so the spawner's pick cannot affect the result.
        targets().jumpObjectsBreakables.assign(11, "testCityObject");
        themes().currentTheme = 4;  // the city in the default order
    }
    // Counts the tagged objects present in the scene now, so it equals the number of throws only
    // while none has been removed.
    size_t Thrown() { return engine.scene().FindAllWithTag(CityBrekable::kTag).size(); }
};

TEST_F(CitySpawnerTest, FastGunThrowsNineTimesAndEndsTheStageElevenSecondsAfterTheRise) {
    gun().rateOfFire = 0.1f;
    targets().themeIndex[4] = 0;
    targets().GetUpTarget(Stand(0));
    Frames(1);
    EXPECT_EQ(Thrown(), 1u);
    // One object is thrown on the rise and eight more follow within 8.5 s. The next wait shows
    // that no tenth comes before the stage ends at about 11 s.
    Seconds(8.5);
    EXPECT_EQ(Thrown(), 9u);
    Seconds(2.0);
    EXPECT_EQ(Thrown(), 9u);
    EXPECT_FALSE(StandTarget(0).isDown);
    Seconds(0.6);
    EXPECT_TRUE(StandTarget(0).isDown);
    EXPECT_EQ(targets().cityInvokeIndex(), 0);
}

TEST_F(CitySpawnerTest, SecondObjectIsPlacedFromTheFirstOnesMovedPosition) {
    // At 1 a single rise puts up two objects, where 0 gives one. It has to be set before
    // GetUpTarget.
    targets().themeIndex[4] = 1;
    targets().GetUpTarget(Stand(0));
    Frames(1);
    const auto thrown = engine.scene().FindAllWithTag(CityBrekable::kTag);
    ASSERT_EQ(thrown.size(), 2u);
    // The stand is still turning upright, so compare the two throws.
    const Vec3 apart = thrown[1]->transform().position() - thrown[0]->transform().position();
    // The signs rely on the search returning the objects in the order they were thrown.
    EXPECT_NEAR(apart.x, 0.5f, 1e-3f);
    EXPECT_NEAR(apart.y, 0.4f, 1e-3f);
    EXPECT_NEAR(apart.z, 0.5f, 1e-3f);
    EXPECT_NEAR(thrown[0]->transform().localScale().x, 0.5f, 1e-5f);
}

// Counters 0 to 4 each have their own method; from 5 upwards the choice falls back to the fourth,
// not the fifth.
TEST(CitySpawnerChoice, CountersPickTheirSpawnerMethod) {
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "InstantiateCityObjs"},  {1, "InstantiateCityObjs2"}, {2, "InstantiateCityObjs3"},
        {3, "InstantiateCityObjs4"}, {4, "InstantiateCityObjs5"}, {5, "InstantiateCityObjs4"},
        {6, "InstantiateCityObjs4"}, {40, "InstantiateCityObjs4"}};
    for (const auto& [counter, method] : cases)
        EXPECT_EQ(TargetsManager::CityMethodFor(counter), method) << "counter " << counter;
}

}  // namespace
}  // namespace rr::test
