/*
 * Builds the whole game scene in a window, steps it at 60 frames a second and judges the picture
 * by the colour of single pixels. A test moves the camera or the game on, runs some frames, calls
 * Capture to read the frame back, then projects world points with OnScreen and samples them with
 * At. Capture must come first, because At and Inside use the pixels and the size it stored.
 * Engine, renderer and window are ended in the reverse of the order they were made in.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/CompetitionDesign.h"
#include "content/GameScene.h"
#include "content/TutorialDesign.h"
#include "game/competition/EnemyAI.h"
#include "game/competition/OpponentsManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/TutorialManager.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Constraint.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/VirtualDisplay.h"
#include "platform/render/Window.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiSystem.h"

namespace rr {
namespace {

// The opponents as the player would see them, drawn through SDL and software
// GL (on Xvfb when the machine has no display). Set RR_KEEP_SHOTS to a folder
// to keep the pictures.
class OpponentRenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* ci = std::getenv("CI");
        const bool inCi = ci && std::string(ci) == "true";
        std::string error;
        Window::Settings s;
        s.vsync = false;
        s.resizable = false;
        // Without a display the tests are skipped on an ordinary machine but fail where CI is
        // exactly "true", so a broken CI setup does not pass unnoticed. The window is tried only
        // once the display is ready.
        if (!display_.Ensure(error) || !window_.Open(s, error)) {
            if (inCi) FAIL() << "cannot render in CI: " << error;
            GTEST_SKIP() << "no display: " << error;
        }
        renderer_ = std::make_unique<GlRenderer>();
        engine_ = std::make_unique<Engine>();
        engine_->Add<TweenSystem>(*engine_);
        ConstraintSystem::Of(*engine_);
        // The render system gets a plain pointer; renderer_ keeps the ownership, so it must
        // outlive the engine.
        engine_->Add<RenderSystem>(*engine_).SetBackend(renderer_.get());
        engine_->Add<UiSystem>(*engine_);
        BuildGameScene(*engine_);
        engine_->scene().Load();
        Frames(2);
    }
    // GoogleTest also calls this after a skipped or failed SetUp, when engine_ and renderer_ may
    // be null; reset does nothing then.
    void TearDown() override {
        engine_.reset();
        renderer_.reset();
        window_.Close();
        SDL_Quit();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Step(1.0f / 60.0f);
    }
    void Capture(const std::string& name) {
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
    // Screen y counts up from the bottom while the pixel rows start at the top, so y is flipped:
    // in a picture 100 high, y = 0 reads row 99. Points outside are clamped to the edge and still
    // return a colour, so check Inside first when that matters. A pixel takes four bytes, of which
    // the first three are used.
    Rgb At(const Vec3& screen) const {
        const int x = std::clamp(static_cast<int>(screen.x), 0, w_ - 1);
        const int y = h_ - 1 - std::clamp(static_cast<int>(screen.y), 0, h_ - 1);
        const uint8_t* p = &pixels_[(static_cast<size_t>(y) * w_ + x) * 4];
        return {p[0], p[1], p[2]};
    }
    Vec3 OnScreen(const Vec3& world) const { return Camera::Main()->WorldToScreenPoint(world); }
    // A point behind the camera can still land within the window's x and y, so its depth must be
    // positive as well.
    bool Inside(const Vec3& s) const {
        return s.z > 0 && s.x >= 0 && s.y >= 0 && s.x < w_ && s.y < h_;
    }
    static GameObject* Part(GameObject* root, const std::string& path) {
        return AnimationClip::Resolve(*root, path);
    }
    // Yaw is measured from +z towards +x, and a positive pitch looks down, hence the minus sign.
    // Standing at an offset of (3, 0.3, -0.8) from the target gives a yaw of about -75 and a pitch
    // of about 5.5 degrees. The two points must differ, or normalize divides by zero.
    void LookAt(const Vec3& from, const Vec3& at) {
        const Vec3 d = glm::normalize(at - from);
        const float yaw = glm::degrees(std::atan2(d.x, d.z));
        const float pitch = -glm::degrees(std::asin(d.y));
        Transform& cam = Camera::Main()->transform();
        cam.SetPosition(from);
        cam.SetEulerAngles({pitch, yaw, 0});
    }

    EnemyAI& Opponent(int i) const {
        return *OpponentsManager::Instance->allEnemies[static_cast<size_t>(i)];
    }

    VirtualDisplay display_;
    Window window_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<Engine> engine_;
    std::vector<uint8_t> pixels_;
    int w_ = 0, h_ = 0;
};

TEST_F(OpponentRenderTest, EachOpponentIsAFigureInItsShirtWithItsGunRaised) {
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EnemyAI& e = Opponent(i);
        GameObject* root = e.gameObject();
        const Vec3 chest = Part(root, "body/torso")->transform().position();
        // From in front of the figure, a little to its right.
        LookAt(chest + Vec3(3.0f, 0.3f, -0.8f), chest);
        Frames(2);
        Capture("opponent" + std::to_string(i + 1));
        const Color shirt = design::competition::kFigures[static_cast<size_t>(i)].shirt;
        const Rgb torso = At(OnScreen(chest));
        // Lit, but the shirt's strongest channel stays the strongest.
        if (shirt.r > shirt.b)
            EXPECT_GT(torso.r, torso.b + 40) << torso.r << "," << torso.g << "," << torso.b;
        else
            EXPECT_GT(torso.b, torso.r + 40) << torso.r << "," << torso.g << "," << torso.b;
        const Rgb head = At(OnScreen(Part(root, "body/head")->transform().position()));
        EXPECT_GT(head.r, head.b) << head.r << "," << head.g << "," << head.b;
        // The gun is held out in front, at shoulder height.
        const Vec3 muzzle = e.currentGun->GetChild(0)->position();
        // The figures face along +x, so a muzzle in front of the chest has the larger x.
        EXPECT_GT(muzzle.x, chest.x + 0.4f);
        EXPECT_NEAR(muzzle.y, Part(root, "body/armR")->transform().position().y, 0.15f);
    }
}

TEST_F(OpponentRenderTest, FromTheFirstStageTheOpponentsStandsRiseBesideThePlayers) {
    GameManager& game = *GameManager::Instance;
    Camera::Main()->transform().SetPositionAndRotation(game.firstGunCamTarget->position(),
                                                       game.firstGunCamTarget->rotation());
    OpponentsManager::Instance->StartEnemyAIs();
    // 40 frames are two thirds of a second, time for the first stand to rise.
    Frames(40);
    Capture("stage1Race");
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        GameObject* stand = Opponent(i).targets[0];
        const Vec3 board = stand->transform().position() + Vec3(0, 1.75f, 0);
        const Vec3 s = OnScreen(board);
        EXPECT_TRUE(Inside(s)) << s.x << "," << s.y << "," << s.z;
        const Rgb c = At(s);
        // This rules out the sky's strong blue, which would show if the stand had not risen; it
        // does not pin down the board's own colour.
        EXPECT_FALSE(c.b > 200 && c.b > c.r + 40) << "sky at the opponent's board";
    }
}

TEST_F(OpponentRenderTest, AtTheFirstLevelStartTheLoadingHintShowsItsLineAndHand) {
    GameManager::Instance->StartLevel();
    Frames(90);  // the camera reaches the loading view; the hint has faded in
    Capture("loadingHint");
    // The line's backdrop, away from its text: the hint's dark blue.
    const Color want = design::tutorial::kBackdropColor;
    // The canvas is 1920 units high with its origin in the middle of the screen. In a window 960
    // pixels high the scale is 0.5, so the sample 400 units left of the line's centre lies 200
    // pixels left of it.
    const float scale = static_cast<float>(h_) / 1920.0f;  // canvas units to pixels
    const Vec2 line = design::tutorial::kLinePos;
    const Rgb back = At({w_ * 0.5f + (line.x - 400) * scale, h_ * 0.5f + line.y * scale, 0});
    EXPECT_NEAR(back.r, want.r * 255, 12);
    EXPECT_NEAR(back.g, want.g * 255, 12);
    EXPECT_NEAR(back.b, want.b * 255, 12);
    // The hand is drawn in front of the bench: its palm is white.
    const TutorialElement& load = TutorialManager::Instance->tutorialElements.front();
    const Transform& hand = *load.hand;
    const Vec3 palm = hand.position() - hand.up() * (design::tutorial::kLoadHandSize * 0.65f);
    const Vec3 s = OnScreen(palm);
    ASSERT_TRUE(Inside(s)) << s.x << "," << s.y << "," << s.z;
    const Rgb c = At(s);
    // White needs all three channels high, so the lowest one is tested.
    EXPECT_GT(std::min({c.r, c.g, c.b}), 200) << c.r << "," << c.g << "," << c.b;
}

}  // namespace
}  // namespace rr
