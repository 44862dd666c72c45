/*
 * Checks which log levels reach standard error, and with what prefix, by capturing what the sink
 * prints before and after the threshold is lowered.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace rr {
namespace {

TEST(Log, StandardErrorShowsWarningsAndErrorsUnlessToldToShowMore) {
    const auto printed = [](LogLevel level) {
        testing::internal::CaptureStderr();
        Log::StderrSink(level, "a line");
        return testing::internal::GetCapturedStderr();
    };
    EXPECT_EQ(printed(LogLevel::Info), "");
    EXPECT_EQ(printed(LogLevel::Warning), "[warning] a line\n");
    EXPECT_EQ(printed(LogLevel::Error), "[error] a line\n");
    Log::SetStderrLevel(LogLevel::Info);
    EXPECT_EQ(printed(LogLevel::Info), "[info] a line\n");
    // The level outlasts this test, so it is set back for others in the same process.
    Log::SetStderrLevel(LogLevel::Warning);
}

}  // namespace
}  // namespace rr
