/*
 * Places an object at a fraction along a spline path. SetPercent and SetRotationOffset store their
 * value and go through Apply, which turns the path's direction into a level facing and writes
 * position and rotation together.
 */
#include "platform/tween/SplineFollower.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/tween/SplinePath.h"

namespace rr {

Quat SplineFollower::Facing(const Vec3& direction) {
    Vec3 f = direction;
    f.y = 0;
    if (glm::length(f) < 1e-6f) return Quat(1, 0, 0, 0);
    f = glm::normalize(f);
    const Vec3 right = glm::normalize(glm::cross(math::kUp, f));
    const Vec3 up = glm::cross(f, right);
    return glm::quat_cast(glm::mat3(right, up, f));
}

void SplineFollower::SetPercent(float t) {
    // Infinity and NaN both become 0; clamp alone would pass NaN through.
    percent_ = std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f;
    Apply();
}

void SplineFollower::SetRotationOffset(const Vec3& degrees) {
    rotationOffset = degrees;
    Apply();
}

void SplineFollower::Apply() {
    const SplinePath* path = spline.get();
    if (!path) return;
    const Quat facing = Facing(path->EvaluateDirection(percent_));
    // The offset turns with the facing alone, so rotationOffset does not shift the object.
    const Vec3 at = path->EvaluatePosition(percent_) + facing * motionOffset;
    transform().SetPositionAndRotation(at, facing * math::EulerToQuat(rotationOffset));
}

}  // namespace rr
