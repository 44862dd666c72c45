#pragma once
#include <cstdint>
#include <functional>

namespace rr {

// Game time counts whole ticks, so that n frames of 1/60 s are exactly n/60 s
// however long a run lasts. A tick divides every common frame rate (24 to
// 240 frames a second) and the millisecond.
using Ticks = int64_t;
inline constexpr Ticks kTicksPerSecond = 720720000;

// Seconds to the nearest tick; not-a-number and negative times are 0, huge
// ones stop at a few centuries.
Ticks ToTicks(double seconds);
// Float seconds stand for the simplest fraction they can hold: 0.3f is
// 0.300000012 s and 1/60.0f is 0.0166666675 s, but they count as 3/10 and
// 1/60, so a 0.3 s wait is 18 frames of 1/60 s.
Ticks ToTicks(float seconds);
inline double ToSeconds(Ticks t) {
    return static_cast<double>(t) / static_cast<double>(kTicksPerSecond);
}

// Frame time. Scaled time drives tweens, delayed calls and physics; unscaled
// time is what the player's wall clock sees. The tick counts are the truth;
// the seconds beside them are kept in step for readers.
struct Clock {
    Ticks ticks = 0;               // scaled time since the first frame
    Ticks unscaledTicks = 0;       // real time since the first frame
    Ticks deltaTicks = 0;          // scaled length of this frame
    Ticks unscaledDeltaTicks = 0;  // real length of this frame
    double time = 0;               // `ticks` in seconds
    double unscaledTime = 0;       // `unscaledTicks` in seconds
    float deltaTime = 0;           // `deltaTicks` in seconds
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    uint64_t frame = 0;  // index of the current frame, from 0

    // Whole seconds since the Unix epoch, from the system clock.
    static int64_t UnixSeconds();
    // Milliseconds part (0..999) of the system clock.
    static int SystemMilliseconds();

    // Every read of the system clock passes through this when it is set,
    // with the value read; what it returns is used instead (a recorded
    // session notes each value and its replay hands the same ones back).
    enum class WallRead { UnixSeconds, Milliseconds };
    static inline std::function<int64_t(WallRead, int64_t read)> wallClockHook;
};

}  // namespace rr
