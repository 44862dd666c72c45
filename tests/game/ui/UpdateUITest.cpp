/*
 * Changes the game state and checks which screen, analytics event and panels the UI answers with.
 * A table of cases feeds one parameterized test, which builds the scene, runs the case's arrange
 * step, opens a fresh trace, sets the state, compares the last screen and event, and lets the
 * screens settle for a second before the case's own check. The single tests after it cover the
 * scene's start, the play tap, event counts, the boss level and the remote config, whose values
 * must be set before BuildNamed() because creation reads them.
 */
#include <functional>

#include "game/bonus/BonusLevelManager.h"
#include "game/bonus/Boss.h"
#include "game/ui/TutorialManager.h"
#include "platform/ui/Image.h"
#include "tests/game/ui/ScreensFixture.h"

namespace rr::test {
namespace {

// One game state: how the test gets there, which screen the dispatcher
// reports, which analytics event it sends (empty: none) and what must show.
struct StateCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters and
    // digits.
    const char* name;
    // May be null when the freshly built scene is already the right starting point; the test looks
    // before it calls.
    std::function<void(ScreensTest&)> arrange;  // before the state is set
    GameState state;
    // An empty string, not null, stands for none here and in the event: the test reads the first
    // character to tell the two cases apart.
    const char* screen;  // the last screen traced after the change, "" for none
    const char* event;   // the analytics event sent by the change, "" for none
    // Called without a null check, so a case has to supply one.
    std::function<void(ScreensTest&)> check;  // after the screens have settled
};

// GoogleTest finds this by the argument's type and prints the case's name in messages instead of
// the bytes of the struct.
void PrintTo(const StateCase& c, std::ostream* os) {
    *os << c.name;
}

class UpdateUIStates : public ScreensTest, public ::testing::WithParamInterface<StateCase> {
  public:
    // The screens the dispatcher traced since `from` (a trace line index).
    std::vector<std::string> ScreensSince(size_t from) {
        // A trace line without a kind reads as "" and is skipped. A start index past the end gives
        // an empty list.
        std::vector<std::string> out;
        const auto lines = TraceLines();
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].value("kind", "") == "screen") out.push_back(lines[i]["screen"]);
        return out;
    }
};

// A boss with `bossPoint` against the player's `playerPoints` in a bonus level.
void ArrangeBoss(ScreensTest& t, int bossPoint, int playerPoints) {
    // Needs a built scene, so it is called from a case's arrange step. The two numbers decide the
    // result: 500 against 500 counts as a win for the player, 501 against 500 as a loss.
    auto* bonus = BonusLevelManager::Instance;
    GameObject* bossObject = t.engine.scene().CreateObject("TestBoss");
    auto* boss = bossObject->AddComponent<Boss>();
    boss->bossPoint = bossPoint;
    // The manager is given the game object, not the Boss component on it. The object's name is how
    // the case's check finds it again.
    bonus->currentBoss = bossObject;
    bonus->totalPointEarnedInBonus = playerPoints;
}

void PlayerWins(ScreensTest& t) {
    // The opponents keep the scores the scene gave them; 300 points must be enough to win.
    t.board().player.score = 300;
}

void PlayerLoses(ScreensTest& t) {
    // The named player is last on points whatever the time bonus.
    t.board().opp1.score = 900;
    t.board().opp2.score = 800;
}

// Cases with neither screen nor event state that the change itself traces no screen and sends
// nothing; their checks then look at panels that must have closed, opened or stayed as they were.
const StateCase kCases[] = {
    {"LevelStartedShowsTheHud", nullptr, GameState::LEVEL_STARTED, "hud", "",
     [](ScreensTest& t) {
         EXPECT_FALSE(t.ui().tapToPlay->activeSelf());
         EXPECT_FALSE(t.OnScreen("ShopButton"));
         EXPECT_FALSE(t.OnScreen("SettingsButton"));
         EXPECT_TRUE(t.OnScreen("LevelText"));
         // The scoreboard's x tells where it has slid to: -205 while a level runs, 310 once the
         // level has ended.
         EXPECT_FLOAT_EQ(t.ui().inGameScoreBoard->anchoredPosition().x, -205.0f);
         ASSERT_NE(TutorialManager::Instance, nullptr);
         // The store is fresh, so the loading hint opens together with the level.
         EXPECT_EQ(TutorialManager::Instance->openId(), "0");
     }},
    {"LevelEndWonOpensLevelComplete", PlayerWins, GameState::LEVEL_END, "levelComplete",
     "level_completed",
     [](ScreensTest& t) {
         EXPECT_TRUE(t.ui().levelCompletePanel->activeSelf());
         EXPECT_TRUE(t.OnScreen("CompleteTitle"));
         EXPECT_FALSE(t.OnScreen("LevelText"));
         EXPECT_FLOAT_EQ(t.ui().black->color.a, 0.85f);
         EXPECT_FLOAT_EQ(t.ui().inGameScoreBoard->anchoredPosition().x, 310.0f);
     }},
    {"LevelEndLostOpensLevelFailed", PlayerLoses, GameState::LEVEL_END, "levelFailed",
     "level_failed",
     [](ScreensTest& t) {
         EXPECT_TRUE(t.ui().levelFailPanel->activeSelf());
         EXPECT_FALSE(t.ui().levelCompletePanel->activeSelf());
         EXPECT_TRUE(t.OnScreen("FailTitle"));
         EXPECT_TRUE(t.OnScreen("RetryButton"));
         EXPECT_FALSE(t.OnScreen("LevelText"));
     }},
    {"MainMenuAfterALevelStart",
     [](ScreensTest& t) { t.game().SetGameState(GameState::LEVEL_STARTED); },
     GameState::IN_MAIN_MENU, "mainMenu", "level_started",
     [](ScreensTest& t) {
         // level_started is expected from the step into the menu, not from the LEVEL_STARTED state
         // before it: that one is set in the arrange step, before the counting begins. close_shop
         // goes out on this step too, so level_started has to be the last event.
         EXPECT_TRUE(t.ui().tapToPlay->activeSelf());
         EXPECT_TRUE(t.OnScreen("ShopButton"));
         EXPECT_TRUE(t.OnScreen("CupGalleryButton"));
         EXPECT_TRUE(t.OnScreen("SettingsButton"));
         EXPECT_TRUE(t.OnScreen("LevelText"));
         EXPECT_FALSE(t.ui().cupGalleryPanel->activeSelf());
         EXPECT_TRUE(t.Interactable(t.ui().shop));
         EXPECT_TRUE(t.Interactable(t.ui().cupGallery));
     }},
    {"ShopSlidesTheSheetIn", nullptr, GameState::IN_SHOP, "shop", "open_shop",
     [](ScreensTest& t) {
         EXPECT_TRUE(t.OnScreen("ShopSheet"));
         EXPECT_TRUE(t.OnScreen("HomeButton"));
         EXPECT_TRUE(t.Interactable(t.ui().home));
         EXPECT_FALSE(t.OnScreen("ShopButton"));
         EXPECT_FALSE(t.OnScreen("LevelText"));
         EXPECT_TRUE(t.ui().skinContainer->activeSelf());
     }},
    {"CrateOpeningClosesTheCompleteScreen",
     [](ScreensTest& t) {
         // The complete screen must really be open before it can be closed, so the level is won
         // and given 3 s here. The screen and event this causes fall before the test starts to
         // count.
         PlayerWins(t);
         t.game().SetGameState(GameState::LEVEL_END);
         t.Seconds(3.0);
     },
     GameState::IN_CRATE_OPENING, "", "",
     [](ScreensTest& t) {
         EXPECT_FALSE(t.OnScreen("ClaimArea"));
         EXPECT_FALSE(t.OnScreen("CompleteTitle"));
         // The black backdrop, at 0.85 on the complete screen, must be fully clear again.
         EXPECT_FLOAT_EQ(t.ui().black->color.a, 0.0f);
     }},
    {"PathMapClosesBothEndScreens",
     [](ScreensTest& t) {
         // Opens the fail screen first, so that the path map has something to close. The complete
         // panel was not opened on this way and must stay inactive.
         PlayerLoses(t);
         t.game().SetGameState(GameState::LEVEL_END);
         t.Seconds(1.0);
     },
     GameState::IN_PATH_MAP, "", "",
     [](ScreensTest& t) {
         EXPECT_FALSE(t.OnScreen("RetryButton"));
         EXPECT_FALSE(t.OnScreen("FailTitle"));
         EXPECT_FALSE(t.ui().levelCompletePanel->activeSelf());
     }},
    {"CupGalleryOpensItsPanel", nullptr, GameState::IN_CUP_GALLERY, "", "",
     [](ScreensTest& t) { EXPECT_TRUE(t.ui().cupGalleryPanel->activeSelf()); }},
    {"BonusLevelStartedChangesNothing", nullptr, GameState::BONUS_LEVEL_STARTED, "", "",
     [](ScreensTest& t) { EXPECT_TRUE(t.ui().tapToPlay->activeSelf()); }},
    {"ShootingStartChangesNothing",
     [](ScreensTest& t) { t.game().SetGameState(GameState::LEVEL_STARTED); },
     GameState::SHOOTING_START, "", "",
     [](ScreensTest& t) { EXPECT_FALSE(t.ui().levelFailPanel->activeSelf()); }},
    {"ShootingEndChangesNothing",
     [](ScreensTest& t) { t.game().SetGameState(GameState::LEVEL_STARTED); },
     GameState::SHOOTING_END, "", "",
     [](ScreensTest& t) { EXPECT_FALSE(t.ui().levelCompletePanel->activeSelf()); }},
    {"BossBeatenOnATieOpensLevelComplete", [](ScreensTest& t) { ArrangeBoss(t, 500, 500); },
     GameState::BONUS_LEVEL_END, "levelComplete", "level_completed",
     [](ScreensTest& t) {
         // Equal points are enough to beat the boss.
         EXPECT_TRUE(t.ui().levelCompletePanel->activeSelf());
         // The boss's portrait comes in instead of the progress picture.
         EXPECT_TRUE(t.OnScreen("BossPortrait"));
         EXPECT_FALSE(t.Object("TestBoss").activeSelf());  // disposed
     }},
    {"BossAheadOpensTheBonusFailScreen", [](ScreensTest& t) { ArrangeBoss(t, 501, 500); },
     GameState::BONUS_LEVEL_END, "levelFailed", "level_failed",
     [](ScreensTest& t) {
         // One point short is a loss, and the points earned in the bonus level drop from 500 to 0.
         EXPECT_TRUE(t.ui().levelFailPanel->activeSelf());
         EXPECT_EQ(BonusLevelManager::Instance->totalPointEarnedInBonus, 0);
     }},
};

TEST_P(UpdateUIStates, OpensTheStatesScreenWithItsEvent) {
    const StateCase& c = GetParam();
    BuildNamed();
    if (c.arrange) c.arrange(*this);
    // Opened after the arrange step, so index 0 below is the first line written by the state
    // change, and screens from the arrangement cannot be taken for it.
    trace.Open(folder / "trace.jsonl");  // from here on
    // A running total that includes what building and arranging have sent; the difference taken
    // later leaves the events of the change.
    const uint64_t before = analytics.total();
    const int refreshes = ui().updateUICount();

    game().SetGameState(c.state);
    // Asks for more refreshes, not for exactly one, since a state change may refresh the UI
    // several times.
    EXPECT_GT(ui().updateUICount(), refreshes);
    const uint64_t sent = analytics.total() - before;
    if (*c.event) {
        // Stops the test when nothing was sent, so that back() below is not called on an empty
        // list.
        ASSERT_GE(sent, 1u);
        EXPECT_EQ(LastEventLevel(c.event), 0);
        // The expected text may stand in either of two fields of the event, and a match in one is
        // enough.
        const auto& last = analytics.recent().back();
        EXPECT_TRUE(last.event == c.event || last.name == c.event)
            << "last event " << last.event << " " << last.name;
    } else {
        EXPECT_EQ(sent, 0u);
    }
    const auto screens = ScreensSince(0);
    if (*c.screen) {
        ASSERT_FALSE(screens.empty());
        EXPECT_EQ(screens.back(), c.screen);
    } else {
        // The message is put together only when the check fails, that is, when the list has a
        // first entry to show.
        EXPECT_TRUE(screens.empty()) << "opened " << screens.front();
    }
    // Screens slide and fade, so positions and alphas are compared after a second.
    Seconds(1.0);
    c.check(*this);
}

INSTANTIATE_TEST_SUITE_P(Screens, UpdateUIStates, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreensTest, SceneStartShowsTheMainMenuAsLaidOut) {
    BuildNamed();
    EXPECT_TRUE(ui().tapToPlay->activeSelf());
    for (const char* visible : {"TapToPlay", "ShopButton", "CupGalleryButton", "SettingsButton",
                                "LevelText", "MoneyPill"})
        EXPECT_TRUE(OnScreen(visible)) << visible;
    for (const char* hidden : {"HomeButton", "ShopSheet"}) EXPECT_FALSE(OnScreen(hidden)) << hidden;
    // The drawer's buttons wait tucked under the gear.
    for (const char* tucked : {"SoundButton", "HapticButton"})
        EXPECT_FALSE(OnTop(tucked)) << tucked;
    for (const char* tappable : {"TapToPlay", "ShopButton", "CupGalleryButton", "SettingsButton"})
        EXPECT_TRUE(OnTop(tappable)) << tappable;
    EXPECT_FALSE(ui().levelCompletePanel->activeSelf());
    EXPECT_FALSE(ui().levelFailPanel->activeSelf());
    EXPECT_FALSE(ui().inputName->activeSelf());
    EXPECT_EQ(ui().levelText->text, "LEVEL 1");
    EXPECT_EQ(ui().dollarTxt->text, "0");
}

TEST_F(ScreensTest, TappingPlayStartsTheLevel) {
    BuildNamed();
    Tap("TapToPlay");
    // The state changes with the tap itself; the button needs a moment longer to leave the screen.
    EXPECT_EQ(game().gameState, GameState::LEVEL_STARTED);
    Seconds(0.6);
    EXPECT_FALSE(OnScreen("TapToPlay"));
}

TEST_F(ScreensTest, CloseShopIsSentOnEveryMainMenuEntry) {
    BuildNamed();
    // The shop is not opened in any round, yet close_shop grows by one per menu entry: 1, 2, 3.
    // level_started keeps the same pace although the state is set twice per round.
    for (int entry = 1; entry <= 3; ++entry) {
        game().SetGameState(GameState::LEVEL_STARTED);
        game().SetGameState(GameState::IN_MAIN_MENU);
        EXPECT_EQ(Events("close_shop"), entry);
        EXPECT_EQ(Events("level_started"), entry);
    }
    EXPECT_EQ(Events("open_shop"), 0);
}

TEST_F(ScreensTest, ABonusLevelKeepsTheScoreboardAwayAndCallsItABossLevel) {
    BuildNamed();
    // The resting place is read before the level starts; an ordinary level would bring the board
    // in to -205.
    const float away = ui().inGameScoreBoard->anchoredPosition().x;
    // The mechanic has to be set before the level starts, since it decides whether the board
    // slides in. The level text is refreshed by hand after it.
    game().SetMechanicState(MechanicState::BONUS);
    ui().UpdateLevelText();
    game().SetGameState(GameState::LEVEL_STARTED);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(ui().inGameScoreBoard->anchoredPosition().x, away);
    EXPECT_EQ(ui().levelText->text, "BOSS LEVEL");
}

TEST_F(ScreensTest, RemoteSwitchesAreReadOnCreation) {
    remote.SetValue("ShowSpinner", false);
    remote.SetValue("ShowPathScene", true);
    BuildNamed();
    EXPECT_FALSE(ui().showSpinner);
    EXPECT_TRUE(ui().ShowPathScene);
    // Not set by this test: 1 is what the working remote config gives, while the failing one in
    // the next test leaves 0.
    EXPECT_EQ(ui().InterAdShowWay, 1);
    EXPECT_FALSE(ui().spinnerPanel->gameObject()->activeSelf());
    // Going through a level and back to the menu must not bring up the spinner that was switched
    // off.
    game().SetGameState(GameState::LEVEL_STARTED);
    game().SetGameState(GameState::IN_MAIN_MENU);
    EXPECT_FALSE(ui().spinnerPanel->gameObject()->activeSelf());
}

TEST_F(ScreensTest, AFailingRemoteConfigKeepsTheConstructionValues) {
    // Has to come before BuildNamed(), or the values would already have been read.
    remote.FailAllReads();
    BuildNamed();
    EXPECT_FALSE(ui().isNameTakenForGame);
    EXPECT_FALSE(ui().showSpinner);
    EXPECT_EQ(ui().InterAdShowWay, 0);
}

}  // namespace
}  // namespace rr::test
