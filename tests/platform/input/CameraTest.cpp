/*
 * Checks which camera counts as the main one and how it converts between world points, screen
 * pixels and rays. The tests share CameraScene, a 540 by 960 screen with one tagged camera at the
 * origin looking along +z, so expected pixels can be worked out by hand. Screen x and y count from
 * the bottom left, and z is the depth in front of the camera.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/time/Engine.h"

namespace rr {
namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float tol, const char* what = "") {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

struct CameraScene {
    Engine engine;
    Camera* camera = nullptr;
    CameraScene() {
        // The screen size is static and outlives a test, so it is set afresh for each scene.
        Screen::width = 540;
        Screen::height = 960;
        GameObject* o = engine.scene().CreateObject("cam");
        o->tag = "MainCamera";
        camera = o->AddComponent<Camera>();
        engine.scene().Load();
    }
};

TEST(Camera, MainIsTheFirstEnabledActiveCameraTaggedMain) {
    CameraScene s;
    GameObject* offer = s.engine.scene().CreateObject("offer");
    auto* offerCamera = offer->AddComponent<Camera>();
    GameObject* second = s.engine.scene().CreateObject("second");
    second->tag = "MainCamera";
    auto* secondCamera = second->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), s.camera);
    s.camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), secondCamera);
    // An inactive object rules its camera out just as a disabled component does.
    second->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr) << "an untagged camera is never the main one";
    s.camera->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), s.camera);
    EXPECT_NE(offerCamera, nullptr);
}

TEST(Camera, WorldToScreenMapsTheViewToPixelsWithDepth) {
    CameraScene s;
    const Camera& c = *s.camera;
    // Straight ahead: the centre of the screen, at its distance.
    ExpectNear(c.WorldToScreenPoint({0, 0, 10}), {270, 480, 10}, 1e-3f);
    // On the top edge of a 60 degree vertical view.
    const float t = std::tan(glm::radians(30.0f));
    // At depth 10 the half-height is 10 * tan 30, about 5.77 units, which covers the 480 pixels
    // above the centre.
    ExpectNear(c.WorldToScreenPoint({0, 10 * t, 10}), {270, 960, 10}, 1e-2f);
    // On the right edge: the horizontal half-width follows the aspect.
    ExpectNear(c.WorldToScreenPoint({10 * t * 540.0f / 960.0f, 0, 10}), {540, 480, 10}, 1e-2f);
    EXPECT_LT(c.WorldToScreenPoint({0, 0, -5}).z, 0) << "behind the camera";
}

TEST(Camera, ScreenToWorldUndoesWorldToScreenForATurnedCamera) {
    CameraScene s;
    Transform& t = s.camera->transform();
    t.SetPosition({3, 1.5f, -2});
    t.SetEulerAngles({10, 90, 0});  // looking down the course (+x), a little down
    s.camera->fieldOfView = 40;
    const Vec3 points[] = {{12, 1, -2}, {8, 3, 1}, {20, -1, -6}, {4, 1.5f, -2.2f}};
    for (const Vec3& p : points) {
        const Vec3 screen = s.camera->WorldToScreenPoint(p);
        // The tolerance grows with depth, as one pixel spans more world units farther away. It
        // needs screen.z to be positive, which holds because the points all lie in front of the
        // camera.
        ExpectNear(s.camera->ScreenToWorldPoint(screen), p, 2e-3f * screen.z, "round trip");
    }
    const Vec3 ahead = s.camera->WorldToScreenPoint(t.position() + t.forward() * 7.0f);
    ExpectNear(ahead, {270, 480, 7}, 1e-3f);
}

TEST(Camera, RayThroughAScreenPointStartsOnTheNearPlane) {
    CameraScene s;
    s.camera->transform().SetPosition({0, 2, 0});
    const Ray mid = s.camera->ScreenPointToRay({270, 480, 0});
    ExpectNear(mid.origin, {0, 2, 0.3f}, 1e-4f);
    ExpectNear(mid.direction, {0, 0, 1}, 1e-5f);
    const Ray corner = s.camera->ScreenPointToRay({540, 960, 0});
    // A point far along the corner ray must project back to the same pixel, which ties the ray's
    // origin and direction to the projection.
    const Vec3 far = corner.GetPoint(50);
    const Vec3 back = s.camera->WorldToScreenPoint(far);
    EXPECT_NEAR(back.x, 540, 0.05f);
    EXPECT_NEAR(back.y, 960, 0.05f);
    EXPECT_NEAR(glm::length(corner.direction), 1.0f, 1e-5f);
}

TEST(Camera, ViewportAndProjectionConventions) {
    CameraScene s;
    s.camera->viewport = {0.5f, 0.0f, 0.5f, 0.5f};  // bottom-right quarter
    const Vec4 rect = s.camera->pixelRect();
    EXPECT_EQ(rect, Vec4(270, 0, 270, 480));
    // The quarter starts at x = 270 and is 270 wide, so its centre is 270 + 135 = 405 across and
    // 240 up.
    ExpectNear(s.camera->WorldToScreenPoint({0, 0, 5}), {405, 240, 5}, 1e-3f);
    ExpectNear(s.camera->ScreenToWorldPoint({405, 240, 5}), {0, 0, 5}, 1e-4f);
    // Left-handed projection: near maps to -1, far to +1 in clip depth.
    const Mat4 p = s.camera->ProjectionMatrix(1.0f);
    const Vec4 n = p * Vec4(0, 0, s.camera->nearClip, 1);
    const Vec4 f = p * Vec4(0, 0, s.camera->farClip, 1);
    EXPECT_NEAR(n.z / n.w, -1.0f, 1e-4f);
    EXPECT_NEAR(f.z / f.w, 1.0f, 1e-4f);
    // Layers drawn.
    s.camera->cullingMask = (1u << 13) | (1u << 15);
    EXPECT_TRUE(s.camera->DrawsLayer(13));
    EXPECT_FALSE(s.camera->DrawsLayer(14));
    // Layer 40 has no bit in the mask, and shifting a 32-bit 1u that far would be undefined, so it
    // must simply read as not drawn.
    EXPECT_FALSE(s.camera->DrawsLayer(40));
}

}  // namespace
}  // namespace rr
