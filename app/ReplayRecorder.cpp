/*
 * Turns a running session into one line a frame, using hooks on the clock, the trace, the input
 * queue and the text entry. The hooks fill frame_; Step runs the engine, adds the length and
 * digest, appends the line to buffer_ and starts a fresh frame_, so what is heard between two
 * steps lands in the later frame. Flush hands the buffered lines to Write, and a failed write
 * closes the file while the session plays on.
 */
#include "app/ReplayRecorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/services/Trace.h"
#include "platform/time/Clock.h"
#include "platform/time/Engine.h"
#include "platform/ui/UiSystem.h"

namespace rr {

namespace {

// What an ads trace line says, short: the event's name or "result:<answer>".
std::string AdAnswer(std::string_view kind, std::string_view line) {
    // The last argument turns exceptions off: a line that is not JSON gives a discarded value and
    // is noted by its kind alone.
    const auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded()) return std::string(kind);
    if (kind == "ad_result") return "result:" + j.value("result", std::string("?"));
    return j.value("event", std::string("?"));
}

}  // namespace

ReplayRecorder::ReplayRecorder(Engine& engine) : engine_(engine) {}

// Close comes first to write the end line; Detach then removes the hooks, which capture this.
ReplayRecorder::~ReplayRecorder() {
    Close();
    Detach();
}

void ReplayRecorder::Detach() {
    Clock::wallClockHook = nullptr;
    if (trace_) trace_->SetLineTap(nullptr);
    trace_ = nullptr;
    if (auto* input = engine_.Get<Input>()) input->onPush = nullptr;
    if (auto* ui = engine_.Get<UiSystem>()) ui->onText = nullptr;
}

void ReplayRecorder::ListenToClock() {
    Clock::wallClockHook = [this](Clock::WallRead what, int64_t read) {
        frame_.clock.emplace_back(what, read);
        return read;
    };
}

void ReplayRecorder::ListenToTrace(Trace& trace) {
    trace_ = &trace;
    trace.SetLineTap([this](std::string_view kind, std::string_view line) {
        digest_.Add(line);
        // Only a flag, since this frame's line does not exist yet; Step flushes once it has
        // appended it.
        if (kind == "levelOutcome" || kind == "bonusLevel") levelEnded_ = true;
        if (kind == "ad_event" || kind == "ad_result") frame_.ads.push_back(AdAnswer(kind, line));
    });
}

void ReplayRecorder::ListenToInput() {
    if (auto* input = engine_.Get<Input>()) {
        // With index_ at 7, a push with drain 7 goes into frame_ and one with drain 8 into next_.
        input->onPush = [this](const Input::Queued& q, uint64_t drain) {
            // Pushed after this frame's input phase took the queue: next frame's.
            (drain > index_ ? next_ : frame_.input).push_back(q);
        };
    }
    if (auto* ui = engine_.Get<UiSystem>()) {
        ui->onText = [this](UiSystem::TextOp op, std::string_view text) {
            frame_.text.push_back({inFrame_, op, std::string(text)});
        };
    }
}

// Ends a recording that is still open. The screen size held here is what the first Step compares
// with. A failed header write closes the file, so isOpen() also tells whether the header went out.
bool ReplayRecorder::Open(const std::filesystem::path& path, const ReplayFile& header,
                          std::string& error) {
    Close();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error =
            fmt::format("cannot write the recording {}: {}", path.string(), std::strerror(errno));
        return false;
    }
    fd_ = fd;
    path_ = path;
    screenW_ = Screen::width;
    screenH_ = Screen::height;
    Write(header.HeaderLine() + "\n");
    return isOpen();
}

void ReplayRecorder::Write(std::string_view bytes) {
    // write may take only part of the bytes: if 4096 of 10000 go out, the loop carries on with the
    // other 5904. An interrupted call is simply tried again.
    while (fd_ >= 0 && !bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Not a game log line: the trace must read the same when it is replayed.
            fmt::print(stderr, "range-rivals: the recording {} stopped: {}\n", path_.string(),
                       std::strerror(errno));
            ::close(fd_);
            fd_ = -1;
            return;
        }
        written_ += static_cast<uint64_t>(n);
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

void ReplayRecorder::Step(float dt) {
    // Checked before the step, so the new size is stored with the first frame that runs at it.
    if (Screen::width != screenW_ || Screen::height != screenH_) {
        frame_.screen = std::make_pair(Screen::width, Screen::height);
        screenW_ = Screen::width;
        screenH_ = Screen::height;
    }
    inFrame_ = true;
    engine_.Step(dt);
    inFrame_ = false;
    // The engine takes what it is given; a replay must give the same.
    frame_.dt = engine_.clock.unscaledDeltaTime;
    frame_.traceLines = digest_.lines();
    frame_.traceDigest = digest_.value();
    digest_.Reset();
    if (isOpen()) ReplayFile::AppendFrameLine(buffer_, index_, frame_, previousDt_);
    previousDt_ = frame_.dt;
    frame_ = ReplayFile::Frame{};
    // The fresh frame's input is empty, so the swap both moves in the held-back events and empties
    // next_.
    frame_.input.swap(next_);
    ++index_;
    if (levelEnded_ || index_ - lastFlush_ >= flushEvery) Flush();
}

// The flag and the counter are reset even with nothing buffered; otherwise a session without an
// open file would come back here on every frame.
void ReplayRecorder::Flush() {
    levelEnded_ = false;
    lastFlush_ = index_;
    if (buffer_.empty()) return;
    Write(buffer_);
    buffer_.clear();
}

void ReplayRecorder::Close() {
    if (fd_ < 0) return;
    fmt::format_to(std::back_inserter(buffer_), "{{\"end\":{}}}\n", index_);
    Flush();
    // Flush may already have closed the file after a failed write, hence the second check.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace rr
