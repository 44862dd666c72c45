/*
 * Builds the overlay's canvas, copies the design values into its controller and hands it the two
 * things it works on: the win/lose panel and the finger's image. Everything starts unseen by its
 * own means: the dimmer and the finger have zero alpha, and the badges have zero scale.
 */
#include "content/UtilityOverlayContent.h"

#include <string>

#include "content/OverlayArt.h"
#include "content/RateDesign.h"
#include "content/ScreensDesign.h"
#include "content/ScreensTextures.h"
#include "content/UiKit.h"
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

// Stacks a rounded backdrop, an icon and a caption, the last two as children of the badge. Scaling
// the badge therefore scales all three together, and the scale of zero at the end hides them all.
void Badge(UiKit& kit, const char* name, GameObject* panel, const Color& color,
           std::shared_ptr<Sprite> icon, const char* text) {
    RectTransform* badge = kit.Rect(name, panel, UiKit::kCentre, du::kBadgeSize);
    kit.Picture(badge,
                screens_art::RoundedRect(static_cast<int>(du::kBadgeSize.x),
                                         static_cast<int>(du::kBadgeSize.y), du::kBadgeRadius),
                color);
    kit.Picture(kit.Rect(std::string(name) + "Icon", badge->gameObject(), UiKit::kCentre,
                         du::kBadgeIconSize, {0, du::kBadgeIconY}),
                std::move(icon), ds::kText);
    Text* label =
        kit.Label(kit.Rect(std::string(name) + "Text", badge->gameObject(), UiKit::kCentre,
                           {du::kBadgeSize.x, du::kBadgeFont * 1.4f}, {0, du::kBadgeTextY}),
                  text, du::kBadgeFont, ds::kText);
    // Overrides the no-wrap setting that Label has just made, so this has to come after it.
    label->wrap = true;
    badge->transform().SetLocalScale({0, 0, 0});  // grows in when its key is pressed
}

}  // namespace

UtilityController* BuildUtilityOverlay(Scene& scene) {
    // Nothing of the overlay takes the pointer: the game under it plays on.
    UiKit kit(scene);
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

    // The controller is given only this panel, not the dimmer or the badges, so keep the child
    // order marked on the next lines when adding anything here.
    RectTransform* panel = kit.Cover("WinLosePanel", root);
    kit.Picture(kit.Cover("WinLoseDim", panel->gameObject()), nullptr, {0, 0, 0, 0});  // child 0
    Badge(kit, "LoseBadge", panel->gameObject(), du::kLose, screens_art::SadFace(),
          du::kLoseText);  // child 1
    Badge(kit, "WinBadge", panel->gameObject(), du::kWin, screens_art::CupIcon(),
          du::kWinText);  // child 2
    utility->winLosePanel = panel;

    // The finger's anchored position is divided by the divisor; its layer
    // scales it back, so the finger follows the pointer one to one.
    RectTransform* layer = kit.Cover("FingerLayer", root);
    // With a divisor of 2, for example, a pointer 300 units from the centre is stored as 150 and
    // shown at 300. The finger's size is scaled by the same factor.
    layer->transform().SetLocalScale(Vec3(du::kPointerDivisor));
    // The aspect is height over width: a height of 100 and an aspect of 2 would give a width of
    // 50.
    RectTransform* finger =
        kit.Rect("Finger", layer->gameObject(), UiKit::kCentre,
                 {du::kFingerHeight / overlay_art::kFingerAspect, du::kFingerHeight});
    utility->finger = kit.Picture(finger, overlay_art::Finger(), {1, 1, 1, 0});
    return utility;
}

}  // namespace rr
