#pragma once

namespace rr {

// How a looping tween starts its next loop: from the start value again, or by
// playing back to it. A loop count includes the first play.
enum class LoopType { Restart, Yoyo };

// Pass as a loop count for a tween that loops until killed.
inline constexpr int kInfiniteLoops = -1;

}  // namespace rr
