/*
 * Checks how a remote text becomes a gun order and that the built-in order is complete. Malformed
 * text rejects the whole list, while well-formed numbers that are out of range or repeated are
 * dropped singly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/economy/ShopManager.h"
#include "tests/support/CaseName.h"

namespace rr {
namespace {

struct OrderCase {
    const char* text;
    std::optional<std::vector<int>> order;  // nothing: the built-in order is used
};

class GunOrderParse : public ::testing::TestWithParam<OrderCase> {};

TEST_P(GunOrderParse, ReadsTheRemoteText) {
    const OrderCase& c = GetParam();
    // The count is an exclusive bound: 16 is accepted, 17 is dropped.
    EXPECT_EQ(ShopManager::ParseGunOrder(c.text, ShopManager::kGunCount), c.order) << c.text;
}

// First occurrences keep their place, so "4,4,1,4" gives 4, 1. A letter, an empty field, a
// fraction, a hex prefix or a number too large for an int each discards everything.
INSTANTIATE_TEST_SUITE_P(
    Texts, GunOrderParse,
    ::testing::Values(OrderCase{"3,1,2", std::vector<int>{3, 1, 2}},
                      OrderCase{" 16 , 0,5 ", std::vector<int>{16, 0, 5}},
                      OrderCase{"3,a", std::nullopt}, OrderCase{"", std::nullopt},
                      OrderCase{"3,,2", std::nullopt}, OrderCase{"3,1,", std::nullopt},
                      OrderCase{"2.5,1", std::nullopt}, OrderCase{"0x3", std::nullopt},
                      OrderCase{"99999999999999999999", std::nullopt},
                      // Out of range and repeated numbers are dropped, nothing is appended.
                      OrderCase{"3,17,-1,2", std::vector<int>{3, 2}},
                      OrderCase{"4,4,1,4", std::vector<int>{4, 1}},
                      // Nothing left to hand out: the built-in order.
                      OrderCase{"17,40", std::nullopt}),
    [](const testing::TestParamInfo<OrderCase>& info) {
        // GoogleTest needs distinct names, and the empty text has nothing to name it by, so the
        // index goes in too.
        return ::rr::test::CaseName("order", static_cast<int>(info.index), info.param.text);
    });

TEST(GunOrder, FallbackNamesEveryGunOnce) {
    // Comparing the sorted list with 0 to 16 catches a missing, repeated or out-of-range gun at
    // once.
    std::vector<int> sorted = ShopManager::FallbackGunOrder();
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> all(ShopManager::kGunCount);
    for (int i = 0; i < ShopManager::kGunCount; ++i) all[static_cast<size_t>(i)] = i;
    EXPECT_EQ(sorted, all);
}

}  // namespace
}  // namespace rr
