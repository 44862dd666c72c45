#pragma once
#include <cstdint>
#include <limits>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace rr {

// A half-line from a point along a unit direction.
struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A perspective camera looking along its object's +z. Screen points are pixels
// with the origin at the bottom-left of the screen, y up; z is the depth in
// front of the camera along its forward axis. Pure math: no GL, no window.
class Camera : public Component {
  public:
    enum class ClearMode { Color, DepthOnly, Nothing };

    // Normalised part of the screen this camera draws to (0..1 each).
    struct Viewport {
        float x = 0, y = 0, w = 1, h = 1;
        bool operator==(const Viewport&) const = default;
    };

    Camera();
    ~Camera() override;

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    uint32_t cullingMask = 0xFFFFFFFFu;  // one bit per layer drawn
    float depth = 0;                     // draw order, lower first
    Viewport viewport;
    // With a viewport of its own, the camera draws over the screens below this
    // sorting order and under the rest (pop-ups, the ad screen).
    int underScreensFrom = std::numeric_limits<int>::max();
    ClearMode clearMode = ClearMode::Color;
    Color clearColor{0.19f, 0.30f, 0.47f, 1.0f};

    bool DrawsLayer(int layer) const {
        return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u) != 0;
    }

    // The first enabled camera, active in the hierarchy, whose object is
    // tagged "MainCamera"; nullptr when there is none.
    static Camera* Main();

    // Viewport in pixels of the current Screen: (x, y, width, height).
    Vec4 pixelRect() const;
    float aspect() const;

    Mat4 ViewMatrix() const;
    // Left-handed, clip depth -1..1.
    Mat4 ProjectionMatrix(float aspect) const;
    Mat4 ProjectionMatrix() const { return ProjectionMatrix(aspect()); }

    // (px, py, depth along forward). Points behind the camera have depth < 0.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    // Screen point (px, py) at `z` units in front of the camera, to world.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(const Vec3& screen) const;
};

}  // namespace rr
