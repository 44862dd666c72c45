#include "platform/render/Bounds.h"

namespace rr {

Bounds Bounds::Transformed(const Mat4& m) const {
    const Vec3 c = Vec3(m * Vec4(center, 1.0f));
    const Vec3 e = extents();
    Vec3 half{0, 0, 0};
    // Each world axis takes the absolute sum of the rotated local extents.
    for (int col = 0; col < 3; ++col) half += glm::abs(Vec3(m[col])) * e[col];
    return {c, half * 2.0f};
}

}  // namespace rr
