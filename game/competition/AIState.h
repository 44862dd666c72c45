#pragma once

namespace rr {

// Where an opponent is in its run.
enum class AIState {
    IDLE = 0,
    SHOOTING = 1,
    RUNNING = 2,
    FINISHED = 3,
};

}  // namespace rr
