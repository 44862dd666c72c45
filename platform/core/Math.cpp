#include "platform/core/Math.h"

#include <cmath>

namespace rr::math {

Quat EulerToQuat(const Vec3& d) {
    const Vec3 r = glm::radians(d);
    const Quat qx = glm::angleAxis(r.x, kRight);
    const Quat qy = glm::angleAxis(r.y, kUp);
    const Quat qz = glm::angleAxis(r.z, kForward);
    return qy * qx * qz;
}

float WrapAngle(float a) {
    float w = std::fmod(a, 360.0f);
    if (w < 0) w += 360.0f;
    // Snap read-backs like 349.99997 to the value that was set.
    const float rounded = std::round(w * 1000.0f) / 1000.0f;
    if (std::fabs(w - rounded) < 2e-4f) w = rounded;
    if (w >= 360.0f) w -= 360.0f;
    return w;
}

Vec3 QuatToEuler(const Quat& qIn) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
    // glm is column-major: m[col][row]. Column 2 is the image of +z (forward).
    const float m12 = m[2][1];
    float x, y, z;
    if (std::fabs(m12) < 0.99999f) {
        x = std::asin(-m12);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: fold the roll into the yaw.
        x = m12 < 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {WrapAngle(glm::degrees(x)), WrapAngle(glm::degrees(y)), WrapAngle(glm::degrees(z))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace rr::math
