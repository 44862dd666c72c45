/*
 * Checks the pure curve functions behind punches and jumps at their ends, peaks and extreme
 * arguments.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/tween/TweenMath.h"

namespace rr {
namespace {

TEST(PunchWave, IsZeroAtBothEndsAndPeaksOnTheFirstSwing) {
    // Vibrato 10 means twenty half swings, so doubling INT_MAX in int would overflow; the result
    // must stay finite.
    for (int vibrato : {0, 1, 10, 1000, INT_MAX}) {
        EXPECT_EQ(tweenmath::PunchWave(0, vibrato, 1), 0) << vibrato;
        EXPECT_EQ(tweenmath::PunchWave(1, vibrato, 1), 0) << vibrato;
        EXPECT_TRUE(std::isfinite(tweenmath::PunchWave(0.3f, vibrato, 1))) << vibrato;
    }
    EXPECT_NEAR(tweenmath::PunchWave(0.5f, 0, 0), 1, 1e-6f);
    // Vibrato 10: twenty half swings; the second goes back past the start.
    EXPECT_NEAR(tweenmath::PunchWave(0.025f, 10, 1), 1, 1e-5f);
    EXPECT_NEAR(tweenmath::PunchWave(0.075f, 10, 1), -0.95f, 1e-5f);
    EXPECT_NEAR(tweenmath::PunchWave(0.075f, 10, 0.5f), -0.475f, 1e-5f);
    EXPECT_EQ(tweenmath::PunchWave(0.075f, 10, 0), 0);
}

TEST(JumpArc, PeaksAtPowerInTheMiddleOfEachHop) {
    EXPECT_FLOAT_EQ(tweenmath::JumpArc(0.5f, 1, 2), 2);
    // Two hops split the range in half: the first peaks at 0.25 and touches down at 0.5.
    EXPECT_FLOAT_EQ(tweenmath::JumpArc(0.25f, 2, 2), 2);
    EXPECT_FLOAT_EQ(tweenmath::JumpArc(0.5f, 2, 2), 0);
    EXPECT_EQ(tweenmath::JumpArc(1, 3, 2), 0);
    EXPECT_EQ(tweenmath::JumpArc(0, 3, 2), 0);
}

}  // namespace
}  // namespace rr
