/*
 * These tests check the framework's logger without a hub: a provider function made from two flags
 * stands in for it. Each test sets the flags, logs through the tagged, plain and error calls, and
 * reads the lines from a capture. The provider is global to Logger, so whatever was set before is
 * saved and put back.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "services/Logger.h"

namespace Zorvad {
namespace {

class LoggerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The function holds this fixture's address, so it must not outlive the test. TearDown
        // puts the previous provider back before the fixture goes.
        previous_ = Logger::SetEnabledProvider([this] { return hubExists && debug; });
    }
    void TearDown() override { Logger::SetEnabledProvider(std::move(previous_)); }

    // Tests pick lines by position, so the order here matters: tagged, plain, error.
    static void LogAllThree() {
        Logger::Log("ADS", "rewarded ready");
        Logger::Log("banner shown");
        Logger::Error("ADS", "failed to load");
    }

    bool hubExists = true;
    bool debug = true;
    Logger::EnabledProvider previous_;
};

TEST_F(LoggerTest, PrintsTheTaggedFormatsWhenDebugIsOn) {
    rr::LogCapture log;
    LogAllThree();
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0].level, rr::LogLevel::Info);
    EXPECT_EQ(log.lines()[0].text, "[ZRV-ADS] rewarded ready");
    EXPECT_EQ(log.lines()[1].level, rr::LogLevel::Info);
    EXPECT_EQ(log.lines()[1].text, "[ZRV] banner shown");
    EXPECT_EQ(log.lines()[2].level, rr::LogLevel::Error);
    EXPECT_EQ(log.lines()[2].text, "[ZRV] failed to load");  // no key on error lines
}

TEST_F(LoggerTest, PrintsNothingWithoutADebugHub) {
    struct Case {
        const char* name;
        bool hub, debug;
    };
    // Either flag being off is enough to silence all three calls, errors included.
    for (const Case c : {Case{"debug off", true, false}, Case{"no hub", false, true},
                         Case{"neither", false, false}}) {
        hubExists = c.hub;
        debug = c.debug;
        rr::LogCapture log;
        LogAllThree();
        EXPECT_TRUE(log.lines().empty()) << c.name;
    }
}

TEST_F(LoggerTest, AsksAtEveryLine) {
    // One capture spans both lines, so the single line found must be the one logged after the flag
    // changed.
    rr::LogCapture log;
    debug = false;
    Logger::Log("one");
    debug = true;
    Logger::Log("two");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "[ZRV] two");
}

TEST(LoggerProvider, WithNoProviderNothingIsPrinted) {
    // An empty function must count as "off" and not be called, since calling an empty
    // std::function throws. This test has no fixture, so it restores the provider itself.
    auto previous = Logger::SetEnabledProvider({});
    rr::LogCapture log;
    Logger::Log("ADS", "x");
    Logger::Log("x");
    Logger::Error("ADS", "x");
    EXPECT_TRUE(log.lines().empty());
    Logger::SetEnabledProvider(std::move(previous));
}

}  // namespace
}  // namespace Zorvad
