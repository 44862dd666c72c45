#include "platform/time/Clock.h"

#include <chrono>

namespace rr {

int64_t Clock::UnixSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int Clock::SystemMilliseconds() {
    using namespace std::chrono;
    return static_cast<int>(
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() % 1000);
}

}  // namespace rr
