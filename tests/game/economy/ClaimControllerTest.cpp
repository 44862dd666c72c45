/*
 * Checks the claim area on the level-complete screen, where a selector sweeps over a bar of
 * multipliers and the player takes either the plain sum or, for a watched ad, a multiple of it.
 * The first part feeds bare positions to the zone functions; the rest builds the game's scene and
 * drives it with simulated seconds, taps and direct calls. Payment is judged by the dollar
 * balance, read after the level is won and again once ads and flying coins have had time to
 * finish. The last cases look at the ledgers the shop creates and at the file that keeps them
 * between runs.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "game/economy/ClaimController.h"
#include "game/economy/ShopManager.h"
#include "game/pathmap/PathManager.h"
#include "platform/services/AdsNetwork.h"
#include "platform/services/PlatformInfo.h"
#include "platform/storage/Files.h"
#include "platform/tween/Tweens.h"
#include "services/ClaimAdaptor.h"
#include "services/Database.h"
#include "services/NrbfReader.h"
#include "services/UnlockAdaptor.h"
#include "services/ZRVManager.h"
#include "tests/game/ui/ScreensFixture.h"
#include "tests/support/CaseName.h"

namespace rr::test {
namespace {

// --- The zone bar ---------------------------------------------------------------

struct ZoneCase {
    float x;
    int zone;  // -1: no zone
    // Zones 0 to 6 give 2, 3, 4, 5, 4, 3, 2; no zone gives 0.
    int multiplier;
};

class ClaimZones : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(ClaimZones, TheSelectorsXPicksTheZone) {
    EXPECT_EQ(ClaimController::ZoneAt(GetParam().x), GetParam().zone);
    EXPECT_EQ(ClaimController::MultiplierOf(GetParam().zone), GetParam().multiplier);
}

// The bar is open at both ends, so -390 and 390 themselves hit nothing. An inner border belongs to
// the zone on its right: -310.1 is still zone 0 (2x), while -310 is zone 1 (3x). NaN must end as
// no zone too, although each comparison with it is false.
INSTANTIATE_TEST_SUITE_P(
    BoundsOfTheSevenZones, ClaimZones,
    ::testing::Values(ZoneCase{-390, -1, 0}, ZoneCase{-389.9f, 0, 2}, ZoneCase{-350, 0, 2},
                      ZoneCase{-310.1f, 0, 2}, ZoneCase{-310, 1, 3}, ZoneCase{-190, 2, 4},
                      ZoneCase{-73.1f, 2, 4}, ZoneCase{-73, 3, 5}, ZoneCase{0, 3, 5},
                      ZoneCase{40.9f, 3, 5}, ZoneCase{41, 4, 4}, ZoneCase{158, 5, 3},
                      ZoneCase{275, 6, 2}, ZoneCase{389.9f, 6, 2}, ZoneCase{390, -1, 0},
                      ZoneCase{-1000, -1, 0}, ZoneCase{1000, -1, 0},
                      ZoneCase{std::numeric_limits<float>::quiet_NaN(), -1, 0}),
    ::rr::test::NamedBy([](const ZoneCase& c) { return ::rr::test::CaseName("x", c.x); }));

// --- On the level-complete screen ------------------------------------------------

// The game's scene with the ad service stand-in and the framework's store in
// the test's own folder.
class ClaimTest : public ScreensTest {
  protected:
    // The old folder is stored in the initialiser list, before the body points the process-wide
    // setting at this test's own folder. The scene must be built after this, so that its ledger
    // file lands there.
    ClaimTest() : previousFolder_(DataFolder()) {
        SetDataFolder(folder / "data");
        engine.Add<PlatformInfo>();
        ads = &engine.Add<AdsNetwork>(trace, AdsScript{});
        // Ads play on the unscaled clock, so their length does not depend on the game's time
        // scale. The service is looked up on each frame instead of being captured.
        engine.AddSystem(Phase::Input, [](Engine& e) {
            if (auto* a = e.Get<AdsNetwork>()) a->Advance(e.clock.unscaledDeltaTime);
        });
    }
    // The data folder outlives the fixture, so it is put back for the tests that follow.
    ~ClaimTest() override { SetDataFolder(previousFolder_); }
    const std::filesystem::path previousFolder_;

    // Needs a built scene. A missing component throws, which fails the test with a message instead
    // of handing out a reference to nothing.
    ClaimController& claim() {
        auto* c = ui().minigameEnd->GetComponent<ClaimController>();
        if (!c) throw std::runtime_error("the claim area has no claim controller");
        return *c;
    }
    float SelectorX() { return claim().selector->anchoredPosition().x; }
    // Wins the level at counter 3 with `score` points (plus the race's time
    // bonus of 80 and the win's 80) and waits until the claim area has slid
    // in (count-up done at 2.5 s).
    void WinAndOfferClaim(int score) {
        // Counter and score are set before the state change, because the level end works out the
        // sum from them: a score of 20 gives 20 + 80 + 80 = 180.
        levels().currentLevel = 3;
        board().player.score = score;
        game().SetGameState(GameState::LEVEL_END);
        Seconds(2.8);
    }
    int Dollars() const { return PlayerData::Instance->dollar; }

    AdsNetwork* ads = nullptr;
};

TEST_F(ClaimTest, TheSelectorAtAZoneShowsItsMultiplierAndSum) {
    BuildNamed();
    claim().Init(100);
    // With the sweep paused, only SetAnchoredX below moves the selector, and UpdateZone is called
    // by hand after each move.
    Tweens::Pause(ClaimController::kSweepId);
    struct Stop {
        float x;
        const char* multiplier;
        const char* sum;
        int current;
    };
    // -390 is past the bar's end: the previous multiplier stays.
    for (const Stop& s : {Stop{-350, "2x", "+200", 2}, Stop{-73, "5x", "+500", 5},
                          Stop{41, "4x", "+400", 4}, Stop{-390, "4x", "+400", 4}}) {
        // The order of the stops matters: the last one, at -390, expects the 4x and +400 left by
        // the stop at 41.
        claim().selector->SetAnchoredX(s.x);
        claim().UpdateZone();
        EXPECT_EQ(claim().multiplyTxt->text, s.multiplier) << "at " << s.x;
        EXPECT_EQ(claim().sumOfALLTxt->text, s.sum) << "at " << s.x;
        EXPECT_EQ(claim().currentMultiple, s.current) << "at " << s.x;
    }
}

TEST_F(ClaimTest, TheSelectorSweepsBackAndForthAndLightsTheZoneItEnters) {
    BuildNamed();
    claim().Init(100);
    // The sweep starts on the bar's left end, which is outside the zones, so no multiplier applies
    // until the selector has moved.
    EXPECT_FLOAT_EQ(SelectorX(), -390.0f);
    EXPECT_EQ(claim().normalMoney->text, "+100");
    Seconds(0.8);  // 0.7 s into a 1.4 s leg: the middle of the bar
    EXPECT_NEAR(SelectorX(), 0.0f, 15.0f);
    EXPECT_EQ(claim().multiplyTxt->text, "5x");
    EXPECT_EQ(claim().sumOfALLTxt->text, "+500");
    // The 5x label is flashing; its neighbours far behind are not.
    EXPECT_TRUE(Tweens::IsTweening(claim().texts[3]->gameObject()));
    EXPECT_FALSE(Tweens::IsTweening(claim().texts[0]->gameObject()));
    // 1.55 s have passed, 1.45 s of them sweeping: one leg of 1.4 s plus 0.05 s of the return, so
    // the selector is still in the last zone.
    Seconds(0.75);  // past the right end and on the way back
    EXPECT_GT(SelectorX(), 275.0f);
    // Now 0.75 s into the return leg, a little past the middle of the bar.
    Seconds(0.7);
    EXPECT_LT(SelectorX(), 275.0f);
    // A single leg would have ended by now, so a running sweep shows that it repeats.
    EXPECT_TRUE(Tweens::IsTweening(TweenId(ClaimController::kSweepId), true));
}

TEST_F(ClaimTest, AFlashingLabelIsNotRestarted) {
    BuildNamed();
    Text* label = claim().texts[2];
    claim().TextAnim(label);
    Seconds(0.1);
    // Taken in mid-flash. No time passes before the comparison below, so a restart that reset the
    // colour would show up as a different red value.
    const Color halfway = label->color;
    claim().TextAnim(label);  // ignored: still flashing
    EXPECT_EQ(label->color.r, halfway.r);
    // 0.4 s after the first call the flash must be over, with the label back to white and to its
    // normal scale.
    Seconds(0.3);
    EXPECT_FALSE(Tweens::IsTweening(label->gameObject()));
    EXPECT_FLOAT_EQ(label->color.r, 1.0f);
    EXPECT_FLOAT_EQ(label->color.g, 1.0f);
    EXPECT_FLOAT_EQ(label->transform().localScale().x, 1.0f);
}

struct TimerCase {
    // The case with -1 leaves the key unset and so expects the built-in delay of 1 s.
    float remote;  // < 0: not set remotely
    double hiddenUntil;
};

class NormalClaimTimer : public ClaimTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(NormalClaimTimer, ThePlainClaimShowsAfterTheRemoteDelay) {
    // Has to be set before the scene is built, because the controller reads the delay once its
    // screen shows, not when Init runs.
    if (GetParam().remote >= 0) remote.SetValue("NormalClaimTimer", GetParam().remote);
    BuildNamed();
    // The claim area is created (and reads the remote delay) when its screen first shows.
    for (Transform* t = &claim().transform(); t; t = t->parent()) t->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(claim().normalClaimTimer, GetParam().hiddenUntil);
    claim().Init(50);
    EXPECT_FALSE(claim().normalClaimBtn->activeSelf());
    // Looks 0.1 s before and 0.1 s after the delay: with 3 s remotely set, the button is hidden at
    // 2.9 s and there at 3.1 s.
    Seconds(GetParam().hiddenUntil - 0.1);
    EXPECT_FALSE(claim().normalClaimBtn->activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(claim().normalClaimBtn->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(DefaultAndRemote, NormalClaimTimer,
                         ::testing::Values(TimerCase{-1, 1.0}, TimerCase{3, 3.0}),
                         ::rr::test::NamedBy([](const TimerCase& c) {
                             return ::rr::test::CaseName("remote", c.remote);
                         }));

TEST_F(ClaimTest, TheLevelCompleteScreenOffersBothClaims) {
    BuildNamed();
    WinAndOfferClaim(20);  // 20 + 80 + 80 counted up
    EXPECT_EQ(claim().initMoney, 180);
    EXPECT_EQ(claim().normalMoney->text, "+180");
    EXPECT_TRUE(OnTop("ClaimButton"));
    EXPECT_FALSE(claim().normalClaimBtn->activeSelf());
    // The plain claim has its own delay, 1 s by default, counted from the moment the claim is
    // offered, so it comes after the multiplied one.
    Seconds(1.0);
    EXPECT_TRUE(OnTop("NormalClaimButton"));
    EXPECT_TRUE(OnScreen("ClaimSelector"));
}

TEST_F(ClaimTest, AWatchedAdPaysTheFrozenMultiplier) {
    BuildNamed();
    WinAndOfferClaim(20);
    const int before = Dollars();
    // Wait for the selector to stand in the 5x zone, then press multiply.
    for (int i = 0; i < 400 && claim().currentMultiple != 5; ++i) Frames(1);
    // The wait gives up after 400 frames; stopping here keeps a selector that never reached 5x
    // from failing the sums below in a confusing way.
    ASSERT_EQ(claim().currentMultiple, 5);
    Tap("ClaimButton");
    // Read after the tap, which stops the sweep. The position must be the same while the ad plays,
    // as the multiplier under it is what gets paid.
    const float frozen = SelectorX();
    EXPECT_TRUE(claim().awaitingReward());
    Seconds(2.0);  // the ad is still playing: nothing paid, the selector still
    EXPECT_EQ(Dollars(), before);
    EXPECT_FLOAT_EQ(SelectorX(), frozen);
    Seconds(3.5);  // finished; the coins fly
    EXPECT_FALSE(claim().awaitingReward());
    EXPECT_TRUE(PathManager::Instance->comeFromRw);
    // The money arrives with the coins: 180 * 5 = 900. Only then is the game back in the main
    // menu.
    Seconds(2.5);
    EXPECT_EQ(Dollars(), before + 900);
    EXPECT_EQ(game().gameState, GameState::IN_MAIN_MENU);
}

TEST_F(ClaimTest, AnAdClosedEarlyPaysNothingAndThePlainClaimStillWorks) {
    // The ad service answers by this script, so the outcome has to be chosen before the ad is
    // started.
    ads->script().rewarded = AdsOutcome::Skipped;
    BuildNamed();
    WinAndOfferClaim(20);
    const int before = Dollars();
    Seconds(0.5);
    Tap("ClaimButton");
    const float frozen = SelectorX();
    const int multiple = claim().currentMultiple;
    // Long enough for the ad to end. A skipped ad leaves the selector and multiplier frozen but
    // must free the plain claim again.
    Seconds(7.0);
    EXPECT_EQ(Dollars(), before);
    EXPECT_FLOAT_EQ(SelectorX(), frozen);
    EXPECT_EQ(claim().currentMultiple, multiple);
    EXPECT_FALSE(PathManager::Instance->comeFromRw);
    ASSERT_TRUE(OnTop("NormalClaimButton"));
    Tap("NormalClaimButton");
    Tap("NormalClaimButton");  // a second tap pays nothing more
    Seconds(2.5);
    EXPECT_EQ(Dollars(), before + 180);
}

TEST_F(ClaimTest, ALateRewardAfterThePlainClaimPaysNothingMore) {
    BuildNamed();
    WinAndOfferClaim(20);
    const int before = Dollars();
    Seconds(1.0);
    Tap("ClaimButton");     // the ad starts...
    // Called directly while the ad is still running, so its reward arrives when the claim has
    // already been settled.
    claim().ClaimNormal();  // ...and the plain claim is taken meanwhile
    Seconds(8.0);
    EXPECT_EQ(Dollars(), before + 180);
}

// The taps and the ad's answer in every order: each level end pays once and
// moves the counter on by one.
enum class Step { Multiply, Next, Plain, AdAnswers, CoinsLand };

struct PayOnceCase {
    const char* name;
    std::vector<Step> steps;
    bool multiplied;  // the multiplied amount is what gets paid
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of raw bytes.
void PrintTo(const PayOnceCase& c, std::ostream* os) {
    *os << c.name;
}

class PayOnce : public ClaimTest, public ::testing::WithParamInterface<PayOnceCase> {};

TEST_P(PayOnce, EachLevelEndPaysExactlyOnce) {
    BuildNamed();
    WinAndOfferClaim(20);  // 180 to claim
    const int before = Dollars();
    const int level = levels().currentLevel;
    int multiple = 0;
    for (const Step step : GetParam().steps) {
        switch (step) {
            case Step::Multiply:
                // The steps call the handlers directly, so orders that the buttons on screen would
                // not allow are tried as well.
                claim().ClaimMultiply();
                // Read after the call, when the sweep has stopped. The lower limit of 2 mirrors
                // the payout for a selector that has not entered a zone, where currentMultiple is
                // still 0.
                multiple = std::max(claim().currentMultiple, 2);
                break;
            case Step::Next:  // what the NEXT button does, tappable or not
                ui().CoinAnim();
                break;
            case Step::Plain:
                claim().ClaimNormal();
                break;
            case Step::AdAnswers:
                // Covers the rest of the ad, which ends within 5.5 s of its start.
                Seconds(5.5);
                break;
            case Step::CoinsLand:
                Seconds(2.5);
                break;
        }
    }
    // Some orders contain no waiting at all, so an ad and a coin flight may still be pending. 5.5
    // s and 2.5 s make up these 8 s.
    Seconds(8.0);
    EXPECT_EQ(Dollars(), before + (GetParam().multiplied ? 180 * multiple : 180));
    EXPECT_EQ(levels().currentLevel, level + 1);
    int payouts = 0;
    // Trace lines without a "kind" yield the empty default and count as 0.
    for (const auto& line : TraceLines()) payouts += line.value("kind", "") == "payout" ? 1 : 0;
    EXPECT_EQ(payouts, 1);
}

// The first event that pays settles the amount. It is the multiple only where the ad answers
// before Next or Plain; otherwise 180 is paid and the late reward adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Orders, PayOnce,
    ::testing::Values(PayOnceCase{"NextWhileTheAdPlays", {Step::Multiply, Step::Next}, false},
                      PayOnceCase{"NextLandsThenTheAdAnswers",
                                  {Step::Multiply, Step::Next, Step::CoinsLand, Step::AdAnswers},
                                  false},
                      PayOnceCase{"PlainThenNextWhileTheAdPlays",
                                  {Step::Multiply, Step::Plain, Step::Next},
                                  false},
                      PayOnceCase{"AdPaysThenNextWhileCoinsFly",
                                  {Step::Multiply, Step::AdAnswers, Step::Next},
                                  true},
                      PayOnceCase{"AdPaysThenNextAfterTheCoins",
                                  {Step::Multiply, Step::AdAnswers, Step::CoinsLand, Step::Next},
                                  true},
                      PayOnceCase{"NextThenALateMultiply",
                                  {Step::Next, Step::CoinsLand, Step::Multiply, Step::AdAnswers},
                                  false}),
    [](const ::testing::TestParamInfo<PayOnceCase>& info) { return std::string(info.param.name); });

TEST_F(ClaimTest, AMultipliedClaimBeforeTheFirstZonePaysTheSmallestMultiplier) {
    BuildNamed();
    ui().coinAmount = 60;
    claim().Init(60);
    // No frame has run since Init, so the selector still stands at -390, outside the zones. The
    // claim must then pay 60 * 2 = 120, not 60 * 0. The balance is compared with 120 itself, so it
    // has to start at 0.
    ASSERT_EQ(claim().currentMultiple, 0);
    claim().ClaimMultiply();  // at once: the selector has not entered a zone
    Seconds(8.0);
    EXPECT_EQ(Dollars(), 120);
}

// --- The shop sets up the ledgers ----------------------------------------------------

TEST_F(ClaimTest, TheShopSetsUpTheLedgersAndTheirFileWhenCreated) {
    BuildNamed();
    auto* hub = Zorvad::ZRVManager::instance;
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->unlock->isInit());
    ASSERT_TRUE(hub->claim->isInit());
    EXPECT_TRUE(hub->unlock->GetItem(Zorvad::RewardedType::Gun, 0));
    EXPECT_FALSE(hub->unlock->GetItem(Zorvad::RewardedType::Gun, 1));
    EXPECT_EQ(hub->unlock->GetAllItems(Zorvad::RewardedType::Gun)->size(), 17u);
    EXPECT_EQ(hub->claim->rewardedType().size(), 3u);

    // The folder set in the fixture's constructor. The file is decoded on its own here, so the
    // check covers what was written and not just the ledgers in memory.
    const auto file = folder / "data" / "zorvad";
    ASSERT_TRUE(FileExists(file));
    const Zorvad::Map store = Zorvad::NrbfReader::DecodeMap(*ReadWholeFile(file));
    EXPECT_TRUE(store.Has(std::string("UNLOCK")));
    EXPECT_TRUE(store.Has(std::string("CLAIM")));
    // Layout of the store: section "UNLOCK", in it the map "unlocked", in that one array of flags
    // for each rewarded type.
    const auto flags = store.GetMap(std::string("UNLOCK"))
                           .GetMap(std::string("unlocked"))
                           .GetBoolArray(Zorvad::RewardedType::Gun);
    ASSERT_TRUE(flags.has_value());
    EXPECT_TRUE((*flags)[0]);
}

TEST_F(ClaimTest, GunsOwnedInAnEarlierRunStayOwned) {
    {
        // Plays the earlier run by writing into the folder the scene will use. The inner block
        // destroys this database before the scene opens the same store.
        Zorvad::Database db(folder / "data");
        Zorvad::Map unlocked, section;
        // One flag for each of the 17 guns. Gun 0 is deliberately left false.
        Zorvad::BoolArray guns(17, false);
        guns[5] = true;
        unlocked.Set(Zorvad::RewardedType::Gun, Zorvad::Value(guns));
        section.Set("unlocked", Zorvad::Value(unlocked));
        db.Save("UNLOCK", section);
    }
    BuildNamed();
    auto* hub = Zorvad::ZRVManager::instance;
    EXPECT_TRUE(hub->unlock->GetItem(Zorvad::RewardedType::Gun, 5));
    // Gun 0 was stored as not owned, so setting up the ledger must add the starting gun to the
    // saved ones instead of taking the saved flags alone.
    EXPECT_TRUE(hub->unlock->GetItem(Zorvad::RewardedType::Gun, 0));
}

}  // namespace
}  // namespace rr::test
