#pragma once
#include "platform/physics/Collider.h"

namespace rr {

// An oriented box of `size` (full edge lengths) around the collider's centre.
class BoxCollider : public Collider {
  public:
    explicit BoxCollider(const Vec3& size = {1, 1, 1});

    const Vec3& size() const { return size_; }
    void SetSize(const Vec3& size);  // each edge finite and >= 0

    BuiltShape BuildShape(const Vec3& scale, bool convexOnly) const override;

  private:
    Vec3 size_;
};

}  // namespace rr
