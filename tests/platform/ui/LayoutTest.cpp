/*
 * Checks how canvas units become screen pixels and how rects are placed from their anchors or by a
 * layout group. The first test asks a bare Canvas for its scale factor; the others build elements,
 * call Start so that a layout has run, and compare pixel positions with values in units. On the
 * fixture's 540x960 screen one unit is half a pixel, so offsets in units are halved in the
 * expected positions.
 */
#include <cmath>

#include "platform/ui/HorizontalLayoutGroup.h"
#include "tests/platform/ui/UiFixture.h"

namespace rr {
namespace {

TEST(CanvasScale, ReferenceResolutionScalesToTheScreen) {
    struct Case {
        int w, h;
        float match;
        float scale;
    };
    // A match of 0 follows the width ratio, 1 the height ratio, and 0.5 gives their geometric
    // mean: 1080x1080 has ratios 1 and 0.5625, so the result is 0.75 and not the average 0.78125.
    for (Case c : {Case{540, 960, 0.5f, 0.5f},
                   {1080, 1920, 0.5f, 1.0f},
                   {1080, 1080, 0.0f, 1.0f},
                   {1080, 1080, 1.0f, 0.5625f},
                   {1080, 1080, 0.5f, std::sqrt(0.5625f)},
                   {2160, 3840, 0.5f, 2.0f}}) {
        Canvas canvas;
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFactor(c.w, c.h), c.scale, 1e-5f) << c.w << "x" << c.h;
    }
    // Expand keeps the whole reference rectangle on screen: the tighter side decides.
    for (Case c : {Case{540, 960, 0, 0.5f},
                   {540, 1170, 0, 0.5f},
                   {720, 1600, 0, 720.0f / 1080},
                   {768, 1024, 0, 1024.0f / 1920}}) {
        // The smaller ratio wins: 768x1024 gives 0.711 by width and 0.533 by height, so the height
        // decides.
        Canvas canvas;
        canvas.scaleMode = Canvas::ScaleMode::Expand;
        EXPECT_NEAR(canvas.ScaleFactor(c.w, c.h), c.scale, 1e-5f) << c.w << "x" << c.h;
    }
    Canvas constant;
    constant.scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    constant.constantScaleFactor = 2.8625f;
    EXPECT_FLOAT_EQ(constant.ScaleFactor(540, 960), 2.8625f);
}

TEST_F(UiFixture, AnchoredPositionsAreReferenceUnitsFromTheAnchors) {
    // The level label hides at Y 700 above a top anchor; the shop sheet at -1800.
    RectTransform* label = Element("levelText", canvas, {400, 100});
    label->anchorMin = label->anchorMax = {0.5f, 1};
    // Set after the anchors, since the offset is measured from them: the top edge is at 960 px and
    // 100 units down is 50 px.
    label->SetAnchoredPosition({0, -100});
    RectTransform* corner = Element("coins", canvas, {200, 100});
    corner->anchorMin = corner->anchorMax = {1, 1};
    // With the pivot in the top right corner, the position read back is that corner, so the
    // element's size does not enter into it.
    corner->pivot = {1, 1};
    corner->SetAnchoredPosition({-20, -20});
    Start();
    EXPECT_NEAR(label->transform().position().x, 270, 1e-3f);
    EXPECT_NEAR(label->transform().position().y, 960 - 50, 1e-3f);
    EXPECT_NEAR(corner->transform().position().x, 540 - 10, 1e-3f);
    EXPECT_NEAR(corner->transform().position().y, 960 - 10, 1e-3f);
    EXPECT_EQ(label->anchoredPosition(), (Vec2{0, -100}));

    // Moving the object in world units (a flying coin) shows in its anchored position.
    label->transform().SetPosition({270, 960 + 300, 0});
    engine.Step(1.0f / 60.0f);
    EXPECT_NEAR(label->anchoredPosition().y, 600, 1e-3f);  // 300 px above the top
}

TEST_F(UiFixture, StretchedRectsAndResizingKeepAnchoredPositions) {
    RectTransform* panel = Element("panel", canvas, {0, 0});
    panel->anchorMin = {0, 0};
    panel->anchorMax = {1, 1};
    // Between stretched anchors this is added to the parent's size: 1080 - 100 = 980 and 1920 -
    // 200 = 1720. The panel's bottom edge therefore sits 100 units above the canvas's.
    panel->sizeDelta = {-100, -200};
    RectTransform* child = Element("button", panel->gameObject(), {200, 80});
    child->anchorMin = child->anchorMax = {0.5f, 0};
    child->SetAnchoredPosition({0, 100});
    Start();
    EXPECT_NEAR(panel->rect().width, 980, 1e-3f);
    EXPECT_NEAR(panel->rect().height, 1720, 1e-3f);
    EXPECT_NEAR(child->transform().position().y, (100 + 100) * 0.5f, 1e-3f);

    // The screen size is shared by all tests, and the fixture's destructor puts it back. The scale
    // is now 1, so the child's 200 units from the bottom become 200 px.
    Screen::width = 1080;
    Screen::height = 1920;
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(child->anchoredPosition(), (Vec2{0, 100}));
    EXPECT_NEAR(child->transform().position().x, 540, 1e-3f);
    EXPECT_NEAR(child->transform().position().y, 200, 1e-3f);
    // Setting a size keeps the anchors.
    child->SetHeight(160);
    EXPECT_NEAR(child->rect().height, 160, 1e-4f);
    EXPECT_EQ(child->anchorMin, (Vec2{0.5f, 0}));
}

TEST_F(UiFixture, ScaledAndRotatedRectsHitWhereTheyAreDrawn) {
    RectTransform* gear = Element("gear", canvas, {200, 100}, {0, 0});
    gear->transform().SetLocalEulerAngles({0, 0, 90});
    Start();
    // Turned a quarter, the 100 x 50 pixel box stands 50 wide and 100 tall.
    EXPECT_TRUE(gear->ContainsScreenPoint({270, 480 + 45}));
    EXPECT_FALSE(gear->ContainsScreenPoint({270 + 45, 480}));
    // A rect scaled to nothing has no area to hit, even at its own centre.
    gear->transform().SetLocalScale({0, 0, 0});
    EXPECT_FALSE(gear->ContainsScreenPoint({270, 480}));
}

TEST_F(UiFixture, HorizontalLayoutPlacesChildrenAndRebuildsAtOnce) {
    RectTransform* tabs = Element("tabs", canvas, {1000, 200});
    auto* group = tabs->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 20;
    group->paddingLeft = 10;
    group->childAlignment = TextAlign::MiddleLeft;
    group->useChildScale = true;
    std::vector<RectTransform*> kids;
    for (float w : {100.0f, 200.0f, 150.0f})
        kids.push_back(Element("tab", tabs->gameObject(), {w, 100}));
    RectTransform* hidden = Element("hiddenTab", tabs->gameObject(), {500, 100});
    hidden->gameObject()->SetActive(false);
    Start();
    auto left = [&](RectTransform* r) {
        // The anchored position is the pivot's, so the scaled width to the left of the pivot is
        // taken off.
        return r->anchoredPosition().x -
               r->pivot.x * r->rect().width * r->transform().localScale().x;
    };
    EXPECT_NEAR(left(kids[0]), 10, 1e-3f);
    EXPECT_NEAR(left(kids[1]), 130, 1e-3f);
    EXPECT_NEAR(left(kids[2]), 350, 1e-3f);
    EXPECT_NEAR(kids[0]->anchoredPosition().y, -100, 1e-3f);  // centred in the 200 high group

    kids[1]->transform().SetLocalScale({1.5f, 1.5f, 1});
    // No step follows, so Rebuild itself must move the children. The middle tab now counts as 200
    // * 1.5 = 300 units, which puts the third at 450 instead of 350.
    group->Rebuild();
    EXPECT_NEAR(left(kids[2]), 10 + 100 + 20 + 300 + 20, 1e-3f);
}

}  // namespace
}  // namespace rr
