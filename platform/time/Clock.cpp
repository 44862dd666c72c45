#include "platform/time/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace rr {

namespace {
// About three centuries: far beyond any run, far inside int64.
constexpr double kLongestSeconds = 1e10;
// Fractions of a second up to thousandths count as themselves.
constexpr int64_t kSimplestDenominator = 1000;
}  // namespace

Ticks ToTicks(double seconds) {
    if (!(seconds > 0)) return 0;
    seconds = std::min(seconds, kLongestSeconds);
    return static_cast<Ticks>(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
}

Ticks ToTicks(float seconds) {
    if (!(seconds > 0)) return 0;
    const double x = std::min(static_cast<double>(seconds), kLongestSeconds);
    // Every real within half a float step of `x` reads as this float; the
    // first continued-fraction convergent inside that band is the simplest
    // fraction the float can stand for.
    const double band = x * 0x1p-24;
    int64_t p0 = 0, p1 = 1, q0 = 1, q1 = 0;
    double rest = x;
    for (int i = 0; i < 32; ++i) {
        const double whole = std::floor(rest);
        const auto a = static_cast<int64_t>(whole);
        const int64_t p2 = a * p1 + p0, q2 = a * q1 + q0;
        if (q2 > kSimplestDenominator) break;
        p0 = p1, p1 = p2, q0 = q1, q1 = q2;
        if (std::fabs(x - static_cast<double>(p1) / static_cast<double>(q1)) <= band) {
            if (kTicksPerSecond % q1 == 0) return p1 * (kTicksPerSecond / q1);
            return ToTicks(static_cast<double>(p1) / static_cast<double>(q1));
        }
        if (rest - whole < 1e-12) break;
        rest = 1 / (rest - whole);
    }
    return ToTicks(x);
}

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
