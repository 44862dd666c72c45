/*
 * Draws small scenes into a real window and judges them by the colours of chosen pixels. The
 * fixture opens a display, a window and a GL renderer; a test then builds a scene, loads it, steps
 * the engine one frame, calls Capture and reads colours through At. At sees only the last captured
 * frame, so a colour needed later must be copied out before the next Capture. The fixed pixel
 * coordinates hold for a window of 540 x 960. A separate test at the end needs no display and
 * checks how opening a window fails without one.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/VirtualDisplay.h"
#include "platform/render/Window.h"
#include "platform/time/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace rr {
namespace {

// Renders a real frame through SDL and Mesa's software GL, on Xvfb when the
// machine has no display. In CI a frame that cannot be rendered is a failure.
class ScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* ci = std::getenv("CI");
        const bool inCi = ci && std::string(ci) == "true";
        std::string error;
        // Open is tried only once Ensure has succeeded, so error holds the reason of whichever
        // step failed first. Both macros below return from SetUp, and the test body is then not
        // run.
        if (!display_.Ensure(error) || !window_.Open(Settings(), error)) {
            if (inCi) FAIL() << "cannot render in CI: " << error;
            GTEST_SKIP() << "no display: " << error;
        }
        // Made only now because GL calls need the context that comes with an open window.
        renderer_ = std::make_unique<GlRenderer>();
    }
    // Undoes SetUp in reverse: the renderer goes while the window and its context still exist, and
    // SDL stops last. GoogleTest also calls this after a skipped or failed SetUp, when renderer_
    // is still null.
    void TearDown() override {
        renderer_.reset();
        window_.Close();
        SDL_Quit();
    }
    static Window::Settings Settings() {
        Window::Settings s;
        s.width = 540;
        s.height = 960;
        s.vsync = false;
        s.resizable = false;
        return s;
    }
    struct Rgb {
        int r, g, b;
    };
    // Reads one pixel of the last capture, with y counted upwards as WorldToScreenPoint gives it.
    // The buffer starts with the top row and has 4 bytes per pixel, so in a frame 960 high y 0 is
    // row 959. The position is not range checked, so callers must stay inside the window.
    Rgb At(int x, int yFromBottom) const {
        const int y = h_ - 1 - yFromBottom;
        const uint8_t* p = &pixels_[(static_cast<size_t>(y) * w_ + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // Copies the current frame into pixels_, which At reads. When RR_KEEP_SHOTS names a folder,
    // the frame is also saved there under the test's name; that copy is only for looking at, so a
    // failed write does not fail the test.
    void Capture() {
        w_ = window_.width();
        h_ = window_.height();
        pixels_ = renderer_->ReadPixels(w_, h_);
        if (const char* dir = std::getenv("RR_KEEP_SHOTS")) {
            std::string e;
            PngFile::Write(std::string(dir) + "/" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                               ".png",
                           pixels_, w_, h_, e);
        }
    }

    // Declared before the window, so that it is destroyed after it.
    VirtualDisplay display_;
    Window window_;
    std::unique_ptr<GlRenderer> renderer_;
    std::vector<uint8_t> pixels_;
    int w_ = 0, h_ = 0;
};

TEST_F(ScreenshotTest, SceneAndUiReachThePixels) {
    // The pixel positions below are worked out for exactly this size, so another size ends the
    // test here.
    ASSERT_EQ(window_.width(), 540);
    ASSERT_EQ(window_.height(), 960);
    Engine engine;
    auto& render = engine.Add<RenderSystem>(engine);
    engine.Add<UiSystem>(engine);
    render.SetBackend(renderer_.get());
    Scene& scene = engine.scene();

    GameObject* cam = scene.CreateObject("cam");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -6});
    auto* camera = cam->AddComponent<Camera>();
    // All layers except 14.
    camera->cullingMask = ~(1u << 14);
    camera->clearColor = {0, 0, 0, 1};
    GameObject* sun = scene.CreateObject("sun");
    sun->transform().SetEulerAngles({30, 20, 0});
    sun->AddComponent<Light>()->intensity = 1.0f;

    GameObject* red = scene.CreateObject("redCube");
    red->transform().SetPosition({0, 1, 0});
    red->transform().SetEulerAngles({20, 30, 0});
    red->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube),
                                    Material::Make("red", Color::Red()));
    // On the offer camera's layer: the main camera must not draw it.
    GameObject* hidden = scene.CreateObject("offerGun");
    hidden->SetLayer(14);
    hidden->transform().SetPosition({-1.5f, -1, 0});
    hidden->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube),
                                       Material::Make("green", Color::Green()));

    GameObject* canvasObj = scene.CreateObject("canvas");
    canvasObj->AddComponent<RectTransform>();
    canvasObj->AddComponent<Canvas>();
    // A bar along the bottom, 800 x 200 reference units, filled to a quarter.
    GameObject* bar = scene.CreateObject("bar", canvasObj);
    auto* barRect = bar->AddComponent<RectTransform>();
    // Both anchors sit on one point, the bottom centre, so sizeDelta is the bar's full size. Its
    // middle is 200 units up, which is pixel row 100.
    barRect->anchorMin = barRect->anchorMax = {0.5f, 0};
    barRect->sizeDelta = {800, 200};
    barRect->SetAnchoredPosition({0, 200});
    auto* image = bar->AddComponent<Image>();
    image->color = {0, 0, 1, 1};
    image->type = Image::Type::Filled;
    image->SetFillAmount(0.25f);
    // A label at the top.
    GameObject* label = scene.CreateObject("label", canvasObj);
    auto* labelRect = label->AddComponent<RectTransform>();
    labelRect->anchorMin = labelRect->anchorMax = {0.5f, 1};
    labelRect->sizeDelta = {900, 200};
    labelRect->SetAnchoredPosition({0, -200});
    auto* text = label->AddComponent<Text>();
    text->text = "LEVEL 12";
    text->fontSize = 120;
    text->alignment = TextAlign::MiddleCenter;
    text->color = Color::White();

    scene.Load();
    // One step draws one frame, and the check on framesDrawn makes sure that Capture has something
    // to read.
    engine.Step(1.0f / 60.0f);
    ASSERT_EQ(render.framesDrawn(), 1u);
    Capture();

    // The red cube: the centre of the screen, a little above the middle.
    const Vec3 centre = camera->WorldToScreenPoint({0, 1, 0});
    const Rgb c = At(static_cast<int>(centre.x), static_cast<int>(centre.y));
    EXPECT_GT(c.r, 120) << "cube centre " << c.r << "," << c.g << "," << c.b;
    EXPECT_LT(c.g, 40);
    EXPECT_LT(c.b, 40);
    // Where the layer-14 cube would be there is only the clear colour.
    const Vec3 off = camera->WorldToScreenPoint({-1.5f, -1, 0});
    const Rgb o = At(static_cast<int>(off.x), static_cast<int>(off.y));
    EXPECT_LT(o.g, 20) << "the main camera drew layer 14";
    EXPECT_LT(o.r + o.g + o.b, 30);

    // The bar spans x 70..470 and y 50..150 in pixels (half the reference
    // units); a quarter of it, x 70..170, is blue.
    int blueIn = 0, blueOut = 0;
    // Rows 60 to 136 in steps of 4 are 20, and columns 74 to 162 are 23, hence the 460 hits
    // expected. The samples keep a few pixels away from the bar's edges and from the end of the
    // fill at x 170, so that blending there cannot upset the count.
    for (int y = 60; y < 140; y += 4) {
        for (int x = 74; x < 166; x += 4) blueIn += At(x, y).b > 200 && At(x, y).r < 50;
        for (int x = 176; x < 466; x += 4) blueOut += At(x, y).b > 100;
    }
    EXPECT_EQ(blueIn, 20 * 23);
    EXPECT_EQ(blueOut, 0);

    // The label: white glyph pixels inside its box, none just below it.
    int white = 0, stray = 0;
    // The label is 900 x 200 units, so 450 x 100 pixels, with its middle at x 270 and 100 pixels
    // below the top, at y 860. That gives the box x 45..495 and y 810..910 scanned here.
    for (int y = 810; y < 910; ++y)
        for (int x = 45; x < 495; ++x) white += At(x, y).r > 200 && At(x, y).g > 200;
    // An equally large band 110 pixels under the box, where misplaced text would show up.
    for (int y = 600; y < 700; ++y)
        for (int x = 45; x < 495; ++x) stray += At(x, y).r > 200 && At(x, y).g > 200;
    EXPECT_GT(white, 1000) << "label text not visible";
    EXPECT_EQ(stray, 0);

    // The screenshot file holds the same pixels.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("rr_shot_" + std::to_string(getpid()) + ".png"))
            .string();
    std::string error;
    ASSERT_TRUE(PngFile::Write(path, pixels_, w_, h_, error)) << error;
    std::vector<uint8_t> back;
    int bw = 0, bh = 0;
    ASSERT_TRUE(PngFile::Read(path, back, bw, bh, error)) << error;
    EXPECT_EQ(bw, w_);
    EXPECT_EQ(bh, h_);
    // PNG loses nothing, so the bytes must match exactly, alpha included.
    EXPECT_TRUE(back == pixels_);
    std::filesystem::remove(path);
}

TEST_F(ScreenshotTest, CloseUpCameraDrawsInItsViewportOverTheUiAndUnderPopUps) {
    Engine engine;
    auto& render = engine.Add<RenderSystem>(engine);
    engine.Add<UiSystem>(engine);
    render.SetBackend(renderer_.get());
    Scene& scene = engine.scene();
    GameObject* cam = scene.CreateObject("cam");
    cam->transform().SetPosition({0, 0, -6});
    cam->AddComponent<Camera>()->clearColor = {0, 0, 0, 1};
    GameObject* offerCam = scene.CreateObject("offerCamera");
    // 100 units to the side, together with the gun, so that the main camera does not have the gun
    // in view.
    offerCam->transform().SetPosition({100, 0, -3});
    auto* offer = offerCam->AddComponent<Camera>();
    offer->cullingMask = 1u << 14;
    offer->depth = 1;
    // Fractions of the window, measured from the bottom left: x 135..405 and y 240..480 in pixels.
    offer->viewport = {0.25f, 0.25f, 0.5f, 0.25f};
    // Canvases with a sortingOrder from 1000 up cover the close-up, and lower ones lie beneath it.
    // The pop-up canvas below has exactly 1000, so the limit itself is tested as well.
    offer->underScreensFrom = 1000;
    offer->clearColor = {1, 1, 1, 1};
    GameObject* gun = scene.CreateObject("offerGun");
    gun->SetLayer(14);
    gun->transform().SetPosition({100, 0, 0});
    auto material = Material::Make("gun", Color::Green());
    // The scene has no light, so the green must not depend on one.
    material->unlit = true;
    gun->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), material);
    // A full-screen dark UI panel: the close-up still shows through it.
    GameObject* canvasObj = scene.CreateObject("canvas");
    canvasObj->AddComponent<RectTransform>();
    canvasObj->AddComponent<Canvas>();
    GameObject* panel = scene.CreateObject("offerScreen", canvasObj);
    auto* pr = panel->AddComponent<RectTransform>();
    // Anchors in opposite corners with a zero sizeDelta stretch the panel over the whole canvas.
    pr->anchorMin = {0, 0};
    pr->anchorMax = {1, 1};
    pr->sizeDelta = {0, 0};
    panel->AddComponent<Image>()->color = {0.5f, 0, 0.5f, 1};
    // A pop-up screen above it covers the close-up's right part.
    GameObject* popUpCanvas = scene.CreateObject("popUpCanvas");
    popUpCanvas->AddComponent<RectTransform>();
    popUpCanvas->AddComponent<Canvas>()->sortingOrder = 1000;
    GameObject* popUp = scene.CreateObject("popUp", popUpCanvas);
    auto* ur = popUp->AddComponent<RectTransform>();
    // The pop-up starts at 0.7 of the width, x 378, so it overlaps the close-up only in x
    // 378..405. The sample at x 395 lies in that overlap.
    ur->anchorMin = {0.7f, 0};
    ur->anchorMax = {1, 1};
    ur->sizeDelta = {0, 0};
    popUp->AddComponent<Image>()->color = {0, 0, 1, 1};
    scene.Load();
    engine.Step(1.0f / 60.0f);
    Capture();
    const Rgb underPopUp = At(395, 300);  // inside the viewport, under the pop-up
    EXPECT_LT(underPopUp.r, 5);
    EXPECT_GT(underPopUp.b, 250);
    const Rgb inside = At(270, 360);  // centre of the close-up viewport
    EXPECT_GT(inside.g, 200);
    EXPECT_LT(inside.r, 30);
    // Just 5 pixels in from the viewport's lower left corner. Red and blue tell the white clear
    // colour from the green gun, which has neither.
    const Rgb viewportEdge = At(140, 245);  // inside the viewport, off the model
    EXPECT_GT(viewportEdge.r, 200);
    EXPECT_GT(viewportEdge.b, 200);
    const Rgb outside = At(60, 900);  // the UI panel
    // 0.5 of 255 is 127.5, so 128 with a little room for rounding.
    EXPECT_NEAR(outside.r, 128, 3);
    EXPECT_LT(outside.g, 5);
}

TEST_F(ScreenshotTest, ALampLightsWhatItReachesAndLeavesTheRestToTheSun) {
    Engine engine;
    auto& render = engine.Add<RenderSystem>(engine);
    render.SetBackend(renderer_.get());
    Scene& scene = engine.scene();
    GameObject* cam = scene.CreateObject("cam");
    cam->transform().SetPosition({0, 0, -6});
    auto* camera = cam->AddComponent<Camera>();
    camera->clearColor = {0, 0, 0, 1};
    GameObject* sun = scene.CreateObject("sun");
    sun->transform().SetEulerAngles({30, 20, 0});
    sun->AddComponent<Light>()->intensity = 0.5f;
    // A lamp in front of the right cube whose range stops short of the left one.
    GameObject* lamp = scene.CreateObject("lamp");
    lamp->transform().SetPosition({1.2f, 0, -1.5f});
    auto* light = lamp->AddComponent<Light>();
    light->type = LightType::Point;
    light->intensity = 2;
    // The lamp is 1 from the front face of the right cube. To the middle of the left cube's face
    // it is 2.4 across and 1 deep, about 2.6, which is out of range.
    light->range = 2;
    auto grey = Material::Make("grey", {0.5f, 0.5f, 0.5f, 1});
    for (float x : {-1.2f, 1.2f}) {
        GameObject* cube = scene.CreateObject("cube");
        cube->transform().SetPosition({x, 0, 0});
        cube->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), grey);
    }
    scene.Load();
    // Gives the colour at the middle of a cube's front face, half a unit nearer the camera than
    // the cube's centre. It reads the latest capture, so left and right are taken before the
    // second frame is captured.
    auto face = [&](float x) {
        const Vec3 p = camera->WorldToScreenPoint({x, 0, -0.5f});
        return At(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    engine.Step(1.0f / 60.0f);
    Capture();
    const Rgb left = face(-1.2f), right = face(1.2f);
    // The lamp is dimmed to nothing and not removed, so the second frame differs from the first
    // only by its light.
    light->intensity = 0;
    engine.Step(1.0f / 60.0f);
    Capture();
    const Rgb leftSunOnly = face(-1.2f), rightSunOnly = face(1.2f);
    EXPECT_GT(leftSunOnly.r, 20) << "the sun lights the faces";
    // Both faces point the same way and share a material, and a directional sun has no falloff, so
    // their colours must be equal.
    EXPECT_EQ(rightSunOnly.r, leftSunOnly.r);
    // Exact on purpose: beyond its range the lamp may not add even one level.
    EXPECT_EQ(left.r, leftSunOnly.r);
    EXPECT_GT(right.r, leftSunOnly.r + 40) << "the lamp lights the cube it reaches";
}

TEST_F(ScreenshotTest, AShinyBallGlintsWhereTheSunMirrorsTowardsTheEye) {
    Engine engine;
    auto& render = engine.Add<RenderSystem>(engine);
    render.SetBackend(renderer_.get());
    Scene& scene = engine.scene();
    GameObject* cam = scene.CreateObject("cam");
    cam->transform().SetPosition({0, 0, -6});
    auto* camera = cam->AddComponent<Camera>();
    camera->clearColor = {0, 0, 0, 1};
    // The sun shines from behind the camera, so each ball's glint sits near
    // its middle, facing the eye.
    GameObject* sun = scene.CreateObject("sun");
    sun->transform().SetEulerAngles({10, 10, 0});
    sun->AddComponent<Light>()->intensity = 0.6f;
    auto dull = Material::Make("dull", {0.3f, 0.3f, 0.35f, 1});
    // A copy, so that the two balls differ in nothing but the specular settings, and changing the
    // copy leaves the dull material as it was.
    auto shiny = dull->Clone();
    shiny->specular = 0.8f;
    shiny->shininess = 40;
    const float xs[] = {-1.2f, 1.2f};
    const std::shared_ptr<Material> mats[] = {dull, shiny};
    for (int i = 0; i < 2; ++i) {
        GameObject* ball = scene.CreateObject("ball");
        ball->transform().SetPosition({xs[i], 0, 0});
        ball->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Sphere), mats[i]);
    }
    scene.Load();
    engine.Step(1.0f / 60.0f);
    Capture();
    // The brightest pixel over each ball, and a sunlit point near its top,
    // away from the glint.
    auto brightest = [&](float x) {
        const Vec3 c = camera->WorldToScreenPoint({x, 0, -0.5f});
        int best = 0;
        for (int dy = -40; dy <= 40; ++dy)
            for (int dx = -40; dx <= 40; ++dx)
                best = std::max(best, At(static_cast<int>(c.x) + dx, static_cast<int>(c.y) + dy).g);
        return best;
    };
    auto top = [&](float x) {
        // This point is on the surface of a ball of radius 0.5: 0.4 squared plus 0.3 squared is
        // 0.25.
        const Vec3 p = camera->WorldToScreenPoint({x, 0.4f, -0.3f});
        return At(static_cast<int>(p.x), static_cast<int>(p.y)).g;
    };
    const int dullPeak = brightest(-1.2f), shinyPeak = brightest(1.2f);
    EXPECT_GT(dullPeak, 20) << "the sun lights the dull ball";
    EXPECT_GT(shinyPeak, dullPeak + 60) << "the shiny ball glints";
    EXPECT_GT(top(-1.2f), 20);
    // With a shininess of 40 the highlight is narrow, so this far from it only the shared base
    // colour should remain.
    EXPECT_NEAR(top(1.2f), top(-1.2f), 3) << "away from the glint both balls look alike";
}

}  // namespace
}  // namespace rr

namespace rr {
namespace {

// Restores an environment variable when the test ends.
struct EnvGuard {
    std::string name;
    // Empty when the variable was not set at all, in which case the destructor removes it again.
    std::optional<std::string> old;
    explicit EnvGuard(std::string n) : name(std::move(n)) {
        // Copied into a string because a later setenv or unsetenv may invalidate the pointer from
        // getenv.
        if (const char* v = std::getenv(name.c_str())) old = v;
    }
    ~EnvGuard() {
        if (old)
            setenv(name.c_str(), old->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
};

TEST(Window, WithoutADisplayItSaysSoInOneLine) {
    // The guards come before any change, so they save the values the process started with, and
    // later tests that need a display find it again.
    EnvGuard display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
    // Either of these could lead SDL to another video driver, and the window might then open
    // whatever DISPLAY says.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    // No display at all, and one that names a server that is not there (SDL
    // would fall back to drawing off screen).
    for (const char* d : {"", ":98765"}) {
        if (*d)
            setenv("DISPLAY", d, 1);
        else
            unsetenv("DISPLAY");
        Window window;
        std::string reason;
        EXPECT_FALSE(window.Open({}, reason)) << d;
        EXPECT_FALSE(window.isOpen());
        EXPECT_NE(reason.find("display"), std::string::npos) << reason;
        EXPECT_EQ(reason.find('\n'), std::string::npos);
        EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);  // nothing is left started
    }
}

}  // namespace
}  // namespace rr
