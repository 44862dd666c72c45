/*
 * Builds the real game scene behind a window and a GL renderer, steps it by hand, and judges the
 * picture by the colours of single pixels. A test poses the camera and gun where it needs to, runs
 * Frames so that the pose is drawn, then calls Capture, which fills the pixel buffer and the size
 * that At reads. World points reach the picture through OnScreen, so At has meaning only after a
 * Capture taken with the camera still in the same pose.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/GameScene.h"
#include "game/flow/GameManager.h"
#include "game/flow/GunManager.h"
#include "game/shooting/Gun.h"
#include "platform/anim/Constraint.h"
#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/VirtualDisplay.h"
#include "platform/render/Window.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"

namespace rr {
namespace {

// Draws the game's own scene through SDL and software GL (on Xvfb when the
// machine has no display) and looks at what the player would see. Set
// RR_KEEP_SHOTS to a folder to keep the pictures.
class SceneRenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* ci = std::getenv("CI");
        const bool inCi = ci && std::string(ci) == "true";
        std::string error;
        Window::Settings s;
        s.vsync = false;
        s.resizable = false;
        if (!display_.Ensure(error) || !window_.Open(s, error)) {
            // FAIL and GTEST_SKIP both return from SetUp, so without a window nothing below runs
            // and the test body is not entered. TearDown still runs then, with the renderer and
            // engine pointers null.
            if (inCi) FAIL() << "cannot render in CI: " << error;
            GTEST_SKIP() << "no display: " << error;
        }
        // GL calls need a current context, so the renderer is made only once the window is open.
        renderer_ = std::make_unique<GlRenderer>();
        engine_ = std::make_unique<Engine>();
        engine_->Add<TweenSystem>(*engine_);
        ConstraintSystem::Of(*engine_);
        // The render system gets a raw pointer; the fixture keeps ownership and must keep the
        // renderer alive as long as the engine.
        engine_->Add<RenderSystem>(*engine_).SetBackend(renderer_.get());
        BuildGameScene(*engine_);
        engine_->scene().Load();
        Frames(2);
    }
    void TearDown() override {
        // The order matters: the engine goes first because its render system points at the
        // renderer, and the renderer goes before the window that its GL work depends on.
        engine_.reset();
        renderer_.reset();
        window_.Close();
        SDL_Quit();
    }

    // Time moves by a fixed step, not by the clock, so Frames(30) is half a second of game time on
    // a slow machine too.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Step(1.0f / 60.0f);
    }
    void Capture(const std::string& name) {
        // The size is read again for each picture, so that At and the checks use the dimensions of
        // the pixels they index.
        w_ = window_.width();
        h_ = window_.height();
        pixels_ = renderer_->ReadPixels(w_, h_);
        if (const char* dir = std::getenv("RR_KEEP_SHOTS")) {
            std::string e;
            PngFile::Write(std::string(dir) + "/" + name + ".png", pixels_, w_, h_, e);
        }
    }
    struct Rgb {
        int r, g, b;
    };
    // Screen y counts up from the bottom while the buffer's rows run from the top, so y is
    // flipped: on a picture 960 high, y = 10 reads row 949. Points off the screen are clamped to
    // the nearest edge pixel. A pixel takes four bytes, and the fourth is ignored.
    Rgb At(const Vec3& screen) const {
        const int x = std::clamp(static_cast<int>(screen.x), 0, w_ - 1);
        const int y = h_ - 1 - std::clamp(static_cast<int>(screen.y), 0, h_ - 1);
        const uint8_t* p = &pixels_[(static_cast<size_t>(y) * w_ + x) * 4];
        return {p[0], p[1], p[2]};
    }
    Vec3 OnScreen(const Vec3& world) const { return Camera::Main()->WorldToScreenPoint(world); }
    // Blue must be both bright and well ahead of red: (120, 180, 235) passes, while a near-white
    // (230, 230, 235) fails the second part.
    static bool Sky(const Rgb& c) { return c.b > 200 && c.b > c.r + 40; }

    GameManager& game() const { return *GameManager::Instance; }
    Gun& gun() const { return *GunManager::Instance->GetCurrentGun(); }

    VirtualDisplay display_;
    Window window_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<Engine> engine_;
    std::vector<uint8_t> pixels_;
    int w_ = 0, h_ = 0;
};

TEST_F(SceneRenderTest, TheMenuShowsTheGunOnItsBenchAndTheRangeBehind) {
    Capture("menu");
    // The pistol's slide, grey gunmetal, where the camera sees the gun.
    const Vec3 gunAt = OnScreen(gun().transform().TransformPoint({0, 0.05f, 0.06f}));
    // A point behind the camera would still give some x and y, so the depth is checked before the
    // pixel is trusted.
    ASSERT_GT(gunAt.z, 0);
    const Rgb g = At(gunAt);
    EXPECT_FALSE(Sky(g));
    EXPECT_LT(std::abs(g.r - g.b), 40) << g.r << "," << g.g << "," << g.b;
    EXPECT_LT(std::abs(g.r - g.g), 40) << g.r << "," << g.g << "," << g.b;
    // A sum below 480 means an average channel below 160, which rules out pale greys.
    EXPECT_LT(g.r + g.g + g.b, 480) << g.r << "," << g.g << "," << g.b;
    // The top of the screen is sky, the bottom is the course.
    EXPECT_TRUE(Sky(At({w_ * 0.5f, h_ - 10.0f, 0})));
    EXPECT_FALSE(Sky(At({w_ * 0.5f, 10.0f, 0})));
}

TEST_F(SceneRenderTest, StageOneShowsTheRaisedBoardAheadAndTheGunBelow) {
    Camera::Main()->transform().SetPositionAndRotation(game().firstGunCamTarget->position(),
                                                       game().firstGunCamTarget->rotation());
    gun().transform().SetPositionAndRotation(gun().afterCompleteReloadTr->position(),
                                             gun().afterCompleteReloadTr->rotation());
    game().SetCrossHairForCurrentGun();
    game().SetGameState(GameState::SHOOTING_START);
    Frames(30);
    Capture("stage1");
    GameObject* stand = game().targets[0];
    // The raised stand is drawn where it stands: hiding it changes its part of the screen.
    const Bounds box = Renderer::BoundsOf(*stand);
    // The box starts inside out, so the first corner sets both ends.
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the side on each axis: i = 5 gives +x, -y, +z.
        const Vec3 corner =
            box.center + box.size * 0.5f * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        const Vec3 p = OnScreen(corner);
        ASSERT_GT(p.z, 0);
        lo = glm::min(lo, Vec2(p));
        hi = glm::max(hi, Vec2(p));
    }
    EXPECT_GT(lo.y, OnScreen(gun().transform().position()).y);  // ahead, above the gun
    // This must be a copy, since the next Capture overwrites pixels_.
    const std::vector<uint8_t> shown = pixels_;
    stand->SetActive(false);
    Frames(1);
    Capture("stage1-without-stand");
    int changed = 0, area = 0;
    // Stepping by two both ways samples about a quarter of the box's pixels.
    for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); y += 2)
        for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); x += 2) {
            const Rgb now = At({static_cast<float>(x), static_cast<float>(y), 0});
            const size_t i = (static_cast<size_t>(h_ - 1 - y) * w_ + x) * 4;
            // The comparison covers the whole sum and adds 0 or 1: channel differences of 20, 20
            // and 20 make 60 and do not count, 61 does.
            changed += std::abs(shown[i] - now.r) + std::abs(shown[i + 1] - now.g) +
                           std::abs(shown[i + 2] - now.b) >
                       60;
            ++area;
        }
    // With very few samples the quarter below would prove nothing, so the box must be of some size
    // first.
    ASSERT_GT(area, 100);
    EXPECT_GT(changed, area / 4) << changed << " of " << area << " samples changed";
    stand->SetActive(true);
    // The gun in the lower half of the screen.
    const Vec3 gunAt = OnScreen(gun().transform().position());
    EXPECT_LT(gunAt.y, h_ * 0.5f);
    EXPECT_GT(gunAt.x, 0);
    EXPECT_LT(gunAt.x, w_);
}

TEST_F(SceneRenderTest, TheSniperScopeFramesItsOwnView) {
    // This comes first because gun() looks up the current gun at each call, so the pose and the
    // scope below apply to the gun chosen here.
    GunManager::Instance->ActiveCurrentGun(14);
    Camera::Main()->transform().SetPositionAndRotation(game().firstGunCamTarget->position(),
                                                       game().firstGunCamTarget->rotation());
    gun().transform().SetPositionAndRotation(gun().afterCompleteReloadTr->position(),
                                             gun().afterCompleteReloadTr->rotation());
    gun().OpenSniperScope();
    Frames(2);
    Capture("scope");
    // The corner and the middle of the top edge both lie outside the ring, where a sum under 40
    // means almost black.
    const Rgb corner = At({5, 5, 0});
    EXPECT_LT(corner.r + corner.g + corner.b, 40);
    const Rgb top = At({w_ * 0.5f, h_ - 5.0f, 0});
    EXPECT_LT(top.r + top.g + top.b, 40);
    // Inside the ring, off the cross hairs, the range is seen.
    const Rgb inside = At({w_ * 0.5f + 40, h_ * 0.5f + 40, 0});
    EXPECT_GT(inside.r + inside.g + inside.b, 150);
    gun().CloseSniperScope();
    EXPECT_TRUE(Camera::Main() != nullptr);
}

}  // namespace
}  // namespace rr

namespace rr {
namespace {

TEST_F(SceneRenderTest, TheLoadingPoseShowsTheMagazineAndTheBullets) {
    Camera::Main()->transform().SetPositionAndRotation(game().gunReloadCamPos->position(),
                                                       game().gunReloadCamPos->rotation());
    Frames(2);
    Capture("loading");
    // Red and green are high and blue is low: (200, 160, 80) passes, and an even grey of 160 fails
    // on blue.
    auto brass = [](const Rgb& c) { return c.r > 150 && c.g > 100 && c.b < 110; };
    for (GameObject* b : gun().bullets) {
        const Rgb c = At(OnScreen(b->transform().position()));
        EXPECT_TRUE(brass(c)) << b->name << " " << c.r << "," << c.g << "," << c.b;
    }
    const Rgb mag = At(OnScreen(gun().magazine->position()));
    EXPECT_LT(mag.r + mag.g + mag.b, 200);
}

}  // namespace
}  // namespace rr
