#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

#include "game/flow/PlayerData.h"
#include "game/ui/UIManager.h"
#include "platform/storage/StoredKeys.h"
#include "tests/game/flow/FlowFixture.h"

namespace rr::test {
namespace {

TEST_F(FlowTest, FreshInstallHasNoMoneyAndTheHudShowsIt) {
    Build();
    EXPECT_EQ(PlayerData::Instance->dollar, 0);
    EXPECT_EQ(UIManager::Instance->dollarCaption, "0");
}

TEST_F(FlowTest, EveryChangeIsStoredShownAndTraced) {
    store.SetInt("dollar", 500);
    Build();
    PlayerData& wallet = *PlayerData::Instance;
    EXPECT_EQ(wallet.dollar, 500);
    wallet.IncreaseDollar(250);
    EXPECT_EQ(store.GetInt("dollar", -1), 750);
    EXPECT_FALSE(store.hasUnsavedChanges());
    EXPECT_EQ(UIManager::Instance->dollarCaption, "750");
    wallet.DecreaseDollar(1000);  // the buyers check; the wallet itself goes below zero
    EXPECT_EQ(wallet.dollar, -250);
    EXPECT_EQ(UIManager::Instance->dollarCaption, "-250");
    const auto lines = TraceLines("money");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["dollar"], -250);
    EXPECT_EQ(lines[1]["change"], -1000);
}

// Stored or paid, no number makes the balance wrap round.
TEST_F(FlowTest, TheWalletStopsAtTheCeilingTheScreensCanShow) {
    store.SetInt("dollar", 2147483000);  // past the ceiling: read as the default
    Build();
    PlayerData& wallet = *PlayerData::Instance;
    EXPECT_EQ(wallet.dollar, 0);
    wallet.IncreaseDollar(kMaxStoredDollar - 10);
    wallet.IncreaseDollar(2147483647);
    EXPECT_EQ(wallet.dollar, kMaxStoredDollar);
    EXPECT_EQ(store.GetInt("dollar", -1), kMaxStoredDollar);
    EXPECT_EQ(UIManager::Instance->dollarCaption, "999999999");
    wallet.DecreaseDollar(INT_MIN);  // its negation is no int
    EXPECT_EQ(wallet.dollar, kMaxStoredDollar);
    wallet.DecreaseDollar(INT_MAX);
    wallet.DecreaseDollar(INT_MAX);
    EXPECT_EQ(wallet.dollar, -kMaxStoredDollar);
}

TEST(WalletDeathTest, ThePurchaseSurvivesTheAppBeingKilledRightAfterIt) {
    // Forked at the call, so the child writes to this test's folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    ScratchFolder folder;
    const auto db = folder / "settings.db";
    {
        SettingsStore seed(db);
        seed.SetInt("dollar", 2000);
        ASSERT_TRUE(seed.Save());
    }
    // The purchase runs in a process that is killed at once, with no clean shutdown.
    EXPECT_EXIT(
        {
            Engine engine;
            engine.Add<SettingsStore>(db);
            auto* wallet = engine.scene().CreateObject("wallet")->AddComponent<PlayerData>();
            engine.scene().Load();
            engine.RunFrames(1);
            wallet->DecreaseDollar(1500);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    SettingsStore after(db);
    EXPECT_EQ(after.GetInt("dollar", -1), 500);
}

}  // namespace
}  // namespace rr::test
