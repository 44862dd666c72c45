/*
 * Keeps typed settings in a map in memory and mirrors them to one SQLite table. Opening checks the
 * file and loads every readable row; getters then read just the map, while setters change it, mark
 * the key as dirty and tell the listeners. Save replays the dirty keys in one transaction and
 * forgets them once it commits. A null `db_` means memory only: a damaged file is moved aside and
 * replaced at construction, while one that could not be opened is tried again from Save. Nothing
 * here locks, so calls on one store must not overlap.
 */
#include "platform/storage/SettingsStore.h"

#include <sqlite3.h>

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/TextCheck.h"
#include "platform/storage/StoredKeys.h"

namespace rr {
namespace {

// These numbers are stored in the `kind` column. Renumbering them would make existing rows load as
// another type or be skipped.
enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

// A statement that finalizes itself.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    }
    // A failed prepare leaves `stmt_` null, which sqlite3_finalize accepts, so callers may return
    // early whatever ok() said.
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return rc_ == SQLITE_OK; }
    int rc() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

// The message belongs to the connection's latest call, so take it before making another call or
// closing. Without a connection, the text for `rc` stands in.
std::string DbError(sqlite3* db, int rc) {
    const char* msg = db ? sqlite3_errmsg(db) : nullptr;
    return fmt::format("{} ({})", msg ? msg : sqlite3_errstr(rc), sqlite3_errstr(rc));
}

// What the file says about itself: a database that is not one, or whose
// pages or table do not read back. Anything else (no permission, a read-only
// file, busy, out of memory, an I/O error) says nothing about the file, which
// is then left alone.
bool MeansDamage(int rc) {
    // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779
    // & 0xff is 11, SQLITE_CORRUPT.
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // a table of another shape: "no such column"
        case SQLITE_SCHEMA:
        case SQLITE_MISMATCH:
        case SQLITE_RANGE:
            return true;
        default:
            return false;
    }
}

int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The view need not end in a NUL, so its byte length is passed. SQLITE_TRANSIENT makes SQLite copy
// the text, so `key` may go away before the step.
void BindKey(sqlite3_stmt* s, int index, std::string_view key) {
    sqlite3_bind_text(s, index, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path path) : path_(std::move(path)) {
    std::error_code ec;
    // The error is not looked at: if the folder is still missing, the open below fails and reports
    // it.
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);

    std::string error;
    OpenResult result = OpenDatabase(error);
    if (result == OpenResult::Ok) return;
    // Only damage moves the file, and only once: if the fresh database fails too, the store goes
    // on in memory. `retryOpen_` is set for CannotOpen alone, so a damaged file that could not be
    // moved is not tried again.
    if (result == OpenResult::Damaged && MoveAside()) {
        Log::Warnf("settings database {} is damaged ({}); kept it as {} and started afresh",
                   path_.string(), error, movedAside_.string());
        result = OpenDatabase(error);
        if (result == OpenResult::Ok) return;
    }
    if (result == OpenResult::CannotOpen) {
        retryOpen_ = true;
        Log::Errorf(
            "settings database {} cannot be opened ({}); left it as it is, progress will not be "
            "kept this run unless a later save can open it",
            path_.string(), error);
    } else
        Log::Errorf("settings database {} cannot be used ({}); progress will not be kept this run",
                    path_.string(), error);
}

SettingsStore::~SettingsStore() {
    // This save still notifies listeners, so whatever they captured must be alive here. Every
    // Batch must have ended before, as its destructor touches the store.
    if (hasUnsavedChanges()) Save();
    CloseDatabase();
}

// Runs before SQLite touches the path. Damaged lets the constructor rename the file, so it is
// returned only for a regular file; a failed stat such as EACCES gives CannotOpen and the file
// stays put.
SettingsStore::OpenResult SettingsStore::LookAtFile(std::string& error) const {
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0) {
        if (errno == ENOENT) return OpenResult::Ok;  // a first run creates it
        error = std::strerror(errno);
        return OpenResult::CannotOpen;
    }
    if (!S_ISREG(st.st_mode)) {
        error = "it is not a regular file";
        return OpenResult::CannotOpen;
    }
    // SQLite would take an empty file for a new database and progress would
    // be gone without a word.
    if (st.st_size == 0) {
        error = "the file is empty";
        return OpenResult::Damaged;
    }
    return OpenResult::Ok;
}

// On Ok, `db_` is open and `values_` mirrors the readable rows; on any other result `db_` is null
// and `values_` is empty. RetryOpen must therefore set the run's values aside before calling this.
SettingsStore::OpenResult SettingsStore::OpenDatabase(std::string& error) {
    CloseDatabase();
    values_.clear();
    if (OpenResult look = LookAtFile(error); look != OpenResult::Ok) return look;
    int rc =
        sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Callers build `text` from `db_` before this runs, which matters because the connection is
    // closed here and its message goes with it.
    auto fail = [&](int code, std::string text) {
        error = std::move(text);
        CloseDatabase();
        values_.clear();
        return MeansDamage(code) ? OpenResult::Damaged : OpenResult::CannotOpen;
    };
    if (rc != SQLITE_OK) return fail(rc, DbError(db_, rc));
    sqlite3_extended_result_codes(db_, 1);
    // Waits up to two seconds for another connection's lock. If it still holds, the busy code
    // counts as CannotOpen, not as damage.
    sqlite3_busy_timeout(db_, 2000);
    {
        // The braces finalize this statement before the table is created and the journal mode
        // changed, which an unfinished read could block.
        Statement check(db_, "PRAGMA quick_check");
        if (!check.ok()) return fail(check.rc(), DbError(db_, check.rc()));
        rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW) return fail(rc, DbError(db_, rc));
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        std::string verdict = text ? text : "";
        // The check ran without an SQLite error and reported the trouble as a row, so the code for
        // damage is supplied by hand.
        if (verdict != "ok") return fail(SQLITE_CORRUPT, "integrity check: " + verdict);
    }
    // `value` has no declared type, so SQLite stores integers, reals and texts as they are bound.
    // An existing table of another shape is left untouched here and makes the SELECT in LoadAll
    // fail, which counts as damage.
    rc = Exec(db_,
              "CREATE TABLE IF NOT EXISTS settings("
              "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
    if (rc != SQLITE_OK) return fail(rc, DbError(db_, rc));
    if (int loadRc = LoadAll(error); loadRc != SQLITE_OK) return fail(loadRc, error);
    // Only a database we accept is changed: WAL with full sync, so every
    // committed save is fsynced before Save returns.
    if ((rc = Exec(db_, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return fail(rc, DbError(db_, rc));
    if ((rc = Exec(db_, "PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(rc, DbError(db_, rc));
    return OpenResult::Ok;
}

// May leave `values_` half filled on an error; OpenDatabase clears it then.
int SettingsStore::LoadAll(std::string& error) {
    Statement s(db_, "SELECT key, kind, value FROM settings");
    if (!s.ok()) {
        error = DbError(db_, s.rc());
        return s.rc();
    }
    int rc;
    int skipped = 0;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        auto* k = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
        // The byte count is asked for after the text, so it measures the UTF-8 form just produced.
        // Using it also keeps any NUL inside the key.
        std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(s.get(), 0)));
        int kind = sqlite3_column_int(s.get(), 1);
        switch (kind) {
            case kInt: {
                sqlite3_int64 v = sqlite3_column_int64(s.get(), 2);
                // SQLite integers have 64 bits: 3000000000 is above the int maximum of 2147483647,
                // so it is skipped, not wrapped. A skipped row reads as absent but stays in the
                // table until its key is written or deleted, or everything is.
                if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                    ++skipped;
                    continue;
                }
                values_[key] = static_cast<int>(v);
                break;
            }
            case kFloat:
                // SQLite keeps NaN as NULL.
                values_[key] = sqlite3_column_type(s.get(), 2) == SQLITE_NULL
                                   ? std::numeric_limits<float>::quiet_NaN()
                                   : static_cast<float>(sqlite3_column_double(s.get(), 2));
                break;
            case kString: {
                auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 2));
                values_[key] =
                    std::string(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(s.get(), 2)));
                break;
            }
            default:
                ++skipped;
        }
    }
    // The loop ends on any code but SQLITE_ROW; only SQLITE_DONE means that all rows were seen.
    if (rc != SQLITE_DONE) {
        error = DbError(db_, rc);
        return rc;
    }
    if (skipped > 0)
        Log::Warnf("settings database {}: ignored {} unreadable entries", path_.string(), skipped);
    return SQLITE_OK;
}

void SettingsStore::CloseDatabase() {
    // The v2 form matters: OpenDatabase can fail while its `check` statement is still alive, and
    // this call then puts off the real close until that statement is finalized.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Expects the database to be closed, as OpenDatabase leaves it after Damaged. Returns true once
// the main file has moved, even if a journal file could not follow.
bool SettingsStore::MoveAside() {
    namespace fs = std::filesystem;
    const std::string base = path_.string();
    std::string stamp = fmt::format(".damaged-{}", static_cast<long long>(std::time(nullptr)));
    std::error_code ec;
    fs::path target = base + stamp;
    // A rename would replace an existing target, so a free name is sought first: ".damaged-500",
    // then ".damaged-500-2", then ".damaged-500-3".
    for (int n = 2; fs::exists(target, ec) && n < 1000; ++n)
        target = fmt::format("{}{}-{}", base, stamp, n);
    fs::rename(path_, target, ec);
    if (ec) {
        Log::Errorf("cannot move the damaged settings database {} aside: {}", base, ec.message());
        return false;
    }
    movedAside_ = target;
    // Its journal files belong to it; a fresh database must not pick them up.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        // The suffix goes after the new name because SQLite looks for journals under the
        // database's full name; the kept copy stays paired with its own.
        fs::path side = base + suffix;
        if (fs::exists(side, ec)) fs::rename(side, target.string() + suffix, ec);
    }
    return true;
}

// Called by Save when there is something to write and no connection. Afterwards `values_` holds
// the run's values again in every case, and a non-null `db_` tells Save to go on.
void SettingsStore::RetryOpen() {
    // What the run holds so far; opening loads the file in its place.
    Map run = std::move(values_);
    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    std::string error;
    const OpenResult result = OpenDatabase(error);
    const bool stored = result == OpenResult::Ok && !values_.empty();
    if (result == OpenResult::Ok && !stored) {
        // A new or empty database: everything the run knows goes to it.
        values_ = std::move(run);
        // Every key is marked, not just recent changes, because this file has none of them.
        // Deleted keys already in `dirty_` stay there and become harmless deletes.
        for (const auto& entry : values_) dirty_.emplace(entry.first);
        retryOpen_ = false;
        Log::Infof("settings database {} can be opened now; progress is kept from here on",
                   path_.string());
        return;
    }
    // The file may have opened well and still be refused; closing it keeps `db_` null, so Save
    // reports false and writes nothing.
    CloseDatabase();
    values_ = std::move(run);
    if (result == OpenResult::CannotOpen) return;  // still not: the next save tries again
    // The file holds progress that this run did not start from (or is
    // damaged): the run's writes would overwrite it, so it is left alone.
    retryOpen_ = false;
    Log::Warnf(
        "settings database {} can be reached now but {}; left it as it is, progress will not be "
        "kept this run",
        path_.string(), stored ? "holds progress this run did not start from" : error);
}

// The map hashes string views directly, so no temporary string is built. The pointer holds until
// that key is erased or the map is cleared or replaced.
const SettingValue* SettingsStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int SettingsStore::GetInt(std::string_view key, int def) const {
    const SettingValue* v = Find(key);
    const int* i = v ? std::get_if<int>(v) : nullptr;
    if (!i) return def;
    // Bounds are inclusive, and a key without a range is returned as stored. With "sound" limited
    // to 0..1, a stored 5 yields `def`, yet the 5 stays in the map and HasKey still returns true.
    if (const StoredKeyRange* range = FindStoredKeyRange(key);
        range && (*i < range->min || *i > range->max)) {
        WarnOutOfRange(key, *i, range->min, range->max, def);
        return def;
    }
    return *i;
}

void SettingsStore::WarnOutOfRange(std::string_view key, int value, int min, int max,
                                   int def) const {
    if (warnedKeys_.contains(key)) return;
    warnedKeys_.emplace(key);
    Log::Warnf("settings: stored \"{}\" is {}, outside {}..{}; using {}", key, value, min, max,
               def);
}

// Types are not converted: a key written with SetInt reads as `def` here.
float SettingsStore::GetFloat(std::string_view key, float def) const {
    const SettingValue* v = Find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : def;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view def) const {
    const SettingValue* v = Find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    if (!s) return std::string(def);
    if (const StoredTextRule* rule = FindStoredTextRule(key)) {
        if (const char* problem = TextCheck::Problem(*s, rule->maxChars)) {
            if (!warnedKeys_.contains(key)) {
                warnedKeys_.emplace(key);
                Log::Warnf(
                    "settings: stored \"{}\" is a text {} (at most {} characters of UTF-8 without "
                    "control characters); using \"{}\"",
                    key, problem, rule->maxChars, def);
            }
            return std::string(def);
        }
    }
    return *s;
}

bool SettingsStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

// `dirty_` holds keys, not values, so three writes to one key before a save cost one row, with the
// last value.
void SettingsStore::Put(std::string_view key, SettingValue value) {
    auto it = values_.find(key);
    if (it == values_.end())
        it = values_.emplace(std::string(key), std::move(value)).first;
    else
        it->second = std::move(value);
    if (auto d = dirty_.find(key); d == dirty_.end()) dirty_.emplace(key);
    SettingsWrite w;
    w.op = SettingsWrite::Op::Set;
    // Key and value point into the map, so a listener must copy what it wants to keep.
    w.key = it->first;
    w.value = &it->second;
    Notify(w);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

void SettingsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    // Marked even when the key is not in memory, since the table may hold a row that LoadAll
    // skipped. Save turns a dirty key without a value into a DELETE.
    if (auto d = dirty_.find(key); d == dirty_.end()) dirty_.emplace(key);
    SettingsWrite w;
    w.op = SettingsWrite::Op::Delete;
    w.key = key;
    w.value = nullptr;
    Notify(w);
}

void SettingsStore::DeleteAll() {
    values_.clear();
    // Earlier changes no longer matter, as Save empties the table first when `clearAll_` is set.
    // Keys set after this call become dirty again and are written after that.
    dirty_.clear();
    clearAll_ = true;
    SettingsWrite w;
    w.op = SettingsWrite::Op::DeleteAll;
    w.value = nullptr;
    Notify(w);
}

bool SettingsStore::Save() {
    // True here means only that the save was noted; listeners hear of it when the last Batch ends
    // and saves for real.
    if (batchDepth_ > 0) {
        batchedSave_ = true;
        return true;
    }
    // Deletions count too: two keys set and one deleted make 3. After a lone DeleteAll it is 0,
    // which is why `clearAll_` is tested as well.
    const int pending = static_cast<int>(dirty_.size());
    SettingsWrite w;
    w.op = SettingsWrite::Op::Save;
    w.value = nullptr;
    w.savedKeys = pending;
    if (pending == 0 && !clearAll_) {
        w.ok = db_ != nullptr;
        Notify(w);
        return w.ok;
    }
    if (!db_ && retryOpen_) RetryOpen();
    if (!db_) {
        w.ok = false;
        w.savedKeys = 0;
        Notify(w);
        return false;
    }

    std::string error;
    auto step = [&](Statement& s) {
        int rc = sqlite3_step(s.get());
        // Without the reset the statement could not be bound again for the next key.
        sqlite3_reset(s.get());
        if (rc != SQLITE_DONE) error = DbError(db_, rc);
        return rc == SQLITE_DONE;
    };
    bool ok = false;
    // Takes the write lock at once, so a competing writer shows up here and not halfway through
    // the changes.
    int rc = Exec(db_, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) {
        error = DbError(db_, rc);
    } else {
        ok = true;
        if (clearAll_) {
            Statement clear(db_, "DELETE FROM settings");
            ok = clear.ok() ? step(clear) : (error = DbError(db_, clear.rc()), false);
        }
        Statement put(db_, "INSERT OR REPLACE INTO settings(key, kind, value) VALUES(?, ?, ?)");
        Statement del(db_, "DELETE FROM settings WHERE key = ?");
        if (ok && (!put.ok() || !del.ok())) {
            error = DbError(db_, put.ok() ? del.rc() : put.rc());
            ok = false;
        }
        // Stops at the first failure, so `error` keeps the original cause.
        for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
            const std::string& key = *it;
            const SettingValue* v = Find(key);
            if (!v) {
                BindKey(del.get(), 1, key);
                ok = step(del);
                continue;
            }
            sqlite3_stmt* s = put.get();
            BindKey(s, 1, key);
            if (auto* i = std::get_if<int>(v)) {
                sqlite3_bind_int(s, 2, kInt);
                sqlite3_bind_int64(s, 3, *i);
            } else if (auto* f = std::get_if<float>(v)) {
                sqlite3_bind_int(s, 2, kFloat);
                // Every float fits a double exactly, so the cast back in LoadAll returns the same
                // number.
                sqlite3_bind_double(s, 3, static_cast<double>(*f));
            } else {
                const auto& text = std::get<std::string>(*v);
                sqlite3_bind_int(s, 2, kString);
                sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()),
                                  SQLITE_TRANSIENT);
            }
            ok = step(put);
        }
        if (ok) {
            rc = Exec(db_, "COMMIT");
            if (rc != SQLITE_OK) {
                error = DbError(db_, rc);
                ok = false;
            }
        }
        // A failed step or COMMIT can leave the transaction open, and the next BEGIN would then be
        // refused. If SQLite has already rolled back, the error from this call is ignored.
        if (!ok) Exec(db_, "ROLLBACK");
    }
    if (ok) {
        // Reached only after the commit; a failed save keeps both the keys and `clearAll_`, so the
        // next one repeats the whole set.
        dirty_.clear();
        clearAll_ = false;
        if (saveFailing_) Log::Infof("settings are saved to {} again", path_.string());
        saveFailing_ = false;
    } else if (!saveFailing_) {
        // Once: a full disk would otherwise say so at every coin.
        Log::Errorf("cannot save settings to {}: {}; the next saves will retry", path_.string(),
                    error);
        saveFailing_ = true;
    }
    w.ok = ok;
    w.savedKeys = ok ? pending : 0;
    Notify(w);
    return ok;
}

int SettingsStore::AddWriteListener(std::function<void(const SettingsWrite&)> listener) {
    listeners_.emplace_back(
        nextListener_,
        std::make_shared<std::function<void(const SettingsWrite&)>>(std::move(listener)));
    return nextListener_++;
}

// An unknown id changes nothing. During a notification the slot is only emptied, because erasing
// it would shift the indexes Notify is walking; a listener removed before its turn is not called.
void SettingsStore::RemoveWriteListener(int id) {
    for (auto& [lid, l] : listeners_)
        if (lid == id) l = nullptr;
    // While listeners are being told, emptied slots are dropped afterwards.
    if (notifying_ == 0) std::erase_if(listeners_, [](const auto& p) { return !p.second; });
}

void SettingsStore::Notify(const SettingsWrite& w) {
    // A depth, not a flag: a listener that writes a setting starts a nested Notify. Going from 2
    // to 1 leaves emptied slots alone, and only the outermost call, from 1 to 0, sweeps them.
    ++notifying_;
    // By index: a listener may add or remove listeners while being told; one
    // added now hears from the next write on.
    const size_t count = listeners_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!listeners_[i].second) continue;
        auto call = listeners_[i].second;  // stays alive even if the vector grows
        (*call)(w);
    }
    if (--notifying_ == 0) std::erase_if(listeners_, [](const auto& p) { return !p.second; });
}

}  // namespace rr
