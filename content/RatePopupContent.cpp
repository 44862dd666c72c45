/*
 * Builds the rating pop-up and sets up the notification adaptor, both under the hub's root object.
 * The pop-up is a canvas with a dimmer, a panel, a row of stars and a close button; taps go by
 * method name to the rate adaptor, which also receives the pop-up and the lit stars to work with.
 */
#include "content/RatePopupContent.h"

#include <fmt/format.h>

#include <string>

#include "content/OverlayArt.h"
#include "content/RateDesign.h"
#include "content/ScreensDesign.h"
#include "content/ScreensTextures.h"
#include "content/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/NotificationAdaptor.h"
#include "services/RateAdaptor.h"

namespace rr {

namespace {

namespace ds = design::screens;
namespace dr = design::rate;

}  // namespace

Zorvad::RateAdaptor* BuildRatePopup(Scene& scene, GameObject* hubRoot) {
    // The adaptor sits on the holder, one level above the pop-up, so the pop-up can be switched
    // off without switching off the adaptor's object.
    GameObject* holder = scene.CreateObject("RateAdaptor", hubRoot);
    auto* rate = holder->AddComponent<Zorvad::RateAdaptor>();

    GameObject* popup = scene.CreateObject("RatePopup", holder);
    popup->AddComponent<RectTransform>();
    popup->AddComponent<Canvas>();  // the adaptor sets its sorting order
    rate->popup = popup;

    UiKit kit(scene);
    RectTransform* dim = kit.Cover("RateDim", popup);
    // Catches the finger: the screens under the pop-up wait for a rating.
    kit.Picture(dim, nullptr, dr::kDim, true);

    RectTransform* panel = kit.Rect("RatePanel", popup, UiKit::kCentre, dr::kPanelSize, {0, 0});
    kit.Picture(panel,
                screens_art::RoundedRect(static_cast<int>(dr::kPanelSize.x),
                                         static_cast<int>(dr::kPanelSize.y), dr::kPanelRadius),
                ds::kPanel, true);
    GameObject* p = panel->gameObject();
    kit.LabelAt("RateTitle", p, dr::kTitlePos, dr::kTitleSize, dr::kTitle, dr::kTitleFont,
                ds::kGold);
    kit.LabelAt("RatePrompt", p, dr::kPromptPos, dr::kPromptSize, dr::kPrompt, dr::kPromptFont,
                ds::kText);
    kit.LabelAt("RateHint", p, dr::kHintPos, dr::kHintSize, dr::kHint, dr::kHintFont, ds::kTextDim);

    for (int i = 0; i < dr::kStars; ++i) {
        // Centres the row on the panel: five stars 164 apart stand at -328, -164, 0, 164 and 328.
        const float x = (static_cast<float>(i) - (dr::kStars - 1) * 0.5f) * dr::kStarSpacing;
        RectTransform* star = kit.Rect(fmt::format("RateStar{}", i + 1), p, UiKit::kCentre,
                                       {dr::kStarSize, dr::kStarSize}, {x, dr::kStarRowY});
        auto* face = kit.Picture(star, overlay_art::Star(), dr::kStarUnlit, true);
        auto* button = star->gameObject()->AddComponent<Button>();
        button->targetGraphic = face;
        // Stars are passed as 1 to 5, while goStar counts from 0: star 3's lit picture is
        // goStar[2]. The method is named by a string, so a rename must be repeated here.
        button->onClick.AddOperation(*rate, "OnClickStar", i + 1);
        RectTransform* lit = kit.Rect(fmt::format("RateStar{}Lit", i + 1), star->gameObject(),
                                      UiKit::kCentre, {dr::kStarSize, dr::kStarSize});
        // The lit picture covers the unlit one but takes no taps, leaving them to the button
        // beneath.
        kit.Picture(lit, overlay_art::Star(), ds::kGold, false);
        rate->goStar.push_back(lit->gameObject());
    }

    // Centred at (420, 320) on a panel reaching 460 by 360, the 110-wide button overhangs the
    // corner by 15 units each way.
    RectTransform* close =
        kit.Rect("RateCloseButton", p, UiKit::kCentre, dr::kCloseSize, dr::kClosePos);
    auto* closeFace = kit.Picture(close, screens_art::Disc(), dr::kClose, true);
    auto* closeButton = close->gameObject()->AddComponent<Button>();
    closeButton->targetGraphic = closeFace;
    closeButton->onClick.AddOperation(*rate, "OnClickClose");
    kit.LabelAt("RateCloseLabel", close->gameObject(), {0, 0}, dr::kCloseSize, "X", dr::kCloseFont,
                ds::kText);
    return rate;
}

Zorvad::NotificationAdaptor* BuildNotificationAdaptor(GameObject* hubRoot) {
    // Goes straight onto the hub root, with no child object, as it has nothing to draw here.
    auto* n = hubRoot->AddComponent<Zorvad::NotificationAdaptor>();
    n->messages = dr::kMessages;
    n->sendAutomaticallyRandom = dr::kSendAutomaticallyRandom;
    return n;
}

}  // namespace rr
