#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace rr {
namespace {

TEST(CommandLineTest, BadInputIsAOneLineError) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},          {"--seconds"},       {"--seconds", "-1"},
        {"--seconds", "nan"}, {"--frames", "12x"}, {"--seed", "-3"},
        {"--ads", "maybe"},   {"--data-dir", ""},  {"extra"},
    };
    for (const auto& args : bad) {
        const ParseResult r = ParseCommandLine(args);
        EXPECT_FALSE(r.error.empty()) << args[0];
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

TEST(CommandLineTest, ValuesTakeBothSpellingsAndServiceOptionsPassThrough) {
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
    for (const char* bad : {"3x5", "abc", "0x0", "540x", "x960", "-540x960"}) {
        const ParseResult r = ParseCommandLine({"--window", bad});
        EXPECT_FALSE(r.error.empty()) << bad;
    }
    WindowOptions w;
    std::string error;
    EXPECT_FALSE(ParseWindowOption("--frames", "3", w, error));
    EXPECT_TRUE(error.empty()) << "not a window option at all";
}

}  // namespace
}  // namespace rr
