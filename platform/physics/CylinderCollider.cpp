/*
 * Builds a Bullet cylinder along one of the three local axes from a radius and a full height.
 * Every setter ends in ShapeChanged, which marks the world's record for a rebuild.
 */
#include "platform/physics/CylinderCollider.h"

#include <algorithm>

#include "platform/physics/BuiltShape.h"
#include "platform/physics/ShapeMath.h"

namespace rr {

CylinderCollider::CylinderCollider(float radius, float height, Axis direction)
    : radius_(0.5f), height_(2.0f), direction_(direction) {
    SetRadius(radius);
    SetHeight(height);
}

void CylinderCollider::SetRadius(float radius) {
    physics::RequireSize(radius, "cylinder radius");
    radius_ = radius;
    ShapeChanged();
}

void CylinderCollider::SetHeight(float height) {
    physics::RequireSize(height, "cylinder height");
    height_ = height;
    ShapeChanged();
}

void CylinderCollider::SetDirection(Axis direction) {
    direction_ = direction;
    ShapeChanged();
}

BuiltShape CylinderCollider::BuildShape(const Vec3& scale, bool) const {
    const Vec3 s = physics::AbsScale(scale);
    const int a = static_cast<int>(direction_);
    // The cross-section stays round, so the larger of the two crosswise scales counts: radius 0.5
    // along Y, with X scaled by 1 and Z by 3, gives 1.5.
    const float r =
        std::max(radius_ * std::max(s[(a + 1) % 3], s[(a + 2) % 3]), physics::kMinHalfSize);
    const float h = std::max(height_ * s[a] * 0.5f, physics::kMinHalfSize);
    // Bullet wants half extents per axis: the radius goes on all three, then the half height
    // replaces the one along the cylinder, so X gives (h, r, r).
    Vec3 half(r);
    half[a] = h;
    BuiltShape out;
    switch (direction_) {
        case Axis::X:
            out.shape = std::make_unique<btCylinderShapeX>(physics::ToBt(half));
            break;
        case Axis::Y:
            out.shape = std::make_unique<btCylinderShape>(physics::ToBt(half));
            break;
        case Axis::Z:
            out.shape = std::make_unique<btCylinderShapeZ>(physics::ToBt(half));
            break;
    }
    out.shape->setMargin(physics::MarginFor(std::min(r, h)));
    // h is half the height, hence the 2: r = 0.5 and h = 1 give about 1.571.
    out.volume = 3.14159265f * r * r * 2 * h;
    return out;
}

}  // namespace rr
