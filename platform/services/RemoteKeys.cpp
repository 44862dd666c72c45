#include "platform/services/RemoteKeys.h"

#include <array>

#include "platform/storage/StoredKeys.h"

namespace rr {
namespace {

// Wide enough for anything a designer would try, narrow enough that no sum
// or product the game makes with a value can overflow.
constexpr std::array kRanges{
    RemoteKeyRange{"CrateToShop", -1'000, 1'000},
    RemoteKeyRange{"GunCameraPositionLeftRight", -1'000, 1'000},
    // Ratings outside 0..4 are a plain ten points a stage; the rivals add
    // their difficulty step to them.
    RemoteKeyRange{"theme#Rt", -1'000, 1'000},
    RemoteKeyRange{"NextDurationPath", 0, 3'600},
    RemoteKeyRange{"bossLimit#", 1, 1'000'000},
    // Seconds between a boss's scoring ticks.
    RemoteKeyRange{"rtB#", 0.05, 60},
    // Only the three known ways bring in a button: any other would leave the
    // player at an open crate with no way on.
    RemoteKeyRange{"GunGiveWay", 0, 2},
    RemoteKeyRange{"offerLevelCount", 0, 1'000},
    // Seconds the end screen waits before its plain claim: a player without
    // ads must never be kept there.
    RemoteKeyRange{"NormalClaimTimer", 0, 60},
    RemoteKeyRange{"InterAdTime", 0, 86'400},
    RemoteKeyRange{"AfterThisLevelShowInter", 0, 100'000},
};

// Lists of numbers split by commas: a few dozen characters in real use.
constexpr std::array kTexts{
    RemoteTextRule{"remoteLevelOrder", 256},
    RemoteTextRule{"remoteOrder", 256},
};

}  // namespace

std::span<const RemoteTextRule> RemoteTextRules() {
    return kTexts;
}

size_t MaxRemoteTextChars(std::string_view key) {
    for (const RemoteTextRule& r : kTexts)
        if (MatchesKeyPattern(r.pattern, key)) return r.maxChars;
    return kMaxRemoteTextChars;
}

std::span<const RemoteKeyRange> RemoteKeyRanges() {
    return kRanges;
}

const RemoteKeyRange* FindRemoteKeyRange(std::string_view key) {
    for (const RemoteKeyRange& r : kRanges)
        if (MatchesKeyPattern(r.pattern, key)) return &r;
    return nullptr;
}

}  // namespace rr
