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
