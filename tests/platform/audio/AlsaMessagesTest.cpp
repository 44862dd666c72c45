#include <dlfcn.h>
#include <gtest/gtest.h>

#include "platform/audio/AlsaMessages.h"
#include "platform/core/Log.h"

namespace rr {
namespace {

// What OpenAL meets on a machine without a sound card: the library cannot
// open a device and says so. Its lines land in the log, not on stderr.
TEST(AlsaMessages, TheSoundLibrarysComplaintsGoToTheLogNotToStandardError) {
    if (!AlsaMessages::RouteToLog()) GTEST_SKIP() << "no ALSA library on this machine";
    void* lib = dlopen("libasound.so.2", RTLD_NOW);
    ASSERT_NE(lib, nullptr);
    using Open = int (*)(void**, const char*, int, int);
    auto open = reinterpret_cast<Open>(dlsym(lib, "snd_pcm_open"));
    ASSERT_NE(open, nullptr);
    LogCapture log;
    testing::internal::CaptureStderr();
    void* pcm = nullptr;
    const int rc = open(&pcm, "rr_no_such_device", 0, 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_LT(rc, 0);
    EXPECT_EQ(err, "");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "ALSA")) << log.lines().size() << " lines";
    EXPECT_TRUE(log.Contains(LogLevel::Info, "rr_no_such_device"));
    dlclose(lib);
}

}  // namespace
}  // namespace rr
