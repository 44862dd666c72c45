#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace rr {

class SplinePath;

// Keeps its object at a fraction along a spline path, facing the way of
// travel, turned further by `rotationOffset` and moved by `motionOffset`
// (in the path's facing frame: x right, y up, z ahead). Setting the fraction
// or the rotation offset moves the object at once.
class SplineFollower : public Component {
  public:
    Ref<SplinePath> spline;
    // Euler degrees on top of the facing (a figure turned to the camera).
    Vec3 rotationOffset{0, 0, 0};
    Vec3 motionOffset{0, 0, 0};

    float percent() const { return percent_; }
    // Clamped to [0, 1]; moves the object there.
    void SetPercent(float t);
    void SetRotationOffset(const Vec3& degrees);
    // Places the object for the current fraction and offsets.
    void Apply();

    // The facing of the level part of a direction of travel, +y up (a figure
    // on a slope stays upright); a vertical direction gives no turn.
    static Quat Facing(const Vec3& direction);

  private:
    float percent_ = 0;
};

}  // namespace rr
