#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/e2e/GameProcess.h"
#include "tests/app/e2e/StoredSettings.h"
#include "tests/app/e2e/TraceLog.h"

namespace rr::e2e {
namespace {

using nlohmann::json;

constexpr double kRunWallSeconds = 400;

std::filesystem::path RunFolder(const std::string& name) {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    return GameProcess::RunsRoot() / "e2e" /
           (std::string(info->test_suite_name()) + "." + info->name()) / name;
}

struct RunResult {
    int exitCode = -1;
    std::vector<std::string> states;
    std::vector<json> maps;
    std::string storedLevel;
    std::string description;
};

// Four levels by the bot from a fresh install; the third fills the crate.
RunResult PlayFour(const std::string& name, bool map) {
    const auto folder = RunFolder(name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::vector<std::string> args{"--autoplay", "4", "--seed", "2"};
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
    const TraceLog trace(game.Trace());
    r.states = trace.States();
    r.maps = trace.OfKind("pathMap");
    if (const auto stored = ReadStoredSettings(game.DataDir()); stored && stored->count("level"))
        r.storedLevel = stored->at("level");
    return r;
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

}  // namespace
}  // namespace rr::e2e
