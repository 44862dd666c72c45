#pragma once
#include <cstddef>
#include <span>
#include <string_view>

namespace rr {

// The range a remote number must lie in to be used. In a pattern '#' stands
// for a number ("bossLimit#" is bossLimit1 … bossLimit10).
struct RemoteKeyRange {
    std::string_view pattern;
    double min;
    double max;
};

// Every remote key of the game that holds a number, with its range.
// RemoteConfig::GetInt and GetFloat read through it: a value outside its
// range keeps the caller's default, with one warning naming the key. Keys
// not in the table are only held to their type. A new key joins here.
std::span<const RemoteKeyRange> RemoteKeyRanges();

// The range of `key`, or nullptr for a key the table does not know.
const RemoteKeyRange* FindRemoteKeyRange(std::string_view key);

// The most characters a remote text may hold. RemoteConfig::GetString also
// takes only valid UTF-8 without control characters (tabs and line breaks
// aside, lists are trimmed): any other text keeps
// the caller's default, with one warning naming the key.
struct RemoteTextRule {
    std::string_view pattern;
    size_t maxChars;
};
// Texts of keys not in the table.
inline constexpr size_t kMaxRemoteTextChars = 1024;
std::span<const RemoteTextRule> RemoteTextRules();
// The most characters a text of `key` may hold.
size_t MaxRemoteTextChars(std::string_view key);

}  // namespace rr
