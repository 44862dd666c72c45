/*
 * Load and Save both start in ReadStore, which decodes the whole file and reports it as ok,
 * missing, moved aside or failed. Save then sets its one section in that map and passes it to
 * Write, while Reset writes an empty map without reading. A failed read ends a save early, because
 * the file is still in place with sections a rewrite would lose. The two mutable members carry
 * over between calls, const ones included, to keep repeated problems from filling the log.
 */
#include "services/Database.h"

#include <fmt/format.h>

#include <chrono>
#include <string>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "services/DecodeError.h"
#include "services/NrbfReader.h"
#include "services/NrbfWriter.h"

namespace Zorvad {

namespace fs = std::filesystem;

namespace {

// "zorvad.damaged-<unix time>", with a counter when that name is taken.
fs::path DamagedName(const fs::path& file) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    const std::string base = fmt::format("{}.damaged-{}", file.filename().string(), seconds);
    fs::path candidate = file.parent_path() / base;
    std::error_code ec;
    // Tries "-2", "-3" and so on while the name is taken; the bound keeps the loop finite.
    for (int n = 2; fs::exists(candidate, ec) && n < 1000; ++n)
        candidate = file.parent_path() / fmt::format("{}-{}", base, n);
    return candidate;
}

}  // namespace

fs::path Database::path() const {
    const fs::path folder = folder_ ? *folder_ : rr::DataFolder();
    return folder / std::string(dbName);
}

// `store` comes back empty unless the result is Ok, so Load returns an empty map for a missing,
// damaged or unreadable file alike.
Database::ReadResult Database::ReadStore(Map& store, bool forSave) const {
    store.Clear();
    const fs::path file = path();
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    // A missing file can set `ec` as well, so this test must come before the one for `ec`;
    // otherwise the first save of a new game would be refused as a failed read.
    if (status.type() == fs::file_type::not_found) return ReadResult::Missing;
    auto failOnce = [&](std::string problem) {
        // Every load and save would find the same thing: say it once.
        if (problem != lastReadProblem_) rr::Log::Errorf("zorvad store: {}", problem);
        lastReadProblem_ = std::move(problem);
        return ReadResult::Failed;
    };
    if (ec) return failOnce(fmt::format("cannot look at {}: {}", file.string(), ec.message()));
    if (status.type() != fs::file_type::regular)
        return failOnce(fmt::format(
            "{} is not a regular file; left it alone, sections are neither read nor saved",
            file.string()));
    auto moveAside = [&](const std::string& why) {
        // Keep the bytes for whoever wants to look at them; the game goes on
        // with an empty store rather than failing at start-up.
        const fs::path aside = DamagedName(file);
        // The rename frees the store's name for the next write. If it fails, the result is Failed
        // and not DamagedMovedAside, so Save does not overwrite the bytes still there.
        fs::rename(file, aside, ec);
        if (ec)
            return failOnce(fmt::format("{} {} and cannot be moved aside: {}", file.string(), why,
                                        ec.message()));
        rr::Log::Errorf("zorvad store: {} {}; moved it to {} and started an empty store",
                        file.string(), why, aside.string());
        return ReadResult::DamagedMovedAside;
    };
    // Checked before reading, so an oversized file is not loaded into memory. On error file_size
    // returns the largest possible value, which would look oversized; the `!ec` test sends that
    // case on to the read instead.
    if (status.type() == fs::file_type::regular && fs::file_size(file, ec) > kMaxFileBytes && !ec)
        return moveAside(fmt::format("is larger than the {} bytes a store may be", kMaxFileBytes));
    std::string error;
    std::optional<std::string> bytes = rr::ReadWholeFile(file, &error, kMaxFileBytes);
    if (!bytes) return failOnce(error);
    // Forgets the old problem once the file can be read, so a read failure that comes back later
    // is logged again.
    lastReadProblem_.clear();
    try {
        NrbfReader::Store decoded = NrbfReader::DecodeStore(*bytes);
        store = std::move(decoded.map);
        // Dropped sections still end in Ok, so a save can go on with the rest. The copy is made
        // only for a save; a plain Load leaves the disk as it is.
        if (!decoded.dropped.empty()) {
            std::string names;
            for (const auto& d : decoded.dropped) {
                if (!names.empty()) names += ", ";
                names += d.name;
                const std::string problem =
                    fmt::format("section {} of {} cannot be read ({}); the other sections are kept",
                                d.name, file.string(), d.reason);
                if (problem != lastReadProblem_) rr::Log::Warnf("zorvad store: {}", problem);
                lastReadProblem_ = problem;
            }
            // The rewrite would drop the damaged section for good: keep the file.
            if (forSave) KeepCopyOfDamaged(file, *bytes);
        }
        return ReadResult::Ok;
    } catch (const DecodeError& e) {
        return moveAside(fmt::format("cannot be decoded ({})", e.what()));
    }
}

// Writes a second file instead of renaming, so the store stays in place until Write replaces it.
void Database::KeepCopyOfDamaged(const fs::path& file, std::string_view bytes) const {
    const fs::path copy = DamagedName(file);
    std::string error;
    if (rr::WriteFileAtomically(copy, bytes, &error))
        rr::Log::Warnf("zorvad store: kept the file as it was in {}", copy.string());
    else
        rr::Log::Errorf("zorvad store: cannot keep a copy of the damaged file: {}", error);
}

int Database::RemoveLeftovers() const {
    const int removed = rr::RemoveLeftoverTemporaries(path());
    if (removed > 0)
        rr::Log::Infof("zorvad store: removed {} temporary file(s) of saves cut short", removed);
    return removed;
}

Map Database::Load() const {
    Map store;
    ReadStore(store, false);
    return store;
}

Map Database::Load(std::string_view key) const {
    return Load().GetMap(std::string(key));
}

bool Database::Save(std::string_view key, const Map& data) {
    Map store;
    // Missing and DamagedMovedAside carry on with the empty map, and the file written then holds
    // just this section.
    if (ReadStore(store, true) == ReadResult::Failed) {
        // Write uses the same flag, so a run of failed saves logs one line, whether reading or
        // writing failed, until a write succeeds and clears it.
        if (!writeFailing_)
            rr::Log::Errorf(
                "zorvad store: section \"{}\" not saved, the store on disk could not be "
                "read and would lose its other sections; the next saves will retry",
                key);
        writeFailing_ = true;
        return false;
    }
    store.Set(std::string(key), data);
    return Write(store, key);
}

// No read comes first, so an unreadable store does not stop it, and the old sections go without a
// copy being kept.
bool Database::Reset() {
    return Write(Map{}, "reset");
}

bool Database::Write(const Map& store, std::string_view what) const {
    const fs::path file = path();
    std::string error;
    if (rr::WriteFileAtomically(file, NrbfWriter::Encode(store), &error)) {
        if (writeFailing_) rr::Log::Infof("zorvad store: {} is written again", file.string());
        writeFailing_ = false;
        return true;
    }
    if (!writeFailing_)
        rr::Log::Errorf("zorvad store: {} not written: {}; the next saves will retry", what, error);
    writeFailing_ = true;
    return false;
}

}  // namespace Zorvad
