/*
 * Passes each log line to one replaceable sink and then to the registered listeners, all kept in a
 * single shared state. The level threshold is applied inside StderrSink, so a replacement sink and
 * the listeners get lines of every level. LogCapture works by swapping the sink for its lifetime.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <utility>

namespace rr {

namespace {
struct LogState {
    Log::Sink sink = &Log::StderrSink;
    std::vector<std::pair<int, Log::Sink>> listeners;
    int nextId = 1;
    LogLevel stderrLevel = LogLevel::Warning;
};
LogState& State() {
    // Built on first use, so a line logged during static initialisation still finds it ready.
    static LogState state;
    return state;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    if (s.sink) s.sink(level, text);
    if (s.listeners.empty()) return;
    // A listener may add or remove listeners while it handles the line.
    const auto listeners = s.listeners;
    // Walking the copy means a listener removed during this line still hears it, and one added
    // hears only later lines.
    for (auto& [id, l] : listeners) l(level, text);
}

Log::Sink Log::SetSink(Sink sink) {
    return std::exchange(State().sink, std::move(sink));
}

void Log::SetStderrLevel(LogLevel least) {
    State().stderrLevel = least;
}

void Log::StderrSink(LogLevel level, std::string_view text) {
    // Relies on LogLevel listing its values from least to most severe.
    if (static_cast<int>(level) < static_cast<int>(State().stderrLevel)) return;
    // The length is given because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()),
                 text.data());
}

int Log::AddListener(Sink listener) {
    auto& s = State();
    s.listeners.emplace_back(s.nextId, std::move(listener));
    return s.nextId++;
}

void Log::RemoveListener(int id) {
    auto& l = State().listeners;
    std::erase_if(l, [id](const auto& p) { return p.first == id; });
}

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    // Nested captures must end in reverse order, since each puts back the sink it found.
    Log::SetSink(std::move(previous_));
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (auto& l : lines_) n += l.level == level;
    return n;
}

}  // namespace rr
