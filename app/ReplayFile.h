#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/time/Clock.h"
#include "platform/ui/UiSystem.h"

namespace rr {

// A recorded session (--record), one JSON object a line. The first line is
// the header: what the session started from. Every later line is one frame,
// written after it ran, holding the input it took and a digest of its trace;
// so a file cut short by a crash holds whole frames up to its last flush.
// The README's "Replays" section describes the lines.
struct ReplayFile {
    static constexpr int kVersion = 1;

    struct Text {
        bool inFrame = false;  // typed during the frame (the bot), else before it
        UiSystem::TextOp op = UiSystem::TextOp::Type;
        std::string text;
    };
    struct Frame {
        float dt = 1.0f / 60.0f;
        std::vector<Input::Queued> input;  // met by this frame's input phase, in order
        std::vector<Text> text;
        std::optional<std::pair<int, int>> screen;  // the window's new size before the frame
        std::vector<std::string> ads;               // the ads' answers in this frame
        // The system clock's values read in this frame (or before it), in order.
        std::vector<std::pair<Clock::WallRead, int64_t>> clock;
        uint32_t traceLines = 0;
        uint64_t traceDigest = 0;
    };

    int version = kVersion;
    std::string build;
    uint64_t seed = 1;
    bool seedGiven = false;  // --seed was given (a seeded run takes no clock readings for names)
    // The game's options as given, without those that only shape the run
    // (recording, trace, data folder, window, limits).
    std::vector<std::string> args;
    std::optional<std::string> remoteConfig;   // the remote values file's bytes
    std::map<std::string, std::string> files;  // stored files of the data folder at start
    int screenWidth = 540, screenHeight = 960;
    float screenDpi = 160.0f;
    bool window = false;  // recorded in a window
    std::vector<Frame> frames;
    bool ended = false;  // the session ended and said so ({"end":frames})
    bool cut = false;    // the last line was torn (the recording was stopped mid-write)

    // The header line, without its newline.
    std::string HeaderLine() const;
    // Appends frame `index`'s line and a newline; `previousDt` lets a repeated
    // frame length go unwritten.
    static void AppendFrameLine(std::string& out, uint64_t index, const Frame& frame,
                                float previousDt);

    // Reads a recording. False with a one-line reason when the file cannot be
    // read, is not a replay, is of another format version (naming the build
    // that made it) or has a damaged line before its end.
    static bool Read(const std::filesystem::path& path, ReplayFile& out, std::string& error);
};

}  // namespace rr
