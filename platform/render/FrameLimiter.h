#pragma once
#include <chrono>

namespace rr {

// Paces a window's frames to the display when vsync was asked for but the
// swap does not wait for it (a software renderer, a virtual display, a
// driver that ignores the swap interval): without it the loop spins a core
// on frames no screen shows.
class FrameLimiter {
  public:
    using Clock = std::chrono::steady_clock;

    explicit FrameLimiter(double hz = 60.0);

    // The swap interval could not be set at all: pace from the first frame.
    void Force() { decided_ = limiting_ = true; }
    // After each swap, at `now`. The first swaps are watched; once most of
    // them come back faster than the display could show them, each frame
    // waits out the rest of its period. Returns how long to wait.
    Clock::duration AfterSwap(Clock::time_point now);
    bool limiting() const { return limiting_; }
    bool decided() const { return decided_; }

    // Swaps watched before deciding.
    static constexpr int kWatched = 30;

  private:
    Clock::duration period_;
    Clock::time_point last_{}, next_{};
    int watched_ = 0, fast_ = 0;
    bool decided_ = false, limiting_ = false, started_ = false;
};

}  // namespace rr
