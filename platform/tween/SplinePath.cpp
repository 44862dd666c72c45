/*
 * Reads a local-space path as world-space points and directions. Each lookup goes through the
 * object's transform at call time, so moving the object moves the path without a rebuild.
 */
#include "platform/tween/SplinePath.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace rr {

namespace {
// The step along the path, as a fraction of its length, over which the
// direction is measured.
constexpr float kDirectionStep = 1e-3f;
}  // namespace

void SplinePath::SetPoints(std::span<const Vec3> localPoints, bool closed, int resolution) {
    path_.Build(localPoints, closed, resolution);
}

Vec3 SplinePath::EvaluatePosition(float t) const {
    return transform().TransformPoint(path_.Evaluate(std::clamp(t, 0.0f, 1.0f)));
}

Vec3 SplinePath::EvaluateDirection(float t) const {
    // At an end one side is clamped away: t = 0 measures from 0 to 0.001. A closed path does not
    // wrap here either.
    const float a = std::clamp(t - kDirectionStep, 0.0f, 1.0f);
    const float b = std::clamp(t + kDirectionStep, 0.0f, 1.0f);
    const Vec3 d = transform().TransformDirection(path_.Evaluate(b) - path_.Evaluate(a));
    const float len = glm::length(d);
    return len > 1e-6f ? d / len : math::kForward;
}

void SplinePath::Sample(int count, std::vector<Vec3>& out) const {
    // At least 2 keeps count - 1 above zero; 5 gives 0, 0.25, 0.5, 0.75 and 1.
    count = std::max(2, count);
    out.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        out[static_cast<size_t>(i)] =
            EvaluatePosition(static_cast<float>(i) / static_cast<float>(count - 1));
}

}  // namespace rr
