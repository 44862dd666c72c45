/*
 * Converts between world space and screen pixels for a camera placed by its object's transform,
 * and picks the main camera out of a shared list that the constructor and destructor maintain. The
 * pixel rectangle and aspect are worked out from the current Screen size at each call, so nothing
 * has to be told of a resize. World to screen goes through the view and projection matrices; the
 * way back works from the field of view directly, without inverting a matrix.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/time/Engine.h"

namespace rr {

namespace {
// Live cameras in creation order, so "the first main camera" is stable.
std::vector<Camera*>& AllCameras() {
    static std::vector<Camera*> all;
    return all;
}
}  // namespace

Camera::Camera() {
    AllCameras().push_back(this);
}

Camera::~Camera() {
    auto& all = AllCameras();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

Camera* Camera::Main() {
    Engine* engine = Engine::Current();
    for (Camera* c : AllCameras()) {
        GameObject* o = c->gameObject();
        if (!o || o->tag != "MainCamera" || !c->isActiveAndEnabled()) continue;
        // With a current engine, cameras in other scenes are passed over; without one, any scene's
        // camera will do.
        if (engine && o->scene() != &engine->scene()) continue;
        return c;
    }
    return nullptr;
}

Vec4 Camera::pixelRect() const {
    const float sw = static_cast<float>(Screen::width);
    const float sh = static_cast<float>(Screen::height);
    return {viewport.x * sw, viewport.y * sh, viewport.w * sw, viewport.h * sh};
}

float Camera::aspect() const {
    Vec4 r = pixelRect();
    return r.w > 0 && r.z > 0 ? r.z / r.w : 1.0f;
}

Mat4 Camera::ViewMatrix() const {
    // Scale of the camera object never distorts the view.
    const Transform& t = transform();
    Mat4 pose = glm::translate(Mat4(1), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix(float aspectRatio) const {
    // Settings a designer got wrong still give a usable (finite) projection.
    if (!(aspectRatio > 0) || !std::isfinite(aspectRatio)) aspectRatio = 1.0f;
    const float fov = std::isfinite(fieldOfView) ? std::clamp(fieldOfView, 0.01f, 179.0f) : 60.0f;
    const float n = std::isfinite(nearClip) ? std::max(nearClip, 1e-4f) : 0.3f;
    // Far must stay beyond near or the projection divides by zero: near 0.3 with far 0.1 gives
    // 0.3004.
    const float f = std::isfinite(farClip) ? std::max(farClip, n * 1.001f + 1e-4f) : 1000.0f;
    return glm::perspectiveLH_NO(glm::radians(fov), aspectRatio, n, f);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec4 rect = pixelRect();
    const Vec4 view = ViewMatrix() * Vec4(world, 1);
    const Vec4 clip = ProjectionMatrix(aspect()) * view;
    // A point on the camera plane has no screen position; keep it finite.
    const float w = std::abs(clip.w) < 1e-6f ? (clip.w < 0 ? -1e-6f : 1e-6f) : clip.w;
    const float nx = clip.x / w, ny = clip.y / w;
    return {rect.x + (nx + 1) * 0.5f * rect.z, rect.y + (ny + 1) * 0.5f * rect.w, view.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Vec4 rect = pixelRect();
    const float nx = rect.z > 0 ? (screen.x - rect.x) / rect.z * 2 - 1 : 0;
    const float ny = rect.w > 0 ? (screen.y - rect.y) / rect.w * 2 - 1 : 0;
    const float halfH = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float z = screen.z;
    // Half the visible height at depth z is z * tan(fov / 2): at 90 degrees, z = 10 and ny = 0.5
    // give y = 5.
    const Vec3 local{nx * z * halfH * aspect(), ny * z * halfH, z};
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Ray Camera::ScreenPointToRay(const Vec3& screen) const {
    const Vec3 from = ScreenToWorldPoint({screen.x, screen.y, nearClip});
    // Both points lie on one line through the camera, so their difference is the ray's direction.
    const Vec3 to = ScreenToWorldPoint({screen.x, screen.y, nearClip + 1.0f});
    return {from, glm::normalize(to - from)};
}

}  // namespace rr
