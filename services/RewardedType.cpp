/*
 * Converts rewarded types to names and back through one table, whose order must follow the enum's
 * values.
 */
#include "services/RewardedType.h"

#include <array>

namespace Zorvad {

namespace {
// Indexed by value + 1.
constexpr std::array<std::string_view, kLastRewardedType - kFirstRewardedType + 1> kNames = {
    "None",    "Jersey",        "Bat",       "Jumper",       "Power",
    "Diamond", "Stadium",       "Key",       "Claim3x",      "Claim4x",
    "Claim5x", "Pitcher",       "Strike",    "SecondChance", "Offline3x",
    "Bonus",   "Cap",           "RandomBat", "RandomJersey", "HitAgain",
    "Gun",     "ClaimMultiply", "CaseItem",  "Money",        "BonusAgain",
};
}  // namespace

std::string_view RewardedTypeName(RewardedType type) {
    const auto v = static_cast<int32_t>(type);
    // Checked before indexing, as a stored number may be outside the enum: 24 gives an empty view,
    // while -1 reads entry 0.
    if (v < kFirstRewardedType || v > kLastRewardedType) return {};
    return kNames[static_cast<size_t>(v - kFirstRewardedType)];
}

std::optional<RewardedType> RewardedTypeFromName(std::string_view name) {
    // "Stadium" is entry 6, so it gives 6 - 1 = 5.
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name)
            return static_cast<RewardedType>(static_cast<int32_t>(i) + kFirstRewardedType);
    return std::nullopt;
}

}  // namespace Zorvad
