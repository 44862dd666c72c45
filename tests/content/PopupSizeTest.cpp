#include <gtest/gtest.h>

#include <algorithm>

#include "content/Designer.h"
#include "content/TargetDesign.h"
#include "game/targets/ScorePopup.h"
#include "game/targets/TargetsManager.h"
#include "game/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameData.h"
#include "platform/render/RenderSystem.h"
#include "platform/time/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/WorldText.h"
#include "tests/game/flow/FlowFixture.h"

namespace rr {
namespace {

using namespace design::targets;

// A score popup as the stands carry it, seen by a camera at a given distance: how
// tall the renderer draws it on a 540x960 screen.
class PopupSizeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::width = 540;
        Screen::height = 960;
        engine_.Add<UiSystem>(engine_);
        render_ = &engine_.Add<RenderSystem>(engine_);
        GameObject* cam = engine_.scene().CreateObject("cam");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        popup_ = engine_.scene().CreateObject("scorePopup");
        label_ = popup_->AddComponent<WorldText>();
        label_->text = "+150";
        label_->fontSize = kPopupFontSize;
        label_->display = true;
        label_->maxScreenHeight = kPopupMaxScreenHeight;
        engine_.scene().Load();
        engine_.Step(1.0f / 60.0f);
    }

    // Pixels from the lowest to the highest glyph corner.
    float DrawnHeight(float distance) {
        popup_->transform().SetPosition({0, 0, distance});
        FrameData frame;
        render_->Build(frame, Screen::width, Screen::height);
        float lo = 1e9f, hi = -1e9f;
        for (const FrameData::View& v : frame.views)
            for (const DrawList::Vertex& p : v.world.vertices()) {
                const Vec4 clip = v.projection * v.view * Vec4(p.position, 1);
                const float y = (clip.y / clip.w * 0.5f + 0.5f) * v.pixelRect.w;
                lo = std::min(lo, y);
                hi = std::max(hi, y);
            }
        return hi > lo ? hi - lo : 0;
    }

    Engine engine_;
    RenderSystem* render_ = nullptr;
    GameObject* popup_ = nullptr;
    WorldText* label_ = nullptr;
};

TEST_F(PopupSizeTest, ClosestSlowFollowCameraKeepsThePopupUnderASixthOfTheScreen) {
    // The slow-follow shot ends with the camera 10.5 units further down the range,
    // about one and a half units from the stand; nearer still must hold too.
    for (float d : {design::kStandAhead - 10.5f, 1.0f, 0.5f}) {
        const float h = DrawnHeight(d);
        EXPECT_GT(h, 10) << "at " << d;
        EXPECT_LE(h, Screen::height / 6.0f) << "at " << d;
    }
}

TEST_F(PopupSizeTest, FromTheFiringPositionThePopupKeepsItsWorldSize) {
    const float normal = DrawnHeight(design::kStandAhead);
    label_->maxScreenHeight = 0;
    EXPECT_NEAR(DrawnHeight(design::kStandAhead), normal, 0.5f);
    EXPECT_GT(normal, 12) << "readable from the firing position";
}

// The game's own third stand and HUD while the slow-follow shot closes in on
// the stand: the board's popups (the shot follows a ring hit), where they
// appear and where they have risen to, stay under a sixth of the screen and
// clear of the feedback word.
class SlowFollowPopupTest : public test::FlowTest {
  protected:
    struct Box {
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        bool empty() const { return x1 < x0; }
        bool Overlaps(const Box& o) const {
            return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
        }
    };

    void SetUp() override {
        Screen::width = 540;
        Screen::height = 960;
        engine.Add<UiSystem>(engine);
        render_ = &engine.Add<RenderSystem>(engine);
        Build();
        PlayToFirstStage();
        for (int stage = 1; stage <= 2; ++stage) {
            game().SetGameState(GameState::SHOOTING_END);
            TargetsManager::Instance->GetDownTarget(game().targets[static_cast<size_t>(stage - 1)]);
            ASSERT_TRUE(RunUntil([&] {
                return game().currentStage == stage &&
                       game().gameState == GameState::SHOOTING_START;
            }));
        }
        Seconds(0.3);  // the stand turns up
    }

    // Where the renderer draws `label`, in pixels from the bottom left: the
    // labels come after the sprites and particles in the view's world list.
    Box Drawn(WorldText& label) {
        std::vector<WorldText*> others;
        for (WorldText* w : engine.scene().FindComponents<WorldText>())
            if (w != &label && w->enabled()) {
                w->SetEnabled(false);
                others.push_back(w);
            }
        label.SetEnabled(false);
        FrameData frame;
        render_->Build(frame, Screen::width, Screen::height);
        const FrameData::View* main = MainView(frame);
        const size_t before = main ? main->world.vertices().size() : 0;
        label.SetEnabled(true);
        render_->Build(frame, Screen::width, Screen::height);
        main = MainView(frame);
        for (WorldText* w : others) w->SetEnabled(true);
        Box b;
        if (!main) return b;
        const auto& vertices = main->world.vertices();
        for (size_t i = before; i < vertices.size(); ++i) {
            const Vec4 clip = main->projection * main->view * Vec4(vertices[i].position, 1);
            if (clip.w <= 0) continue;
            const float x = (clip.x / clip.w * 0.5f + 0.5f) * main->pixelRect.z;
            const float y = (clip.y / clip.w * 0.5f + 0.5f) * main->pixelRect.w;
            b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
            b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
        }
        return b;
    }

    static const FrameData::View* MainView(const FrameData& frame) {
        for (const FrameData::View& v : frame.views)
            if (v.camera == Camera::Main()) return &v;
        return nullptr;
    }

    RenderSystem* render_ = nullptr;
};

TEST_F(SlowFollowPopupTest, PopupsStayUnderASixthOfTheScreenAndClearOfTheFeedbackWord) {
    // The feedback word at its full size.
    UIManager::Instance->OpenFeedbackText(0, "HEADSHOT!");
    Seconds(0.6);
    Vec3 corners[4];
    UIManager::Instance->feedbackText->rectTransform()->GetWorldCorners(corners);
    const Box word{corners[0].x, corners[2].x, corners[0].y, corners[2].y};
    ASSERT_GT(word.y1 - word.y0, 10);

    std::vector<WorldText*> popups;
    for (Transform* c : game().targets[2]->transform().children())
        if (c->gameObject()->name == "scorePopup" || c->gameObject()->name == "ringPopup")
            popups.push_back(c->gameObject()->GetComponent<WorldText>());
    ASSERT_EQ(popups.size(), 2u);
    for (WorldText* label : popups) ASSERT_NE(label, nullptr);

    const Vec3 home = game().cam->position();
    gun().SetFollowBulletCamSpecial();
    int samples = 0;
    float closest = 1e9f;
    for (double t = 0; t < 6 && engine.clock.timeScale < 1; t += 0.1) {
        Seconds(0.1);
        if (engine.clock.timeScale >= 1) break;  // the shot is over, the camera back home
        const Vec3 cam = game().cam->position();
        for (WorldText* label : popups) {
            GameObject& popup = *label->gameObject();
            const Vec3 at = popup.transform().localPosition();
            popup.SetActive(true);
            label->SetText("+150");
            closest = std::min(closest, glm::length(popup.transform().position() - cam));
            for (float rise : {0.0f, ScorePopup::kRise}) {
                popup.transform().SetLocalPosition(at + Vec3(0, rise, 0));
                const Box b = Drawn(*label);
                popup.transform().SetLocalPosition(at);
                if (b.empty()) continue;  // out of sight from here
                ++samples;
                EXPECT_LE(b.y1 - b.y0, Screen::height / 6.0f)
                    << popup.name << " rise " << rise << " camera " << cam.x - home.x << " ahead";
                EXPECT_FALSE(b.Overlaps(word))
                    << popup.name << " rise " << rise << " camera " << cam.x - home.x
                    << " ahead: popup y " << b.y0 << "-" << b.y1 << ", word y " << word.y0 << "-"
                    << word.y1;
            }
            popup.SetActive(false);
        }
    }
    EXPECT_GT(samples, 0);
    EXPECT_LT(closest, 3.0f) << "the shot closes in on the stand";
}

}  // namespace
}  // namespace rr
