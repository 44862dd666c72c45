#include <gtest/gtest.h>

#include "platform/render/FrameLimiter.h"

namespace rr {
namespace {

using Clock = FrameLimiter::Clock;
using std::chrono::milliseconds;

// Swaps `n` times, each `gap` after the last plus what the limiter asked to wait.
Clock::time_point Swaps(FrameLimiter& f, Clock::time_point t, int n, Clock::duration gap,
                        Clock::duration* lastWait = nullptr) {
    for (int i = 0; i < n; ++i) {
        const auto wait = f.AfterSwap(t);
        if (lastWait) *lastWait = wait;
        t += wait + gap;
    }
    return t;
}

TEST(FrameLimiter, SwapsThatDoNotWaitForTheDisplayArePaced) {
    FrameLimiter f(50);  // 20 ms a frame
    Clock::duration wait{};
    Clock::time_point t = Swaps(f, Clock::time_point{}, FrameLimiter::kWatched, milliseconds(2));
    EXPECT_FALSE(f.decided());
    t = Swaps(f, t, 1, milliseconds(2), &wait);
    EXPECT_TRUE(f.limiting());
    // A 2 ms frame waits out the other 18.
    t = Swaps(f, t, 5, milliseconds(2), &wait);
    EXPECT_EQ(wait, milliseconds(18));
    // A frame that ran long is not made up for by the next ones.
    t = Swaps(f, t + milliseconds(100), 1, milliseconds(2), &wait);
    EXPECT_EQ(wait, Clock::duration::zero());
    Swaps(f, t, 1, milliseconds(2), &wait);
    EXPECT_EQ(wait, milliseconds(18));
}

TEST(FrameLimiter, SwapsThatWaitForTheDisplayAreLeftAlone) {
    FrameLimiter f(50);
    Clock::duration wait{};
    Swaps(f, Clock::time_point{}, FrameLimiter::kWatched + 5, milliseconds(20), &wait);
    EXPECT_TRUE(f.decided());
    EXPECT_FALSE(f.limiting());
    EXPECT_EQ(wait, Clock::duration::zero());
}

TEST(FrameLimiter, AForcedLimiterPacesFromTheFirstFrame) {
    FrameLimiter f(50);
    f.Force();
    Clock::duration wait{};
    Swaps(f, Clock::time_point{}, 2, milliseconds(5), &wait);
    EXPECT_EQ(wait, milliseconds(15));
}

}  // namespace
}  // namespace rr
