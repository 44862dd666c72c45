/*
 * Plays full levels of four theme kinds and checks that what the stage log reports is what the
 * player was paid. PlayLevel and PlayStages return a Played record holding the shots fired and one
 * stageEnds line for each finished stage, and the tests compare those lines with the player's
 * gains and the final stage. The parameterised suite then resets the level and plays on in the
 * same scene. The remaining tests fire a deliberate miss below the drums and place copies on an
 * opponent's stand, where their colliders must be off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/targets/ArcheryGroup.h"
#include "game/targets/ArcheryTarget.h"
#include "game/targets/BarrelGroup.h"
#include "game/targets/MetalPointGroup.h"
#include "game/targets/PlateTarget.h"
#include "game/targets/PlateTargetGroup.h"
#include "game/targets/ThemeManager.h"
#include "platform/physics/Collider.h"
#include "tests/game/targets/PlateKindsFixture.h"
#include "tests/support/CaseName.h"

namespace rr::test {
namespace {

// Whole levels of the garage, parking, archery and plates themes, played by
// shooting whatever the raised stand offers until the course reaches the end.
class PlateKindsLevelTest : public PlateKindsTest {
  protected:
    static constexpr int kClassicKind = 0;

    // Checks that three stages ended with the right group name, that their points reached the
    // player in the same order, and that the course stands at its finish. A failed ASSERT here
    // leaves only this helper, so the calling test carries on with its own checks.
    void ExpectThreeStagesPaid(const Played& played, const char* group) {
        ASSERT_EQ(played.stageEnds.size(), 3u);
        std::vector<int> paid;
        for (const auto& line : played.stageEnds) {
            EXPECT_EQ(line["group"], group);
            paid.push_back(line["points"]);
        }
        // Each stage's sum went to the player when its stand went down.
        const std::vector<int> gains = PlayerGains();
        // Guards the begin() + 3 below, which would run past the end of a shorter list. Gains
        // after the third are allowed and ignored.
        ASSERT_GE(gains.size(), 3u);
        EXPECT_EQ(std::vector<int>(gains.begin(), gains.begin() + 3), paid);
        EXPECT_EQ(game().currentStage, GameManager::kFinishStage);
    }
};

TEST_F(PlateKindsLevelTest, TheGarageThemesMetalPlatesPlayToTheFinish) {
    const Played played = PlayLevel(5, MetalPointGroup::kPlateTag);
    EXPECT_EQ(game().mechanicState, MechanicState::SPRAY);
    ExpectThreeStagesPaid(played, "metal");
    // Three stages of zero points would also satisfy the comparison of log and gains, so a real
    // score is asked for separately.
    for (const auto& line : played.stageEnds) EXPECT_GT(line["points"].get<int>(), 0);
}

TEST_F(PlateKindsLevelTest, TheParkingThemesBarrelsPlayToTheFinish) {
    const Played played = PlayLevel(7, BarrelGroup::kBarrelTag);
    ExpectThreeStagesPaid(played, "barrels");
    // One shot a stage: the drum it hits breaks, and counts.
    EXPECT_EQ(played.shots, 3);
    for (const auto& line : played.stageEnds) EXPECT_GE(line["points"].get<int>(), 20);
}

TEST_F(PlateKindsLevelTest, TheArcheryThemesTargetsPlayToTheFinish) {
    const Played played = PlayLevel(8, ArcheryTarget::kPieceTag);
    EXPECT_EQ(game().mechanicState, MechanicState::SPRAY);
    ExpectThreeStagesPaid(played, "archery");
    for (const auto& line : played.stageEnds) EXPECT_GT(line["points"].get<int>(), 0);
}

TEST_F(PlateKindsLevelTest, ThePlatesThemesWheelsPlayToTheFinish) {
    const Played played = PlayLevel(9, PlateTarget::kPlateTag);
    EXPECT_EQ(game().mechanicState, MechanicState::SPRAY);
    ExpectThreeStagesPaid(played, "plates");
    for (const auto& line : played.stageEnds) EXPECT_GT(line["points"].get<int>(), 0);
}

TEST_F(PlateKindsLevelTest, AShotUnderTheDrumsIsAMissThatEndsTheStage) {
    // Stored before Build so that the game starts in the parking theme.
    store.SetInt(ThemeManager::kThemeKey, kParking);
    // The callback runs while the scene is being built and adds a feedback text only where the
    // scene has none.
    Build([&] {
        UIManager& ui = Find<UIManager>();
        if (!ui.feedbackText)
            ui.feedbackText = engine.scene().CreateObject("feedback")->AddComponent<Text>();
    });
    PlayToFirstStage();
    Seconds(0.4);
    GameObject* stand = game().targets.front();
    Target& target = *stand->GetComponent<Target>();
    // Groups with this tag can sit on several stands, so only one below the raised stand counts.
    // Its direct children are then searched for the piece named "lot", which gives the point to
    // aim at.
    GameObject* slab = nullptr;
    for (GameObject* group : engine.scene().FindAllWithTag(BarrelGroup::kGroupTag))
        if (group->transform().IsChildOf(&stand->transform()))
            for (int i = 0; i < group->transform().childCount(); ++i)
                if (GameObject* o = group->transform().GetChild(i)->gameObject(); o->name == "lot")
                    slab = o;
    ASSERT_NE(slab, nullptr);
    // Into the asphalt's front edge, below the bottom row of drums.
    FireAt(slab->transform().position() + Vec3(-0.5f, 0, 0.3f));
    // The test moves the state on itself once the shot is fired. The stand must then go down
    // within 5 seconds although no drum reported a hit.
    game().SetGameState(GameState::SHOOTING_END);
    EXPECT_TRUE(RunUntil([&] { return target.isDown; }, 5));
    EXPECT_EQ(Lines("groupHit"), 0);
}

// The level reset must leave each kind ready for the theme's next level: the
// reused metal plates take hits again, built copies are gone.
struct NextLevelCase {
    // The play position handed to PlayLevel, not an index into this list of cases.
    int position;
    const char* tag;
    const char* groupTag;
    // True where the reset must leave no object with groupTag in the scene, false where the group
    // stays and is used again.
    bool builtCopies;
};

class PlateKindsNextLevelTest : public PlateKindsLevelTest,
                                public testing::WithParamInterface<NextLevelCase> {};

TEST_P(PlateKindsNextLevelTest, AfterTheLevelResetTheThemesNextLevelPlaysAgain) {
    const NextLevelCase& c = GetParam();
    // Only the count is kept. The lines returned by the second run include those of the first, so
    // three stages followed by three more give 6.
    const size_t firstEnds = PlayLevel(c.position, c.tag).stageEnds.size();
    Find<LevelManager>().ResetLevel();
    Seconds(0.1);
    if (c.builtCopies) {
        EXPECT_TRUE(engine.scene().FindAllWithTag(c.groupTag).empty());
    }
    // PlayStages takes no position: it plays whatever level the reset has prepared, which is the
    // point of the test.
    const Played again = PlayStages(c.tag);
    EXPECT_EQ(game().currentStage, GameManager::kFinishStage);
    EXPECT_EQ(again.stageEnds.size(), firstEnds + 3)
        << "each stand of the next level ends its stage";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PlateKindsNextLevelTest,
    testing::Values(NextLevelCase{5, MetalPointGroup::kPlateTag, MetalPointGroup::kGroupTag, false},
                    NextLevelCase{7, BarrelGroup::kBarrelTag, BarrelGroup::kGroupTag, true},
                    NextLevelCase{8, ArcheryTarget::kPieceTag, ArcheryGroup::kGroupTag, true},
                    NextLevelCase{9, PlateTarget::kPlateTag, PlateTargetGroup::kGroupTag, true}),
    ::rr::test::NamedBy([](const NextLevelCase& c) {
        return ::rr::test::CaseName("position", c.position, c.tag);
    }));

// Each template is placed twice, once on an opponent's stand and once on the player's. The second
// copy proves that the colliders are off because of the stand and not because the template has
// nothing to hit.
TEST_F(PlateKindsLevelTest, CopiesOnAnOpponentsStandTakeNoHits) {
    Play(kClassicKind);
    struct Case {
        const char* templateName;
        // Index of the variant in the stand's targets list.
        int kind;
        // Child indices to follow from the variant down to the holder: {1, 0} means child 1, then
        // that child's child 0.
        std::vector<int> holder;
        Vec3 at;
        const char* tag;
    };
    const Case cases[] = {
        {"barrelStack1", kParking, {1, 0}, {0, 0, 0}, BarrelGroup::kBarrelTag},
        {"archeryTargets2", kArchery, {1}, {0, 0.53f, 0}, ArcheryTarget::kPieceTag},
        {"plateWheel1", kPlates, {1}, {0, 0.577f, 0}, PlateTarget::kPlateTag},
    };
    // An opponent's stand is one that allTargets holds but the player's course does not. With
    // several of them the last one found is used.
    GameObject* opponentStand = nullptr;
    for (GameObject* s : TargetsManager::Instance->allTargets)
        if (std::find(game().targets.begin(), game().targets.end(), s) == game().targets.end())
            opponentStand = s;
    ASSERT_NE(opponentStand, nullptr);
    Target& theirs = *opponentStand->GetComponent<Target>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateName);
        // Only the variant under test is switched on, and this happens before the copy is placed,
        // so the copy does not land below an inactive parent.
        for (size_t k = 0; k < theirs.targets.size(); ++k)
            theirs.targets[k]->SetActive(static_cast<int>(k) == c.kind);
        Transform* holder = &theirs.targets[static_cast<size_t>(c.kind)]->transform();
        for (int i : c.holder) holder = holder->GetChild(i);
        GameObject* copy = Place(c.templateName, *holder, c.at);
        int colliders = 0;
        for (Collider* col : copy->GetComponentsInChildren<Collider>(true)) {
            ++colliders;
            EXPECT_FALSE(col->enabled()) << col->gameObject()->name;
        }
        // Without this count a copy that had no colliders would pass the loop above unchecked.
        EXPECT_GT(colliders, 0);
        // The same copy on the player's stand takes them.
        GameObject* mine = Place(c.templateName, Holder(c.kind, c.holder), c.at);
        ShowVariant(c.kind);
        Frames(1);
        GameObject* tagged = Shootable(mine, c.tag);
        EXPECT_NE(tagged, nullptr);
        // Both copies go before the next case, so its search for a shootable piece cannot meet
        // leftovers.
        engine.scene().Destroy(copy);
        engine.scene().Destroy(mine);
        Frames(1);
    }
}

}  // namespace
}  // namespace rr::test
