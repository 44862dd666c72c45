/*
 * Holds a box's full edge lengths and builds a Bullet box from them. Each edge is checked before
 * the size is stored, and ShapeChanged then marks the world's record for a rebuild.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>

#include "platform/physics/BuiltShape.h"
#include "platform/physics/ShapeMath.h"

namespace rr {

BoxCollider::BoxCollider(const Vec3& size) : size_({1, 1, 1}) {
    SetSize(size);
}

void BoxCollider::SetSize(const Vec3& size) {
    physics::RequireSize(size.x, "box size x");
    physics::RequireSize(size.y, "box size y");
    physics::RequireSize(size.z, "box size z");
    size_ = size;
    ShapeChanged();
}

BuiltShape BoxCollider::BuildShape(const Vec3& scale, bool) const {
    const Vec3 s = physics::AbsScale(scale);
    // Bullet takes half extents: an edge of 2 at scale 3 gives 3, and an edge of 0 becomes
    // kMinHalfSize.
    const Vec3 half = glm::max(size_ * s * 0.5f, Vec3(physics::kMinHalfSize));
    auto box = std::make_unique<btBoxShape>(physics::ToBt(half));
    box->setMargin(physics::MarginFor(std::min({half.x, half.y, half.z})));
    BuiltShape out;
    out.shape = std::move(box);
    out.volume = 8 * half.x * half.y * half.z;
    return out;
}

}  // namespace rr
