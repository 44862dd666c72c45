#pragma once
#include "platform/core/Component.h"

namespace rr {

class GameObject;

// The three ropes of a cell stand, where the cell's objects hang.
class RopeGroup : public Component {
  public:
    GameObject* ropeTr = nullptr;
    GameObject* ropeTr2 = nullptr;
    GameObject* ropeTr3 = nullptr;
};

}  // namespace rr
