/*
 * Checks which scores a rival can draw for each theme, rating and player gun. A table lists the
 * full set of possible values per case, and Draws samples AIBalancePoints often enough to collect
 * that set. Comparing whole sets catches both a value that should not occur and one that never
 * does. Two further tests pin the gun-speed thresholds and the evenness of a draw.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/competition/AIBalance.h"
#include "game/targets/ArcheryGroup.h"
#include "platform/core/Random.h"

namespace rr::test {
namespace {

// The points a theme kind and rating can give, for a slow (rate of fire 0.5)
// and a fast (0.3, the default) player gun.
struct BalanceCase {
    int theme;
    int rating;
    std::set<int> slowGun;
    std::set<int> fastGun;
};

// Test names cannot hold a minus sign, so theme -1 with rating 4 becomes ThemeMinus1Rating4.
std::string Name(const BalanceCase& c) {
    auto n = [](int v) { return v < 0 ? "Minus" + std::to_string(-v) : std::to_string(v); };
    return "Theme" + n(c.theme) + "Rating" + n(c.rating);
}

class BalanceTest : public ::testing::TestWithParam<BalanceCase> {};

std::set<int> Draws(int theme, int rating, float rateOfFire) {
    // The fixed seed makes every run draw the same sequence. No case has more than three values,
    // so 400 draws missing one is practically impossible.
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(AIBalancePoints(theme, rating, rateOfFire, random));
    return seen;
}

TEST_P(BalanceTest, EachRatingDrawsFromItsRangeOfTheThemesValues) {
    const BalanceCase& c = GetParam();
    EXPECT_EQ(Draws(c.theme, c.rating, 0.5f), c.slowGun);
    EXPECT_EQ(Draws(c.theme, c.rating, 0.3f), c.fastGun);
}

std::vector<BalanceCase> AllCases() {
    std::vector<BalanceCase> out;
    auto same = [&](int t, int r, std::set<int> v) { out.push_back({t, r, v, v}); };
    for (int t = 0; t < 10; ++t) {
        // Ratings outside 0 to 4 give 10 points in every theme, whatever the gun.
        same(t, -1, {10});  // the default rating
        same(t, 5, {10});
        same(t, -7, {10});
    }
    for (int r : {-1, 0, 2, 4, 9}) {
        // An unknown theme gives 0 even with rating -1, so the theme is decided before the default
        // rating.
        same(-1, r, {0});
        same(10, r, {0});
    }
    same(0, 0, {50});
    same(0, 1, {50, 75});
    same(0, 2, {50, 75, 150});
    same(0, 3, {75, 150});
    same(0, 4, {150});
    same(1, 0, {10, 20});
    same(1, 1, {20, 30});
    same(1, 2, {30, 50});
    same(1, 3, {50, 60, 70});
    same(1, 4, {70});
    out.push_back({2, 0, {10}, {80}});
    out.push_back({2, 1, {10, 20}, {80, 90}});
    out.push_back({2, 2, {20}, {90}});
    out.push_back({2, 3, {30}, {100}});
    out.push_back({2, 4, {40}, {120}});
    same(3, 0, {0, 50});
    same(3, 1, {50});
    same(3, 2, {50, 100});
    same(3, 3, {100, 150});
    same(3, 4, {150});
    // Five values per theme, with neighbouring ratings sharing one: theme 4 draws 70 or 100 at
    // rating 1, and 100 or 120 at rating 2. Rating 4 has no next value and always gives the last.
    const std::pair<int, std::array<int, 5>> fives[] = {{4, {50, 70, 100, 120, 150}},
                                                        {5, {100, 120, 130, 150, 180}},
                                                        {6, {20, 30, 60, 100, 180}},
                                                        {7, {40, 50, 70, 100, 150}},
                                                        {9, {140, 160, 180, 220, 240}}};
    for (const auto& [t, v] : fives) {
        same(t, 0, {v[0], v[1]});
        same(t, 1, {v[1], v[2]});
        same(t, 2, {v[2], v[3]});
        same(t, 3, {v[3], v[4]});
        same(t, 4, {v[4]});
    }
    out.push_back({8, 0, {90, 100}, {350, 380}});
    out.push_back({8, 1, {100, 110}, {380, 450}});
    out.push_back({8, 2, {110, 120}, {450, 550}});
    // Past the end of the archery list: the last value, never less than rating 2 gives.
    out.push_back({8, 3, {120}, {550}});
    out.push_back({8, 4, {120}, {550}});
    return out;
}

INSTANTIATE_TEST_SUITE_P(AllThemes, BalanceTest, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) { return Name(info.param); });

// The first gun fires every 0.4 s: slow for the logs, but in archery it deals
// the small damage and scores many hits, so the rivals race that.
TEST(BalanceDrawTest, ArcheryRivalsFollowTheArcheryDamageNotTheLogsThreshold) {
    // In archery 0.4 and 0.49 still count as fast and give 550, while kFastGunRate itself already
    // counts as slow and gives 120.
    EXPECT_EQ(Draws(8, 4, 0.4f), (std::set<int>{550}));
    EXPECT_EQ(Draws(8, 4, 0.49f), (std::set<int>{550}));
    EXPECT_EQ(Draws(8, 4, ArcheryGroup::kFastGunRate), (std::set<int>{120}));
    EXPECT_EQ(Draws(2, 4, 0.4f), (std::set<int>{40})) << "the logs keep their own threshold";
}

TEST(BalanceDrawTest, APickIsUniformOverItsRange) {
    Random random(3);
    int high = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i)
        if (AIBalancePoints(0, 1, 0.3f, random) == 75) ++high;
    // Theme 0 at rating 1 gives 50 or 75. Over 4000 draws the share of 75 has a standard deviation
    // of about 0.008, so 0.04 allows roughly five of them.
    EXPECT_NEAR(static_cast<double>(high) / n, 0.5, 0.04);
}

}  // namespace
}  // namespace rr::test
