#pragma once
#include "platform/core/Math.h"

namespace rr {

// Axis-aligned box in world space. An empty box sits at the origin with zero size.
struct Bounds {
    Vec3 center{0, 0, 0};
    Vec3 size{0, 0, 0};

    Vec3 min() const { return center - size * 0.5f; }
    Vec3 max() const { return center + size * 0.5f; }
    Vec3 extents() const { return size * 0.5f; }

    static Bounds FromMinMax(const Vec3& lo, const Vec3& hi) { return {(lo + hi) * 0.5f, hi - lo}; }

    // Grows to hold `p`.
    void Encapsulate(const Vec3& p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }
    void Encapsulate(const Bounds& b) {
        *this = FromMinMax(glm::min(min(), b.min()), glm::max(max(), b.max()));
    }
    bool Contains(const Vec3& p) const {
        const Vec3 lo = min(), hi = max();
        return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y &&
               p.z <= hi.z;
    }
    // The box around this one after `m` (a local-to-world matrix).
    Bounds Transformed(const Mat4& m) const;
};

}  // namespace rr
