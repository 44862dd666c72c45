#pragma once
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

}  // namespace rr
