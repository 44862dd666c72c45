#pragma once
#include "platform/core/Component.h"

namespace rr {

// The height and depth a farm object takes on its moving holder.
class BrekableFarmObjsController : public Component {
  public:
    float yPos = 0;
    float zpos = 0;
};

}  // namespace rr
