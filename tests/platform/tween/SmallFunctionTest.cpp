/*
 * Tests a move-friendly callable wrapper that must own its captured state and release it exactly
 * once. A shared_ptr captured by the lambdas serves as the probe: its use count tells how many
 * wrappers still hold a copy.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "platform/tween/SmallFunction.h"

namespace rr {
namespace {

TEST(SmallFunction, SmallAndLargeCapturesBothCallAndReleaseTheirState) {
    auto token = std::make_shared<int>(5);
    {
        SmallFunction<int(int)> small([token](int x) { return *token + x; });
        std::array<int, 64> big{};
        big[63] = 7;
        SmallFunction<int(int)> large([token, big](int x) { return big[63] + x; });
        EXPECT_EQ(small(1), 6);
        EXPECT_EQ(large(1), 8);
        // The local token, the copy in small and the copy in large.
        EXPECT_EQ(token.use_count(), 3);

        SmallFunction<int(int)> moved(std::move(large));
        EXPECT_FALSE(large);
        EXPECT_EQ(moved(2), 9);
        // Assigning over small must release the lambda it held, which takes the count from 3 to 2.
        small = std::move(moved);
        EXPECT_EQ(small(0), 7);
        EXPECT_EQ(token.use_count(), 2);
        small = nullptr;
        EXPECT_FALSE(small);
        EXPECT_EQ(token.use_count(), 1);
        // Filled again so that the end of the scope tests release by the destructor.
        small = [token](int) { return 1; };
    }
    EXPECT_EQ(token.use_count(), 1);
}

TEST(SmallFunction, EmptyCallablesStayEmpty) {
    std::function<void()> none;
    // Wrapping an empty std::function or a null function pointer must not yield a wrapper that
    // looks callable.
    SmallFunction<void()> f(none);
    EXPECT_FALSE(f);
    void (*fp)() = nullptr;
    SmallFunction<void()> g(fp);
    EXPECT_FALSE(g);
    int calls = 0;
    std::function<void()> some = [&calls] { ++calls; };
    SmallFunction<void()> h(some);
    ASSERT_TRUE(h);
    h();
    EXPECT_EQ(calls, 1);
}

TEST(SmallFunction, MutableCallablesKeepTheirState) {
    SmallFunction<int()> counter([n = 0]() mutable { return ++n; });
    counter();
    EXPECT_EQ(counter(), 2);
}

}  // namespace
}  // namespace rr
