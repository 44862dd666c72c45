#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

#include "services/Value.h"

namespace Zorvad {

// The section store: one file holding a map of named sections, each a map
// written whole by the adaptor that owns it. Nothing is cached; every call
// reads (and a save rewrites) the file. Writes replace the file atomically, so
// a crash mid-save leaves the previous store. A file that cannot be decoded is
// moved aside as "zorvad.damaged-<unix time>" and the store starts empty.
class Database {
  public:
    static constexpr std::string_view dbName = "zorvad";

    // The store in the game's data folder, looked up at every call.
    Database() = default;
    // The store in `folder` (tools and tests).
    explicit Database(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::filesystem::path path() const;

    // Section `key`, or a new empty map when the store has none.
    Map Load(std::string_view key) const;
    // The whole store map (what a null key gives).
    Map Load() const;
    Map Load(std::nullptr_t) const { return Load(); }

    // Stores `data` as section `key`, replacing a section of that name, and
    // rewrites the file. False (with an error line in the engine log) when
    // the file could not be written, or when an existing store could not be
    // read and rewriting it would lose the other sections.
    bool Save(std::string_view key, const Map& data);

    // Rewrites the file as an empty store. False when it could not be written.
    bool Reset();

  private:
    enum class ReadResult { Ok, Missing, DamagedMovedAside, Failed };
    ReadResult ReadStore(Map& store) const;
    bool Write(const Map& store, std::string_view what) const;

    std::optional<std::filesystem::path> folder_;
};

}  // namespace Zorvad
