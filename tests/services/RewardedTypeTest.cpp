/*
 * Pins the two-way mapping between reward kinds, their stored numbers and their names. One test
 * walks a table from number to name and back, the other checks that numbers and texts outside the
 * list find nothing.
 */
#include <gtest/gtest.h>

#include "services/RewardedType.h"

namespace Zorvad {
namespace {

// The numbers are written into players' section files: they must never move.
TEST(RewardedType, EveryValueHasItsNumberAndName) {
    const std::pair<int32_t, const char*> table[] = {
        {-1, "None"},       {0, "Jersey"},         {1, "Bat"},           {2, "Jumper"},
        {3, "Power"},       {4, "Diamond"},        {5, "Stadium"},       {6, "Key"},
        {7, "Claim3x"},     {8, "Claim4x"},        {9, "Claim5x"},       {10, "Pitcher"},
        {11, "Strike"},     {12, "SecondChance"},  {13, "Offline3x"},    {14, "Bonus"},
        {15, "Cap"},        {16, "RandomBat"},     {17, "RandomJersey"}, {18, "HitAgain"},
        {19, "Gun"},        {20, "ClaimMultiply"}, {21, "CaseItem"},     {22, "Money"},
        {23, "BonusAgain"},
    };
    for (auto [value, name] : table) {
        const auto type = static_cast<RewardedType>(value);
        EXPECT_EQ(RewardedTypeName(type), name) << value;
        EXPECT_EQ(RewardedTypeFromName(name), type) << name;
    }
    // The loop reaches the kinds by casting numbers, so these two lines tie the enumerators
    // themselves to 19 and -1.
    EXPECT_EQ(static_cast<int32_t>(RewardedType::Gun), 19);
    EXPECT_EQ(static_cast<int32_t>(RewardedType::None), -1);
}

TEST(RewardedType, NumbersOutsideTheListHaveNoName) {
    // -2 and 24 lie just past the two ends of the list, -1 and 23.
    for (int32_t v : {-2, 24, 1000})
        EXPECT_TRUE(RewardedTypeName(static_cast<RewardedType>(v)).empty());
    // The lookup is case-sensitive: "Gun" is found, "gun" is not.
    EXPECT_FALSE(RewardedTypeFromName("gun").has_value());
    EXPECT_FALSE(RewardedTypeFromName("").has_value());
}

}  // namespace
}  // namespace Zorvad
