/*
 * Feeds argument lists to ParseCommandLine and checks either the parsed options or the error text.
 * Most tests walk a table of cases, and a refused line has to give a message without a line break.
 * The last parts cover what a recording keeps of its command line and what a replay accepts;
 * FrameSteps is tested here too, as it turns the parsed frame-time range into actual steps.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/CommandLine.h"
#include "app/FrameSteps.h"

namespace rr {
namespace {

TEST(CommandLineTest, BadInputIsAOneLineError) {
    // Each inner list is a whole command line, parsed on its own.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--seconds"},
        {"--seconds", "-1"},
        {"--seconds", "nan"},
        {"--frames", "12x"},
        {"--seed", "-3"},
        {"--ads", "maybe"},
        {"--data-dir", ""},
        {"extra"},
        {"--test-kill-at", "frame:x"},
        {"--test-kill-at", "boss#0"},
        {"--test-kill-at", ":a=b"},
        {"--test-kill-at", "gameState:state"},
        // A trace line can only be watched when there is a trace.
        {"--test-kill-at", "boss"},
    };
    for (const auto& args : bad) {
        const ParseResult r = ParseCommandLine(args);
        EXPECT_FALSE(r.error.empty()) << args[0];
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

TEST(CommandLineTest, ValuesTakeBothSpellingsAndServiceOptionsPassThrough) {
    // Both "--name value" and "--name=value" appear; ads and data-dir must land in the nested
    // service options.
    const ParseResult r = ParseCommandLine(
        {"--headless", "--frames=30", "--seed", "42", "--ads", "skipped", "--data-dir=/tmp/x"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 30u);
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.services.adsOutcome, AdsOutcome::Skipped);
    EXPECT_EQ(r.options.services.dataDir, "/tmp/x");
    EXPECT_NE(HelpText().find("--remote-config"), std::string::npos);
}

TEST(CommandLineTest, WithoutSeedTheRunTakesOneFromTheClockAndStaysQuiet) {
    const ParseResult r = ParseCommandLine({"--headless"});
    // An empty optional keeps "no seed given" apart from a seed of 0.
    EXPECT_FALSE(r.options.seed.has_value());
    EXPECT_FALSE(r.options.verbose);
    EXPECT_TRUE(ParseCommandLine({"--verbose"}).options.verbose);
}

TEST(CommandLineTest, AKillPointIsAFrameOrTheNthTraceLineOfAKind) {
    struct Case {
        std::string text;
        bool atFrame;
        uint64_t frame;
        std::string kind, field, value;
        int count;
    };
    // In "gameState:state=SHOOTING_START#4" the kind stands before the colon, then field and value
    // around "=", and the count after "#". Without "#" the count is 1, and a frame point leaves
    // the text fields empty.
    const Case cases[] = {
        {"frame:600", true, 600, "", "", "", 1},
        {"boss", false, 0, "boss", "", "", 1},
        {"money#7", false, 0, "money", "", "", 7},
        {"gameState:state=SHOOTING_START#4", false, 0, "gameState", "state", "SHOOTING_START", 4},
        {"payout:level=3", false, 0, "payout", "level", "3", 1},
    };
    for (const Case& c : cases) {
        // Every case gets a trace because points on trace lines need one; the check after the loop
        // shows that a frame point does not.
        const ParseResult r = ParseCommandLine({"--trace", "/tmp/t", "--test-kill-at", c.text});
        ASSERT_TRUE(r.error.empty()) << c.text << ": " << r.error;
        // Stops before the dereference below when no kill point was parsed.
        ASSERT_TRUE(r.options.killAt) << c.text;
        const KillPoint& k = *r.options.killAt;
        EXPECT_EQ(k.atFrame, c.atFrame) << c.text;
        EXPECT_EQ(k.frame, c.frame) << c.text;
        EXPECT_EQ(k.kind, c.kind) << c.text;
        EXPECT_EQ(k.field, c.field) << c.text;
        EXPECT_EQ(k.value, c.value) << c.text;
        EXPECT_EQ(k.count, c.count) << c.text;
    }
    EXPECT_TRUE(ParseCommandLine({"--test-kill-at", "frame:5"}).error.empty()) << "no trace needed";
}

}  // namespace
}  // namespace rr

namespace rr {
namespace {

TEST(CommandLineTest, WindowOptionsAreCheckedAndKept) {
    const ParseResult ok = ParseCommandLine({"--window", "720x1280", "--screenshot=/tmp/a.png"});
    ASSERT_TRUE(ok.error.empty()) << ok.error;
    EXPECT_EQ(ok.options.window.width, 720);
    EXPECT_EQ(ok.options.window.height, 1280);
    EXPECT_EQ(ok.options.window.screenshot, "/tmp/a.png");
    // "3x5" has the right form and is still refused, so a size must also be large enough.
    for (const char* bad : {"3x5", "abc", "0x0", "540x", "x960", "-540x960"}) {
        const ParseResult r = ParseCommandLine({"--window", bad});
        EXPECT_FALSE(r.error.empty()) << bad;
    }
    WindowOptions w;
    std::string error;
    // False with an empty error means "not my option"; a caller can tell that from a window option
    // with a bad value.
    EXPECT_FALSE(ParseWindowOption("--frames", "3", w, error));
    EXPECT_TRUE(error.empty()) << "not a window option at all";
}

}  // namespace
}  // namespace rr

namespace rr {
namespace {

TEST(CommandLineTest, FrameTimeIsAFixedStepOrASeededRange) {
    struct Case {
        const char* text;
        float min, max;
    };
    // A single value sets both ends, so "0.1" gives min = max = 0.1, while "1/60:1/8" gives about
    // 0.0167 to 0.125. Equal ends in a range are allowed.
    for (const Case c : {Case{"1/60", 1 / 60.0f, 1 / 60.0f}, Case{"0.1", 0.1f, 0.1f},
                         Case{"1/60:1/8", 1 / 60.0f, 0.125f}, Case{"0.05:0.05", 0.05f, 0.05f}}) {
        const ParseResult r = ParseCommandLine({"--frame-time", c.text});
        ASSERT_TRUE(r.error.empty()) << c.text << ": " << r.error;
        EXPECT_FLOAT_EQ(r.options.frameTime.min, c.min) << c.text;
        EXPECT_FLOAT_EQ(r.options.frameTime.max, c.max) << c.text;
    }
    EXPECT_TRUE(ParseCommandLine({}).options.frameTime.fixed());
    // Besides malformed text this covers numbers out of bounds: zero, negative, a division by
    // zero, the too long "2", and a range whose ends are reversed.
    for (const char* bad : {"0", "-1/60", "1/0", "2", "1/8:1/60", "a:b", "1/60:", ":1/8", "nan",
                            "0.1x", "1/60:1/8:1/4"}) {
        const ParseResult r = ParseCommandLine({"--frame-time", bad});
        EXPECT_FALSE(r.error.empty()) << bad;
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

TEST(FrameStepsTest, JitteredStepsStayInTheirRangeAndRepeatWithTheSeed) {
    const FrameTime range{1 / 60.0f, 0.125f};
    // a and b share a seed and must agree at each step; other differs in the seed alone.
    FrameSteps a(range, 7), b(range, 7), other(range, 8);
    // Both start outside the range on the far side, so the first step replaces them.
    float lo = 1, hi = 0;
    bool differs = false;
    for (int i = 0; i < 500; ++i) {
        const float step = a.Next();
        EXPECT_EQ(step, b.Next());
        // Once a difference is found the short circuit stops drawing from other; until then both
        // sequences are compared at the same position.
        differs = differs || step != other.Next();
        lo = std::min(lo, step);
        hi = std::max(hi, step);
    }
    EXPECT_GE(lo, range.min);
    EXPECT_LE(hi, range.max);
    // 0.03 lies about 12% up the range and 0.11 about 86%, so 500 steps spread over it should pass
    // both marks.
    EXPECT_LT(lo, 0.03f) << "short frames come too";
    EXPECT_GT(hi, 0.11f) << "and long ones";
    EXPECT_TRUE(differs) << "another seed, other steps";
    FrameSteps fixed({0.1f, 0.1f}, 3);
    EXPECT_EQ(fixed.Next(), 0.1f);
}

}  // namespace
}  // namespace rr

namespace rr {
namespace {

TEST(CommandLineTest, ARecordingKeepsTheGamesOptionsAndLeavesOutTheRunsOwn) {
    const ParseResult r = ParseCommandLine(
        {"--headless", "--record", "r.jsonl", "--autoplay", "3", "--seed=9", "--trace", "t",
         "--ads=skipped", "--data-dir", "d", "--set-pref", "level=4", "--frames", "10",
         "--remote-config", "rc.json", "--frame-time", "1/60:1/8"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.options.recordFile, "r.jsonl");
    // Arguments are kept in order and as spelled: "--ads=skipped" stays one word, "--autoplay" and
    // "3" stay two. The seed and the remote config are left out here; a replay file has its own
    // fields for them.
    EXPECT_EQ(r.options.gameArgs,
              (std::vector<std::string>{"--autoplay", "3", "--ads=skipped", "--set-pref", "level=4",
                                        "--frame-time", "1/60:1/8"}));
}

TEST(CommandLineTest, AReplayTakesOnlyHowItIsShownAndKept) {
    struct Case {
        std::vector<std::string> args;
        const char* error;  // empty: accepted
    };
    // The same "--screenshot-at" arguments pass with a window and fail without one, and the option
    // needs both of its values.
    const Case cases[] = {
        {{"--replay", "r", "--trace", "t", "--data-dir", "d"}, ""},
        {{"--replay", "r", "--window", "540x960", "--screenshot-at", "120", "f.png"}, ""},
        {{"--replay", "r", "--seed", "3"}, "--seed cannot be given with --replay"},
        {{"--replay", "r", "--autoplay", "2"}, "--autoplay cannot be given with --replay"},
        {{"--replay", "r", "--record", "x"}, "--record cannot be given with --replay"},
        {{"--replay", "r", "--screenshot-at", "120", "f.png"}, "--screenshot-at needs a window"},
        {{"--screenshot-at", "x", "f.png"}, "needs a frame number and a file name"},
        {{"--screenshot-at", "12"}, "needs a frame number and a file name"},
        {{"--replay"}, "--replay needs a value"},
    };
    for (const Case& c : cases) {
        const ParseResult r = ParseCommandLine(c.args);
        if (std::string(c.error).empty()) {
            EXPECT_EQ(r.error, "") << c.args.back();
        } else {
            // The expected text may be just a part of the message.
            EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
            EXPECT_EQ(r.error.find('\n'), std::string::npos);
        }
    }
    // With "=" the first value is attached to the option and the file name still follows as the
    // next argument.
    const ParseResult shot =
        ParseCommandLine({"--replay", "r", "--window", "600x1000", "--screenshot-at=7", "a.png"});
    ASSERT_EQ(shot.error, "");
    EXPECT_EQ(shot.options.screenshotAtFrame, 7u);
    EXPECT_EQ(shot.options.screenshotAtFile, "a.png");
    EXPECT_EQ(shot.options.window.width, 600);
}

}  // namespace
}  // namespace rr
