/*
 * Follows a level from its end to the next decision: the crate meter, the level-complete screen,
 * the coin payout, and the retry after a loss. Most tests set the level counter and scores, enter
 * LEVEL_END or call a screen method directly, then step simulated time and compare the wallet,
 * counter and game state. A payout ends with its last coin, which also runs the next decision, so
 * payment and level advance are checked together. Where the order of steps matters, it is read
 * back from the trace.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "game/economy/CrateOpening.h"
#include "platform/ui/Image.h"
#include "tests/game/ui/ScreensFixture.h"
#include "tests/support/CaseName.h"

namespace rr::test {
namespace {

// --- The crate meter ----------------------------------------------------------

struct MeterCase {
    // Counted from 1, unlike the counter in PercentCase below.
    int counted;  // the level as the player counts it (currentLevel + 1)
    float fill;
};

class CrateMeter : public ScreensTest, public ::testing::WithParamInterface<MeterCase> {};

// From level 4 on, the expected fill is (counted - 3) mod 5 fifths, with a remainder of 0 meaning
// full: level 20 gives 17 mod 5 = 2, so 0.4, and level 13 gives 0, so 1.
TEST_P(CrateMeter, FillsAThirdAtATimeThenAFifthAtATime) {
    BuildNamed();
    levels().currentLevel = GetParam().counted - 1;
    EXPECT_FLOAT_EQ(ui().GetCrateFillValue(), GetParam().fill);
}

INSTANTIATE_TEST_SUITE_P(LevelsOneToThirteenAndBonusLevels, CrateMeter,
                         ::testing::Values(MeterCase{1, 1.0f / 3}, MeterCase{2, 2.0f / 3},
                                           MeterCase{3, 1}, MeterCase{4, 0.2f}, MeterCase{5, 0.4f},
                                           MeterCase{6, 0.6f}, MeterCase{7, 0.8f}, MeterCase{8, 1},
                                           MeterCase{9, 0.2f}, MeterCase{10, 0.4f},
                                           MeterCase{11, 0.6f}, MeterCase{12, 0.8f},
                                           MeterCase{13, 1}, MeterCase{20, 0.4f},
                                           MeterCase{30, 0.4f}),
                         ::rr::test::NamedBy([](const MeterCase& c) {
                             return ::rr::test::CaseName("level", c.counted);
                         }));

// --- The level-complete screen ---------------------------------------------------

class CompleteTest : public ScreensTest {
  protected:
    // Wins the level at `counter` with `score` points and opens the screen.
    void Win(int counter, int score) {
        // The counter and score must be in place before the state change, which opens the screen
        // and adds the time bonus to the score.
        levels().currentLevel = counter;
        board().player.score = score;
        game().SetGameState(GameState::LEVEL_END);
    }
};

struct PercentCase {
    // Zero-based: counter 1 is the second level, whose two thirds are shown as %67, and counter 2
    // is the third, with a full meter.
    int counter;
    const char* label;
};

class PercentLabel : public CompleteTest, public ::testing::WithParamInterface<PercentCase> {};

TEST_P(PercentLabel, EndsAtTheMeterRounded) {
    BuildNamed();
    Win(GetParam().counter, 100);
    // The label counts up along with the fill, so it is read once the growth is over.
    Seconds(0.9);
    EXPECT_EQ(ui().crateFillText->text, GetParam().label);
    EXPECT_TRUE(OnScreen("ProgressPicture"));
}

INSTANTIATE_TEST_SUITE_P(Meter, PercentLabel,
                         ::testing::Values(PercentCase{2, "%100"}, PercentCase{0, "%33"},
                                           PercentCase{1, "%67"}, PercentCase{4, "%40"}),
                         ::rr::test::NamedBy([](const PercentCase& c) {
                             return ::rr::test::CaseName("counter", c.counter);
                         }));

TEST_F(CompleteTest, TheFillGrowsOnTheNextGunPicture) {
    BuildNamed();
    Win(4, 100);
    // Compares pointers: the meter is driving the gun's own image here, not the crate's.
    EXPECT_EQ(ui().crateFill, ui().gunFill);
    EXPECT_TRUE(ui().levelCompleteGunObject->activeSelf());
    EXPECT_FALSE(ui().levelCompleteCrateObject->activeSelf());
    Seconds(0.4);
    // Counter 4 is the fifth level, so the fill is on its way to 0.4 and must lie strictly between
    // the ends.
    const float halfway = ui().gunFill->fillAmount();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 0.4f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(ui().gunFill->fillAmount(), 0.4f);
    // The next gun is filmed under the money until the claim area rises there.
    EXPECT_TRUE(ui().offerCamera->activeSelf());
    Seconds(2.5);
    // Asserted because the camera check below means something only once the claim area has taken
    // over that place.
    ASSERT_TRUE(ui().claimMultiply->interactable());
    EXPECT_FALSE(ui().offerCamera->activeSelf());
    EXPECT_GE(ui().endScreenFramedGun(), 0);
}

TEST_F(CompleteTest, AWinWithNoPointsStillCountsUpToEighty) {
    BuildNamed();
    levels().currentLevel = 3;
    board().player.score = 0;  // what the screen reads, time bonus included
    // Opened directly instead of through Win, so no time bonus is added and the total is exactly
    // the 80 that every win adds.
    ui().OpenLevelComplete();
    EXPECT_EQ(ui().coinTxt->text, "0");
    EXPECT_FALSE(Interactable(ui().levelCompleteNextButton));
    Seconds(1.45);  // the count starts 1.5 s in
    EXPECT_EQ(ui().coinTxt->text, "0");
    // About 2.05 s in, the count is under way; at 2.65 s it has ended.
    Seconds(0.6);
    const int midway = std::stoi(ui().coinTxt->text);
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 80);
    Seconds(0.6);
    EXPECT_EQ(ui().coinTxt->text, "80");
    EXPECT_EQ(ui().coinAmount, 80);
    // Then the controls: the next button and the claim area.
    EXPECT_TRUE(Interactable(ui().levelCompleteNextButton));
    EXPECT_TRUE(ui().claimMultiply->interactable());
    // The controls accept input as the count ends, but get a moment more before they are expected
    // to be reachable by a tap.
    Seconds(0.3);
    EXPECT_TRUE(OnTop("ClaimButton"));
    EXPECT_TRUE(OnTop("NextButton"));
}

TEST_F(CompleteTest, TheCountIsTheScoreWithItsTimeBonusPlusEighty) {
    BuildNamed();
    // Equal race times: the player is first on time and gets +80 of bonus.
    Win(3, 187);
    // The bonus is written back into the score, 187 + 80 = 267, and the screen then adds its own
    // 80 to reach 347.
    EXPECT_EQ(board().player.score, 267);
    Seconds(3.0);
    EXPECT_EQ(ui().coinAmount, 347);
    EXPECT_EQ(ui().coinTxt->text, "347");
}

// --- Coins ----------------------------------------------------------------------

TEST_F(CompleteTest, TenCoinsPayATenthEachAndTheLastOneMovesTheGameOn) {
    BuildNamed();
    levels().currentLevel = 3;
    // Not a multiple of ten on purpose: each coin pays the whole-number tenth, 187 / 10 = 18, so
    // ten coins pay 180.
    ui().coinAmount = 187;
    const double start = engine.clock.time;
    ui().CoinAnim();
    int coinsFlying = 0;
    engine.scene().Visit(
        [&](GameObject* o) {
            if (o->name == "FlyingCoin") ++coinsFlying;
            return true;
        },
        false);
    EXPECT_EQ(coinsFlying, 10);

    std::vector<double> landings;
    int last = PlayerData::Instance->dollar;
    int advancedAtFrame = -1;
    // The frame limit ends the loop if a coin fails to land, and the size check after it then
    // reports the failure.
    for (int frame = 0; frame < 200 && landings.size() < 10; ++frame) {
        Frames(1);
        const int now = PlayerData::Instance->dollar;
        if (now != last) {
            // A change of 18 means one coin in this frame; two landing together would show as 36.
            EXPECT_EQ(now - last, 18);
            landings.push_back(engine.clock.time - start);
            last = now;
        }
        if (advancedAtFrame < 0 && levels().currentLevel == 4) advancedAtFrame = frame;
    }
    // Coins are due from 1.0 s on, 0.125 s apart, so the tenth lands at 1.0 + 9 * 0.125 = 2.125 s.
    // A landing is noticed after its frame, hence the tolerance of one step.
    ASSERT_EQ(landings.size(), 10u);
    EXPECT_EQ(PlayerData::Instance->dollar, 180);
    EXPECT_EQ(store.GetInt(PlayerData::kDollarKey), 180);
    for (size_t i = 0; i < landings.size(); ++i)
        EXPECT_NEAR(landings[i], 1.0 + 0.125 * static_cast<double>(i), kStep + 1e-6) << i;
    EXPECT_NEAR(landings.back(), 2.125, kStep + 1e-6);
    // The last coin ran the next decision: the level moved on, back to the menu.
    EXPECT_EQ(levels().currentLevel, 4);
    EXPECT_EQ(game().gameState, GameState::IN_MAIN_MENU);
    // Two frames pass before the recount, which must find no coin left in the scene.
    Frames(2);
    coinsFlying = 0;
    engine.scene().Visit(
        [&](GameObject* o) {
            if (o->name == "FlyingCoin") ++coinsFlying;
            return true;
        },
        false);
    EXPECT_EQ(coinsFlying, 0);
}

// Whatever moment a kill comes, a launch finds the level unpaid and not
// advanced, or paid and advanced: never a part of the coins, never twice.
TEST_F(CompleteTest, APayoutReachesTheDiskTogetherWithTheLevelItCompletes) {
    store.SetInt("level", 3);
    store.SetInt(PlayerData::kDollarKey, 50);
    // Saved before the build, so that the file holds the unpaid state, level 3 with 50, before any
    // coin flies.
    ASSERT_TRUE(store.Save());
    BuildNamed();
    ASSERT_EQ(levels().currentLevel, 3);
    ui().coinAmount = 100;
    ui().CoinAnim();
    int shown = PlayerData::Instance->dollar;
    int checks = 0;
    // The condition is tested after a whole pass, so the frame in which the last coin advances the
    // level still gets its disk check.
    for (int frame = 0; frame < 200 && levels().currentLevel == 3; ++frame) {
        Frames(1);
        // Skips frames in which no coin landed; a check is due when the shown amount changes.
        if (PlayerData::Instance->dollar == shown) continue;
        shown = PlayerData::Instance->dollar;
        const auto disk = OnDisk();
        const int level = disk->GetInt("level", -1);
        const int dollar = disk->GetInt(PlayerData::kDollarKey, -1);
        // Ten are expected: nine with the old pair 3 and 50 on disk, and the last with 4 and 150.
        ++checks;
        if (level == 3)
            EXPECT_EQ(dollar, 50) << "a part of the payout on disk, the level not: paid twice";
        else
            EXPECT_TRUE(level == 4 && dollar == 150) << level << " " << dollar;
    }
    EXPECT_EQ(checks, 10) << "every coin is shown as it lands";
    const auto disk = OnDisk();
    EXPECT_EQ(disk->GetInt("level", -1), 4);
    EXPECT_EQ(disk->GetInt(PlayerData::kDollarKey, -1), 150);
}

TEST_F(CompleteTest, ASecondTapWhileTheCoinsFlyPaysNothingMore) {
    BuildNamed();
    levels().currentLevel = 3;
    ui().coinAmount = 100;
    Tap("NextButton");  // not on screen yet: nothing
    ui().CoinAnim();
    // Both further calls arrive while the first payout is in flight. They must neither start more
    // coins nor triple the amount, so the wallet ends at 100.
    ui().CoinAnim();
    ui().CoinAnimMultilply(3);
    Seconds(2.5);
    EXPECT_EQ(PlayerData::Instance->dollar, 100);
    EXPECT_EQ(levels().currentLevel, 4);  // one level, not two
    EXPECT_FALSE(ui().payoutInFlight());
}

TEST_F(CompleteTest, TheMultipliedClaimPaysTheMultipliedAmount) {
    BuildNamed();
    levels().currentLevel = 3;
    ui().coinAmount = 90;
    ui().CoinAnimMultilply(3);
    // The amount is multiplied at once, 90 * 3 = 270, before any coin lands; the wallet follows at
    // 27 a coin.
    EXPECT_EQ(ui().coinAmount, 270);
    EXPECT_FALSE(ui().claimMultiply->interactable());
    Seconds(2.3);
    EXPECT_EQ(PlayerData::Instance->dollar, 270);
}

TEST_F(CompleteTest, TheClaimButtonPaysAndGoesBackToTheMainMenu) {
    BuildNamed();
    Win(3, 120);
    Seconds(3.6);  // the plain claim shows 1 s after the claim area
    ASSERT_TRUE(OnTop("NormalClaimButton"));
    Tap("NormalClaimButton");
    // Claiming closes the other way to be paid as well, so one win can't pay through both buttons.
    EXPECT_FALSE(Interactable(ui().levelCompleteNextButton));
    Seconds(2.3);
    EXPECT_EQ(PlayerData::Instance->dollar, 280);  // 120 + 80 time bonus + 80
    EXPECT_EQ(game().gameState, GameState::IN_MAIN_MENU);
    EXPECT_EQ(levels().currentLevel, 4);
    // Gives the change of screens time to finish: the panel closed, the black cover fully
    // transparent and the menu showing.
    Seconds(1.0);
    EXPECT_FALSE(ui().levelCompletePanel->activeSelf());
    EXPECT_TRUE(OnScreen("TapToPlay"));
    EXPECT_FLOAT_EQ(ui().black->color.a, 0.0f);
}

TEST_F(CompleteTest, TheNextButtonPaysThePlainAmountToo) {
    BuildNamed();
    Win(3, 120);
    Seconds(3.0);
    ASSERT_TRUE(OnTop("NextButton"));
    Tap("NextButton");
    Tap("NextButton");  // once is enough
    // Paid plainly: the multiplier no longer offers an ad that could pay nothing.
    EXPECT_FALSE(ui().claimMultiply->interactable());
    // This tap comes during the payout. The trace check at the end confirms that no multiplied
    // claim was recorded.
    Tap("ClaimButton");
    Seconds(2.3);
    EXPECT_EQ(PlayerData::Instance->dollar, 280);
    EXPECT_EQ(levels().currentLevel, 4);
    EXPECT_EQ(game().gameState, GameState::IN_MAIN_MENU);
    for (const auto& line : TraceLines()) EXPECT_NE(line.value("kind", ""), "claimMultiply");
}

// --- The next decision --------------------------------------------------------------

// The order of the bonus-level start and the level advance, read from the trace.
std::vector<std::string> FlowOrder(const std::vector<nlohmann::json>& lines) {
    // Keeps the lines in trace order and drops other kinds. A level line becomes "NextLevel",
    // while a state line keeps its state's name.
    std::vector<std::string> out;
    for (const auto& l : lines) {
        const std::string kind = l.value("kind", "");
        if (kind == "level") out.push_back("NextLevel");
        if (kind == "gameState") out.push_back(l.value("state", ""));
    }
    return out;
}

TEST_F(CompleteTest, CompletingLevelNineBuildsTheBonusLevelBeforeMovingOn) {
    BuildNamed();
    // Counter 8 is the ninth level as the player counts.
    levels().currentLevel = 8;
    game().SetGameState(GameState::LEVEL_END);
    // Opened after LEVEL_END is set, so that state isn't part of the expected order.
    trace.Open(folder / "trace.jsonl");
    ui().NextButtonDecision();
    const std::vector<std::string> expected = {"IN_MAIN_MENU", "BONUS_LEVEL_STARTED", "NextLevel"};
    EXPECT_EQ(FlowOrder(TraceLines()), expected);
    EXPECT_EQ(levels().currentLevel, 9);
    EXPECT_EQ(game().mechanicState, MechanicState::BONUS);
}

TEST_F(CompleteTest, CompletingAnyOtherLevelMovesOnDirectly) {
    BuildNamed();
    for (int counter : {0, 3, 7, 9, 17}) {
        levels().currentLevel = counter;
        game().SetGameState(GameState::LEVEL_END);
        // Earlier rounds have added events of their own, so the test compares the growth in this
        // round and not the total.
        const int startedBefore = Events("level_started");
        trace.Open(folder / "trace.jsonl");
        ui().NextButtonDecision();
        const auto order = FlowOrder(TraceLines());
        ASSERT_FALSE(order.empty()) << counter;
        // The two searches are opposites: the level advance must appear in the trace, and the
        // bonus start must not.
        EXPECT_NE(std::find(order.begin(), order.end(), "NextLevel"), order.end()) << counter;
        EXPECT_EQ(std::find(order.begin(), order.end(), "BONUS_LEVEL_STARTED"), order.end())
            << counter;
        EXPECT_EQ(levels().currentLevel, counter + 1);
        // Counters 7 and 17 fill the crate: the menu comes once it is left.
        if (CrateOpening::Instance->isOpen()) CrateOpening::Instance->ClaimNoThanks();
        EXPECT_EQ(game().gameState, GameState::IN_MAIN_MENU) << counter;
        EXPECT_EQ(Events("level_started"), startedBefore + 1);
        // Puts the mechanic back to normal, so that what one round leaves behind doesn't reach the
        // next.
        game().SetMechanicState(MechanicState::NORMAL);
    }
}

TEST_F(CompleteTest, OnTheMainMenuWayTheMenuOpensBeforeTheCounterMoves) {
    BuildNamed();
    levels().currentLevel = 3;
    game().SetGameState(GameState::LEVEL_END);
    ui().NextButtonDecision();
    // The event is sent as the menu opens, so it carries the old counter, 3, although the counter
    // reads 4 by the end.
    EXPECT_EQ(LastEventLevel("level_started"), 3);
    EXPECT_EQ(levels().currentLevel, 4);
}

TEST_F(CompleteTest, AFullCrateOpensTheCrateAndGoesOnToTheMenuOnlyAfterTheClaim) {
    BuildNamed();
    levels().currentLevel = 2;  // the third level fills the crate
    game().SetGameState(GameState::LEVEL_END);
    trace.Open(folder / "trace.jsonl");
    ui().NextButtonDecision();
    // The crate stays up while the counter moves on under it.
    EXPECT_EQ(game().gameState, GameState::IN_CRATE_OPENING);
    // The counter has gone from 2 to 3 although the claim is still to come.
    EXPECT_EQ(levels().currentLevel, 3);
    ASSERT_TRUE(CrateOpening::Instance);
    EXPECT_TRUE(CrateOpening::Instance->isOpen());
    CrateOpening::Instance->ClaimNoThanks();
    const std::vector<std::string> expected = {"IN_CRATE_OPENING", "NextLevel", "IN_MAIN_MENU"};
    EXPECT_EQ(FlowOrder(TraceLines()), expected);
    // Here the menu opens after the counter has moved, so the event carries the new level, 3. On
    // the direct way to the menu it carries the old one.
    EXPECT_EQ(LastEventLevel("level_started"), 3);
    EXPECT_EQ(game().gameState, GameState::IN_MAIN_MENU);
}

// --- The level-failed screen ----------------------------------------------------------

class FailTest : public ScreensTest {
  protected:
    void Lose() {
        // Both opponents must beat the player, even with a time bonus on the player's side, or
        // LEVEL_END would count as a win.
        board().opp1.score = 900;
        board().opp2.score = 800;
        game().SetGameState(GameState::LEVEL_END);
    }
};

TEST_F(FailTest, RetryWaitsTwoAndAHalfSecondsThenRetriesTheSameLevel) {
    BuildNamed();
    levels().currentLevel = 5;
    Lose();
    ASSERT_TRUE(ui().levelFailPanel->activeSelf());
    Seconds(2.4);
    EXPECT_TRUE(OnScreen("RetryButton"));
    // At 2.4 s the button can be seen but doesn't react yet, so the tap below must leave the state
    // unchanged.
    EXPECT_FALSE(Interactable(ui().levelFailAgainButton));
    Tap("RetryButton");
    EXPECT_EQ(game().gameState, GameState::LEVEL_END);
    // Brings the time to 2.6 s, just past the wait.
    Seconds(0.2);
    EXPECT_TRUE(Interactable(ui().levelFailAgainButton));
    Tap("RetryButton");
    EXPECT_EQ(game().gameState, GameState::IN_MAIN_MENU);
    EXPECT_EQ(levels().currentLevel, 5);
    // Level 5 was set in memory alone, so the stored key still reads 0 after a retry that saves no
    // progress.
    EXPECT_EQ(store.GetInt(LevelManager::kLevelKey), 0);  // never advanced
}

TEST_F(FailTest, TheFailPanelStaysActiveAfterTheFirstFailure) {
    BuildNamed();
    Lose();
    Seconds(3.0);
    Tap("RetryButton");
    Seconds(1.0);
    // An active panel doesn't mean a visible one: its title and button are parked off the screen
    // and its face is scaled to 0. Whether the screen shows has to be asked with OnScreen.
    EXPECT_TRUE(ui().levelFailPanel->activeSelf());
    EXPECT_FALSE(ui().levelCompletePanel->activeSelf());
    EXPECT_FALSE(OnScreen("FailTitle"));
    EXPECT_FALSE(OnScreen("RetryButton"));
    EXPECT_FLOAT_EQ(ui().levelFailText->anchoredPosition().y, 1736.0f);
    EXPECT_FLOAT_EQ(ui().levelFailAgainButton->anchoredPosition().y, -800.0f);
    EXPECT_FLOAT_EQ(ui().levelFailEmoji->transform().localScale().x, 0.0f);
    // The next loss opens it in place again.
    game().SetGameState(GameState::LEVEL_STARTED);
    // The panel is still active from the first loss, so this checks that its parts come back
    // without the panel being switched on again.
    Lose();
    Seconds(1.0);
    EXPECT_TRUE(OnScreen("FailTitle"));
    EXPECT_TRUE(OnScreen("RetryButton"));
}

}  // namespace
}  // namespace rr::test
