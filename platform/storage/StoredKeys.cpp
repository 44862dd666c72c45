#include "platform/storage/StoredKeys.h"

#include <array>

namespace rr {
namespace {

constexpr std::array kRanges{
    StoredKeyRange{"level", 0, kMaxStoredLevel},
    // The wallet takes what its buyers allow, below zero too.
    StoredKeyRange{"dollar", -kMaxStoredDollar, kMaxStoredDollar},
    // Lists of the scene narrow these further where they are used.
    StoredKeyRange{"claimedGun", 0, 99},
    StoredKeyRange{"theme", 0, 99},
    StoredKeyRange{"theme#Index", 0, 9'999},
    StoredKeyRange{"currentObstacleIndex", 0, 9'999},
    StoredKeyRange{"bonusI", 0, 99},
    StoredKeyRange{"currentSkin#", 0, 99},
    StoredKeyRange{"cup#", 0, 1},
    StoredKeyRange{"inputName", 0, 1},
    StoredKeyRange{"sound", 0, 1},
    StoredKeyRange{"haptic", 0, 1},
    // Hint ids and gun-and-skin ownership flags.
    StoredKeyRange{"#", 0, 1},
};

constexpr std::array kTexts{
    // The name field takes a dozen characters; room to spare for what older
    // builds may have kept.
    StoredTextRule{"name", 32},
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::span<const StoredKeyRange> StoredKeyRanges() {
    return kRanges;
}

bool MatchesKeyPattern(std::string_view pattern, std::string_view key) {
    size_t k = 0;
    for (size_t p = 0; p < pattern.size(); ++p) {
        if (pattern[p] != '#') {
            if (k >= key.size() || key[k] != pattern[p]) return false;
            ++k;
            continue;
        }
        const size_t start = k;
        while (k < key.size() && IsDigit(key[k])) ++k;
        if (k == start) return false;
    }
    return k == key.size();
}

std::span<const StoredTextRule> StoredTextRules() {
    return kTexts;
}

const StoredTextRule* FindStoredTextRule(std::string_view key) {
    for (const StoredTextRule& r : kTexts)
        if (MatchesKeyPattern(r.pattern, key)) return &r;
    return nullptr;
}

const StoredKeyRange* FindStoredKeyRange(std::string_view key) {
    for (const StoredKeyRange& r : kRanges)
        if (MatchesKeyPattern(r.pattern, key)) return &r;
    return nullptr;
}

}  // namespace rr
