#pragma once
#include "platform/core/Math.h"

namespace rr {

// Up to four float channels: what every generic tween interpolates. A float
// uses x; Vec2 x, y; Vec3 x, y, z; a colour r, g, b, a in x, y, z, w.
struct TweenValue {
    float x = 0, y = 0, z = 0, w = 0;

    static TweenValue Of(float v) { return {v, 0, 0, 0}; }
    static TweenValue Of(const Vec2& v) { return {v.x, v.y, 0, 0}; }
    static TweenValue Of(const Vec3& v) { return {v.x, v.y, v.z, 0}; }
    static TweenValue Of(const Color& c) { return {c.r, c.g, c.b, c.a}; }

    Vec2 AsVec2() const { return {x, y}; }
    Vec3 AsVec3() const { return {x, y, z}; }
    Color AsColor() const { return {x, y, z, w}; }

    TweenValue operator+(const TweenValue& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    TweenValue operator-(const TweenValue& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    TweenValue operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    bool operator==(const TweenValue&) const = default;
};

}  // namespace rr
