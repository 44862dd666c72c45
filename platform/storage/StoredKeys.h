#pragma once
#include <cstddef>
#include <span>
#include <string_view>

namespace rr {

// The range a stored whole number must lie in to be used. In a pattern '#'
// stands for a number built at run time ("theme#Index" is theme1Index …
// theme10Index; "#" alone is a hint id or a gun-and-skin flag such as "121").
struct StoredKeyRange {
    std::string_view pattern;
    int min;
    int max;
};

// Ceilings the screens can show; the wallet and the level counter stop there.
inline constexpr int kMaxStoredDollar = 999'999'999;
inline constexpr int kMaxStoredLevel = 999'999;

// Every stored key of the game that holds a whole number, with its range.
// SettingsStore::GetInt reads through it: a value outside its range reads as
// the caller's default, with one warning naming the key. A new key joins here.
std::span<const StoredKeyRange> StoredKeyRanges();

// The range of `key`, or nullptr for a key the table does not know.
const StoredKeyRange* FindStoredKeyRange(std::string_view key);

// The most characters a stored text may hold. SettingsStore::GetString reads
// the texts of these keys only when they are valid UTF-8 without control
// characters and no longer: any other reads as the caller's default, with one
// warning naming the key.
struct StoredTextRule {
    std::string_view pattern;
    size_t maxChars;
};
std::span<const StoredTextRule> StoredTextRules();
// The rule of `key`, or nullptr for a key the table does not know.
const StoredTextRule* FindStoredTextRule(std::string_view key);

// True when `key` has the shape of `pattern` (see StoredKeyRange).
bool MatchesKeyPattern(std::string_view pattern, std::string_view key);

}  // namespace rr
