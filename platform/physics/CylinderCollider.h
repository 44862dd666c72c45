#pragma once
#include "platform/physics/Axis.h"
#include "platform/physics/Collider.h"

namespace rr {

// A cylinder of `height` along `direction` (barrels, posts, logs).
class CylinderCollider : public Collider {
  public:
    explicit CylinderCollider(float radius = 0.5f, float height = 2.0f, Axis direction = Axis::Y);

    float radius() const { return radius_; }
    float height() const { return height_; }
    Axis direction() const { return direction_; }
    void SetRadius(float radius);  // finite and >= 0
    void SetHeight(float height);  // finite and >= 0
    void SetDirection(Axis direction);

    BuiltShape BuildShape(const Vec3& scale, bool convexOnly) const override;

  private:
    float radius_;
    float height_;
    Axis direction_;
};

}  // namespace rr
