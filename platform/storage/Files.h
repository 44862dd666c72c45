#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rr {

// Replaces `path` with `bytes` so that a reader sees either the old file or
// the new one, never a torn mix: temporary file in the same folder, write,
// fsync, rename, fsync the folder. Missing parent folders are created.
// On failure the old file is left as it was and `error` says why.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr);

// Larger than any file the game reads by a wide margin.
inline constexpr size_t kDefaultReadLimit = 64u << 20;

// The whole file, or nullopt when it is missing, cannot be read, is not a
// regular file (a folder, a FIFO, a device such as /dev/zero: nothing is read
// from it, so nothing hangs) or holds more than `maxBytes`; `error` says which.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::string* error = nullptr,
                                         size_t maxBytes = kDefaultReadLimit);

// Removes what interrupted WriteFileAtomically calls on `path` left behind
// (".<name>.tmpXXXXXX" beside it); how many went.
int RemoveLeftoverTemporaries(const std::filesystem::path& path);

// True when `path` names an existing regular file.
bool FileExists(const std::filesystem::path& path);

// The folder the game keeps its progress in: the one set with SetDataFolder
// (--data-dir), else $XDG_DATA_HOME/range-rivals, else
// ~/.local/share/range-rivals. Created on first use.
std::filesystem::path DataFolder();
// An empty path goes back to the default lookup.
void SetDataFolder(std::filesystem::path folder);

}  // namespace rr
