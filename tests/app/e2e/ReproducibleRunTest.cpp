#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/app/e2e/GameProcess.h"
#include "tests/app/e2e/TraceLog.h"

namespace rr::e2e {
namespace {

using Strings = std::vector<std::string>;

constexpr double kRunWallSeconds = 400;

std::string ReadWhole(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct PlayedRun {
    std::string trace;  // byte for byte
    TraceLog lines{{}};
    std::string out;
};

// One fresh-install run in `base`. Every run uses the same folders, so paths
// in the trace cannot tell two runs apart.
PlayedRun FreshRun(const std::filesystem::path& base, const Strings& args) {
    std::filesystem::remove_all(base / "data");
    GameProcess game(base / "run", base / "data", args);
    std::string error;
    PlayedRun run;
    if (!game.Start(&error)) {
        ADD_FAILURE() << error;
        return run;
    }
    const auto code = game.Wait(kRunWallSeconds);
    EXPECT_EQ(code, 0) << game.Describe();
    run.trace = ReadWhole(game.TracePath());
    run.lines = TraceLog(game.Trace());
    run.out = game.Stdout();
    return run;
}

Strings LinesOfKind(const TraceLog& t, std::string_view kind) {
    Strings s;
    for (const auto& l : t.OfKind(kind)) s.push_back(l.dump());
    return s;
}

// The first line that differs, for the failure message.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream x(a), y(b);
    std::string la, lb;
    for (int n = 1;; ++n) {
        const bool ha = static_cast<bool>(std::getline(x, la));
        const bool hb = static_cast<bool>(std::getline(y, lb));
        if (!ha && !hb) return "none";
        if (!ha || !hb || la != lb)
            return "line " + std::to_string(n) + ":\n  " + (ha ? la : "<end>") + "\n  " +
                   (hb ? lb : "<end>");
    }
}

// Two launches with the same seed and options play the same game: the rivals'
// names, the plates' values, the analytics times and every frame's length.
TEST(ReproducibleRun, TheSameSeedGivesByteIdenticalTraces) {
    const auto base = RunFolder("");
    const Strings args = {"--autoplay",   "2",        "--seed", "11",
                          "--frame-time", "1/60:1/8", "--ads",  "skipped"};
    const PlayedRun first = FreshRun(base, args);
    const PlayedRun second = FreshRun(base, args);
    ASSERT_FALSE(first.trace.empty());
    ASSERT_FALSE(first.lines.OfKind("analytics").empty());
    ASSERT_FALSE(first.lines.OfKind("rival").empty());
    EXPECT_TRUE(first.trace == second.trace)
        << "first difference at " << FirstDifference(first.trace, second.trace);
}

// Without --seed each launch takes its own seed from the clock and says which,
// and that seed given back plays the same run again.
TEST(ReproducibleRun, ASeedFromTheClockIsTracedAndPlaysTheRunAgain) {
    const auto base = RunFolder("");
    const Strings args = {"--autoplay", "1"};
    const PlayedRun first = FreshRun(base, args);
    const auto seeds = first.lines.OfKind("seed");
    ASSERT_EQ(seeds.size(), 1u) << first.trace.substr(0, 400);
    EXPECT_EQ(seeds[0].value("from", ""), "clock");
    const uint64_t seed = seeds[0].value("seed", uint64_t{0});
    EXPECT_NE(first.out.find("with seed " + std::to_string(seed)), std::string::npos) << first.out;

    const PlayedRun other = FreshRun(base, args);
    const auto otherSeeds = other.lines.OfKind("seed");
    ASSERT_EQ(otherSeeds.size(), 1u);
    EXPECT_NE(otherSeeds[0].value("seed", uint64_t{0}), seed) << "a new seed every launch";

    Strings again = args;
    again.insert(again.end(), {"--seed", std::to_string(seed)});
    const PlayedRun replay = FreshRun(base, again);
    // What the seed decides repeats: the level's shots and scores.
    EXPECT_EQ(LinesOfKind(first.lines, "score"), LinesOfKind(replay.lines, "score"));
    EXPECT_EQ(LinesOfKind(first.lines, "levelOutcome"), LinesOfKind(replay.lines, "levelOutcome"));
}

}  // namespace
}  // namespace rr::e2e
