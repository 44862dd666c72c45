#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace rr {

// Lets the player drag its object with the finger; released short of where it
// should go, the object slides back to where the drag began.
class FollowCursor : public Component {
  public:
    bool movable = true;
};

}  // namespace rr
