/*
 * Tests groups of archery targets that burst piece by piece and bring their stand down once the
 * whole group is gone. Each test starts play on the archery stand, places a group there and hits
 * its faces, either directly or with a fired projectile. A hit on a face lowers that target's
 * entry in the group's healths and adds to the group's points, and the last burst ends the round
 * after a delay. Other tests reset the group or follow the targets' movement over time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/targets/ArcheryGroup.h"
#include "game/targets/ArcheryTarget.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "tests/game/targets/PlateKindsFixture.h"

namespace rr::test {
namespace {

// An archery group on the first stand's archery holder, as the archery builder puts it.
class ArcheryGroupTest : public PlateKindsTest {
  protected:
    ArcheryGroup& Group(int movement) {
        // The object's number is one above the argument: Group(1) places "archeryTargets2" and
        // Group(4) places "archeryTargets5".
        GameObject* o = Place("archeryTargets" + std::to_string(movement + 1),
                              Holder(kArchery, {1}), {0, 0.53f, 0});
        return *o->GetComponent<ArcheryGroup>();
    }
    static ArcheryTarget& Face(ArcheryGroup& g, size_t i) {
        // A target's face is its first child, so a change in the order of the children would break
        // this lookup.
        return *g.targets[i]->transform().GetChild(0)->gameObject()->GetComponent<ArcheryTarget>();
    }
    // Hits target `i` until it bursts; the number of hits it took.
    static int HitsToBurst(ArcheryGroup& g, size_t i) {
        ArcheryTarget& face = Face(g, i);
        int hits = 0;
        // The cap of 20 ends the loop if a target never bursts; the largest count expected here is
        // 6. A target that has already burst gives 0.
        while (!face.executed && hits < 20) {
            face.CountPoints();
            ++hits;
        }
        return hits;
    }
};

TEST_F(ArcheryGroupTest, StartCollectsTheTargetsWithFullHealth) {
    Play(kArchery);
    ArcheryGroup& group = Group(3);
    ASSERT_EQ(group.targets.size(), 3u);
    // Entry i of healths and of targetPositions belongs to targets[i], an order the other tests
    // rely on.
    EXPECT_EQ(group.healths, (std::vector<int>{100, 100, 100}));
    ASSERT_EQ(group.targetPositions().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(group.targets[i]->transform().parent(), &group.transform());
        EXPECT_EQ(Face(group, i).gameObject()->tag, ArcheryTarget::kPieceTag);
    }
}

TEST_F(ArcheryGroupTest, DamageTurnsAtHalfASecondBetweenShots) {
    Play(kArchery);
    struct Case {
        float rateOfFire;
        int damage;
        int hits;  // to burst a target of 100
    };
    // Below 0.5 s a hit takes 17, so five leave 15 and the sixth bursts the target at 100 - 102 =
    // -2; health is not held at zero. From 0.5 s on a hit takes 50, and two bring it to exactly 0.
    for (const Case c : {Case{0.1f, 17, 6}, Case{0.3f, 17, 6}, Case{0.49f, 17, 6},
                         Case{0.5f, 50, 2}, Case{0.8f, 50, 2}}) {
        SCOPED_TRACE(c.rateOfFire);
        EXPECT_EQ(ArcheryGroup::DamageFor(c.rateOfFire), c.damage);
        gun().rateOfFire = c.rateOfFire;
        ArcheryGroup& group = Group(1);
        EXPECT_EQ(HitsToBurst(group, 1), c.hits);
        EXPECT_EQ(group.healths[1], 100 - c.hits * c.damage);
        EXPECT_EQ(group.healths[0], 100);
        // Clears this case's group, and the frame lets the removal take effect before the next
        // case places a group with the same name.
        group.ResetArcheryGroup();
        Frames(1);
    }
}

TEST_F(ArcheryGroupTest, ABurstTargetTakesNoMoreHitsWhileTheOthersScoreToTheEnd) {
    Play(kArchery);
    gun().rateOfFire = 0.8f;  // two hits burst a target
    ArcheryGroup& group = Group(1);
    GameObject* first = group.targets[0];
    // Ref turns false when its object is destroyed, which the end of the test uses to see that the
    // pieces are gone. The children with a rigid body are the loose pieces; those without one are
    // left out.
    std::vector<Ref<GameObject>> pieces;
    for (Transform* c : first->transform().children())
        if (c->gameObject()->GetComponent<Rigidbody>()) pieces.emplace_back(c->gameObject());
    ASSERT_FALSE(pieces.empty());

    std::vector<Vec3> before;
    for (auto& p : pieces) before.push_back(p->transform().position());
    // Read before the hits, as the face is switched off by the burst.
    const int point = Face(group, 0).point;
    EXPECT_EQ(HitsToBurst(group, 0), 2);
    EXPECT_EQ(group.sumOfPoints(), 2 * point);
    EXPECT_EQ(TextOf(stand().plusScore), std::to_string(2 * point));
    // The intact look and the face are gone; the loose pieces fly.
    EXPECT_FALSE(first->GetComponent<MeshRenderer>()->enabled());
    EXPECT_FALSE(Face(group, 0).GetComponent<MeshCollider>()->enabled());
    EXPECT_FALSE(Face(group, 0).gameObject()->activeSelf());
    Seconds(0.3);
    for (size_t i = 0; i < pieces.size(); ++i) {
        ASSERT_TRUE(pieces[i]);
        EXPECT_TRUE(pieces[i]->activeInHierarchy());
        EXPECT_GT(glm::length(pieces[i]->transform().position() - before[i]), 0.2f);
    }
    // More hits on the burst target change nothing.
    Face(group, 0).CountPoints();
    Face(group, 0).CountPoints();
    EXPECT_EQ(group.sumOfPoints(), 2 * point);
    EXPECT_EQ(group.healths[0], 0);
    // Counts the burst targets of the group: 1 now, and back to 0 once the last one has brought
    // the stand down.
    EXPECT_EQ(group.targetExecutionIndex, 1);

    const int all = 2 * (Face(group, 0).point + Face(group, 1).point + Face(group, 2).point);
    EXPECT_EQ(HitsToBurst(group, 1), 2);
    EXPECT_EQ(HitsToBurst(group, 2), 2);
    EXPECT_EQ(group.sumOfPoints(), all);
    // The two waits close in on the half second: at 0.45 s the stand must still be up, at 0.55 s
    // it must be down.
    Seconds(0.45);
    EXPECT_FALSE(stand().isDown);
    Seconds(0.1);  // half a second after the last burst
    EXPECT_TRUE(stand().isDown);
    EXPECT_EQ(game().gameState, GameState::SHOOTING_END);
    EXPECT_FALSE(stand().plusScore->activeSelf());
    EXPECT_EQ(PlayerGains(), (std::vector<int>{all}));
    EXPECT_EQ(FeedbackPoints(), (std::vector<float>{120}));
    EXPECT_EQ(group.targetExecutionIndex, 0);

    // The level reset takes the group and the pieces that flew off it.
    Ref<GameObject> held(group.gameObject());
    group.ResetArcheryGroup();
    Frames(1);
    EXPECT_FALSE(held);
    for (auto& p : pieces) EXPECT_FALSE(p);
}

TEST_F(ArcheryGroupTest, AProjectileOnAFaceScores) {
    Play(kArchery);
    ArcheryGroup& group = Group(1);
    // The flight takes time, and a moving target could leave the point aimed at. Killing its
    // tweens keeps it where the shot was directed.
    for (GameObject* t : group.targets) Tweens::KillTarget(t);  // held still for the shot
    ArcheryTarget& face = Face(group, 2);
    FireAt(face.transform().position());
    ASSERT_TRUE(RunUntil([&] { return group.sumOfPoints() > 0; }, 1));
    EXPECT_EQ(group.sumOfPoints(), face.point);
    EXPECT_LT(group.healths[2], 100);
}

TEST_F(ArcheryGroupTest, MovementFourBringsTheFourTargetsTogetherAndApartInAWave) {
    Play(kArchery);
    ArcheryGroup& group = Group(4);
    ASSERT_EQ(group.targets.size(), 4u);
    const std::vector<Vec3> start = group.targetPositions();
    const Vec3 meet{start[0].x, 0.3f, 0};
    // Seconds each target waits before it sets off. With one second to the meeting point and one
    // back, they arrive at 1.0, 1.15, 1.3 and 1.3 s; the last two move together.
    constexpr std::array<float, 4> kDelays{0, 0.15f, 0.3f, 0.3f};
    std::array<float, 4> closest{1e9f, 1e9f, 1e9f, 1e9f}, when{};
    std::array<Vec3, 4> back{};
    float spreadAtMeeting = 0;
    const double t0 = engine.clock.time;
    // With frames of 1/64 s, 160 of them cover 2.5 s, enough for the latest return at 2.3 s.
    for (int f = 0; f < 160; ++f) {
        Frames(1);
        const float t = static_cast<float>(engine.clock.time - t0);
        float spread = 0;
        for (size_t i = 0; i < 4; ++i) {
            const Vec3 p = group.targets[i]->transform().localPosition();
            const float d = glm::length(p - meet);
            if (d < closest[i]) closest[i] = d, when[i] = t;
            // The window of half a 1/64 s frame on either side picks the frame nearest to the
            // target's return. If no frame falls into it, the position stays at zero and the
            // comparison with the start shows it.
            if (std::abs(t - (kDelays[i] + 2.0f)) < 0.5f / 64) back[i] = p;
            for (size_t j = 0; j < 4; ++j)
                spread = std::max(spread,
                                  glm::length(p - group.targets[j]->transform().localPosition()));
        }
        // At 1.2 s the first two targets are just past the meeting point and the other two just
        // short of it, so the whole group is close together although no two arrival times need
        // match this moment.
        if (std::abs(t - 1.2f) < 0.5f / 64) spreadAtMeeting = spread;
    }
    float startSpread = 0;
    for (const Vec3& a : start)
        for (const Vec3& b : start) startSpread = std::max(startSpread, glm::length(a - b));
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(closest[i], 0.01f);
        EXPECT_NEAR(when[i], kDelays[i] + 1.0f, 0.04f);
        // And back where it started a second later.
        EXPECT_TRUE(Near(back[i], start[i], 0.01f));
    }
    // Scaled by the widest distance between two starting positions, so the check tells a real
    // gathering from targets that were close to begin with.
    EXPECT_LT(spreadAtMeeting, 0.15f * startSpread);
}

}  // namespace
}  // namespace rr::test
