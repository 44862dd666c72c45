#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

namespace rr {

class Trace;

// Values the game reads once at start to tune itself: integers, floats,
// booleans and texts by key, each read with a built-in default. Loaded from a
// JSON object file (--remote-config); without one every read returns its
// default. A value of another type reads as the default with a warning; a
// file that cannot be read or parsed leaves every read at its default with
// one error logged. Bytes that are not UTF-8 cost only the texts holding
// them (with one warning for the file). Numbers are held to the ranges of the table of remote
// keys (RemoteKeys.h): one out of its range keeps the default, with one
// warning naming the key.
class RemoteConfig {
  public:
    // A real configuration is a few kilobytes.
    static constexpr size_t kMaxFileBytes = 1u << 20;

    explicit RemoteConfig(Trace* trace = nullptr) : trace_(trace) {}

    bool LoadFile(const std::filesystem::path& file);
    // `source` names the text in messages.
    bool LoadText(std::string_view json, std::string_view source = "remote config");
    void Clear() {
        values_ = nlohmann::json::object();
        warnedKeys_.clear();
        mended_ = false;
    }

    // Injects one value, for tests and tools.
    void SetValue(std::string_view key, nlohmann::json value);
    bool HasKey(std::string_view key) const;
    size_t size() const { return values_.size(); }

    // Throw RemoteConfigError while failing (see below).
    int GetInt(std::string_view key, int def) const;
    float GetFloat(std::string_view key, float def) const;
    bool GetBool(std::string_view key, bool def) const;
    std::string GetString(std::string_view key, std::string_view def) const;

    // Test seam: from the k-th read on (1 = the next read), every read throws,
    // as the real service does when it is unreachable.
    void FailFromRead(int k);
    void FailAllReads() { FailFromRead(1); }
    void StopFailing() { failFrom_ = 0; }
    // Reads made so far (failed ones included).
    int reads() const { return reads_; }

  private:
    const nlohmann::json* Lookup(std::string_view key, const char* wanted) const;
    bool InRange(std::string_view key, double value) const;
    template <class T>
    T WrongType(std::string_view key, const nlohmann::json& v, const char* wanted, T def) const;

    nlohmann::json values_ = nlohmann::json::object();
    Trace* trace_ = nullptr;
    mutable int reads_ = 0;
    mutable std::set<std::string, std::less<>> warnedKeys_;
    int failFrom_ = 0;     // read number from which reads throw; 0 = never
    bool mended_ = false;  // the loaded text held bytes that are not UTF-8
};

}  // namespace rr
