#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

struct RunResult {
    int exitCode = -1;
    std::vector<std::string> states;
    std::vector<json> maps;
    std::vector<json> cups;
    std::vector<json> galleries;
    std::map<std::string, std::string> stored;
    std::string storedLevel;
    std::string out;
    std::string description;
};

// `levels` levels by the bot from a fresh install, with the map on or off.
RunResult Play(const std::string& name, bool map, int levels, int seed) {
    const auto folder = RunFolder(name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::vector<std::string> args{"--autoplay", std::to_string(levels), "--seed",
                                  std::to_string(seed)};
    if (map) {
        const auto remote = folder / "remote.json";
        std::ofstream(remote) << R"({"ShowPathScene": true})";
        args.insert(args.end(), {"--remote-config", remote.string()});
    }
    GameProcess game(folder / "run", folder / "data", args);
    RunResult r;
    std::string error;
    if (!game.Start(&error)) {
        r.description = error;
        return r;
    }
    r.exitCode = game.Wait(kRunWallSeconds).value_or(-1);
    r.description = game.Describe();
    r.out = game.Stdout();
    const TraceLog trace(game.Trace());
    r.states = trace.States();
    r.maps = trace.OfKind("pathMap");
    r.cups = trace.OfKind("cup");
    r.galleries = trace.OfKind("cupGallery");
    if (const auto stored = ReadStoredSettings(game.DataDir())) r.stored = *stored;
    if (r.stored.count("level")) r.storedLevel = r.stored.at("level");
    return r;
}

RunResult PlayFour(const std::string& name, bool map) {
    return Play(name, map, 4, 2);
}

int Won(const std::string& out) {
    int won = 0;
    for (size_t at = out.find(": won"); at != std::string::npos; at = out.find(": won", at + 1))
        ++won;
    return won;
}

TEST(PathMapEndToEnd, WithTheMapOnTheBotWalksItAfterEveryLevelAndPlaysOnAsWithItOff) {
    const RunResult on = PlayFour("on", true);
    ASSERT_EQ(on.exitCode, 0) << on.description;
    const RunResult off = PlayFour("off", false);
    ASSERT_EQ(off.exitCode, 0) << off.description;

    EXPECT_EQ(on.storedLevel, off.storedLevel);
    EXPECT_EQ(on.storedLevel, "4");
    auto count = [](const std::vector<std::string>& states, const std::string& s) {
        return std::count(states.begin(), states.end(), s);
    };
    EXPECT_EQ(count(off.states, "IN_PATH_MAP"), 0);
    EXPECT_EQ(count(on.states, "IN_PATH_MAP"), 4) << "one map after each won level";
    EXPECT_EQ(count(on.states, "LEVEL_STARTED"), count(off.states, "LEVEL_STARTED"));
    // Opened for levels 0 to 3; after the third level's crate, from one node back.
    std::vector<int> nodes, opened;
    for (const json& m : on.maps)
        if (m.value("op", "") == "open") nodes.push_back(m.value("node", -1));
    EXPECT_EQ(nodes, (std::vector<int>{0, 1, 2, 3}));
    // Never stuck: every map was closed by its next button, and the crate went on to it.
    int closes = 0;
    for (const json& m : on.maps) closes += m.value("op", "") == "close" ? 1 : 0;
    EXPECT_GE(closes, 3);
    const auto crate = std::find(on.states.begin(), on.states.end(), "IN_CRATE_OPENING");
    ASSERT_NE(crate, on.states.end());
    ASSERT_NE(crate + 1, on.states.end());
    EXPECT_EQ(*(crate + 1), "IN_PATH_MAP");
}

// Twelve levels through the map: level 10's boss hands over the first cup in
// the ceremony, the cup is stored and lit in the gallery, and the run goes on
// to level 12 as one with the map off does.
TEST(PathMapEndToEnd, TwelveLevelsThroughTheMapWinTheFirstCupAtTheBossAsWithTheMapOff) {
    const RunResult on = Play("on", true, 12, 3);
    ASSERT_EQ(on.exitCode, 0) << on.description;
    const RunResult off = Play("off", false, 12, 3);
    ASSERT_EQ(off.exitCode, 0) << off.description;

    EXPECT_EQ(on.storedLevel, "12") << on.out;
    EXPECT_EQ(off.storedLevel, "12") << off.out;
    auto count = [](const std::vector<std::string>& states, const std::string& s) {
        return std::count(states.begin(), states.end(), s);
    };
    EXPECT_EQ(count(off.states, "IN_PATH_MAP"), 0);
    EXPECT_EQ(count(on.states, "IN_PATH_MAP"), Won(on.out)) << "one map after each won level";
    EXPECT_EQ(count(on.states, "LEVEL_STARTED"), count(off.states, "LEVEL_STARTED"));
    EXPECT_EQ(count(on.states, "BONUS_LEVEL_STARTED"), count(off.states, "BONUS_LEVEL_STARTED"));

    // The ceremony runs once, on the map after the boss (counter 9): the cup
    // goes into the man's hand on node 9, then he walks on to node 10.
    std::vector<int> ceremonies;
    std::vector<std::string> afterBoss;
    bool inBossMap = false;
    for (const json& m : on.maps) {
        const std::string op = m.value("op", "");
        if (op == "open") {
            inBossMap = m.value("ceremony", false);
            if (inBossMap) ceremonies.push_back(m.value("level", -1));
        }
        if (inBossMap) afterBoss.push_back(op + std::to_string(m.value("node", -1)));
        if (op == "close") inBossMap = false;
    }
    EXPECT_EQ(ceremonies, std::vector<int>{9});
    EXPECT_EQ(afterBoss, (std::vector<std::string>{"open9", "cupInHand9", "arrived10", "close-1"}));

    // Cup 0 is won at counter 10, stored, and lit in the gallery alone, with the
    // map on and off alike.
    for (const RunResult* run : {&on, &off}) {
        ASSERT_EQ(run->cups.size(), 1u);
        EXPECT_EQ(run->cups[0].value("cup", -1), 0);
        EXPECT_EQ(run->cups[0].value("level", -1), 10);
        EXPECT_EQ(run->stored.count("cup0") ? run->stored.at("cup0") : "", "1");
        EXPECT_EQ(run->stored.count("cup1"), 0u);
        ASSERT_FALSE(run->galleries.empty()) << "the bot looks at the cup it won";
        EXPECT_EQ(run->galleries.back().value("won", json::array()), json::parse("[1,0,0,0,0]"));
    }
    // Every map was left by its next button once the man had arrived (the
    // bot stops on the last one).
    int opens = 0, arrivals = 0, closes = 0;
    for (const json& m : on.maps) {
        const std::string op = m.value("op", "");
        opens += op == "open";
        arrivals += op == "arrived";
        closes += op == "close";
    }
    EXPECT_GE(arrivals, opens - 1);
    EXPECT_GE(closes, opens - 1);
    EXPECT_LE(closes, arrivals);
}

}  // namespace
}  // namespace rr::e2e
