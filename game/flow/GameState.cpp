/*
 * Maps a game state to a string literal through a switch with no default case, so a compiler that
 * checks enum switches can point at an enumerator without one. The text has static lifetime:
 * callers keep the pointer as long as they like and never free it.
 */
#include "game/flow/GameState.h"

namespace rr {

const char* GameStateName(GameState state) {
    switch (state) {
        case GameState::LEVEL_STARTED:
            return "LEVEL_STARTED";
        case GameState::LEVEL_END:
            return "LEVEL_END";
        case GameState::IN_MAIN_MENU:
            return "IN_MAIN_MENU";
        case GameState::BONUS_LEVEL_STARTED:
            return "BONUS_LEVEL_STARTED";
        case GameState::BONUS_LEVEL_END:
            return "BONUS_LEVEL_END";
        case GameState::SHOOTING_START:
            return "SHOOTING_START";
        case GameState::SHOOTING_END:
            return "SHOOTING_END";
        case GameState::IN_SHOP:
            return "IN_SHOP";
        case GameState::IN_CRATE_OPENING:
            return "IN_CRATE_OPENING";
        case GameState::IN_PATH_MAP:
            return "IN_PATH_MAP";
        case GameState::IN_CUP_GALLERY:
            return "IN_CUP_GALLERY";
    }
    // Reached by a number cast to the enum that matches no enumerator, such as 11, so the result
    // is never null.
    return "UNKNOWN";
}

}  // namespace rr
