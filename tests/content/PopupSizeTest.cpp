#include <gtest/gtest.h>

#include <algorithm>

#include "content/Designer.h"
#include "content/TargetDesign.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameData.h"
#include "platform/render/RenderSystem.h"
#include "platform/time/Engine.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/WorldText.h"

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

}  // namespace
}  // namespace rr
