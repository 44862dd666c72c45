/*
 * Creates the object tree of the ad screen in one pass and wires it to the component on its root.
 * A canvas root carries a panel that fills it, and the panel carries two texts and a close button.
 * Pointers to the panel, both texts and the button go into the overlay component, which is how it
 * reaches the parts built here. The heading and countdown get no text at this point, while the
 * button's label is fixed.
 */
#include "content/ZorvadOverlay.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/time/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/AdScreenOverlay.h"

namespace rr {

namespace {

// Above the hub's notices (99) and every screen of the game.
constexpr int kAdScreenSortingOrder = 1000;
constexpr Color kAdBackground{0.06f, 0.07f, 0.10f, 0.96f};
constexpr Color kAdText{1, 1, 1, 1};
constexpr Color kCountdownText{1.0f, 0.82f, 0.25f, 1};
constexpr Color kCloseBackground{0.85f, 0.2f, 0.2f, 1};
constexpr float kHeadingFontSize = 72;
constexpr float kCountdownFontSize = 220;
constexpr float kCloseFontSize = 56;
constexpr Vec2 kCloseSize{220, 110};
constexpr Vec2 kCloseFromTopRight{-150, -120};

// Leaves the anchors at their defaults, so the position counts from the default anchor point. The
// Text is returned so that the caller can hand it to the overlay.
Text* Label(Scene& scene, const char* name, GameObject* parent, Vec2 size, Vec2 position,
            float fontSize, Color color) {
    GameObject* o = scene.CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(position);
    auto* text = o->AddComponent<Text>();
    text->fontSize = fontSize;
    text->color = color;
    text->alignment = TextAlign::MiddleCenter;
    return text;
}

}  // namespace

GameObject* BuildZorvadAdScreen(Engine& engine) {
    Scene& scene = engine.scene();
    GameObject* root = scene.CreateObject("AdScreen");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = kAdScreenSortingOrder;

    GameObject* panel = scene.CreateObject("Panel", root);
    auto* rt = panel->AddComponent<RectTransform>();
    // With the anchors on opposite corners, sizeDelta is the difference from the parent's size, so
    // zero makes the panel fill the canvas at any resolution.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    // Catches the pointer, so nothing under the ad can be pressed.
    panel->AddComponent<Image>()->color = kAdBackground;

    auto* overlay = root->AddComponent<Zorvad::AdScreenOverlay>();
    overlay->panel = panel;
    overlay->heading =
        Label(scene, "Heading", panel, {1000, 120}, {0, 420}, kHeadingFontSize, kAdText);
    overlay->countdown =
        Label(scene, "Countdown", panel, {600, 300}, {0, 0}, kCountdownFontSize, kCountdownText);

    GameObject* close = scene.CreateObject("Close", panel);
    auto* closeRect = close->AddComponent<RectTransform>();
    // Both anchors sit on the top right corner, so sizeDelta is the button's real size, 220 by
    // 110, and the negative offset moves it 150 left and 120 down, into the panel.
    closeRect->anchorMin = closeRect->anchorMax = {1, 1};
    closeRect->sizeDelta = kCloseSize;
    closeRect->SetAnchoredPosition(kCloseFromTopRight);
    close->AddComponent<Image>()->color = kCloseBackground;
    overlay->closeButton = close->AddComponent<Button>();
    GameObject* closeLabel = scene.CreateObject("Label", close);
    auto* labelRect = closeLabel->AddComponent<RectTransform>();
    labelRect->anchorMin = {0, 0};
    labelRect->anchorMax = {1, 1};
    labelRect->sizeDelta = {0, 0};
    auto* label = closeLabel->AddComponent<Text>();
    label->text = "SKIP";
    label->fontSize = kCloseFontSize;
    label->color = kAdText;
    label->alignment = TextAlign::MiddleCenter;
    return root;
}

}  // namespace rr
