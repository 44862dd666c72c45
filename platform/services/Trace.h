#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/JsonLinesFile.h"

namespace rr {

class Engine;
class SettingsStore;

// The run's trace (--trace FILE): one JSON object a line,
//   {"frame":12,"time":0.2,"kind":"haptic","haptic":"light","played":true}
// "frame" is the engine frame, "time" the scaled game time in seconds, "kind"
// says what happened and the other keys are its fields. Without a file every
// Write is a cheap no-op; callers that build costly fields check enabled().
class Trace {
  public:
    // A trace that writes nothing; `engine` (or the current engine) gives frame and time.
    explicit Trace(Engine* engine = nullptr);
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // Starts writing to `file` (replacing it) and listens to the engine log.
    bool Open(const std::filesystem::path& file, std::string* error = nullptr);
    void Close();
    // Written somewhere: to the file, or to a line tap.
    bool enabled() const { return file_.isOpen() || lineTap_ != nullptr; }
    const std::filesystem::path& path() const { return file_.path(); }

    // Writes one line of `kind`. Fields named frame, time or kind get a
    // trailing underscore; a non-object is written under "value".
    void Write(std::string_view kind, const nlohmann::json& fields = nlohmann::json::object());

    // The line Write would produce, also when the trace is off (analytics
    // keeps the same lines in its own file).
    std::string Line(std::string_view kind, const nlohmann::json& fields) const;

    // Records every set, delete and save of `store`. Safe in either
    // destruction order.
    void AttachSettings(SettingsStore& store);

    // Sees every line's text as it is written, with or without a file (a
    // session recording keeps a digest of them); the engine log is heard as well.
    using LineTap = std::function<void(std::string_view kind, std::string_view line)>;
    void SetLineTap(LineTap tap);

    uint64_t linesWritten() const { return lines_; }
    Engine* engine() const;

    // Hears every line once it is on disk. The id removes the listener again.
    using LineListener = std::function<void(std::string_view kind, const nlohmann::json& fields)>;
    int AddLineListener(LineListener listener);
    void RemoveLineListener(int id);

  private:
    void ListenToLog(bool on);

    Engine* engine_ = nullptr;
    LineTap lineTap_;
    JsonLinesFile file_;
    int logListener_ = 0;
    bool writing_ = false;
    uint64_t lines_ = 0;
    std::vector<std::pair<int, LineListener>> lineListeners_;
    int nextListener_ = 1;
    std::shared_ptr<Trace*> self_;
};

}  // namespace rr
