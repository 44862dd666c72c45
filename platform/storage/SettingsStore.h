#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;

namespace rr {

// One stored setting: an integer, a float or a text.
using SettingValue = std::variant<int, float, std::string>;

// What a write listener is told about.
struct SettingsWrite {
    enum class Op { Set, Delete, DeleteAll, Save };
    Op op = Op::Set;
    std::string_view key;       // empty for DeleteAll and Save
    const SettingValue* value;  // only for Set
    int savedKeys = 0;          // Save: how many keys went to disk
    bool ok = true;             // Save: whether they are on disk now
};

// The game's key-value store of progress and settings, kept in SQLite in the
// data folder. Reads come from memory. Writes are held until Save() (or the
// store closing), which commits them in one transaction that is on disk when
// Save returns; an unsaved write may be lost if the game is killed, as on the
// phone.
//
// A damaged database (not a database, failing its integrity check, an empty
// file) is renamed aside (kept for inspection) and a fresh one is started. One
// that cannot be opened (no permission, not a regular file, a folder that
// cannot be written) is left where it is, said in one line, and the store
// keeps working in memory; Save then reports false, and each save tries to
// open it again. Once it opens empty (or new), everything in memory goes to
// it and that is said in one line; one that turns out to hold progress the
// run did not start from is left alone, also said once.
//
// Whole numbers are read through the table of stored keys (StoredKeys.h): a
// value outside its key's range reads as the default, with one warning.
// A failed save is reported once; later saves retry quietly until one works,
// which is reported too.
class SettingsStore {
  public:
    // Opens (or creates) the database file at `path`.
    explicit SettingsStore(std::filesystem::path path);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A value stored with another type, or outside its key's range, reads as
    // the default.
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view def = {}) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every change since the last save; true once they are on disk.
    // A failed save keeps the changes pending, so the next save retries them.
    // Inside a batch the save waits for the batch's end (and returns true).
    bool Save();

    // Saves asked for while a batch is open are made once, when the last open
    // batch ends, in one transaction: what belongs together (a level's payout
    // and the level it completes) reaches the disk together or not at all.
    class Batch {
      public:
        explicit Batch(SettingsStore* store) : store_(store) {
            if (store_) ++store_->batchDepth_;
        }
        ~Batch() {
            if (store_ && --store_->batchDepth_ == 0 && store_->batchedSave_) {
                store_->batchedSave_ = false;
                store_->Save();
            }
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        SettingsStore* store_;
    };

    bool hasUnsavedChanges() const { return !dirty_.empty() || clearAll_; }
    // False when the store runs in memory only (the database could not be used).
    bool durable() const { return db_ != nullptr; }
    const std::filesystem::path& path() const { return path_; }
    // Where a damaged database was moved this run, if one was.
    const std::filesystem::path& movedAside() const { return movedAside_; }
    // True while saves fail (reported once when it began).
    bool saveFailing() const { return saveFailing_; }
    size_t size() const { return values_.size(); }

    // Listeners see every set, delete and save (the trace records them).
    int AddWriteListener(std::function<void(const SettingsWrite&)> listener);
    void RemoveWriteListener(int id);

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Map = std::unordered_map<std::string, SettingValue, Hash, std::equal_to<>>;

    enum class OpenResult { Ok, Damaged, CannotOpen };
    OpenResult OpenDatabase(std::string& error);
    OpenResult LookAtFile(std::string& error) const;
    int LoadAll(std::string& error);  // an SQLite result code
    void CloseDatabase();
    // A store that could not be opened, tried again at a save.
    void RetryOpen();
    bool MoveAside();
    void Put(std::string_view key, SettingValue value);
    void Notify(const SettingsWrite& w);
    void WarnOutOfRange(std::string_view key, int value, int min, int max, int def) const;
    const SettingValue* Find(std::string_view key) const;

    std::filesystem::path path_;
    std::filesystem::path movedAside_;
    sqlite3* db_ = nullptr;
    Map values_;
    std::set<std::string, std::less<>> dirty_;
    bool clearAll_ = false;
    bool saveFailing_ = false;
    bool retryOpen_ = false;  // could not be opened at start; saves try again
    int batchDepth_ = 0;
    bool batchedSave_ = false;
    // Keys whose stored value was out of range; warned about once.
    mutable std::set<std::string, std::less<>> warnedKeys_;
    std::vector<std::pair<int, std::shared_ptr<std::function<void(const SettingsWrite&)>>>>
        listeners_;
    int nextListener_ = 1;
    int notifying_ = 0;
};

}  // namespace rr
