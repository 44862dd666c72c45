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
// A database that cannot be opened or is damaged is renamed aside (kept for
// inspection) and a fresh one is started. If even that fails the store keeps
// working in memory for the run and Save reports false.
class SettingsStore {
  public:
    // Opens (or creates) the database file at `path`.
    explicit SettingsStore(std::filesystem::path path);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A value stored with another type reads as the default.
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
    bool Save();

    bool hasUnsavedChanges() const { return !dirty_.empty() || clearAll_; }
    // False when the store runs in memory only (the database could not be used).
    bool durable() const { return db_ != nullptr; }
    const std::filesystem::path& path() const { return path_; }
    // Where a damaged database was moved this run, if one was.
    const std::filesystem::path& movedAside() const { return movedAside_; }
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

    bool OpenDatabase(std::string& error, bool& damaged);
    bool LoadAll(std::string& error);
    void CloseDatabase();
    bool MoveAside();
    void Put(std::string_view key, SettingValue value);
    void Notify(const SettingsWrite& w);
    const SettingValue* Find(std::string_view key) const;

    std::filesystem::path path_;
    std::filesystem::path movedAside_;
    sqlite3* db_ = nullptr;
    Map values_;
    std::set<std::string, std::less<>> dirty_;
    bool clearAll_ = false;
    std::vector<std::pair<int, std::shared_ptr<std::function<void(const SettingsWrite&)>>>>
        listeners_;
    int nextListener_ = 1;
    int notifying_ = 0;
};

}  // namespace rr
