#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ReplayFile.h"
#include "app/TraceDigest.h"

namespace rr {

class Engine;
class Trace;

// Records a session as it is played (--record FILE): every frame's length,
// the input its input phase takes, the text typed, the ads' answers and a
// digest of its trace. Lines are kept in memory and written out at each
// level end and at least once a second of frames, always whole frames, so a
// crash or a kill -9 leaves a file that plays back to its last write.
class ReplayRecorder {
  public:
    explicit ReplayRecorder(Engine& engine);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Hears the trace from its first line (call before the services write to it).
    void ListenToTrace(Trace& trace);
    // A path of this run a replay has elsewhere (see TraceDigest::AddPath).
    void AddRunPath(const std::string& path, const std::string& mark) {
        digest_.AddPath(path, mark);
    }
    // Around opening the window (see TraceDigest::Hold).
    void HoldDigest(bool held) { digest_.Hold(held); }
    // Notes every read of the system clock (before anything reads it).
    void ListenToClock();
    // Hears the input queue and the text entry (after the engine's systems exist).
    void ListenToInput();

    // Creates `path` and writes the header. False with the reason when the
    // file cannot be written.
    bool Open(const std::filesystem::path& path, const ReplayFile& header, std::string& error);
    bool isOpen() const { return fd_ >= 0; }
    const std::filesystem::path& path() const { return path_; }

    // Runs one frame of `dt` seconds and records it.
    void Step(float dt);
    // Writes out every frame recorded so far.
    void Flush();
    void Close();

    uint64_t framesRecorded() const { return index_; }
    uint64_t bytesWritten() const { return written_; }
    // Frames between writes when no level ends.
    uint64_t flushEvery = 60;

  private:
    void Write(std::string_view bytes);
    void Detach();

    Engine& engine_;
    Trace* trace_ = nullptr;
    TraceDigest digest_;
    std::filesystem::path path_;
    int fd_ = -1;
    std::string buffer_;
    uint64_t written_ = 0;
    uint64_t index_ = 0;  // the frame being (or next to be) recorded
    uint64_t lastFlush_ = 0;
    bool inFrame_ = false;
    bool levelEnded_ = false;
    float previousDt_ = -1;
    int screenW_ = 0, screenH_ = 0;
    ReplayFile::Frame frame_;
    std::vector<Input::Queued> next_;  // pushed after this frame's input phase took its events
};

}  // namespace rr
