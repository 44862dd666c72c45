#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rr {

// A running digest of the trace lines of one frame, so a replay can tell the
// first frame whose trace differs from its recording without carrying the
// whole trace. The run's own paths (a replay plays in a fresh data folder)
// are taken out of each line before it counts.
class TraceDigest {
  public:
    // A path of this run that a replay has elsewhere (the data folder, the
    // remote values file): in the digest it reads as `mark`.
    void AddPath(std::string path, std::string mark);
    // Keeps the frame's lines as well, to show where a replay parts.
    void KeepLines(bool keep) { keep_ = keep; }

    // While held, lines do not count: what the machine's window and sound
    // device answered as they opened is not the game's to replay.
    void Hold(bool held) { held_ = held; }

    void Add(std::string_view line);
    // The digest of the lines added since the last Reset, and how many.
    uint64_t value() const { return hash_; }
    uint32_t lines() const { return count_; }
    const std::vector<std::string>& kept() const { return kept_; }
    void Reset();

    // The line as it counts: the run's own paths replaced.
    std::string Normalised(std::string_view line) const;

  private:
    static constexpr uint64_t kOffset = 0xcbf29ce484222325ull;
    void Mix(std::string_view bytes);

    struct Path {
        std::string path, mark;
    };
    std::vector<Path> paths_;
    uint64_t hash_ = kOffset;
    uint32_t count_ = 0;
    bool keep_ = false;
    bool held_ = false;
    std::vector<std::string> kept_;
};

}  // namespace rr
