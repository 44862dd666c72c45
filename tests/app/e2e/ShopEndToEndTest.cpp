#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>

#include "tests/app/e2e/GameProcess.h"
#include "tests/app/e2e/StoredSettings.h"
#include "tests/app/e2e/TraceLog.h"

namespace rr::e2e {
namespace {

using nlohmann::json;

// Wall time one run of the sanitizer build may take on a loaded machine.
constexpr double kRunWallSeconds = 400;

std::vector<json> ShopLines(const TraceLog& trace, const std::string& action) {
    std::vector<json> out;
    for (const json& l : trace.OfKind("shop"))
        if (l.value("action", "") == action) out.push_back(l);
    return out;
}

// The guns the player fired in `level`.
std::set<std::string> GunsFired(const TraceLog::Level& level) {
    std::set<std::string> guns;
    for (const json& l : level.OfKind("shot")) guns.insert(l.value("gun", ""));
    return guns;
}

// A fresh install: the bot earns over a few levels, buys the first gun it can
// pay, equips it and plays on with it. No rewarded ad is ever ready, so the
// third level's crate (a gun behind an ad) is declined and gives no gun.
TEST(ShopEndToEnd, TheBotEarnsBuysAGunAndPlaysTheNextLevelWithIt) {
    const auto folder = RunFolder("run");
    std::filesystem::remove_all(folder.parent_path());
    GameProcess game(folder, folder.parent_path() / "data",
                     {"--autoplay", "6", "--autoplay-shop", "--seed", "4", "--ads", "unavailable"});
    std::string error;
    ASSERT_TRUE(game.Start(&error)) << error;
    ASSERT_EQ(game.Wait(kRunWallSeconds), 0) << game.Describe();
    const TraceLog trace(game.Trace());

    // Bought for money; the crate's gift (paid nothing) is not a purchase.
    std::vector<json> bought;
    for (const json& l : ShopLines(trace, "buyGun"))
        if (l.value("value", 0) > 0) bought.push_back(l);
    ASSERT_EQ(bought.size(), 1u) << game.Describe();
    const int gun = bought[0].value("gun", -1);
    const int price = bought[0].value("value", 0);
    EXPECT_EQ(gun, 1) << "the first gun in shop order it can pay";
    EXPECT_GT(price, 0);
    // Paid from money earned in the levels before, never below zero.
    // The last wallet change before the shop's line is the purchase itself.
    int balance = 0, before = 0, change = 0, levelsBefore = 0;
    bool seen = false;
    for (const json& l : trace.lines()) {
        if (l.value("kind", "") == "money") {
            balance = l.value("dollar", 0);
            EXPECT_GE(balance, 0);
            if (!seen) {
                change = l.value("change", 0);
                before = balance - change;
            }
        }
        if (!seen && l.value("kind", "") == "levelOutcome") ++levelsBefore;
        if (l.value("kind", "") == "shop" && l.value("action", "") == "buyGun") seen = true;
    }
    EXPECT_GE(levelsBefore, 2) << "the money was earned over a few levels";
    EXPECT_EQ(change, -price) << "paid once";
    EXPECT_GE(before, price);
    EXPECT_EQ(bought[0].value("dollar", -1), before - price);

    // Every level after the purchase is played with the new gun, the ones before with gun 0.
    const auto levels = trace.Levels();
    ASSERT_EQ(levels.size(), 6u);
    const auto started = ShopLines(trace, "start");
    ASSERT_EQ(started.size(), 1u);
    const int buyFrame = bought[0].value("frame", 0);
    std::string newGun;
    for (const auto& level : levels) {
        const auto shots = level.OfKind("shot");
        ASSERT_FALSE(shots.empty());
        const bool after = shots.front().value("frame", 0) > buyFrame;
        const auto fired = GunsFired(level);
        ASSERT_EQ(fired.size(), 1u);
        if (after) {
            if (newGun.empty()) newGun = *fired.begin();
            EXPECT_EQ(*fired.begin(), newGun);
        } else {
            EXPECT_EQ(*fired.begin(), "Scout 9");
        }
    }
    EXPECT_FALSE(newGun.empty()) << "a level was played after the purchase";
    EXPECT_NE(newGun, "Scout 9");

    const auto stored = ReadStoredSettings(game.DataDir());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("claimedGun"), std::to_string(gun));
    EXPECT_EQ(stored->at("dollar"), std::to_string(balance));
}

// Killed right after a purchase: the next launch holds the gun and the lower money.
TEST(ShopEndToEnd, AKillRightAfterAPurchaseKeepsTheGunAndTheLowerMoney) {
    const auto base = RunFolder("");
    std::filesystem::remove_all(base);
    const auto data = base / "data";
    GameProcess first(base / "first", data,
                      {"--autoplay", "3", "--autoplay-shop", "--set-pref", "dollar=6000"});
    std::string error;
    ASSERT_TRUE(first.Start(&error)) << error;
    json bought;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(300);
    while (bought.is_null() && std::chrono::steady_clock::now() < until) {
        ASSERT_FALSE(first.Wait(0.01)) << "the run ended before it bought\n" << first.Describe();
        const auto lines = ShopLines(TraceLog(first.Trace()), "buyGun");
        if (!lines.empty()) bought = lines.front();
    }
    ASSERT_FALSE(bought.is_null()) << first.Describe();
    first.Kill(SIGKILL);
    ASSERT_EQ(first.Wait(30), 128 + SIGKILL);
    const int gun = bought.value("gun", -1);
    const int lower = bought.value("dollar", -1);
    EXPECT_EQ(lower, 6000 - bought.value("value", 0));
    const auto stored = ReadStoredSettings(data);
    ASSERT_TRUE(stored) << "settings.db survives a kill";
    EXPECT_EQ(stored->at("claimedGun"), std::to_string(gun));
    EXPECT_EQ(stored->at("dollar"), std::to_string(lower));

    GameProcess second(base / "second", data, {"--autoplay", "1"});
    ASSERT_TRUE(second.Start(&error)) << error;
    ASSERT_EQ(second.Wait(kRunWallSeconds), 0) << second.Describe();
    const TraceLog after(second.Trace());
    const auto started = ShopLines(after, "start");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].value("gun", -1), gun);
    const auto owned = started[0].value("owned", json::array());
    EXPECT_NE(std::find(owned.begin(), owned.end(), gun), owned.end()) << owned.dump();
    const auto money = after.OfKind("money");
    ASSERT_FALSE(money.empty()) << second.Describe();
    EXPECT_EQ(money.front().value("dollar", 0) - money.front().value("change", 0), lower)
        << "the wallet starts from the lower balance";
    const auto levels = after.Levels();
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(GunsFired(levels[0]).size(), 1u);
    EXPECT_NE(*GunsFired(levels[0]).begin(), "Scout 9") << "played with the gun bought";
}

}  // namespace
}  // namespace rr::e2e
