#include "platform/time/Clock.h"

#include <chrono>

namespace rr {

int64_t Clock::UnixSeconds() {
    using namespace std::chrono;
    const int64_t read = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    return wallClockHook ? wallClockHook(WallRead::UnixSeconds, read) : read;
}

int Clock::SystemMilliseconds() {
    using namespace std::chrono;
    const int read = static_cast<int>(
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() % 1000);
    return wallClockHook ? static_cast<int>(wallClockHook(WallRead::Milliseconds, read)) : read;
}

}  // namespace rr
