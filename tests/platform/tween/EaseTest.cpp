/*
 * Compares each easing curve with reference values and checks the rules that hold for them as a
 * group. The kCases table feeds the parameterised EaseValues test, and the plain tests use the
 * same table to confirm that no Ease is left out. A curve maps progress from 0 to 1 to a value
 * that starts at 0 and ends at 1, though Back and Elastic may leave that range in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "platform/tween/Ease.h"

namespace rr {
namespace {

struct EaseCase {
    Ease ease;
    float quarter;  // reference value at t = 0.25
    float half;     // reference value at t = 0.5
};

// Values of the standard Penner curves (Back overshoot 1.70158).
const EaseCase kCases[] = {
    {Ease::Linear, 0.25f, 0.5f},
    {Ease::InSine, 0.07612047f, 0.2928932f},
    {Ease::OutSine, 0.3826834f, 0.7071068f},
    {Ease::InOutSine, 0.1464466f, 0.5f},
    {Ease::InQuad, 0.0625f, 0.25f},
    {Ease::OutQuad, 0.4375f, 0.75f},
    {Ease::InOutQuad, 0.125f, 0.5f},
    {Ease::InCubic, 0.015625f, 0.125f},
    {Ease::OutCubic, 0.578125f, 0.875f},
    {Ease::InOutCubic, 0.0625f, 0.5f},
    {Ease::InQuart, 0.00390625f, 0.0625f},
    {Ease::OutQuart, 0.6835938f, 0.9375f},
    {Ease::InOutQuart, 0.03125f, 0.5f},
    {Ease::InQuint, 0.0009765625f, 0.03125f},
    {Ease::OutQuint, 0.7626953f, 0.96875f},
    {Ease::InOutQuint, 0.015625f, 0.5f},
    {Ease::InExpo, 0.005524272f, 0.03125f},
    {Ease::OutExpo, 0.8232233f, 0.96875f},
    {Ease::InOutExpo, 0.015625f, 0.5f},
    {Ease::InCirc, 0.03175416f, 0.1339746f},
    {Ease::OutCirc, 0.6614378f, 0.8660254f},
    {Ease::InOutCirc, 0.0669873f, 0.5f},
    {Ease::InBack, -0.06413656f, -0.0876975f},
    {Ease::OutBack, 0.8174097f, 1.087697f},
    {Ease::InOutBack, -0.09968184f, 0.5f},
    {Ease::InElastic, -0.005524272f, -0.015625f},
    {Ease::OutElastic, 0.9116117f, 1.015625f},
    {Ease::InOutElastic, 0.01196944f, 0.5f},
    {Ease::InBounce, 0.02734375f, 0.234375f},
    {Ease::OutBounce, 0.4726562f, 0.765625f},
    {Ease::InOutBounce, 0.1171875f, 0.5f},
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, MatchReferenceAndHitBothEndsExactly) {
    const EaseCase& c = GetParam();
    // The ends are compared exactly, as a bare formula can miss them: 2^(10(t - 1)), which fits
    // the InExpo values, gives about 0.00098 at t = 0 and not 0.
    EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f);
    EXPECT_NEAR(EaseValue(c.ease, 0.25f), c.quarter, 2e-6f);
    EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 2e-6f);
    // Outside the range the curve holds its ends.
    EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(EaseValue(c.ease, 2.0f), 1.0f);
    // Progress that is not a number counts as the start.
    EXPECT_EQ(EaseValue(c.ease, std::nanf("")), 0.0f);
}

// The ease names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(AllEases, EaseValues, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(EaseName(info.param.ease)); });

TEST(Ease, EveryEaseHasAReferenceCaseAndANameThatReadsBack) {
    // Must stop the test on failure, because the loop below indexes kCases up to kEaseCount.
    ASSERT_EQ(std::size(kCases), static_cast<size_t>(kEaseCount));
    for (int i = 0; i < kEaseCount; ++i) {
        const auto e = static_cast<Ease>(i);
        // The table has to follow the order of the enum; a new ease needs its row at the matching
        // place.
        EXPECT_EQ(kCases[i].ease, e);
        EXPECT_EQ(EaseFromName(EaseName(e)), e);
    }
    // Names are matched with their case, and an unknown or empty one gives no value instead of a
    // default.
    EXPECT_EQ(EaseFromName("outquad"), std::nullopt);
    EXPECT_EQ(EaseFromName(""), std::nullopt);
}

TEST(Ease, DefaultIsOutQuad) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST(Ease, CurvesAreContinuousAcrossTheirHalves) {
    // The InOut halves and the bounce pieces must meet without a jump.
    for (int i = 0; i < kEaseCount; ++i) {
        const auto e = static_cast<Ease>(i);
        float prev = EaseValue(e, 0);
        for (int k = 1; k <= 1000; ++k) {
            const float v = EaseValue(e, static_cast<float>(k) / 1000);
            // The limit lies just above a legitimate step: OutCirc rises by sqrt(1 - 0.999^2),
            // about 0.0447, in its first thousandth.
            ASSERT_LT(std::fabs(v - prev), 0.05f) << EaseName(e) << " jumps at " << k;
            prev = v;
        }
    }
}

}  // namespace
}  // namespace rr
