#pragma once

namespace rr {

// How a boss scores: breaking the set piece, or on a timer.
enum class BossState {
    CRUSHER = 0,
    HOUSE = 1,
    SHOOTER = 2,
};

}  // namespace rr
