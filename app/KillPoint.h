#pragma once
#include <cstdint>
#include <string>

namespace rr {

// Where --test-kill-at makes the game kill itself: at the start of a frame,
// or just after the trace has written the count-th line of a kind (with one
// field at a value), e.g. "frame:600", "boss", "gameState:state=LEVEL_END#2".
struct KillPoint {
    bool atFrame = false;
    uint64_t frame = 0;
    std::string kind, field, value;  // field empty: any line of the kind
    int count = 1;

    // Empty on success, else the one-line reason.
    static std::string Parse(const std::string& text, KillPoint& out);
};

}  // namespace rr
