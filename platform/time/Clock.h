#pragma once
#include <cstdint>
#include <functional>

namespace rr {

// Frame time. Scaled time drives tweens, delayed calls and physics; unscaled
// time is what the player's wall clock sees.
struct Clock {
    double time = 0;          // scaled seconds since the first frame
    double unscaledTime = 0;  // real seconds since the first frame
    float deltaTime = 0;      // scaled seconds of this frame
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
