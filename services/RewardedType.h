#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace Zorvad {

// Kinds of rewarded items. Labels rewarded-ad requests and keys the unlock
// ledger; the values are stored in the section file, so never renumber them.
enum class RewardedType : int32_t {
    None = -1,
    Jersey = 0,
    Bat = 1,
    Jumper = 2,
    Power = 3,
    Diamond = 4,
    Stadium = 5,
    Key = 6,
    Claim3x = 7,
    Claim4x = 8,
    Claim5x = 9,
    Pitcher = 10,
    Strike = 11,
    SecondChance = 12,
    Offline3x = 13,
    Bonus = 14,
    Cap = 15,
    RandomBat = 16,
    RandomJersey = 17,
    HitAgain = 18,
    Gun = 19,
    ClaimMultiply = 20,
    CaseItem = 21,
    Money = 22,
    BonusAgain = 23,
};

inline constexpr int32_t kFirstRewardedType = -1;
inline constexpr int32_t kLastRewardedType = 23;

// The value's name, or an empty view for a number outside the list (a store
// written by a newer build may hold one).
std::string_view RewardedTypeName(RewardedType type);

// The value with that exact name, if any.
std::optional<RewardedType> RewardedTypeFromName(std::string_view name);

}  // namespace Zorvad
