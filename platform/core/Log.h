#pragma once
#include <fmt/format.h>

#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace rr {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

// The engine log. Lines go to one sink (stderr unless replaced) and to every
// listener (the trace, the framework logger); tests capture lines with LogCapture.
// Standard error shows warnings and errors unless told to show more; the
// listeners always hear every line.
class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view text);
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warn(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // Formatted on the stack: a line of usual length takes nothing from the heap.
    template <class... A>
    static void Infof(fmt::format_string<A...> f, A&&... a) {
        Formatted(LogLevel::Info, f, std::forward<A>(a)...);
    }
    template <class... A>
    static void Warnf(fmt::format_string<A...> f, A&&... a) {
        Formatted(LogLevel::Warning, f, std::forward<A>(a)...);
    }
    template <class... A>
    static void Errorf(fmt::format_string<A...> f, A&&... a) {
        Formatted(LogLevel::Error, f, std::forward<A>(a)...);
    }

    // Replaces the sink and returns the previous one.
    static Sink SetSink(Sink sink);
    static void StderrSink(LogLevel level, std::string_view text);
    // The least level StderrSink prints (Warning unless --verbose).
    static void SetStderrLevel(LogLevel least);

    // Listeners see every line after the sink; the id removes them again.
    static int AddListener(Sink listener);
    static void RemoveListener(int id);

  private:
    template <class... A>
    static void Formatted(LogLevel level, fmt::format_string<A...> f, A&&... a) {
        fmt::memory_buffer line;
        fmt::format_to(std::back_inserter(line), f, std::forward<A>(a)...);
        Write(level, std::string_view(line.data(), line.size()));
    }
};

// Collects log lines while alive instead of printing them.
class LogCapture {
  public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

  private:
    std::vector<Line> lines_;
    Log::Sink previous_;
};

}  // namespace rr
