#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace rr::e2e {

// The game's settings.db as another program sees it after a run: key → value
// as text. Nothing when the file is missing or cannot be read.
std::optional<std::map<std::string, std::string>> ReadStoredSettings(
    const std::filesystem::path& dataDir);

}  // namespace rr::e2e
