/*
 * Fires projectiles along the range and checks what each thing they meet does to score, haptics,
 * sounds and the count of misses. A test picks what is hit by switching off the ring or the
 * stand's collider or by adding objects, then fires with Shoot and waits until the projectile is
 * back in the pool. Contact rows handle solid hits, which end the flight; passage rows handle
 * triggers, which act and let the projectile fly on. A passage also marks the projectile through
 * istrig, and that can change how its later hit counts.
 */
#include <array>

#include "game/shooting/Impact.h"
#include "game/shooting/ImpactTable.h"
#include "game/shooting/ShotRules.h"
#include "game/ui/UIManager.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "tests/game/shooting/ShootingFixture.h"

namespace rr::test {
namespace {

// Stands in for a breakable object's destruction: counts "Crushing" calls.
class CrushCounter : public Component {
  public:
    // The break calls by name, so the method has to be registered under exactly this string.
    static void DeclareOperations(OperationTable<CrushCounter>& ops) {
        ops.Add("Crushing", &CrushCounter::Crushing);
    }
    void Crushing() { ++crushed; }
    int crushed = 0;
};

// The row's function captures nothing and can reach only a global. It outlives each test, so
// BuildWithBreakable sets it to 0.
int g_passagePoints = 0;
constexpr ImpactRow kTestPassages[] = {
    {"testBreakable", nullptr, [](Impact&) { g_passagePoints += 50; }, "test breakable"},
};

// The shooting range with the HUD's feedback word, firing straight at the stand.
class ImpactTest : public ShootingTest {
  protected:
    void BuildRange(Options o = {}) {
        engine.Add<UiSystem>(engine);
        Build(o);
        // Two separate clips, so that lastClip tells which surface sounded.
        gun->metalImpact = Clip("metal");
        gun->woodImpact = Clip("wood");
    }

    // A UI manager with just the feedback word, added before the scene loads.
    void AddFeedbackWord() {
        GameObject* canvas = engine.scene().CreateObject("hud");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject* word = engine.scene().CreateObject("feedback", canvas);
        word->AddComponent<RectTransform>();
        feedback = word->AddComponent<Text>();
        auto* ui = engine.scene().CreateObject("ui")->AddComponent<UIManager>();
        ui->feedbackText = feedback;
        // Each list holds the same single word, so an ordinary hit has a known text that cannot be
        // taken for a head shot's.
        ui->feedbacksLower50 = ui->feedbacksLower100 = ui->feedbacksLower150 = {"NICE!"};
    }

    static std::shared_ptr<AudioClip> Clip(const char* name) {
        return std::make_shared<AudioClip>(name, std::vector<int16_t>(441, 0), 44100);
    }

    // One projectile from the gun, flown until it is back in the pool.
    GameObject* FireAndLand() {
        gun->Shoot();
        GameObject* shot = FlyingProjectile();
        EXPECT_NE(shot, nullptr);
        // The expectation above does not end the function, and a fatal assertion cannot be used
        // where a value is returned, so null is caught here.
        if (!shot) return nullptr;
        EXPECT_TRUE(RunUntil([&] { return !shot->activeSelf(); }, 2.0));
        return shot;
    }

    int Misses() const { return analytics.Count("analytics", "miss"); }

    // The stand takes no shot: a shot flies on into the course's catcher.
    void BuildRangeWithOnlyTheCatcherToHit() {
        BuildRange();
        ring->gameObject()->SetActive(false);
        // Ring and stand are both out of the way, so the wall 4 units further on is the first
        // solid thing the shot meets.
        target->GetComponent<Collider>()->SetEnabled(false);
        GameObject* wall = engine.scene().CreateObject("wall");
        wall->tag = shot::kCatcherTag;
        wall->transform().SetPosition({kStandX + 4, 0, 0});
        wall->AddComponent<BoxCollider>(Vec3(0.5f, 40, 40));
        // The obstacle going aside is the visible sign that the stage has ended.
        target->obstacle = engine.scene().CreateObject("obstacle");
    }

    Text* feedback = nullptr;
};

struct RingCase {
    const char* name;
    int stage;
    int point;
    bool headShot;
};

class RingImpactTest : public ImpactTest, public ::testing::WithParamInterface<RingCase> {};

TEST_P(RingImpactTest, ARingScoresItsPointsAndOnlyACentreAtTheThirdStageIsAHeadShot) {
    const RingCase& c = GetParam();
    AddFeedbackWord();
    BuildRange({.ringPoint = c.point});
    game->currentStage = c.stage;
    // Shoot is called without a press or release here, so this covers only what the impact itself
    // decides.
    FireAndLand();
    EXPECT_EQ(board->player.score, c.point);
    EXPECT_EQ(haptics.PlayedCount(HapticKind::Rigid), 1);
    // Compares two truths, so an ordinary ring fails if it says HEADSHOT! just as a head shot
    // fails if it does not.
    EXPECT_EQ(feedback->text == "HEADSHOT!", c.headShot) << feedback->text;
    // The shot itself is heavy in a normal level; a head shot adds one.
    EXPECT_EQ(haptics.PlayedCount(HapticKind::Heavy), c.headShot ? 2 : 1);
    EXPECT_EQ(gun->audioSource->lastClip(), gun->woodImpact.get());
    EXPECT_EQ(Misses(), 0);
    // The stand's obstacles go aside half a second later.
    EXPECT_TRUE(target->IsCallPending("ScaleDownObstacles"));
}

// The second row changes only the stage and the third only the points, so each shows one condition
// of the head shot by itself.
INSTANTIATE_TEST_SUITE_P(Rings, RingImpactTest,
                         ::testing::Values(RingCase{"thirdStageCentre", 2, 150, true},
                                           RingCase{"secondStageCentre", 1, 150, false},
                                           RingCase{"thirdStageOuter", 2, 100, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImpactTest, ARingTaggedObjectWithoutItsScoreOnlyThuds) {
    BuildRange();
    // Destroys the score component, not its object: tag and collider stay, so the hit still counts
    // as wood but has no points to give. The frame after it lets the removal take effect.
    engine.scene().Destroy(ring);
    Frames(1);
    FireAndLand();
    EXPECT_EQ(board->player.score, 0);
    EXPECT_EQ(haptics.PlayedCount(HapticKind::Rigid), 1);
    EXPECT_FALSE(target->IsCallPending("ScaleDownObstacles"));
}

TEST_F(ImpactTest, TheBoardIsAMissThatStopsTheMovingTarget) {
    BuildRange();
    ring->gameObject()->SetActive(false);
    GameObject* variant = engine.scene().CreateObject("variant", target->gameObject());
    target->currentThemeTarget = variant;
    // The move lasts 5 s and the flight at most 2 s, so a tween that is gone after the hit was
    // stopped and did not just run out.
    Tweens::LocalMoveY(variant->transform(), 1, 5);
    FireAndLand();
    EXPECT_EQ(Misses(), 1);
    EXPECT_EQ(haptics.PlayedCount(HapticKind::Failure), 1);
    EXPECT_EQ(gun->audioSource->lastClip(), gun->metalImpact.get());
    EXPECT_FALSE(Tweens::IsTweening(variant));
    EXPECT_EQ(board->player.score, 0);
}

TEST_F(ImpactTest, ABoardBelowTheStandPlaysTheStandsMetalImpactAtTheProjectile) {
    BuildRange({.stand = true});
    ring->gameObject()->SetActive(false);
    // The stand's own collider off; a board under it takes the hit instead.
    target->GetComponent<Collider>()->SetEnabled(false);
    // The plate carries the board's tag but is only a child of the stand, so the effect has to be
    // looked up from the parent.
    GameObject* plate = engine.scene().CreateObject("plate", target->gameObject());
    plate->tag = "zeroPoint";
    plate->AddComponent<BoxCollider>(Vec3(0.1f, 6, 6));
    GameObject* sparks = engine.scene().CreateObject("exp");
    target->exp = sparks->AddComponent<ParticleSystem>();
    FireAndLand();
    EXPECT_EQ(Misses(), 1);
    EXPECT_EQ(target->exp->playCount(), 1);
    // The sparks were created without a position; being near the stand's x shows that they were
    // moved to the hit before playing.
    EXPECT_NEAR(sparks->transform().position().x, kStandX, 0.3f);
}

TEST_F(ImpactTest, InASprayLevelTheBoardOnlyTakesTheProjectileBack) {
    BuildRange();
    ring->gameObject()->SetActive(false);
    game->SetMechanicState(MechanicState::SPRAY);
    FireAndLand();
    EXPECT_EQ(Misses(), 0);
    EXPECT_EQ(haptics.PlayedCount(HapticKind::Failure), 0);
    EXPECT_EQ(haptics.PlayedTotal(), 1);  // the shot's own tick
    EXPECT_EQ(ActiveProjectiles(), 0);
}

TEST_F(ImpactTest, AShotCaughtPastEverythingIsAMissThatEndsTheStage) {
    BuildRangeWithOnlyTheCatcherToHit();
    // Set by hand, because calling Shoot skips the release that would normally end the shooting.
    game->SetGameState(GameState::SHOOTING_END);
    FireAndLand();
    EXPECT_EQ(Misses(), 1);
    EXPECT_EQ(haptics.PlayedCount(HapticKind::Failure), 1);
    // The stand went down at once (no popup): its obstacles go aside.
    EXPECT_TRUE(Tweens::IsTweening(target->obstacle));
    EXPECT_EQ(board->player.score, 0);
}

TEST_F(ImpactTest, InASprayLevelTheCatcherOnlyTakesTheProjectileBack) {
    BuildRangeWithOnlyTheCatcherToHit();
    game->SetMechanicState(MechanicState::SPRAY);
    // The same state as in the normal level's test, so the mechanic alone makes the difference in
    // the result.
    game->SetGameState(GameState::SHOOTING_END);
    FireAndLand();
    EXPECT_EQ(Misses(), 0);
    EXPECT_FALSE(Tweens::IsTweening(target->obstacle));
}

TEST_F(ImpactTest, AnUntaggedObjectOnlyTakesTheProjectileBack) {
    BuildRange();
    target->gameObject()->tag = "Untagged";
    ring->gameObject()->SetActive(false);
    // A baseline for the one haptic the shot itself gives; the hit must add none.
    const int before = haptics.PlayedTotal();
    GameObject* shot = FireAndLand();
    EXPECT_EQ(haptics.PlayedTotal(), before + 1);
    EXPECT_EQ(Misses(), 0);
    // The contact is still counted: it took the projectile back without any further effect.
    EXPECT_EQ(shot->GetComponent<ShootingBullet>()->contactsHandled(), 1);
}

class PassageTest : public ImpactTest {
  protected:
    void BuildWithBreakable(bool answersCrushing = true) {
        BuildRange();
        g_passagePoints = 0;
        ring->gameObject()->SetActive(false);
        GameObject* b = engine.scene().CreateObject("breakable");
        b->tag = "testBreakable";
        b->transform().SetPosition({6, -0.3f, 0});
        // A trigger is passed through, where a solid box would end the flight. It stands at x = 6,
        // ahead of the stand and slightly low, in the projectile's path.
        b->AddComponent<BoxCollider>(Vec3(0.2f, 0.5f, 0.5f))->SetTrigger(true);
        if (answersCrushing) crush = b->AddComponent<CrushCounter>();
        b->AddComponent<ShootingBullet>();  // a stray listener on the breakable changes nothing
        // The table is handed to the projectiles already in the pool, so this has to come after
        // the range is built and before a shot.
        for (const auto& ref : pool->pooledObjects())
            ref->GetComponent<ShootingBullet>()->table = &table;
        Frames(1);
    }

    // The contact rows are the game's own, so boards act as usual; only the passages are replaced.
    // Projectiles hold a pointer to this member, so it has to live as long as they fly.
    const ImpactTable table{ImpactTable::Game().contactRows, kTestPassages};
    CrushCounter* crush = nullptr;
};

TEST_F(PassageTest, ABreakableIsBrokenOnTheWayAndTheProjectileFliesOn) {
    BuildWithBreakable();
    gun->Shoot();
    GameObject* shot = FlyingProjectile();
    ASSERT_NE(shot, nullptr);
    auto* flight = shot->GetComponent<ShootingBullet>();
    // Stops at the moment of the break, so that the checks below see the projectile between the
    // breakable and the board.
    ASSERT_TRUE(RunUntil([&] { return g_passagePoints > 0; }, 1.0));
    EXPECT_TRUE(shot->activeSelf());
    EXPECT_TRUE(flight->istrig);
    EXPECT_EQ(crush->crushed, 1);
    EXPECT_EQ(haptics.PlayedCount(HapticKind::Heavy), 2);  // the shot and the break
    ASSERT_TRUE(RunUntil([&] { return !shot->activeSelf(); }, 1.0));
    EXPECT_EQ(g_passagePoints, 50);
    EXPECT_FALSE(flight->istrig);  // cleared when it went back to the pool
}

TEST_F(PassageTest, InTheFarmThemeABoardAfterABreakIsNoMissButAStraightHitIs) {
    BuildWithBreakable();
    // Theme 3 is the farm. The loop below adds four variants so that index 3 exists in the stand's
    // list.
    themes->themeOrder = {3};
    game->targets.clear();  // no moving farm objects to stop
    // The stand's farm variant, with an empty farm group for the stage's sum.
    for (int k = 0; k <= 3; ++k)
        target->targets.push_back(engine.scene().CreateObject("variant", target->gameObject()));
    engine.scene().CreateObject("farmGroup", target->targets[3]);
    // Taken before the shot, as only the increase counts: after a break the board gives one light
    // tick in place of the failure.
    const int selection = haptics.PlayedCount(HapticKind::Selection);
    FireAndLand();
    EXPECT_EQ(g_passagePoints, 50);
    EXPECT_EQ(Misses(), 0);
    EXPECT_EQ(haptics.PlayedCount(HapticKind::Selection), selection + 1);
    EXPECT_EQ(haptics.PlayedCount(HapticKind::Failure), 0);
    // Out of the way: the next projectile meets the board directly.
    engine.scene().FindIncludingInactive("breakable")->SetActive(false);
    Frames(1);
    // The mark was cleared on the way back to the pool, so an earlier break must not excuse this
    // shot.
    FireAndLand();
    EXPECT_EQ(Misses(), 1);
}

TEST_F(PassageTest, ATriggerWithNoRowLetsTheProjectileThroughUntouched) {
    BuildWithBreakable();
    // The test table has a single passage row, for testBreakable, so under this tag the trigger
    // finds none.
    engine.scene().FindIncludingInactive("breakable")->tag = "magazine";
    GameObject* shot = FireAndLand();
    EXPECT_EQ(g_passagePoints, 0);
    EXPECT_EQ(crush->crushed, 0);
    EXPECT_EQ(shot->GetComponent<ShootingBullet>()->contactsHandled(), 1);  // the board only
}

TEST_F(PassageTest, ABreakableWithNothingToCrushIsReported) {
    // Created before the range so that it is already listening when the warning comes.
    LogCapture log;
    BuildWithBreakable(false);
    FireAndLand();
    // The row's points are given even though no component answers the call; the lack of one is
    // only logged.
    EXPECT_EQ(g_passagePoints, 50);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "breakable"));
}

}  // namespace
}  // namespace rr::test
