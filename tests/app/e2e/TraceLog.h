#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace rr::e2e {

// A run's trace lines, with the questions the scenario tests ask of them.
class TraceLog {
  public:
    explicit TraceLog(std::vector<nlohmann::json> lines);

    const std::vector<nlohmann::json>& lines() const { return lines_; }
    std::vector<nlohmann::json> OfKind(std::string_view kind) const;
    // Every "gameState" line's state, in order.
    std::vector<std::string> States() const;

    // One level as the trace shows it: from its LEVEL_STARTED up to (not
    // including) the next level's, so it holds the level's end screen too.
    struct Level {
        std::vector<nlohmann::json> lines;
        std::vector<std::string> states;  // from LEVEL_STARTED on
        std::vector<nlohmann::json> OfKind(std::string_view kind) const;
    };
    std::vector<Level> Levels() const;

    // The last value a "setting" line wrote for `key`, or null.
    nlohmann::json LastSetting(std::string_view key) const;
    // How often a line of `kind` has `field` equal to `value`.
    int Count(std::string_view kind, std::string_view field, const nlohmann::json& value) const;

  private:
    std::vector<nlohmann::json> lines_;
};

}  // namespace rr::e2e
