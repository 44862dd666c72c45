/*
 * Builds a Bullet capsule along one of the three local axes from a radius and a full height, caps
 * included. The constructor goes through the setters, so its arguments get the same checks as
 * later changes.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include "platform/physics/BuiltShape.h"
#include "platform/physics/ShapeMath.h"

namespace rr {

CapsuleCollider::CapsuleCollider(float radius, float height, Axis direction)
    : radius_(0.5f), height_(2.0f), direction_(direction) {
    SetRadius(radius);
    SetHeight(height);
}

void CapsuleCollider::SetRadius(float radius) {
    physics::RequireSize(radius, "capsule radius");
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    physics::RequireSize(height, "capsule height");
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis direction) {
    direction_ = direction;
    ShapeChanged();
}

BuiltShape CapsuleCollider::BuildShape(const Vec3& scale, bool) const {
    const Vec3 s = physics::AbsScale(scale);
    const int a = static_cast<int>(direction_);
    const float along = s[a];
    // The two other axes, wrapping round: for Z they are X and Y. A Bullet capsule is round, so
    // the larger scale sets the radius.
    const float across = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
    const float r = std::max(radius_ * across, physics::kMinHalfSize);
    // The straight part between the caps; a capsule shorter than its caps is a sphere.
    const float straight = std::max(height_ * along - 2 * r, 0.0f);
    BuiltShape out;
    switch (direction_) {
        case Axis::X:
            out.shape = std::make_unique<btCapsuleShapeX>(r, straight);
            break;
        case Axis::Y:
            out.shape = std::make_unique<btCapsuleShape>(r, straight);
            break;
        case Axis::Z:
            out.shape = std::make_unique<btCapsuleShapeZ>(r, straight);
            break;
    }
    // Cylinder plus sphere: radius 0.5 and height 2 at scale 1 leave a straight part of 1, giving
    // about 0.785 + 0.524 = 1.309.
    out.volume = 3.14159265f * r * r * straight + 4.18879f * r * r * r;
    return out;
}

}  // namespace rr
