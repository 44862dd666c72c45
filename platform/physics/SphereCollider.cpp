/*
 * Turns a radius and an object's scale into a Bullet sphere with its volume, checking each new
 * radius before it is stored.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include "platform/physics/BuiltShape.h"
#include "platform/physics/ShapeMath.h"

namespace rr {

SphereCollider::SphereCollider(float radius) : radius_(0.5f) {
    SetRadius(radius);
}

void SphereCollider::SetRadius(float radius) {
    physics::RequireSize(radius, "sphere radius");
    radius_ = radius;
    ShapeChanged();
}

BuiltShape SphereCollider::BuildShape(const Vec3& scale, bool) const {
    const Vec3 s = physics::AbsScale(scale);
    const float r = std::max(radius_ * std::max({s.x, s.y, s.z}), physics::kMinHalfSize);
    BuiltShape out;
    out.shape = std::make_unique<btSphereShape>(r);
    // 4.18879 is 4/3 pi: radius 0.5 at scale (1, 2, 1) gives r = 1 and volume 4.18879.
    out.volume = 4.18879f * r * r * r;
    return out;
}

}  // namespace rr
