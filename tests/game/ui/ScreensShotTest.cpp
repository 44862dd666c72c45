/*
 * Draws the game's scene into a window, reads the pixels back and judges them by colour shares and
 * brightness instead of comparing them with stored pictures. SetUp opens the display and window,
 * then creates the renderer and the engine, and the tests move the game on in steps of a sixtieth
 * of a second. Capture copies the picture into pixels_, w_ and h_, and Share and Brightness read
 * only that copy, so every change to be measured needs a new Capture. Corners asks the live
 * layout, so frames run after a Capture could pair new rectangles with an old picture.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>
#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "content/GameScene.h"
#include "game/competition/ScoreboardManager.h"
#include "game/economy/ShopManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GunManager.h"
#include "game/flow/LevelManager.h"
#include "game/pathmap/CupManager.h"
#include "game/pathmap/PathManager.h"
#include "game/shooting/Gun.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UtilityController.h"
#include "platform/anim/Constraint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Light.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RoadStripRenderer.h"
#include "platform/render/VirtualDisplay.h"
#include "platform/render/Window.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"
#include "platform/tween/SplineFollower.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/WorldText.h"
#include "services/RateAdaptor.h"
#include "services/ZRVManager.h"

namespace rr {
namespace {

// The screens as a player sees them at 540x960, drawn through SDL and
// software GL (on Xvfb when the machine has no display). Set RR_KEEP_SHOTS
// to a folder to keep the pictures.
class ScreensShotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* ci = std::getenv("CI");
        const bool inCi = ci && std::string(ci) == "true";
        std::string error;
        Window::Settings s;
        s.width = 540;
        s.height = 960;
        s.vsync = false;
        s.resizable = false;
        if (!display_.Ensure(error) || !window_.Open(s, error)) {
            // In CI a machine that cannot draw is a failure, so the pictures are not skipped there
            // unnoticed. Elsewhere the test is only skipped. Both ways leave SetUp before the
            // engine exists.
            if (inCi) FAIL() << "cannot render in CI: " << error;
            GTEST_SKIP() << "no display: " << error;
        }
        // Has to match the window's size, because Share uses layout coordinates directly as pixel
        // positions.
        Screen::width = 540;
        Screen::height = 960;
        renderer_ = std::make_unique<GlRenderer>();
        engine_ = std::make_unique<Engine>();
        // A named player, so that a level can be lost on the board.
        folder_ = std::filesystem::temp_directory_path() /
                  ("rr-screens-shot-" + std::to_string(::getpid()));
        // The process id in the name keeps test processes that run side by side out of each
        // other's settings.
        std::filesystem::create_directories(folder_);
        auto& store = engine_->Add<SettingsStore>(folder_ / "settings.db");
        store.SetString(UIManager::kNameKey, "ACE");
        store.SetInt(UIManager::kInputNameKey, 1);
        engine_->Add<TweenSystem>(*engine_);
        ConstraintSystem::Of(*engine_);
        engine_->Add<UiSystem>(*engine_);
        // The backend is handed over as a plain pointer; renderer_ keeps the ownership and has to
        // outlive the engine.
        engine_->Add<RenderSystem>(*engine_).SetBackend(renderer_.get());
        BuildGameScene(*engine_);
        engine_->scene().Load();
        Frames(2);
    }
    void TearDown() override {
        // The engine goes first because its render system points at the renderer, and the renderer
        // goes while the window it draws to is still open.
        engine_.reset();
        renderer_.reset();
        std::error_code ec;
        // TearDown also runs after a skipped or failed SetUp, when folder_ is still empty. The
        // error code keeps remove_all from throwing if the folder cannot be deleted.
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
        window_.Close();
        SDL_Quit();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Step(1.0f / 60.0f);
    }
    // Whole frames only, with the rest cut off: 0.6 runs 36 frames, and anything under a sixtieth
    // of a second runs none.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f)); }
    // Asks before each frame, so a condition that already holds costs no frame. The limit is game
    // time, not clock time: 30 is about 1800 frames. The last call after the loop gives the final
    // frame its chance to count.
    template <class F>
    bool RunUntil(F&& done, float limit = 30.0f) {
        for (float t = 0; t < limit; t += 1.0f / 60.0f) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    void Capture(const std::string& name) {
        w_ = window_.width();
        h_ = window_.height();
        pixels_ = renderer_->ReadPixels(w_, h_);
        // The saved file is a by-product: the checks read pixels_, and a write error ends up in e,
        // which no check looks at.
        if (const char* dir = std::getenv("RR_KEEP_SHOTS")) {
            std::string e;
            PngFile::Write(std::string(dir) + "/" + name + ".png", pixels_, w_, h_, e);
        }
    }

    struct Rgb {
        int r, g, b;
        int Sum() const { return r + g + b; }
    };
    // Needs a Capture first, since with w_ and h_ at 0 there is nothing to clamp to. Points
    // outside the picture read the nearest edge pixel.
    Rgb At(Vec2 p) const {
        const int x = std::clamp(static_cast<int>(p.x), 0, w_ - 1);
        // Screen heights and picture rows run in opposite directions: in a picture 960 high,
        // height 0 is row 959 and height 959 is row 0.
        const int y = h_ - 1 - std::clamp(static_cast<int>(p.y), 0, h_ - 1);
        // Four bytes per pixel, of which the fourth is not used.
        const uint8_t* px = &pixels_[(static_cast<size_t>(y) * w_ + x) * 4];
        return {px[0], px[1], px[2]};
    }
    // The pixel rectangle an element is drawn in.
    void Corners(const std::string& name, Vec2& lo, Vec2& hi) {
        GameObject* o = engine_->scene().FindIncludingInactive(name);
        // ASSERT_NE returns from the method, which only a void one allows, so the corners go out
        // through the references. For an unknown name these are left as they came in.
        ASSERT_NE(o, nullptr) << name;
        Vec3 c[4];
        o->GetComponent<RectTransform>()->GetWorldCorners(c);
        // Corners 0 and 2 lie on a diagonal. Taking the smaller and larger coordinates keeps lo
        // below hi even when an element is mirrored, which the loops in Share rely on.
        lo = Vec2(glm::min(c[0], c[2]));
        hi = Vec2(glm::max(c[0], c[2]));
    }
    // Share of an element's pixels (a grid over its middle) that `test` accepts.
    template <class F>
    float Share(const std::string& name, F&& test) {
        Vec2 lo, hi;
        Corners(name, lo, hi);
        int yes = 0, all = 0;
        // A fifth is left out at each edge, where the surroundings show through round corners, and
        // every third pixel is tried. An element from 0 to 100 is sampled at 20, 23 and so on to
        // 77, which makes 20 columns.
        for (float y = lo.y + (hi.y - lo.y) * 0.2f; y < hi.y - (hi.y - lo.y) * 0.2f; y += 3)
            for (float x = lo.x + (hi.x - lo.x) * 0.2f; x < hi.x - (hi.x - lo.x) * 0.2f; x += 3) {
                yes += test(At({x, y})) ? 1 : 0;
                ++all;
            }
        // A rectangle without any samples counts as 0, which avoids dividing by zero. Only a lower
        // bound on the share therefore proves that something was drawn.
        return all ? static_cast<float>(yes) / static_cast<float>(all) : 0.0f;
    }
    // Average brightness of a band of the screen between two pixel heights.
    float Brightness(int y0, int y1) const {
        // The mean over the three channels, so from 0 to 255. Every fourth pixel is taken and y1
        // itself is left out: 300 to 700 on a picture 540 wide gives 100 rows of 135 samples. An
        // empty band gives 0.
        long sum = 0, n = 0;
        for (int y = y0; y < y1; y += 4)
            for (int x = 0; x < w_; x += 4) {
                sum += At({static_cast<float>(x), static_cast<float>(y)}).Sum();
                ++n;
            }
        return n ? static_cast<float>(sum) / static_cast<float>(n) / 3.0f : 0.0f;
    }
    static bool White(const Rgb& c) { return c.r > 200 && c.g > 200 && c.b > 200; }
    static bool Green(const Rgb& c) { return c.g > 150 && c.r < 120 && c.b < 140; }
    // Orange and Gold overlap: red 220, green 170, blue 50 passes both. A check with one of them
    // does not rule out the other.
    static bool Orange(const Rgb& c) { return c.r > 200 && c.g > 90 && c.g < 190 && c.b < 90; }
    static bool Gold(const Rgb& c) { return c.r > 200 && c.g > 150 && c.b < 90; }
    static bool Blue(const Rgb& c) { return c.b > 200 && c.r < 100; }
    static bool Purple(const Rgb& c) { return c.r > 110 && c.b > 200 && c.g < 120; }
    static bool Red(const Rgb& c) { return c.r > 170 && c.g < 90 && c.b < 90; }

    UIManager& ui() const { return *UIManager::Instance; }
    GameManager& game() const { return *GameManager::Instance; }

    // An ASSERT that fails in here ends only this method, and the calling test carries on from
    // where it is.
    void PlayToFirstStage() {
        game().StartLevel();
        // Waits up to 30 game seconds until no tween is left on the camera, and only then loads
        // the gun.
        ASSERT_TRUE(RunUntil([&] { return !engine_->Get<TweenSystem>()->IsTweening(game().cam); }));
        GunManager::Instance->GetCurrentGun()->LoadAtOnce();
        ASSERT_TRUE(RunUntil([&] { return game().gameState == GameState::SHOOTING_START; }));
        Seconds(0.6f);
    }

    std::filesystem::path folder_;
    // Declared in the order they are set up, so that destruction in reverse also takes the engine
    // before the renderer and the renderer before the window and display.
    VirtualDisplay display_;
    Window window_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<Engine> engine_;
    std::vector<uint8_t> pixels_;
    // Size of the last captured picture, 0 until the first Capture.
    int w_ = 0, h_ = 0;
};

TEST_F(ScreensShotTest, MainMenuHudAndLevelComplete) {
    Capture("main_menu");
    // Confirms that the window really got the size asked for, on which all pixel positions depend.
    ASSERT_EQ(w_, 540);
    ASSERT_EQ(h_, 960);
    // Kept for the end of the test, where the same band must be less than half as bright: a menu
    // at 120 would need a value under 60.
    const float menuLight = Brightness(300, 700);
    // The prompt's white letters on its dark pill; the menu buttons' gold icons.
    EXPECT_GT(Share("TapPrompt", White), 0.08f);
    EXPECT_GT(Share("ShopButtonIcon", Gold), 0.2f);
    EXPECT_GT(Share("SettingsButton", White), 0.2f);
    // Thin letters cover little of their rectangle, so 5 samples in 100 are enough, while a solid
    // button face further down has to reach 50.
    EXPECT_GT(Share("LevelText", White), 0.05f);
    EXPECT_LT(Share("SoundButton", Blue), 0.1f);  // tucked under the gear

    ui().OpenOrCloseSettings();
    Seconds(0.6f);
    Capture("settings_open");
    EXPECT_GT(Share("SoundButton", Blue), 0.3f);
    EXPECT_GT(Share("HapticButton", Purple), 0.3f);

    PlayToFirstStage();
    // A hit shows the feedback word; the same shot has closed the aiming hint.
    TutorialManager::Instance->CloseTutorialById("1");
    ui().OpenFeedbackText(120, "");
    Seconds(0.6f);
    Capture("hud");
    EXPECT_GT(Share("FeedbackText", Gold), 0.05f);
    EXPECT_GT(Share("LevelText", White), 0.05f);

    // The score goes in before the state change, because the screen that LEVEL_END opens depends
    // on it: 150 here leads to the complete screen, while opponents at 900 and 800 lead to the
    // failed one in LevelFailed.
    ScoreboardManager::Instance->player.score = 150;
    game().SetGameState(GameState::LEVEL_END);
    Seconds(3.0f);
    Capture("level_complete");
    // The dimmer darkens the course behind the screen.
    EXPECT_LT(Brightness(300, 700), menuLight * 0.5f);
    EXPECT_GT(Share("CompleteTitle", Gold), 0.3f);
    EXPECT_GT(Share("ClaimButtonFace", Green), 0.5f);
    EXPECT_GT(Share("CoinRowAmount", Gold), 0.05f);
}

TEST_F(ScreensShotTest, LevelFailed) {
    PlayToFirstStage();
    TutorialManager::Instance->CloseTutorialById("1");
    ScoreboardManager::Instance->opp1.score = 900;
    ScoreboardManager::Instance->opp2.score = 800;
    game().SetGameState(GameState::LEVEL_END);
    // Checked before any frame runs, so the panel has to be opened by the state change itself. The
    // wait after it lets the screen finish appearing for the picture.
    ASSERT_TRUE(ui().levelFailPanel->activeSelf());
    Seconds(3.0f);
    Capture("level_failed");
    EXPECT_GT(Share("FailTitle", Red), 0.3f);
    EXPECT_GT(Share("RetryButtonFace", Orange), 0.5f);
    EXPECT_GT(Share("FailEmoji", Gold), 0.3f);
}

TEST_F(ScreensShotTest, RatePopupWithFourStarsLit) {
    Zorvad::RateAdaptor* rate = Zorvad::ZRVManager::instance->rate.get();
    ASSERT_NE(rate, nullptr);
    rate->RequestReview();
    // Gives the popup its layout before the star's position is read from it.
    Frames(2);
    // Pressed as a player would, where the fourth star is drawn.
    Vec2 lo, hi;
    Corners("RateStar4", lo, hi);
    auto& layer = *engine_->Get<UiSystem>();
    layer.ProcessPointer({true, true, false, (lo + hi) * 0.5f});
    layer.ProcessPointer({false, false, true, (lo + hi) * 0.5f});
    // No frame has run since the release, so the choice must be made in the pointer handling
    // itself.
    ASSERT_EQ(rate->selectedStar, 4);
    Frames(6);  // well inside the half second before it closes
    Capture("rate_four_stars");
    for (const char* lit : {"RateStar1Lit", "RateStar2Lit", "RateStar3Lit", "RateStar4Lit"})
        EXPECT_GT(Share(lit, Gold), 0.3f) << lit;
    // The fifth star's own picture must hold next to no gold, which shows that lighting stops at
    // the chosen one.
    EXPECT_LT(Share("RateStar5", Gold), 0.05f);
    EXPECT_GT(Share("RateTitle", Gold), 0.05f);
    EXPECT_GT(Share("RateCloseButton", Red), 0.3f);
}

TEST_F(ScreensShotTest, WinAndLoseOverlays) {
    Capture("overlay_closed");
    // Measured with the overlay closed, in a band that has to stay clear of the badge, or the
    // badge's colours would count as part of the dimming.
    const float menuLight = Brightness(40, 200);
    UtilityController* utility = UtilityController::Instance;
    ASSERT_NE(utility, nullptr);
    utility->OpenWin();
    Seconds(0.7f);
    Capture("win_overlay");
    EXPECT_GT(Share("WinBadge", Green), 0.3f);
    EXPECT_GT(Share("WinBadgeText", White), 0.05f);
    EXPECT_LT(Brightness(40, 200), menuLight);  // dimmed around the badge
    // The win overlay gets half a second to go before the other opens, so that the last picture
    // shows one badge only.
    utility->Close();
    Seconds(0.5f);
    utility->OpenLose();
    Seconds(0.7f);
    Capture("lose_overlay");
    EXPECT_GT(Share("LoseBadge", Red), 0.3f);
    // Share finds hidden elements too, so this looks at the place where the win badge would be and
    // expects almost no green there.
    EXPECT_LT(Share("WinBadge", Green), 0.05f);
}

TEST_F(ScreensShotTest, PathMapWalkCeremonySecondLeagueAndCupGallery) {
    PathManager& path = *PathManager::Instance;
    // As after a won level: the menu's play prompt is not up. The map's waits
    // are shortened so that the pictures take few drawn frames.
    if (ui().tapToPlay) ui().tapToPlay->SetActive(false);
    path.walkDelay = 0.1f;
    path.faceCameraDelay = 0.1f;
    path.faceCameraSeconds = 0.2f;
    LevelManager::Instance->currentLevel = 3;
    path.OpenPathScene();
    Seconds(1.1f);  // halfway along the walk
    Capture("path_map_walk");
    EXPECT_GT(Share("PathNextButton", Green), 0.3f);
    // With level 3 the walk leads from node 3 to node 4, so halfway along the drawn line must end
    // past the first and short of the second.
    EXPECT_GT(path.pathLine->clip(), path.nodes[3]->percent());
    EXPECT_LT(path.pathLine->clip(), path.nodes[4]->percent());
    path.ClosePathScene();

    LevelManager::Instance->currentLevel = 9;  // the boss level was just won
    path.OpenPathScene();
    Seconds(0.5f);  // the cup in the man's hand, turned to the view
    Capture("path_map_ceremony");
    ASSERT_NE(path.currentCupParent, nullptr);
    // The cup hangs on the hand's transform, so it moves along with the man.
    EXPECT_EQ(path.currentCupParent->parent(), path.manHand);
    path.ClosePathScene();

    // The level is set before each opening, since the map is built from it: for level 62 the first
    // node reads 51 instead of 1.
    LevelManager::Instance->currentLevel = 62;
    path.OpenPathScene();
    Seconds(0.6f);
    Capture("path_map_second_league");
    EXPECT_EQ(path.nodeTexts[0]->text, "51");
    path.ClosePathScene();

    // OpenCup takes the level from currentLevel: 10 opens picture 0 and 30 opens picture 2, which
    // leaves picture 1 dark between two coloured ones.
    for (int level : {10, 30}) {
        LevelManager::Instance->currentLevel = level;
        CupManager::Instance->OpenCup();
    }
    CupManager::Instance->OpenCupGalleryPanel();
    Seconds(0.3f);
    Capture("cup_gallery");
    // Bronze is too dark for the named colours: red 160, green 90, blue 60 passes here but fails
    // Orange, which wants red above 200.
    EXPECT_GT(Share("CupPicture0", [](const Rgb& c) { return c.r > 150 && c.g > 70 && c.b < 110; }),
              0.15f)
        << "bronze won, in colour";
    EXPECT_GT(Share("CupPicture2", Gold), 0.15f) << "gold won, in colour";
    EXPECT_LT(Share("CupPicture1", White), 0.05f) << "silver not won: dark";
}

TEST_F(ScreensShotTest, ShopOpeningTurningGunSkinPreviewAndRow) {
    ShopManager& shop = *ShopManager::Instance;
    shop.ShowShop();
    Seconds(0.55f);
    Capture("shop_opening");  // the shutters on their way up
    // Adds up to 2.5 seconds with the wait above, 33 and 117 frames, by which time the shop stands
    // open.
    Seconds(1.95f);
    Capture("shop_open");
    // The chosen kind's tab in its colour, the others greyed; the sheet's buttons.
    EXPECT_GT(Share("ShopTab0", Blue), 0.5f);
    EXPECT_LT(Share("ShopTab1", Blue), 0.1f);
    EXPECT_GT(Share("ShopRewardedMoneyButtonFace", Orange), 0.5f);
    EXPECT_GT(Share("ShopClaimButtonFace", Blue), 0.5f);
    // Taken from the open shop's picture. Once the light is off, a frame and a new Capture are
    // needed before the second measurement, as Brightness would otherwise read the same pixels
    // again.
    const float lit = Brightness(700, 940);
    shop.shopSpotLight->SetEnabled(false);
    Frames(1);
    Capture("shop_unlit");
    // The 2 is on the scale of 0 to 255, so a small but real difference is enough.
    EXPECT_GT(lit, Brightness(700, 940) + 2.0f) << "the spotlight lights the wall";
    // Back on for the pictures that follow.
    shop.shopSpotLight->SetEnabled(true);

    // An unowned gun: its price on the green buy button, locked guns in the row.
    shop.SelectGun(2);
    Seconds(2.0f);
    Capture("shop_turning_gun");
    EXPECT_GT(Share("ShopBuyButtonFace", Green), 0.5f);
    EXPECT_GT(Share("ShopGunElement2Padlock", White), 0.05f);
    // Almost no white may be found where this padlock would be, in contrast to gun 2 just above.
    EXPECT_LT(Share("ShopGunElement0Padlock", White), 0.01f) << "gun 0 is owned";

    // A skin previewed on an owned gun.
    shop.BuyGun(1, false);
    // ChangeSkin names no gun, so the gun has to be chosen first. It was bought just before, so
    // that the preview is of a skin on an owned gun.
    shop.SelectGun(1);
    shop.ChangeSkin(2);
    Seconds(2.0f);
    Capture("shop_skin_preview");
    EXPECT_GT(Share("ShopBuyButtonFace", Green), 0.5f);
    EXPECT_TRUE(ui().skinImages[2]->transform().children()[0]->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace rr
