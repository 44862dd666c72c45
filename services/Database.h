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
// a crash mid-save leaves the previous store.
//
// What is read is trusted no further than it checks out: a section that
// cannot be built is left out (the others are kept, and the file as it was is
// copied aside before the next save rewrites it); values the game does not
// use are written back unchanged. Only a file whose records cannot be read at
// all, or one far larger than any store, is moved aside as
// "zorvad.damaged-<unix time>", and the store starts empty. Something at the
// file's place that is not a regular file (a FIFO, a device) is never read:
// it is reported once and left alone. A failed write is reported once; the
// next writes retry, and the first that works says so.
class Database {
  public:
    static constexpr std::string_view dbName = "zorvad";
    // A real store is about a kilobyte.
    static constexpr size_t kMaxFileBytes = 1u << 20;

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

    // Removes temporary files that saves cut short by a kill left beside the
    // store; how many went. The hub calls it once at start.
    int RemoveLeftovers() const;

  private:
    enum class ReadResult { Ok, Missing, DamagedMovedAside, Failed };
    ReadResult ReadStore(Map& store, bool forSave) const;
    bool Write(const Map& store, std::string_view what) const;
    void KeepCopyOfDamaged(const std::filesystem::path& file, std::string_view bytes) const;

    std::optional<std::filesystem::path> folder_;
    // Reported once each, not at every read or write.
    mutable bool writeFailing_ = false;
    mutable std::string lastReadProblem_;
};

}  // namespace Zorvad
