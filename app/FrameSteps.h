#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Random.h"

namespace rr {

// The frame times a headless run steps by: a fixed 1/60 s by default, a longer
// fixed step, or steps drawn from a range with their own seeded generator, so
// that a headless run can meet the long, uneven frames of a slow window (and
// the game's own random numbers stay as they would be).
struct FrameTime {
    float min = 1.0f / 60.0f;
    float max = 1.0f / 60.0f;
    bool fixed() const { return min == max; }
};

// The shortest and longest step --frame-time allows, in seconds.
inline constexpr float kShortestFrame = 1.0f / 240.0f;
inline constexpr float kLongestFrame = 0.25f;

// "S" or "MIN:MAX", each a number of seconds or a fraction ("1/60:1/8").
// Empty on success, else the one-line reason.
std::string ParseFrameTime(const std::string& text, FrameTime& out);

class FrameSteps {
  public:
    FrameSteps(FrameTime time, uint64_t seed) : time_(time), random_(seed * 2654435761u + 97) {}
    float Next();
    const FrameTime& time() const { return time_; }

  private:
    FrameTime time_;
    Random random_;
};

}  // namespace rr
