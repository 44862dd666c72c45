#pragma once

namespace rr {

// Where the game is: between levels, in a level's course, or in a menu.
// The numbers are part of the game's vocabulary (logs, traces, tools).
enum class GameState {
    LEVEL_STARTED = 0,
    LEVEL_END = 1,
    IN_MAIN_MENU = 2,
    BONUS_LEVEL_STARTED = 3,
    BONUS_LEVEL_END = 4,
    SHOOTING_START = 5,
    SHOOTING_END = 6,
    IN_SHOP = 7,
    IN_CRATE_OPENING = 8,
    IN_PATH_MAP = 9,
    IN_CUP_GALLERY = 10,
};

// "SHOOTING_START" and so on; "UNKNOWN" for a value outside the list.
const char* GameStateName(GameState state);

}  // namespace rr
