/*
 * Turns events into single JSON lines and passes them on in a fixed order: first the line tap,
 * then the file, then the line listeners. Write does this under a guard against recursion and
 * leaves the text to Line, which changes no state. The trace counts as enabled while it has a file
 * or a tap, and Open, Close and SetLineTap keep the engine-log listener in step with that.
 * Settings changes arrive through a callback that checks that the trace is still alive.
 */
#include "platform/services/Trace.h"

#include "platform/core/Log.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"

namespace rr {
namespace {

// An indent of -1 keeps the JSON on one line, and invalid UTF-8 becomes the replacement character,
// where the default handler would throw.
std::string Dump(const nlohmann::json& j) {
    // Log lines and saved texts may hold any bytes; never let them break a line.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The keys Line writes itself; a field of the same name would put a duplicate key in the object.
bool Reserved(std::string_view key) {
    return key == "frame" || key == "time" || key == "kind";
}

nlohmann::json ValueJson(const SettingValue& v) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* f = std::get_if<float>(&v)) return *f;
    return std::get<std::string>(v);
}

const char* TypeName(const SettingValue& v) {
    if (std::holds_alternative<int>(v)) return "int";
    if (std::holds_alternative<float>(v)) return "float";
    return "string";
}

}  // namespace

Trace::Trace(Engine* engine) : engine_(engine), self_(std::make_shared<Trace*>(this)) {}

Trace::~Trace() {
    // Cleared before Close, so that enabled() is false there and the log listener, which captures
    // `this`, is removed.
    lineTap_ = nullptr;
    Close();
}

Engine* Trace::engine() const {
    return engine_ ? engine_ : Engine::Current();
}

bool Trace::Open(const std::filesystem::path& file, std::string* error) {
    Close();
    if (!file_.Open(file, JsonLinesFile::Mode::Truncate, error)) return false;
    ListenToLog(true);
    return true;
}

// With a tap still set the trace stays enabled, so the engine log goes on being heard without a
// file.
void Trace::Close() {
    file_.Close();
    ListenToLog(enabled());
}

void Trace::SetLineTap(LineTap tap) {
    lineTap_ = std::move(tap);
    ListenToLog(enabled());
}

// A `logListener_` of 0 means not listening. Asking for the state already in force does nothing,
// so callers may repeat the call without registering twice.
void Trace::ListenToLog(bool on) {
    if (on && !logListener_) {
        logListener_ = Log::AddListener([this](LogLevel level, std::string_view text) {
            Write("log", {{"level", LogLevelName(level)}, {"text", std::string(text)}});
        });
    } else if (!on && logListener_) {
        Log::RemoveListener(logListener_);
        logListener_ = 0;
    }
}

std::string Trace::Line(std::string_view kind, const nlohmann::json& fields) const {
    uint64_t frame = 0;
    double time = 0;
    if (Engine* e = engine()) {
        frame = e->clock.frame;
        time = e->clock.time;
    }
    // Assembled by hand so that frame, time and kind come first, ahead of the fields. The doubled
    // brace is how fmt writes a single one.
    std::string line = fmt::format("{{\"frame\":{},\"time\":{},\"kind\":{}", frame,
                                   Dump(nlohmann::json(time)), Dump(nlohmann::json(kind)));
    if (fields.is_object()) {
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            std::string key = it.key();
            // A field "time" is written as "time_".
            if (Reserved(key)) key += '_';
            line += ',';
            line += Dump(nlohmann::json(key));
            line += ':';
            line += Dump(it.value());
        }
    } else if (!fields.is_null()) {
        // A bare 3 becomes "value":3, while null adds nothing.
        line += ",\"value\":";
        line += Dump(fields);
    }
    line += '}';
    return line;
}

void Trace::Write(std::string_view kind, const nlohmann::json& fields) {
    // A log line raised while writing (or by a failed write) must not recurse.
    if (!enabled() || writing_) return;
    writing_ = true;
    const std::string line = Line(kind, fields);
    if (lineTap_) lineTap_(kind, line);
    std::string error;
    // With only a tap there is no file to fail, so the line counts as written.
    bool ok = !file_.isOpen() || file_.WriteLine(line, &error);
    if (ok)
        ++lines_;
    else
        Close();
    // Cleared before the error is logged and the listeners run: a tap that keeps the trace enabled
    // still gets the error as a line, and a listener may itself call Write.
    writing_ = false;
    if (!ok) {
        Log::Errorf("trace stopped: {}", error);
        return;
    }
    for (size_t i = 0; i < lineListeners_.size(); ++i) lineListeners_[i].second(kind, fields);
}

int Trace::AddLineListener(LineListener listener) {
    // Ids start at 1 and only grow, so an old id cannot remove a newer listener.
    lineListeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void Trace::RemoveLineListener(int id) {
    std::erase_if(lineListeners_, [id](const auto& p) { return p.first == id; });
}

void Trace::AttachSettings(SettingsStore& store) {
    // The callback holds a weak pointer to `self_`, which dies with the trace. If the store
    // outlives the trace, the lock fails and the write is ignored.
    std::weak_ptr<Trace*> self = self_;
    store.AddWriteListener([self](const SettingsWrite& w) {
        auto alive = self.lock();
        if (!alive) return;
        Trace& t = **alive;
        if (!t.enabled()) return;
        switch (w.op) {
            case SettingsWrite::Op::Set:
                t.Write("setting", {{"op", "set"},
                                    {"key", std::string(w.key)},
                                    {"type", TypeName(*w.value)},
                                    {"value", ValueJson(*w.value)}});
                break;
            case SettingsWrite::Op::Delete:
                t.Write("setting", {{"op", "delete"}, {"key", std::string(w.key)}});
                break;
            case SettingsWrite::Op::DeleteAll:
                t.Write("setting", {{"op", "delete_all"}});
                break;
            case SettingsWrite::Op::Save:
                t.Write("settings_saved", {{"keys", w.savedKeys}, {"ok", w.ok}});
                break;
        }
    });
}

}  // namespace rr
