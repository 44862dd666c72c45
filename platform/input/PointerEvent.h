#pragma once
#include "platform/core/Math.h"

namespace rr {

// One change of a pointer, in pixels with the origin at the bottom-left of
// the screen and y up. `pointer` tells fingers apart; the mouse is pointer 0.
struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Move;
    Vec2 position{0, 0};
    int pointer = 0;
};

}  // namespace rr
