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
    for (int n = 2; fs::exists(candidate, ec) && n < 1000; ++n)
        candidate = file.parent_path() / fmt::format("{}-{}", base, n);
    return candidate;
}

}  // namespace

fs::path Database::path() const {
    const fs::path folder = folder_ ? *folder_ : rr::DataFolder();
    return folder / std::string(dbName);
}

Database::ReadResult Database::ReadStore(Map& store) const {
    store.Clear();
    const fs::path file = path();
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (status.type() == fs::file_type::not_found) return ReadResult::Missing;
    if (ec) {
        rr::Log::Errorf("zorvad store: cannot look at {}: {}", file.string(), ec.message());
        return ReadResult::Failed;
    }
    std::string error;
    std::optional<std::string> bytes = rr::ReadWholeFile(file, &error);
    if (!bytes) {
        rr::Log::Errorf("zorvad store: {}", error);
        return ReadResult::Failed;
    }
    try {
        store = NrbfReader::DecodeMap(*bytes);
        return ReadResult::Ok;
    } catch (const DecodeError& e) {
        // Keep the bytes for whoever wants to look at them; the game goes on
        // with an empty store rather than failing at start-up.
        const fs::path aside = DamagedName(file);
        fs::rename(file, aside, ec);
        if (ec) {
            rr::Log::Errorf("zorvad store: {} cannot be decoded ({}) nor moved aside: {}",
                            file.string(), e.what(), ec.message());
            return ReadResult::Failed;
        }
        rr::Log::Errorf(
            "zorvad store: {} cannot be decoded ({}); moved it to {} and started "
            "an empty store",
            file.string(), e.what(), aside.string());
        return ReadResult::DamagedMovedAside;
    }
}

Map Database::Load() const {
    Map store;
    ReadStore(store);
    return store;
}

Map Database::Load(std::string_view key) const {
    return Load().GetMap(std::string(key));
}

bool Database::Save(std::string_view key, const Map& data) {
    Map store;
    if (ReadStore(store) == ReadResult::Failed) {
        rr::Log::Errorf(
            "zorvad store: section \"{}\" not saved, the store on disk could not be "
            "read and would lose its other sections",
            key);
        return false;
    }
    store.Set(std::string(key), data);
    return Write(store, key);
}

bool Database::Reset() {
    return Write(Map{}, "reset");
}

bool Database::Write(const Map& store, std::string_view what) const {
    const fs::path file = path();
    std::string error;
    if (rr::WriteFileAtomically(file, NrbfWriter::Encode(store), &error)) return true;
    rr::Log::Errorf("zorvad store: {} not written: {}", what, error);
    return false;
}

}  // namespace Zorvad
