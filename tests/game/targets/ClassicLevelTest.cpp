#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/shooting/Gun.h"
#include "game/ui/UIManager.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldText.h"
#include "tests/game/targets/TargetsFixture.h"

namespace rr::test {
namespace {

// Yaw and pitch (degrees) of a direction, as the gun's Euler angles read it.
Vec2 YawPitch(const Vec3& d) {
    const Vec3 n = glm::normalize(d);
    return {glm::degrees(std::atan2(n.x, n.z)), -glm::degrees(std::asin(n.y))};
}

// A classic level played through the gun: the finger goes down and up with
// the gun turned onto a ring, and the projectile does the rest.
class ClassicLevelTest : public TargetsTest {
  protected:
    void Build() {
        TargetsTest::Build([&] {
            // The feedback word, when the screens have not put one in the scene.
            UIManager& ui = Find<UIManager>();
            if (!ui.feedbackText)
                ui.feedbackText = engine.scene().CreateObject("feedback")->AddComponent<Text>();
        });
    }

    // Turns the gun so that its muzzle points at `world`.
    void AimAt(const Vec3& world) {
        Transform& g = gun().transform();
        for (int i = 0; i < 6; ++i) {
            const Transform& muzzle = *gun().shootingBullet;
            const Vec2 want = YawPitch(world - muzzle.position());
            const Vec2 now = YawPitch(muzzle.forward());
            Vec3 e = g.eulerAngles();
            if (e.x > 180) e.x -= 360;
            g.SetEulerAngles({e.x + want.y - now.y, e.y + want.x - now.x, e.z});
        }
    }

    // A tap where the finger is: the gun keeps its aim and fires on the release.
    void Tap() { input->Play(ScriptedInput().Tap(0, {270, 480})); }

    // Waits for the stand of `stage` to be up and still, aims at its ring of
    // `point` and fires; returns once the course has moved on.
    void ShootRing(int stage, int point) {
        ASSERT_TRUE(RunUntil([&] { return game().gameState == GameState::SHOOTING_START; }, 8));
        ASSERT_EQ(game().currentStage, stage);
        Seconds(0.3);  // the stand turns up in 0.2 s
        ASSERT_FALSE(StandTarget(stage).isDown);
        EXPECT_NEAR(Stand(stage)->transform().position().y, TargetsManager::kPlayerStandY, 1e-4f);
        EXPECT_NEAR(Stand(stage)->transform().eulerAngles().z, 0.0f, 0.05f);
        TargetCircle* ring = Ring(Stand(stage), point);
        ASSERT_NE(ring, nullptr);
        // The middle of the ring's band (the centre ring is a full disc).
        float inner = 0;
        for (Transform* r : ring->transform().parent()->children()) {
            const int p = r->gameObject()->GetComponent<TargetCircle>()->point;
            if (p > point) inner = r->gameObject()->GetComponent<SpriteRenderer>()->size.x * 0.5f;
        }
        const float outer = ring->GetComponent<SpriteRenderer>()->size.x * 0.5f;
        AimAt(ring->transform().TransformPoint({inner > 0 ? (inner + outer) * 0.5f : 0, 0, 0}));
        Tap();
        ASSERT_TRUE(RunUntil([&] { return StandTarget(stage).isDown; }, 6));
        // Flat, then out of sight.
        EXPECT_TRUE(RunUntil(
            [&] {
                return std::fabs(Stand(stage)->transform().position().y -
                                 TargetsManager::kPlayerHiddenY) < 1e-3f;
            },
            3));
        EXPECT_NEAR(Stand(stage)->transform().eulerAngles().z, 270.0f, 0.05f);
    }

    std::vector<int> PlayerGains() {
        std::vector<int> out;
        for (const auto& line : TraceLines("score"))
            if (line["racer"] == "player") out.push_back(line["gain"]);
        return out;
    }
    std::vector<std::string> FeedbackWords() {
        std::vector<std::string> out;
        for (const auto& line : TraceLines("feedback")) out.push_back(line["word"]);
        return out;
    }
};

TEST_F(ClassicLevelTest, AimingAtTheCentreOfEveryStageReachesTheLevelEndWithTheirSum) {
    Build();
    PlayToFirstStage();
    for (int stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE(stage);
        ShootRing(stage, 150);
    }
    EXPECT_EQ(PlayerScore(), 450);
    ASSERT_TRUE(RunUntil([&] { return game().gameState == GameState::LEVEL_END; }, 10));
    EXPECT_EQ(game().currentStage, 3);
    EXPECT_EQ(PlayerGains(), (std::vector<int>{150, 150, 150}));
    // The level's outcome adds the race's time bonus on top.
    const int bonus = PlayerScore() - 450;
    EXPECT_TRUE(bonus == 80 || bonus == 70 || bonus == 60) << bonus;
    EXPECT_EQ(targets().inLevelIndexForTargets(), 3);
    EXPECT_EQ(StandLines("up"), 3);
    EXPECT_EQ(StandLines("down"), 3);
    // Only the last stage's centre is a head shot.
    const auto words = FeedbackWords();
    ASSERT_EQ(words.size(), 3u);
    EXPECT_NE(words[0], "HEADSHOT!");
    EXPECT_NE(words[1], "HEADSHOT!");
    EXPECT_EQ(words[2], "HEADSHOT!");
}

TEST_F(ClassicLevelTest, OuterRingsGiveTheirOwnPoints) {
    Build();
    PlayToFirstStage();
    ShootRing(0, 50);
    ShootRing(1, 100);
    EXPECT_EQ(PlayerGains(), (std::vector<int>{50, 100}));
    EXPECT_EQ(FeedbackWords().size(), 2u);
}

TEST_F(ClassicLevelTest, ABoardCornerIsAMissThatStillEndsTheStage) {
    Build();
    PlayToFirstStage();
    ASSERT_TRUE(RunUntil([&] { return game().gameState == GameState::SHOOTING_START; }, 8));
    Seconds(0.3);
    // A corner of the board, outside every ring.
    GameObject* board = Stand(0)->transform().GetChild(0)->GetChild(0)->gameObject();
    const Vec3 corner = board->transform().TransformPoint({-0.5f, 0.45f, 0.45f});
    AimAt(corner);
    Tap();
    ASSERT_TRUE(RunUntil([&] { return StandTarget(0).plusScore->activeSelf(); }, 3));
    EXPECT_EQ(StandTarget(0).plusScore->GetComponent<WorldText>()->text, "0");
    ASSERT_TRUE(RunUntil([&] { return game().gameState == GameState::SHOOTING_START; }, 6));
    EXPECT_EQ(game().currentStage, 1);
    EXPECT_EQ(PlayerScore(), 0);
    EXPECT_EQ(PlayerGains(), (std::vector<int>{0}));
    EXPECT_EQ(FeedbackWords(), (std::vector<std::string>{"MISS!!"}));
    int misses = 0;
    for (const AnalyticsRecord& r : analytics.recent())
        if (r.name == "miss") ++misses;
    EXPECT_EQ(misses, 1);
}

TEST_F(ClassicLevelTest, AShotThroughAnObstacleStillReachesTheRingBehindIt) {
    // A level that shows an obstacle and keeps the board still.
    store.SetInt("level", 2);
    Build();
    ASSERT_EQ(levels().currentLevel, 2);
    PlayToFirstStage();
    ASSERT_TRUE(RunUntil([&] { return game().gameState == GameState::SHOOTING_START; }, 8));
    Seconds(0.3);
    Target& t = StandTarget(0);
    ASSERT_EQ(ShownObstacle(t), 0);
    // Wait for the plank to pass in front of the centre ring, then shoot through it.
    TargetCircle* centre = Ring(Stand(0), 150);
    ASSERT_NE(centre, nullptr);
    Transform& plank = t.obstacles[0]->transform();
    ASSERT_TRUE(RunUntil(
        [&] { return std::fabs(plank.position().y - centre->transform().position().y) < 0.05f; },
        4));
    AimAt(centre->transform().position());
    Tap();
    ASSERT_TRUE(RunUntil([&] { return t.isDown; }, 4));
    EXPECT_EQ(PlayerGains(), (std::vector<int>{150}));
}

}  // namespace
}  // namespace rr::test
