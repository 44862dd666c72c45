/*
 * Maps the kind of level to a static string, with a fallback after the switch for values outside
 * the enumeration.
 */
#include "game/flow/MechanicState.h"

namespace rr {

const char* MechanicStateName(MechanicState state) {
    switch (state) {
        case MechanicState::NORMAL:
            return "NORMAL";
        case MechanicState::BONUS:
            return "BONUS";
        case MechanicState::SPRAY:
            return "SPRAY";
    }
    return "UNKNOWN";
}

}  // namespace rr
