#pragma once
#include "platform/input/Key.h"

namespace rr {

// A key going down or up (repeats of a held key are ignored).
struct KeyEvent {
    Key key = Key::Unknown;
    bool down = true;
};

}  // namespace rr
