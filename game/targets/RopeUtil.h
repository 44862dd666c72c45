#pragma once
#include "platform/core/Component.h"

namespace rr {

class Renderer;

// One rope of the cell: the mesh that is shown or hidden with it.
class RopeUtil : public Component {
  public:
    Renderer* ropeMesh = nullptr;
};

}  // namespace rr
