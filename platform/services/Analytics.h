#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/services/JsonLinesFile.h"

namespace rr {

class Trace;

// One optional parameter of a custom event: a text or an integer.
using AnalyticsParam = std::variant<std::string, int>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsParam>>;

// What was reported, as recorded for tests and tools.
struct AnalyticsRecord {
    std::string kind;   // "analytics" or "attribution"
    std::string event;  // level_started, level_completed, level_failed, custom, or the token
    std::string name;   // custom events: their name
    int level = 0;
    nlohmann::json params = nlohmann::json::object();
};

// The analytics service stand-in: every event becomes one JSON line in the
// trace and in analytics.jsonl in the data folder, and is kept in memory
// (the most recent ones) for tests.
class Analytics {
  public:
    // `file` empty: no file, trace and memory only.
    explicit Analytics(Trace& trace, std::filesystem::path file = {});

    void LevelStarted(int level);
    void LevelCompleted(int level);
    void LevelFailed(int level);
    void CustomEvent(std::string_view name, int level, const AnalyticsParams& params = {});

    // Writes and keeps one record (the attribution stand-in reports through it too).
    void Record(AnalyticsRecord record);

    const std::deque<AnalyticsRecord>& recent() const { return recent_; }
    uint64_t total() const { return total_; }
    int Count(std::string_view kind, std::string_view event) const;
    static constexpr size_t kRecentLimit = 256;

  private:
    Trace& trace_;
    JsonLinesFile file_;
    bool fileFailed_ = false;
    std::deque<AnalyticsRecord> recent_;
    uint64_t total_ = 0;
};

}  // namespace rr
