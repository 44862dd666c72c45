/*
 * Copies the rows of one SQLite table into a map over a read-only connection that is closed before
 * the call returns.
 */
#include "tests/app/e2e/StoredSettings.h"

#include <sqlite3.h>

namespace rr::e2e {

std::optional<std::map<std::string, std::string>> ReadStoredSettings(
    const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / "settings.db";
    if (!std::filesystem::exists(file)) return std::nullopt;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, so this path has to close it too.
        sqlite3_close(db);
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    sqlite3_stmt* query = nullptr;
    bool ok =
        sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &query, nullptr) == SQLITE_OK;
    while (ok && sqlite3_step(query) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(query, 1));
        // The map takes copies because the column pointers go stale at the next step.
        if (key) values[key] = value ? value : "";
    }
    // The statement goes first: sqlite3_close refuses while one is still open.
    sqlite3_finalize(query);
    sqlite3_close(db);
    if (!ok) return std::nullopt;
    return values;
}

}  // namespace rr::e2e
