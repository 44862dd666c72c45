#pragma once
#include "platform/physics/Collider.h"

namespace rr {

// A sphere; a non-uniform scale uses the largest axis.
class SphereCollider : public Collider {
  public:
    explicit SphereCollider(float radius = 0.5f);

    float radius() const { return radius_; }
    void SetRadius(float radius);  // finite and >= 0

    BuiltShape BuildShape(const Vec3& scale, bool convexOnly) const override;

  private:
    float radius_;
};

}  // namespace rr
