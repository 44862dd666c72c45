#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/ReplayFile.h"
#include "app/TraceDigest.h"

namespace rr {

class Engine;
class Trace;

// Plays a recorded session back (--replay FILE): each frame gets its
// recorded length, input and text, and its trace is checked against the
// recorded digest as it goes, so the replay stops at the first frame where it
// parts from the recording instead of running on.
class ReplayPlayer {
  public:
    ReplayPlayer(Engine& engine, const ReplayFile& replay);
    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    // Hears the trace from its first line, as the recording did.
    void ListenToTrace(Trace& trace);
    // A path of this run a replay has elsewhere (see TraceDigest::AddPath).
    void AddRunPath(const std::string& path, const std::string& mark) {
        digest_.AddPath(path, mark);
    }
    // Around opening the window (see TraceDigest::Hold).
    void HoldDigest(bool held) { digest_.Hold(held); }
    // Hands back the system clock's recorded values (before anything reads it).
    void FeedClock();
    // Feeds the input queue (once the engine's systems exist).
    void FeedInput();
    // Text the bot typed inside a frame is typed at the same point of the
    // frame; call where the bot would have been made (after the scene loads).
    void TypeInFrames();

    bool done() const { return next_ >= replay_.frames.size() || parted(); }
    uint64_t framesPlayed() const { return next_; }
    // Plays the next frame; false when there is none or it parted.
    bool StepNext();

    bool parted() const { return partedAt_.has_value(); }
    std::optional<uint64_t> partedAt() const { return partedAt_; }
    // What differed at that frame, over a few lines.
    std::string PartingReport() const;

  private:
    void ApplyText(const ReplayFile::Frame& f, bool inFrame);

    Engine& engine_;
    const ReplayFile& replay_;
    Trace* trace_ = nullptr;
    TraceDigest digest_;
    size_t next_ = 0;
    size_t clockRead_ = 0;  // values of frame next_ handed back
    int systemId_ = 0;
    std::optional<uint64_t> partedAt_;
    uint32_t partedLines_ = 0;
    uint64_t partedDigest_ = 0;
    std::vector<std::string> partedText_;
};

}  // namespace rr
