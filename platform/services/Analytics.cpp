/*
 * Builds a record for each reported event and sends it through Record, the one place that writes
 * and keeps it. Record turns it into fields, appends them as a line to the file if one is open,
 * hands them to the trace, and then moves the record into a bounded queue. Count searches that
 * queue.
 */
#include "platform/services/Analytics.h"

#include "platform/core/Log.h"
#include "platform/services/Trace.h"
#include "platform/time/Clock.h"
#include "platform/time/Engine.h"

namespace rr {

// A file that cannot be opened costs only the copy on disk: Record checks isOpen() before writing,
// so the trace and the queue go on working.
Analytics::Analytics(Trace& trace, std::filesystem::path file) : trace_(trace) {
    if (file.empty()) return;
    std::string error;
    if (!file_.Open(file, JsonLinesFile::Mode::Append, &error)) {
        fileFailed_ = true;
        Log::Warnf("analytics events will not be kept on disk: {}", error);
    }
}

void Analytics::LevelStarted(int level) {
    Record({"analytics", "level_started", "", level, nlohmann::json::object()});
}

void Analytics::LevelCompleted(int level) {
    Record({"analytics", "level_completed", "", level, nlohmann::json::object()});
}

void Analytics::LevelFailed(int level) {
    Record({"analytics", "level_failed", "", level, nlohmann::json::object()});
}

void Analytics::CustomEvent(std::string_view name, int level, const AnalyticsParams& params) {
    if (name.empty()) {
        Log::Warn("analytics: a custom event without a name was not sent");
        return;
    }
    // Starts as an object so that an empty parameter list is recognised by Record, which then
    // leaves "params" out of the line. A key given twice keeps its last value.
    nlohmann::json p = nlohmann::json::object();
    for (const auto& [key, value] : params) {
        if (auto* s = std::get_if<std::string>(&value))
            p[key] = *s;
        else
            p[key] = std::get<int>(value);
    }
    Record({"analytics", "custom", std::string(name), level, std::move(p)});
}

void Analytics::Record(AnalyticsRecord record) {
    nlohmann::json fields = nlohmann::json::object();
    if (record.kind == "attribution") {
        fields["token"] = record.event;
    } else {
        fields["event"] = record.event;
        if (!record.name.empty()) fields["name"] = record.name;
        fields["level"] = record.level;
        if (!record.params.empty()) fields["params"] = record.params;
    }
    const Engine* engine = Engine::Current();
    fields["unix"] = engine ? engine->UnixSeconds() : Clock::UnixSeconds();
    if (file_.isOpen() || trace_.enabled()) {
        std::string line = trace_.Line(record.kind, fields);
        std::string error;
        // The first failed write closes the file, so later records skip it and the warning is not
        // repeated for each event.
        if (file_.isOpen() && !file_.WriteLine(line, &error)) {
            file_.Close();
            Log::Warnf("analytics events will not be kept on disk: {}", error);
        }
        trace_.Write(record.kind, fields);
    }
    // Comes last because the record is moved away here. The total keeps growing past the limit:
    // after 300 records it is 300, while the queue holds the newest 256.
    ++total_;
    recent_.push_back(std::move(record));
    if (recent_.size() > kRecentLimit) recent_.pop_front();
}

// Matches either the event or the name, so "custom" counts all kept custom events and a custom
// event's own name counts just those. Records already dropped from the queue are not counted.
int Analytics::Count(std::string_view kind, std::string_view event) const {
    int n = 0;
    for (const auto& r : recent_)
        if (r.kind == kind && (r.event == event || r.name == event)) ++n;
    return n;
}

}  // namespace rr
