#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace rr {

// A breakable object the city stand throws into the air: the scale it is
// thrown at and what hitting it pays.
class CityBrekable : public Component {
  public:
    static constexpr const char* kTag = "cityTarget";

    Vec3 _scale{1, 1, 1};
    int point = 10;

    int GetPointFromTarget() const { return point; }
};

}  // namespace rr
