#pragma once

namespace rr {

// The kind of level being played: single shots, a boss race with continuous
// fire, or a spray level with continuous fire against the opponents.
enum class MechanicState {
    NORMAL = 0,
    BONUS = 1,
    SPRAY = 2,
};

// "NORMAL", "BONUS", "SPRAY"; "UNKNOWN" for a value outside the list.
const char* MechanicStateName(MechanicState state);

}  // namespace rr
