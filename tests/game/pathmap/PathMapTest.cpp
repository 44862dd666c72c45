/*
 * Runs the path map and the cup gallery inside the game's scene, driven by the level counter,
 * simulated time and taps. OpenPathScene() turns the counter into a start node, labels, visible
 * bosses and, after a boss level, a ceremony; the walk to the next node follows after a delay.
 * Closing the map has to stop the steps still waiting and put back the cup that the ceremony
 * moved. Several tests therefore open the same map more than once and check where the man and the
 * cup end up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/flow/GameManager.h"
#include "game/flow/HubGateway.h"
#include "game/flow/LevelManager.h"
#include "game/pathmap/CupManager.h"
#include "game/pathmap/PathManager.h"
#include "game/targets/ThemeManager.h"
#include "game/ui/UIManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/RoadStripRenderer.h"
#include "platform/tween/SplineFollower.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldText.h"
#include "tests/game/ui/ScreensFixture.h"

namespace rr {
namespace {

// Counts the interstitials and ignores the other two requests, so reaching a counter that asks for
// them has no effect here.
class CountingHub : public HubGateway {
  public:
    void ShowInterstitial() override { ++interstitials; }
    void NotificationRequest() override {}
    void RequestReview() override {}
    int interstitials = 0;
};

// The game's own scene with the path map and the cups, headless.
class PathMapTest : public test::ScreensTest {
  protected:
    // The hub goes in before the scene is built. The level is set on the manager afterwards and
    // replaces what the launch read, without touching the store. Stored and remote values that the
    // scene reads at its start must therefore be written before this call.
    void Start(int level) {
        hub = std::make_shared<CountingHub>();
        HubGateway::Install(engine, hub);
        BuildNamed();
        levels().currentLevel = level;
    }
    PathManager& path() const { return *PathManager::Instance; }
    CupManager& cups() const { return *CupManager::Instance; }
    float ManAt() const { return path().manFollower->percent(); }
    // The node's place on the same scale as ManAt(), so the two can be compared directly.
    float NodeAt(int n) const { return path().nodes[static_cast<size_t>(n)]->percent(); }
    std::vector<int> ShownBosses() const {
        std::vector<int> shown;
        for (size_t i = 0; i < path().bosses.size(); ++i)
            if (path().bosses[i]->gameObject()->activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    // The cup holder is known only by its place, child 5 of the node. While the ceremony has it in
    // the man's hand this lookup no longer finds it, so tests that follow the cup keep the pointer
    // they got beforehand.
    Transform* HolderOf(int node) const {
        Transform& t = path().nodes[static_cast<size_t>(node)]->transform();
        return t.childCount() > 5 ? t.GetChild(5) : nullptr;
    }
    std::string Caption() { return Object("PathCupNameText").GetComponent<Text>()->text; }
    std::shared_ptr<CountingHub> hub;
};

struct CupCase {
    int level;
    int cup;  // -1: none
};

class OpenCupLevels : public PathMapTest, public ::testing::WithParamInterface<CupCase> {};

TEST_P(OpenCupLevels, ACounterAtAMultipleOfTenWinsThatLeaguesCup) {
    Start(0);
    // The table below rests on these two numbers: five cups, one for every ten levels, repeating
    // after 50.
    ASSERT_EQ(path().maxLevel, 50);
    ASSERT_EQ(cups().cupCount(), 5);
    // The scene was started at 0, which wins nothing, so a cup found below comes from this
    // OpenCup() call.
    levels().currentLevel = GetParam().level;
    cups().OpenCup();
    for (int i = 0; i < 5; ++i) {
        const bool won = i == GetParam().cup;
        // A win has to agree in three places: the stored key, the state in memory and the tint of
        // the gallery image. The other four cups must stay untouched in all of them.
        EXPECT_EQ(store.GetInt("cup" + std::to_string(i), 0), won ? 1 : 0) << i;
        EXPECT_EQ(cups().cupUnlockState[static_cast<size_t>(i)], won ? 1 : 0) << i;
        EXPECT_EQ(cups().uiCups[static_cast<size_t>(i)]->color.r, won ? 1.0f : 0.0f) << i;
    }
}

// 60 starts the round again at cup 0, since 60 / 10 - 1 = 5 and 5 modulo 5 is 0. 15 is no multiple
// of ten, and 0 is one but wins nothing.
INSTANTIATE_TEST_SUITE_P(Levels, OpenCupLevels,
                         ::testing::Values(CupCase{10, 0}, CupCase{20, 1}, CupCase{30, 2},
                                           CupCase{40, 3}, CupCase{50, 4}, CupCase{60, 0},
                                           CupCase{15, -1}, CupCase{0, -1}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

TEST_F(PathMapTest, CupsAreReadAtStartAndTheGalleryOpensAndCloses) {
    // Stored before Start(), because the cups are read when the scene starts.
    store.SetInt("cup2", 1);
    Start(0);
    EXPECT_EQ(cups().cupUnlockState, (std::vector<int>{0, 0, 1, 0, 0}));
    EXPECT_EQ(cups().uiCups[2]->color.a, 1.0f);
    // A cup not yet won is slightly transparent, while a won one is fully opaque.
    EXPECT_NEAR(cups().uiCups[0]->color.a, 0.9f, 1e-5f);
    // 7 is only a marker: the 1 expected below shows that OpenCup() wrote the field even though
    // this cup was already won.
    cups().lastOpenedCup = 7;
    levels().currentLevel = 30;
    cups().OpenCup();  // already won: stays won
    EXPECT_EQ(cups().lastOpenedCup, 1);
    Frames(40);
    Tap("CupGalleryButton");
    Frames(2);
    EXPECT_EQ(game().gameState, GameState::IN_CUP_GALLERY);
    EXPECT_TRUE(OnScreen("CupGalleryPanel"));
    Tap("CupGalleryCloseButton");
    Frames(2);
    EXPECT_EQ(game().gameState, GameState::IN_MAIN_MENU);
    EXPECT_FALSE(Object("CupGalleryPanel").activeInHierarchy());
}

struct NodeCase {
    int level;
    // Place on the map, which repeats every 50 levels: counter 63 stands on node 13.
    int node;
    // Number shown on the first node; the tenth shows base + 9.
    int base;
    // Indices of the bosses that must be active; all others must be hidden.
    std::vector<int> bosses;
    int defeated;  // -1: no ceremony
};

class MapLevels : public PathMapTest, public ::testing::WithParamInterface<NodeCase> {};

TEST_P(MapLevels, TheManStartsOnThePlayedNodeUnderItsBlocksLabelsAndBosses) {
    const NodeCase c = GetParam();
    Start(c.level);
    path().OpenPathScene();
    Frames(2);
    EXPECT_EQ(game().gameState, GameState::IN_PATH_MAP);
    EXPECT_EQ(path().startNode(), c.node);
    EXPECT_NEAR(ManAt(), NodeAt(c.node), 1e-5f);
    EXPECT_EQ(path().LabelBase(c.level), c.base);
    EXPECT_EQ(path().nodeTexts[0]->text, std::to_string(c.base));
    EXPECT_EQ(path().nodeTexts[9]->text, std::to_string(c.base + 9));
    EXPECT_EQ(ShownBosses(), c.bosses);
    EXPECT_EQ(path().ceremony(), c.defeated >= 0);
    // Only the boss just beaten may be in its defeat pose. With defeated at -1 no index matches,
    // so the check then demands that no boss is.
    for (size_t i = 0; i < path().bosses.size(); ++i)
        EXPECT_EQ(path().bosses[i]->currentState() == "Defeat", static_cast<int>(i) == c.defeated)
            << "boss " << i;
    // Boss nodes carry the cup of their level, tinted.
    for (int node : {9, 19, 49}) {
        Transform* holder = HolderOf(node);
        ASSERT_NE(holder, nullptr);
        int shown = 0;
        // Adds up the active children; the sum must be exactly 1, so neither an empty holder nor
        // two cups at once would pass.
        for (int k = 0; k < holder->childCount(); ++k)
            shown += holder->GetChild(k)->gameObject()->activeSelf();
        EXPECT_EQ(shown, 1) << node;
    }
}

// Counters from 50 on use the second set of labels and bosses: 59 gives node 9, base 51 and boss
// 5. The ceremony belongs to counters whose displayed level is a multiple of ten, here 9, 49 and
// 59.
INSTANTIATE_TEST_SUITE_P(Levels, MapLevels,
                         ::testing::Values(NodeCase{3, 3, 1, {0, 1, 2, 3, 4}, -1},
                                           NodeCase{9, 9, 1, {0, 1, 2, 3, 4}, 0},
                                           NodeCase{49, 49, 1, {0, 1, 2, 3, 4}, 4},
                                           NodeCase{50, 0, 51, {5, 6, 7, 8, 9}, -1},
                                           NodeCase{59, 9, 51, {5, 6, 7, 8, 9}, 5},
                                           NodeCase{63, 13, 51, {5, 6, 7, 8, 9}, -1}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

TEST_F(PathMapTest, AfterACrateTheWalkStartsOneNodeBack) {
    Start(5);  // the crate came after level 5 was won: the counter moved on already
    // This state has to be set before the map opens, since it is what moves the start back from
    // node 5 to node 4.
    game().SetGameState(GameState::IN_CRATE_OPENING);
    path().OpenPathScene();
    EXPECT_EQ(path().startNode(), 4);
    EXPECT_EQ(path().playedLevel(), 4);
    EXPECT_FALSE(path().comingFromCrateOpening);
    EXPECT_NEAR(ManAt(), NodeAt(4), 1e-5f);
    // Long enough for the one-second wait and the whole walk. The road line must end at the same
    // node as the man.
    Seconds(3.2);
    EXPECT_NEAR(ManAt(), NodeAt(5), 1e-4f);
    EXPECT_NEAR(path().pathLine->clip(), NodeAt(5), 1e-4f);
}

TEST_F(PathMapTest, TheWalkWaitsASecondOrEightAfterABossLevel) {
    struct Case {
        int level;
        bool ceremony;
        float wait;
    };
    for (const Case& c : {Case{8, false, 1.0f}, Case{9, true, 8.0f}}) {
        SCOPED_TRACE(c.level);
        // Only the first pass builds the scene. The second changes the counter and opens the map
        // again, so it also depends on the close having left everything ready.
        if (!PathManager::Instance) Start(c.level);
        levels().currentLevel = c.level;
        path().OpenPathScene();
        EXPECT_EQ(path().ceremony(), c.ceremony);
        EXPECT_EQ(path().manGun->activeSelf(), !c.ceremony);
        // Checks both sides of the wait: for 1 s the man still stands at 0.9 s, walks at 1.5 s and
        // has arrived at 3.5 s; for 8 s the times are 7.9, 8.5 and 10.5 s.
        Seconds(c.wait - 0.1);
        EXPECT_NEAR(ManAt(), NodeAt(c.level), 1e-5f) << "started early";
        Seconds(0.6);
        EXPECT_GT(ManAt(), NodeAt(c.level) + 1e-4f) << "not walking";
        Seconds(2.0);
        EXPECT_NEAR(ManAt(), NodeAt(c.level + 1), 1e-4f);
        EXPECT_EQ(path().man->currentState(), "Idle") << "reset at the end of the walk";
        path().ClosePathScene();
        EXPECT_EQ(game().gameState, GameState::IN_MAIN_MENU);
    }
}

TEST_F(PathMapTest, TheCeremonySwapsTheCaptionAndHandsTheCupToTheMan) {
    Start(9);
    path().OpenPathScene();
    EXPECT_EQ(Caption(), "BRONZE LEAGUE");
    // Fetched while the holder is still on its node; after the hand-over it could not be found by
    // its place.
    Transform* holder = HolderOf(9);
    Seconds(1.6);
    EXPECT_EQ(holder->parent(), path().manHand) << "the cup is in his hand";
    Seconds(4.0);  // 5.6 s in: the caption came back with the next league
    EXPECT_EQ(Caption(), "SILVER LEAGUE");
    path().ClosePathScene();
    EXPECT_EQ(holder->parent(), &path().nodes[9]->transform());
    // The place among the children matters as much as the parent, because the holder is looked up
    // as child 5.
    EXPECT_EQ(path().nodes[9]->transform().GetChild(5), holder);
}

TEST_F(PathMapTest, AMapClosedAtHalfASecondAndOpenedAgainKeepsItsCupWhereItBelongs) {
    Start(9);
    path().OpenPathScene();
    Transform* holder = HolderOf(9);
    // Half a second is before the cup changes hands, so the close interrupts a ceremony whose main
    // steps are still to come.
    Seconds(0.5);
    Tap("PathNextButton");  // not usable yet
    EXPECT_EQ(game().gameState, GameState::IN_PATH_MAP);
    path().ClosePathScene();
    Seconds(3.0);  // the ceremony's later steps must not run on a closed map
    EXPECT_EQ(holder->parent(), &path().nodes[9]->transform());
    EXPECT_EQ(path().currentCupParent, nullptr);
    EXPECT_NEAR(ManAt(), NodeAt(9), 1e-5f) << "no walk on a closed map";
    // The second opening must play the ceremony from its beginning, with the cup in his hand again
    // after two seconds.
    path().OpenPathScene();
    Seconds(2.0);
    EXPECT_EQ(holder->parent(), path().manHand);
    // Eleven seconds in all, past the eight-second wait and the walk, so this close comes after a
    // ceremony that ran to its end.
    Seconds(9.0);
    path().ClosePathScene();
    EXPECT_EQ(holder->parent(), &path().nodes[9]->transform());
    EXPECT_EQ(HolderOf(9), holder);
}

TEST_F(PathMapTest, TheNextButtonWorksOnlyAfterTheRemoteDelay) {
    // Set before Start(), which is where durationInt takes it over; the button is then tried at
    // 2.9 and 3.1 s.
    remote.SetValue("NextDurationPath", 3);
    Start(2);
    ASSERT_EQ(path().durationInt, 3);
    path().OpenPathScene();
    Seconds(2.9);
    EXPECT_FALSE(path().nextButton->interactable());
    Seconds(0.2);
    EXPECT_TRUE(path().nextButton->interactable());
    Tap("PathNextButton");
    Frames(2);
    EXPECT_EQ(game().gameState, GameState::IN_MAIN_MENU);
    EXPECT_FALSE(path().isOpen());
}

TEST_F(PathMapTest, InterstitialsFollowTheWalkForWayZeroTheCloseForWayTwoAndNeverForOne) {
    struct Case {
        int way;
        bool rewarded;
        int afterWalk, afterClose;
    };
    Start(2);
    // Way 0 shows the ad at the end of the walk, way 2 at the close and way 1 not at all. Coming
    // from a rewarded claim silences ways 0 and 2 as well.
    for (const Case& c : {Case{0, false, 1, 1}, Case{2, false, 0, 1}, Case{1, false, 0, 0},
                          Case{0, true, 0, 0}, Case{2, true, 0, 0}}) {
        SCOPED_TRACE("way " + std::to_string(c.way) +
                     (c.rewarded ? " after a rewarded claim" : ""));
        ui().InterAdShowWay = c.way;
        path().comeFromRw = c.rewarded;
        // Cleared once per case and not between walk and close, so afterClose is a running total:
        // 1 and 1 for way 0 means that the close added nothing.
        hub->interstitials = 0;
        path().OpenPathScene();
        Seconds(3.5);
        EXPECT_EQ(hub->interstitials, c.afterWalk);
        path().ClosePathScene();
        EXPECT_EQ(hub->interstitials, c.afterClose);
    }
}

TEST_F(PathMapTest, ThemeBlocksFollowThePlayOrderAndUnplayedOnesHide) {
    remote.SetValue("remoteLevelOrder", "2,0,5");
    Start(0);
    path().SortThemes();
    const auto& order = ThemeManager::Instance->themeOrder;
    for (size_t place = 0; place < order.size(); ++place) {
        GameObject* block = path().themes[static_cast<size_t>(order[place])];
        EXPECT_TRUE(block->activeSelf());
        // Blocks stand 50 units apart, starting at -5: places 0, 1 and 2 are at x = -5, 45 and 95.
        EXPECT_FLOAT_EQ(block->transform().localPosition().x, static_cast<float>(place) * 50 - 5);
    }
    // Counting over all blocks catches one that is still shown although the order does not name
    // it.
    int shown = 0;
    for (GameObject* b : path().themes) shown += b->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, static_cast<int>(order.size()));
}

}  // namespace
}  // namespace rr
