#pragma once
#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/CatmullRomPath.h"

namespace rr {

// A Catmull-Rom path through points in its object's local space, walked by
// arc length. Followers and road strips read it in world space.
class SplinePath : public Component {
  public:
    // Replaces the control points (local space) and rebuilds the length table.
    void SetPoints(std::span<const Vec3> localPoints, bool closed = false, int resolution = 16);

    // The world point at fraction `t` of the length (clamped to [0, 1]).
    Vec3 EvaluatePosition(float t) const;
    // The unit world direction of travel at `t`; +z for a path with no length.
    Vec3 EvaluateDirection(float t) const;
    // `count` (>= 2) world points evenly spaced by length from 0 to 1, into
    // `out` (resized; no allocation when its capacity is enough).
    void Sample(int count, std::vector<Vec3>& out) const;

    float localLength() const { return path_.length(); }
    const CatmullRomPath& path() const { return path_; }

  private:
    CatmullRomPath path_;
};

}  // namespace rr
