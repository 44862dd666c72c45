#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/app/e2e/GameProcess.h"
#include "tests/app/e2e/StoredSettings.h"
#include "tests/app/e2e/TraceLog.h"

namespace rr::e2e {
namespace {

using nlohmann::json;

constexpr double kRunWallSeconds = 400;

// A stored setting, or `def` when it was never written.
std::string Setting(const std::map<std::string, std::string>& stored, const std::string& key,
                    const std::string& def) {
    const auto it = stored.find(key);
    return it == stored.end() ? def : it->second;
}

std::vector<std::string> CrateEvents(const TraceLog& trace) {
    std::vector<std::string> out;
    for (const json& l : trace.OfKind("crate")) out.push_back(l.value("event", ""));
    return out;
}

// What a fresh launch on `data` finds in the unlock ledger (the "zorvad"
// file): the shop names the owned guns when the scene starts.
std::vector<int> OwnedAtLaunch(const std::filesystem::path& folder,
                               const std::filesystem::path& data) {
    GameProcess game(folder, data, {"--frames", "3"});
    std::string error;
    EXPECT_TRUE(game.Start(&error)) << error;
    EXPECT_EQ(game.Wait(60), 0) << game.Describe();
    for (const json& l : TraceLog(game.Trace()).OfKind("shop"))
        if (l.value("action", "") == "start") return l.value("owned", std::vector<int>{});
    ADD_FAILURE() << "the shop did not start\n" << game.Describe();
    return {};
}

// A fresh install played by the bot through the third level: its crate gives
// the first gun of the order for a watched ad, and a relaunch still owns it.
TEST(CrateEndToEnd, TheThirdLevelsCrateGivesASecondGunThatALaunchStillOwns) {
    const auto folder = RunFolder("run");
    std::filesystem::remove_all(folder.parent_path());
    const auto data = folder.parent_path() / "data";
    GameProcess game(folder, data, {"--autoplay", "4", "--seed", "1"});
    std::string error;
    ASSERT_TRUE(game.Start(&error)) << error;
    ASSERT_EQ(game.Wait(kRunWallSeconds), 0) << game.Describe();
    const TraceLog trace(game.Trace());
    EXPECT_EQ(CrateEvents(trace), (std::vector<std::string>{"start", "open", "claimGun"}));
    const auto crate = trace.OfKind("crate");
    EXPECT_EQ(crate.front().value("gun", -1), 12);
    // The crate went on to the main menu, and the fourth level was played with the new gun.
    const auto states = trace.States();
    const auto at = std::find(states.begin(), states.end(), "IN_CRATE_OPENING");
    ASSERT_NE(at, states.end());
    ASSERT_NE(at + 1, states.end());
    EXPECT_EQ(*(at + 1), "IN_MAIN_MENU");
    const auto levels = trace.Levels();
    ASSERT_EQ(levels.size(), 4u);
    std::vector<std::string> fired;
    for (const json& l : levels[3].OfKind("shot")) fired.push_back(l.value("gun", ""));
    ASSERT_FALSE(fired.empty());
    EXPECT_EQ(fired.front(), "Bulldog");

    const auto stored = ReadStoredSettings(data);
    ASSERT_TRUE(stored);
    EXPECT_EQ(Setting(*stored, "claimedGun", "0"), "12");
    EXPECT_EQ(OwnedAtLaunch(folder.parent_path() / "relaunch", data), (std::vector<int>{0, 12}));
}

// No rewarded ad is watched to the end: the rewarded claim gives nothing, the
// crate stays until it is declined, and the run goes on.
TEST(CrateEndToEnd, ASkippedAdGivesNothingAndTheCrateCanStillBeDeclined) {
    const auto folder = RunFolder("run");
    std::filesystem::remove_all(folder.parent_path());
    const auto data = folder.parent_path() / "data";
    GameProcess game(folder, data,
                     {"--autoplay", "4", "--seed", "1", "--ads", "skipped", "--ad-seconds", "1"});
    std::string error;
    ASSERT_TRUE(game.Start(&error)) << error;
    ASSERT_EQ(game.Wait(kRunWallSeconds), 0) << game.Describe();
    const TraceLog trace(game.Trace());
    EXPECT_EQ(CrateEvents(trace), (std::vector<std::string>{"start", "open", "noThanks"}));
    // The ad was asked for and came back unwatched before the decline.
    int asked = 0;
    for (const json& l : trace.OfKind("analytics"))
        asked += l.value("name", "") == "claimGunWithRw";
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(trace.Levels().size(), 4u);
    const auto stored = ReadStoredSettings(data);
    ASSERT_TRUE(stored);
    EXPECT_EQ(Setting(*stored, "claimedGun", "0"), "0");
    EXPECT_EQ(OwnedAtLaunch(folder.parent_path() / "relaunch", data), (std::vector<int>{0}));
}

// Killed while the crate is open, and again right after its gun was given:
// each restart keeps the money and the level the crate came after, and the
// gun once it was given.
TEST(CrateEndToEnd, KillsDuringTheCrateLoseNoMoneyAndNoGunGiven) {
    const auto base = RunFolder("");
    std::filesystem::remove_all(base);
    const auto data = base / "data";
    struct Kill {
        const char* name;
        const char* event;  // the crate's trace event to kill at
        bool gunGiven;
    };
    for (const Kill k : {Kill{"open", "open", false}, Kill{"claimed", "claimGun", true}}) {
        SCOPED_TRACE(k.name);
        std::filesystem::remove_all(data);
        GameProcess game(base / k.name, data, {"--autoplay", "4", "--seed", "1"});
        std::string error;
        ASSERT_TRUE(game.Start(&error)) << error;
        bool killed = false;
        int dollar = -1;
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(kRunWallSeconds);
        while (!killed && std::chrono::steady_clock::now() < until) {
            ASSERT_FALSE(game.Wait(0.01)) << "the run ended before its crate\n" << game.Describe();
            const TraceLog trace(game.Trace());
            for (const json& l : trace.OfKind("crate"))
                if (l.value("event", "") == k.event) killed = true;
            if (killed) {
                game.Kill(SIGKILL);
                for (const json& l : trace.OfKind("money")) dollar = l.value("dollar", dollar);
            }
        }
        ASSERT_TRUE(killed) << game.Describe();
        ASSERT_EQ(game.Wait(30), 128 + SIGKILL);
        const auto stored = ReadStoredSettings(data);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->at("dollar"), std::to_string(dollar)) << "the money shown at the kill";
        EXPECT_EQ(stored->at("level"), "3") << "the crate comes after the third level";
        const std::vector<int> owned =
            OwnedAtLaunch(base / (std::string(k.name) + "-relaunch"), data);
        EXPECT_EQ(owned, k.gunGiven ? (std::vector<int>{0, 12}) : (std::vector<int>{0}));
        EXPECT_EQ(Setting(*stored, "claimedGun", "0"), k.gunGiven ? "12" : "0");
    }
}

}  // namespace
}  // namespace rr::e2e
