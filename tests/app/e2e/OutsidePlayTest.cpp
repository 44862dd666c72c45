#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/e2e/GameProcess.h"
#include "tests/app/e2e/TraceLog.h"

namespace rr::e2e {
namespace {

using nlohmann::json;
using Strings = std::vector<std::string>;

// Wall time one run of the sanitizer build may take on a loaded machine.
constexpr double kRunWallSeconds = 600;
// Game seconds a level may take before the run counts as stuck.
constexpr int kGameSecondsPerLevel = 120;

std::filesystem::path RunFolder() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
        if (c == '/') c = '.';
    return GameProcess::RunsRoot() / "outside" / name;
}

struct Played {
    int code = -1;
    std::string errors;  // stderr lines that mean the run went wrong
    std::vector<json> trace;
    Strings levelLines;  // the bot's "level N (theme): ..." lines
    std::string described;
};

// A fresh install played by the bot for `levels` levels with `args`.
Played Play(int levels, Strings args, const std::string& remoteJson = "") {
    const auto folder = RunFolder();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Strings all = {"--autoplay", std::to_string(levels), "--seconds",
                   std::to_string(levels * kGameSecondsPerLevel)};
    if (!remoteJson.empty()) {
        std::ofstream(folder / "remote.json") << remoteJson;
        all.insert(all.end(), {"--remote-config", (folder / "remote.json").string()});
    }
    all.insert(all.end(), args.begin(), args.end());
    GameProcess game(folder / "run", folder / "data", all);
    Played p;
    std::string error;
    if (!game.Start(&error)) {
        p.described = error;
        return p;
    }
    const auto code = game.Wait(kRunWallSeconds);
    if (!code) game.Kill(SIGKILL);
    p.code = code.value_or(-1);
    p.trace = game.Trace();
    std::istringstream out(game.Stdout());
    for (std::string line; std::getline(out, line);)
        if (line.rfind("level ", 0) == 0) p.levelLines.push_back(line);
    p.described = game.Describe();
    std::istringstream err(game.Stderr());
    for (std::string line; std::getline(err, line);)
        for (const char* mark : {"runtime error", "AddressSanitizer", "LeakSanitizer", "[error]"})
            if (line.find(mark) != std::string::npos) {
                p.errors += line + "\n";
                break;
            }
    return p;
}

int Payouts(const TraceLog& trace) {
    return static_cast<int>(trace.OfKind("payout").size());
}

// --- Every answer an ad can give -------------------------------------------------

struct AdsCase {
    const char* name;
    Strings args;
    int levels;
};

void PrintTo(const AdsCase& c, std::ostream* os) {
    *os << c.name;
}

class AdOutcomes : public testing::TestWithParam<AdsCase> {};

// Whatever the ads answer, each won level is claimed once and the game goes
// on; an ad that gives nothing leaves the plain claim, once a level end.
TEST_P(AdOutcomes, AFreshInstallClaimsAndPlaysOn) {
    const AdsCase& c = GetParam();
    Strings args = c.args;
    // The bot asks for the ad at every won level; short ads, as the headless
    // run spins through them.
    args.insert(args.end(), {"--seed", "2", "--autoplay-ads", "1", "--ad-seconds", "1"});
    const Played p = Play(c.levels, args);
    ASSERT_EQ(p.code, 0) << p.described;
    EXPECT_TRUE(p.errors.empty()) << p.errors;
    ASSERT_EQ(static_cast<int>(p.levelLines.size()), c.levels) << p.described;
    const TraceLog trace(p.trace);
    int won = 0;
    for (const json& l : trace.OfKind("levelOutcome")) won += l.value("won", false) ? 1 : 0;
    EXPECT_EQ(Payouts(trace), won) << "one payout a won level";
    EXPECT_EQ(static_cast<int>(trace.OfKind("level").size()), won)
        << "the counter moves once a won level";
    EXPECT_LE(static_cast<int>(trace.OfKind("claimMultiply").size()), won)
        << "the ad is asked for once a level end at most";
    // A multiplied claim that the ad did not pay for ends in the plain claim.
    ASSERT_GE(trace.OfKind("claimMultiply").size(), 1u) << "the bot did not ask";
    const bool adsPay =
        std::string(c.name) == "finished" || std::string(c.name) == "noInterstitial";
    EXPECT_EQ(trace.Count("claim", "way", "multiplied"), adsPay ? won : 0);
    EXPECT_EQ(trace.Count("claim", "way", "plain"), adsPay ? 0 : won);
}

INSTANTIATE_TEST_SUITE_P(
    Ads, AdOutcomes,
    testing::Values(AdsCase{"finished", {"--ads", "finished", "--interstitial", "ready"}, 1},
                    AdsCase{"skipped", {"--ads", "skipped"}, 1},
                    AdsCase{"failed", {"--ads", "failed"}, 1},
                    AdsCase{"unavailable", {"--ads", "unavailable"}, 1},
                    AdsCase{"noInterstitial", {"--interstitial", "none"}, 1}),
    [](const testing::TestParamInfo<AdsCase>& info) { return std::string(info.param.name); });

// --- Remote play orders ----------------------------------------------------------

struct OrderCase {
    const char* name;
    const char* order;
    int levels;
    const char* firstTheme;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class RemoteOrders : public testing::TestWithParam<OrderCase> {};

// Kinds with fewer variants than the one the default order puts there: the
// third level used to ask for a variant the kind does not have.
TEST_P(RemoteOrders, AFreshInstallPlaysTheReorderedThemes) {
    const OrderCase& c = GetParam();
    const Played p =
        Play(c.levels, {"--seed", "1"}, std::string("{\"remoteLevelOrder\": \"") + c.order + "\"}");
    ASSERT_EQ(p.code, 0) << p.described;
    ASSERT_EQ(static_cast<int>(p.levelLines.size()), c.levels) << p.described;
    for (const std::string& line : p.levelLines)
        EXPECT_NE(line.find(std::string("(") + c.firstTheme + ")"), std::string::npos) << line;
    std::ostringstream errors;
    for (const json& l : p.trace)
        if (l.value("kind", "") == "log" && l.value("level", "") == "error") errors << l.dump();
    EXPECT_TRUE(errors.str().empty()) << errors.str();
    EXPECT_TRUE(p.errors.empty()) << p.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Orders, RemoteOrders,
    testing::Values(OrderCase{"bottlesFirst", "1,0,2,3,4,5,6,7,8,9", 3, "bottles"}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rr::e2e
