#pragma once
#include <cmath>
#include <stdexcept>
#include <string>

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "platform/core/Math.h"

namespace rr::physics {

// Shapes never shrink below this (half) size, so a zero-sized collider stays
// well defined.
inline constexpr float kMinHalfSize = 0.0005f;

inline btVector3 ToBt(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline Vec3 ToVec(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat ToQuat(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform Pose(const Vec3& p, const Quat& q) {
    return btTransform(ToBt(q), ToBt(p));
}

inline bool Finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Throws std::invalid_argument unless `v` is finite and >= 0.
inline void RequireSize(float v, const char* what) {
    if (!std::isfinite(v) || v < 0)
        throw std::invalid_argument(std::string(what) + " must be finite and >= 0, got " +
                                    std::to_string(v));
}

// Collision margin for a convex shape whose thinnest half size is `minHalf`:
// Bullet's usual 0.04, smaller for thin shapes so that boards keep their thickness.
inline float MarginFor(float minHalf) {
    return std::fmin(0.04f, std::fmax(0.2f * minHalf, 1e-4f));
}

inline Vec3 AbsScale(const Vec3& s) {
    return {std::fmax(std::fabs(s.x), 1e-6f), std::fmax(std::fabs(s.y), 1e-6f),
            std::fmax(std::fabs(s.z), 1e-6f)};
}

}  // namespace rr::physics
