#pragma once
#include "platform/core/Component.h"

namespace rr {

// Carried by an object whose knocks wear breakables down by hit points
// instead of by speed.
class BulletsDamage : public Component {
  public:
    int Damage = 0;  // taken off a breakable's Health on contact
};

}  // namespace rr
