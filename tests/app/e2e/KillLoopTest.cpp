// The game killed at random moments of its payouts, again and again, each
// launch going on from what the last one left: money and level never go
// back, and a payout reaches the disk whole with the level it completes, or
// not at all, so nothing is paid twice and nothing is lost.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <utility>

#include "tests/app/e2e/GameProcess.h"
#include "tests/app/e2e/StoredSettings.h"
#include "tests/app/e2e/TraceLog.h"

namespace rr::e2e {
namespace {

using nlohmann::json;

// Sized to the CI budget: a few short runs, each killed in its first payouts.
constexpr int kKills = 6;
constexpr double kLoopWallSeconds = 300;
constexpr double kRunWallSeconds = 150;

struct Progress {
    int level = 0;
    int dollar = 0;
};

Progress Stored(const std::filesystem::path& data) {
    Progress p;
    const auto stored = ReadStoredSettings(data);
    if (!stored) return p;
    if (auto it = stored->find("level"); it != stored->end()) p.level = std::stoi(it->second);
    if (auto it = stored->find("dollar"); it != stored->end()) p.dollar = std::stoi(it->second);
    return p;
}

// What each payout of the run puts in the wallet, in order.
std::vector<int> Payouts(const TraceLog& trace) {
    std::vector<int> amounts;
    for (const json& l : trace.OfKind("payout")) amounts.push_back(10 * l.value("perCoin", 0));
    return amounts;
}

TEST(KillLoop, KillsDuringPayoutsNeitherLoseNorPayTwice) {
    const auto base = GameProcess::RunsRoot() / "e2e" / "KillLoop";
    std::filesystem::remove_all(base);
    const auto data = base / "data";
    std::mt19937 rng(2026);
    const auto loopStart = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - loopStart).count();
    };

    Progress before;
    int kills = 0;
    for (int run = 0; kills < kKills && elapsed() < kLoopWallSeconds; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        GameProcess game(base / ("run" + std::to_string(run)), data,
                         {"--autoplay", "20", "--seed", std::to_string(run + 1)});
        std::string error;
        ASSERT_TRUE(game.Start(&error)) << error;
        // Killed once this many coins of the first payout have landed (0: as it
        // starts); every third run only once the next level is under way.
        const int coins = static_cast<int>(rng() % 11);
        const bool late = run % 3 == 2;
        bool killed = false;
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(kRunWallSeconds);
        while (!killed && std::chrono::steady_clock::now() < until) {
            ASSERT_FALSE(game.Wait(0.01)) << "the run ended before its payout\n" << game.Describe();
            const auto lines = game.Trace();
            size_t payout = lines.size();
            int landed = 0;
            bool nextLevel = false;
            for (size_t i = 0; i < lines.size(); ++i) {
                const std::string kind = lines[i].value("kind", "");
                if (kind == "payout" && payout == lines.size()) payout = i;
                if (kind == "money" && payout < i) ++landed;
                if (kind == "gameState" && payout < i &&
                    lines[i].value("state", "") == "LEVEL_STARTED")
                    nextLevel = true;
            }
            if (payout < lines.size() && (late ? nextLevel : landed >= coins)) {
                game.Kill(SIGKILL);
                killed = true;
            }
        }
        ASSERT_TRUE(killed) << "no payout within " << kRunWallSeconds << " s\n" << game.Describe();
        ASSERT_EQ(game.Wait(30), 128 + SIGKILL);
        ++kills;

        const Progress after = Stored(data);
        EXPECT_GE(after.level, before.level) << "the level went back";
        EXPECT_GE(after.dollar, before.dollar) << "money went back";
        // Each level the disk moved on by is one payout the run made, whole.
        const std::vector<int> paid = Payouts(TraceLog(game.Trace()));
        const int advanced = after.level - before.level;
        ASSERT_LE(advanced, static_cast<int>(paid.size())) << "a level advanced without its payout";
        int expected = before.dollar;
        for (int i = 0; i < advanced; ++i) expected += paid[static_cast<size_t>(i)];
        EXPECT_EQ(after.dollar, expected)
            << "killed after " << (late ? "the payout" : std::to_string(coins) + " coins")
            << ": level " << before.level << " -> " << after.level << ", money " << before.dollar
            << " -> " << after.dollar;
        before = after;
    }
    EXPECT_GE(kills, 3) << "too few kills in " << kLoopWallSeconds << " s";
    EXPECT_GT(before.level, 0) << "no payout ever reached the disk";
}

// The game killed at random moments of its shop visits (the bot buying guns
// and skins), each launch going on from what the last one left: the money on
// disk is exactly the start less what the trace shows was bought, never below
// zero, and nothing is bought twice over the whole loop.
TEST(KillLoop, KillsAroundPurchasesNeitherLoseNorPayTwice) {
    const auto base = GameProcess::RunsRoot() / "e2e" / "KillLoopShop";
    std::filesystem::remove_all(base);
    const auto data = base / "data";
    constexpr int kStartMoney = 60000;
    constexpr int kSkinPrice = 5000;
    std::mt19937 rng(2027);
    std::set<int> gunsBought;
    std::set<std::pair<int, int>> skinsBought;
    int money = kStartMoney, purchases = 0;
    for (int run = 0; run < kKills; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        std::vector<std::string> args = {"--autoplay", "1", "--autoplay-shop", "--seed",
                                         std::to_string(run + 1)};
        if (run == 0) args.insert(args.end(), {"--set-pref", "dollar=" + std::to_string(money)});
        GameProcess game(base / ("run" + std::to_string(run)), data, args);
        std::string error;
        ASSERT_TRUE(game.Start(&error)) << error;
        // Killed after this many of the shop's lines (opening, selections,
        // purchases), or as the level starts, before any payout.
        const int after = 1 + static_cast<int>(rng() % 8);
        bool killed = false;
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(kRunWallSeconds);
        while (!killed && std::chrono::steady_clock::now() < until) {
            ASSERT_FALSE(game.Wait(0.005)) << "the run ended in the menu\n" << game.Describe();
            int shopLines = 0;
            bool playing = false;
            for (const json& l : game.Trace()) {
                const std::string kind = l.value("kind", "");
                if (kind == "shop" && l.value("action", "") != "start") ++shopLines;
                if (kind == "gameState" && l.value("state", "") == "LEVEL_STARTED") playing = true;
            }
            if (shopLines >= after || playing) {
                game.Kill(SIGKILL);
                killed = true;
            }
        }
        ASSERT_TRUE(killed) << game.Describe();
        ASSERT_EQ(game.Wait(30), 128 + SIGKILL);

        const TraceLog trace(game.Trace());
        ASSERT_TRUE(trace.OfKind("payout").empty()) << "killed before any payout";
        for (const json& l : trace.OfKind("shop")) {
            const std::string action = l.value("action", "");
            const int gun = l.value("gun", -1);
            if (action == "start") {
                // Every gun bought so far is still owned.
                const json owned = l.value("owned", json::array());
                for (int g : gunsBought)
                    EXPECT_NE(std::find(owned.begin(), owned.end(), g), owned.end())
                        << "gun " << g << " lost";
            } else if (action == "buyGun") {
                EXPECT_TRUE(gunsBought.insert(gun).second) << "gun " << gun << " bought twice";
                money -= l.value("value", 0);
                ++purchases;
            } else if (action == "buySkin") {
                EXPECT_TRUE(skinsBought.insert({gun, l.value("value", -1)}).second)
                    << "skin " << l.value("value", -1) << " of gun " << gun << " bought twice";
                money -= kSkinPrice;
                ++purchases;
            }
        }
        const Progress stored = Stored(data);
        EXPECT_EQ(stored.dollar, money) << "the money on disk is the start less what was bought";
        EXPECT_GE(stored.dollar, 0);
        if (trace.OfKind("shop").size() <= 1 && run > 0) break;  // nothing left it can pay
    }
    EXPECT_GE(purchases, 3) << "too few purchases to kill around";
}

}  // namespace
}  // namespace rr::e2e
