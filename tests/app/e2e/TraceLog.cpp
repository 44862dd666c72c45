/*
 * Answers questions about a run's JSON trace by scanning the stored lines in order on each call.
 * Lines are picked by their "kind" string and handed out as copies, so results stay usable after
 * the log is gone.
 */
#include "tests/app/e2e/TraceLog.h"

namespace rr::e2e {

namespace {

// The type check has to precede the conversion, which throws on a non-string.
bool IsKind(const nlohmann::json& line, std::string_view kind) {
    const auto k = line.find("kind");
    return k != line.end() && k->is_string() && k->get<std::string>() == kind;
}

std::vector<nlohmann::json> Filter(const std::vector<nlohmann::json>& lines,
                                   std::string_view kind) {
    std::vector<nlohmann::json> out;
    for (const auto& l : lines)
        if (IsKind(l, kind)) out.push_back(l);
    return out;
}

}  // namespace

TraceLog::TraceLog(std::vector<nlohmann::json> lines) : lines_(std::move(lines)) {}

std::vector<nlohmann::json> TraceLog::OfKind(std::string_view kind) const {
    return Filter(lines_, kind);
}

std::vector<nlohmann::json> TraceLog::Level::OfKind(std::string_view kind) const {
    return Filter(lines, kind);
}

std::vector<std::string> TraceLog::States() const {
    std::vector<std::string> states;
    for (const auto& l : OfKind("gameState")) states.push_back(l.value("state", ""));
    return states;
}

std::vector<TraceLog::Level> TraceLog::Levels() const {
    std::vector<Level> levels;
    for (const auto& l : lines_) {
        const bool starts = IsKind(l, "gameState") && l.value("state", "") == "LEVEL_STARTED";
        if (starts) levels.emplace_back();
        // Lines before the first start belong to no level. States MENU, LEVEL_STARTED, END,
        // LEVEL_STARTED give two levels, with states {LEVEL_STARTED, END} and {LEVEL_STARTED}.
        if (levels.empty()) continue;
        levels.back().lines.push_back(l);
        if (IsKind(l, "gameState")) levels.back().states.push_back(l.value("state", ""));
    }
    return levels;
}

nlohmann::json TraceLog::LastSetting(std::string_view key) const {
    // Stays null without a match; each later match overwrites it.
    nlohmann::json value;
    for (const auto& l : OfKind("setting"))
        if (l.value("key", "") == key && l.value("op", "") == "set") value = l["value"];
    return value;
}

int TraceLog::Count(std::string_view kind, std::string_view field,
                    const nlohmann::json& value) const {
    int n = 0;
    for (const auto& l : OfKind(kind)) {
        const auto f = l.find(field);
        // A line lacking the field is not counted, even when the value asked for is null.
        if (f != l.end() && *f == value) ++n;
    }
    return n;
}

}  // namespace rr::e2e
