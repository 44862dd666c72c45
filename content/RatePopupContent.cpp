#include "content/RatePopupContent.h"

#include <fmt/format.h>

#include <string>

#include "content/OverlayArt.h"
#include "content/RateDesign.h"
#include "content/ScreensDesign.h"
#include "content/ScreensTextures.h"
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

RectTransform* Rect(Scene& scene, const std::string& name, GameObject* parent, Vec2 size,
                    Vec2 position) {
    GameObject* o = scene.CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(position);
    return rt;
}

Image* Picture(RectTransform* rt, std::shared_ptr<Sprite> sprite, const Color& color,
               bool catchesPointer) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = catchesPointer;
    return image;
}

Text* Label(Scene& scene, const std::string& name, GameObject* parent, Vec2 size, Vec2 position,
            const std::string& text, float fontSize, const Color& color) {
    RectTransform* rt = Rect(scene, name, parent, size, position);
    auto* label = rt->gameObject()->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = TextAlign::MiddleCenter;
    label->raycastTarget = false;
    label->wrap = false;
    return label;
}

}  // namespace

Zorvad::RateAdaptor* BuildRatePopup(Scene& scene, GameObject* hubRoot) {
    GameObject* holder = scene.CreateObject("RateAdaptor", hubRoot);
    auto* rate = holder->AddComponent<Zorvad::RateAdaptor>();

    GameObject* popup = scene.CreateObject("RatePopup", holder);
    popup->AddComponent<RectTransform>();
    popup->AddComponent<Canvas>();  // the adaptor sets its sorting order
    rate->popup = popup;

    RectTransform* dim = Rect(scene, "RateDim", popup, {0, 0}, {0, 0});
    dim->anchorMin = {0, 0};
    dim->anchorMax = {1, 1};
    dim->SetAnchoredPosition({0, 0});
    // Catches the finger: the screens under the pop-up wait for a rating.
    Picture(dim, nullptr, dr::kDim, true);

    RectTransform* panel = Rect(scene, "RatePanel", popup, dr::kPanelSize, {0, 0});
    Picture(panel,
            screens_art::RoundedRect(static_cast<int>(dr::kPanelSize.x),
                                     static_cast<int>(dr::kPanelSize.y), dr::kPanelRadius),
            ds::kPanel, true);
    GameObject* p = panel->gameObject();
    Label(scene, "RateTitle", p, dr::kTitleSize, dr::kTitlePos, dr::kTitle, dr::kTitleFont,
          ds::kGold);
    Label(scene, "RatePrompt", p, dr::kPromptSize, dr::kPromptPos, dr::kPrompt, dr::kPromptFont,
          ds::kText);
    Label(scene, "RateHint", p, dr::kHintSize, dr::kHintPos, dr::kHint, dr::kHintFont,
          ds::kTextDim);

    for (int i = 0; i < dr::kStars; ++i) {
        const float x = (static_cast<float>(i) - (dr::kStars - 1) * 0.5f) * dr::kStarSpacing;
        RectTransform* star = Rect(scene, fmt::format("RateStar{}", i + 1), p,
                                   {dr::kStarSize, dr::kStarSize}, {x, dr::kStarRowY});
        auto* face = Picture(star, overlay_art::Star(), dr::kStarUnlit, true);
        auto* button = star->gameObject()->AddComponent<Button>();
        button->targetGraphic = face;
        button->onClick.AddOperation(*rate, "OnClickStar", i + 1);
        RectTransform* lit = Rect(scene, fmt::format("RateStar{}Lit", i + 1), star->gameObject(),
                                  {dr::kStarSize, dr::kStarSize}, {0, 0});
        Picture(lit, overlay_art::Star(), ds::kGold, false);
        rate->goStar.push_back(lit->gameObject());
    }

    RectTransform* close = Rect(scene, "RateCloseButton", p, dr::kCloseSize, dr::kClosePos);
    auto* closeFace = Picture(close, screens_art::Disc(), dr::kClose, true);
    auto* closeButton = close->gameObject()->AddComponent<Button>();
    closeButton->targetGraphic = closeFace;
    closeButton->onClick.AddOperation(*rate, "OnClickClose");
    Label(scene, "RateCloseLabel", close->gameObject(), dr::kCloseSize, {0, 0}, "X", dr::kCloseFont,
          ds::kText);
    return rate;
}

Zorvad::NotificationAdaptor* BuildNotificationAdaptor(GameObject* hubRoot) {
    auto* n = hubRoot->AddComponent<Zorvad::NotificationAdaptor>();
    n->messages = dr::kMessages;
    n->sendAutomaticallyRandom = dr::kSendAutomaticallyRandom;
    return n;
}

}  // namespace rr
