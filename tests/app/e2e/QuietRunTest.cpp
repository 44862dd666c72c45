/*
 * Launches the game twice with the same seed and frame count, the second time with --verbose, and
 * compares what reaches standard error with what the trace holds. Launch does one complete run in
 * a folder of its own, emptied first, and hands back both readings as plain values, so the test
 * needs no live process.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/app/e2e/GameProcess.h"
#include "tests/app/e2e/TraceLog.h"

namespace rr::e2e {
namespace {

constexpr double kRunWallSeconds = 200;

struct Quiet {
    std::string stderrText;
    int infoLinesTraced = 0;
};

Quiet Launch(const std::string& name, std::vector<std::string> args) {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    const auto base = GameProcess::RunsRoot() / "e2e" /
                      (std::string(info->test_suite_name()) + "." + info->name()) / name;
    std::filesystem::remove_all(base);
    GameProcess game(base / "run", base / "data", std::move(args));
    std::string error;
    Quiet q;
    if (!game.Start(&error)) {
        // ASSERT macros cannot be used in a function that returns a value. The default Quiet
        // returned next has a count of 0, so the caller's greater-than-zero check fails too.
        ADD_FAILURE() << error;
        return q;
    }
    EXPECT_EQ(game.Wait(kRunWallSeconds), 0) << game.Describe();
    q.stderrText = game.Stderr();
    q.infoLinesTraced = TraceLog(game.Trace()).Count("log", "level", "info");
    return q;
}

// A player's console shows warnings and errors; --verbose shows the rest, and
// the trace keeps every line either way.
TEST(QuietRun, StandardErrorKeepsToWarningsUnlessVerbose) {
    const Quiet quiet = Launch("quiet", {"--frames", "120", "--seed", "4"});
    EXPECT_EQ(quiet.stderrText.find("[info]"), std::string::npos) << quiet.stderrText;
    EXPECT_GT(quiet.infoLinesTraced, 0);

    const Quiet verbose = Launch("verbose", {"--frames", "120", "--seed", "4", "--verbose"});
    EXPECT_NE(verbose.stderrText.find("[info] seed 4"), std::string::npos) << verbose.stderrText;
    EXPECT_EQ(verbose.infoLinesTraced, quiet.infoLinesTraced);
}

}  // namespace
}  // namespace rr::e2e
