#include "content/UtilityOverlayContent.h"

#include <string>

#include "content/OverlayArt.h"
#include "content/RateDesign.h"
#include "content/ScreensDesign.h"
#include "content/ScreensTextures.h"
#include "game/ui/UtilityController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace rr {

namespace {

namespace du = design::utility;
namespace ds = design::screens;

RectTransform* Cover(Scene& scene, const char* name, GameObject* parent) {
    GameObject* o = scene.CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    rt->SetAnchoredPosition({0, 0});
    return rt;
}

RectTransform* Rect(Scene& scene, const std::string& name, GameObject* parent, Vec2 size,
                    Vec2 position) {
    GameObject* o = scene.CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(position);
    return rt;
}

// Nothing of the overlay takes the pointer: the game under it plays on.
Image* Picture(RectTransform* rt, std::shared_ptr<Sprite> sprite, const Color& color) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

void Badge(Scene& scene, const char* name, GameObject* panel, const Color& color,
           std::shared_ptr<Sprite> icon, const char* text) {
    RectTransform* badge = Rect(scene, name, panel, du::kBadgeSize, {0, 0});
    Picture(badge,
            screens_art::RoundedRect(static_cast<int>(du::kBadgeSize.x),
                                     static_cast<int>(du::kBadgeSize.y), du::kBadgeRadius),
            color);
    Picture(Rect(scene, std::string(name) + "Icon", badge->gameObject(), du::kBadgeIconSize,
                 {0, du::kBadgeIconY}),
            std::move(icon), ds::kText);
    RectTransform* label = Rect(scene, std::string(name) + "Text", badge->gameObject(),
                                {du::kBadgeSize.x, du::kBadgeFont * 1.4f}, {0, du::kBadgeTextY});
    auto* t = label->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = du::kBadgeFont;
    t->color = ds::kText;
    t->alignment = TextAlign::MiddleCenter;
    t->raycastTarget = false;
    badge->transform().SetLocalScale({0, 0, 0});  // grows in when its key is pressed
}

}  // namespace

UtilityController* BuildUtilityOverlay(Scene& scene) {
    GameObject* root = scene.CreateObject("UtilityController");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = du::kCanvasOrder;
    auto* utility = root->AddComponent<UtilityController>();
    utility->pointerDivisor = du::kPointerDivisor;
    utility->fingerOffset = du::kFingerOffset;
    utility->fingerFadeSeconds = du::kFingerFade;
    utility->pressedTilt = du::kPressedTilt;
    utility->dimAlpha = du::kDimAlpha;
    utility->openAlpha = du::kOpenAlpha;
    utility->dimFadeSeconds = du::kDimFade;
    utility->badgeInSeconds = du::kBadgeIn;
    utility->badgeOutSeconds = du::kBadgeOut;

    RectTransform* panel = Cover(scene, "WinLosePanel", root);
    Picture(Cover(scene, "WinLoseDim", panel->gameObject()), nullptr, {0, 0, 0, 0});  // child 0
    Badge(scene, "LoseBadge", panel->gameObject(), du::kLose, screens_art::SadFace(),
          du::kLoseText);  // child 1
    Badge(scene, "WinBadge", panel->gameObject(), du::kWin, screens_art::CupIcon(),
          du::kWinText);  // child 2
    utility->winLosePanel = panel;

    // The finger's anchored position is divided by the divisor; its layer
    // scales it back, so the finger follows the pointer one to one.
    RectTransform* layer = Cover(scene, "FingerLayer", root);
    layer->transform().SetLocalScale(Vec3(du::kPointerDivisor));
    RectTransform* finger =
        Rect(scene, "Finger", layer->gameObject(),
             {du::kFingerHeight / overlay_art::kFingerAspect, du::kFingerHeight}, {0, 0});
    utility->finger = Picture(finger, overlay_art::Finger(), {1, 1, 1, 0});
    return utility;
}

}  // namespace rr
