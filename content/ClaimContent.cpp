/*
 * Builds the claim area's widgets under `ui.minigameEnd` and stores pointers to them in the
 * ClaimController it adds there. Rect creates each object with its place and size; Fill or Label
 * then adds the picture or the text to that same object. The screens must have set
 * `ui.minigameEnd` and `ui.claimMultiply` beforehand, since the multiply button is altered here
 * and not created. Both buttons reach the controller through operations bound by name.
 */
#include "content/ClaimContent.h"

#include <fmt/format.h>

#include <string>

#include "content/ClaimDesign.h"
#include "content/ScreensTextures.h"
#include "game/economy/ClaimController.h"
#include "game/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace rr {

namespace {

namespace dc = design::claim;

// Anchors and pivot all sit at the centre, so `position` is the offset from the parent's centre to
// this object's own, and `size` is its full extent, whatever the parent's size.
RectTransform* Rect(Scene& scene, const std::string& name, GameObject* parent, Vec2 size,
                    Vec2 position) {
    GameObject* o = scene.CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(position);
    return rt;
}

// Draws the sprite at the rect's own size, so `sizeDelta` has to be set before the call; fractions
// of a unit are cut off. Pictures ignore the pointer unless asked, so that decoration doesn't take
// clicks meant for a button.
Image* Fill(RectTransform* rt, const Color& color, int radius, bool catchesPointer = false) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    const Vec2 s = rt->sizeDelta;
    image->sprite = screens_art::RoundedRect(static_cast<int>(s.x), static_cast<int>(s.y), radius);
    image->color = color;
    image->raycastTarget = catchesPointer;
    return image;
}

Text* Label(RectTransform* rt, const std::string& text, float size, const Color& color) {
    auto* label = rt->gameObject()->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->alignment = TextAlign::MiddleCenter;
    label->wrap = false;
    label->raycastTarget = false;
    return label;
}

// The face of a raised button is its first child; its caption the face's.
GameObject* FaceOf(Button& button) {
    // A button without children serves as its own face, so callers always get an object to put
    // captions on.
    Transform& t = button.transform();
    return t.childCount() > 0 ? t.GetChild(0)->gameObject() : button.gameObject();
}

}  // namespace

ClaimController* BuildClaimContent(Scene& scene, UIManager& ui) {
    // Checked before anything is created, so a failed call leaves the scene as it was.
    if (!ui.minigameEnd) {
        Log::Error("claim content: the level-complete screen has no claim area");
        return nullptr;
    }
    GameObject* area = ui.minigameEnd;
    auto* claim = area->AddComponent<ClaimController>();

    // The zone bar, each zone as wide as it counts, under the selector.
    const float barWidth = dc::kZoneEdges.back() - dc::kZoneEdges.front();
    // The edges run from -390 to 390, so the bar is 780 wide and the frame 796 by 100 with its pad
    // of 8 on each side.
    RectTransform* frame = Rect(
        scene, "ClaimBar", area,
        {barWidth + 2 * dc::kBarFramePad, dc::kBarHeight + 2 * dc::kBarFramePad}, {0, dc::kBarY});
    Fill(frame, dc::kBarFrame, 20);
    for (size_t i = 0; i < dc::kZoneCaptions.size(); ++i) {
        const float from = dc::kZoneEdges[i];
        const float to = dc::kZoneEdges[i + 1];
        // Positions count from the frame's centre, which is also the zero of the edges. Zone 0
        // runs from -390 to -310: it is centred at -350 and drawn 76 wide, the 4 units taken off
        // leaving a gap between neighbours.
        RectTransform* zone = Rect(scene, fmt::format("ClaimZone{}", i), frame->gameObject(),
                                   {to - from - 4, dc::kBarHeight}, {(from + to) * 0.5f, 0});
        Fill(zone, dc::kZoneColors[i], 10);
        RectTransform* caption = Rect(scene, fmt::format("ClaimZoneText{}", i), zone->gameObject(),
                                      {to - from, dc::kBarHeight}, {0, 0});
        // Pushed from left to right, so an index into `texts` is also the zone's index in
        // kZoneEdges.
        claim->texts.push_back(Label(caption, dc::kZoneCaptions[i], dc::kZoneFont, Color::White()));
    }
    // A child of the frame like the zones, so its x can be compared with kZoneEdges directly; it
    // starts at the bar's left end.
    RectTransform* selector =
        Rect(scene, "ClaimSelector", frame->gameObject(), {dc::kSelectorWidth, dc::kSelectorHeight},
             {dc::kZoneEdges.front(), 0});
    Fill(selector, dc::kSelectorColor, 8);
    claim->selector = selector;

    // The multiply button: the multiplier and the sum replace its caption.
    if (Button* multiply = ui.claimMultiply) {
        GameObject* face = FaceOf(*multiply);
        Transform& faceT = face->transform();
        // Hides the old captions before the new labels are added to the same face; run afterwards,
        // it would hide those too.
        for (int i = 0; i < faceT.childCount(); ++i)
            if (GameObject* old = faceT.GetChild(i)->gameObject(); old->GetComponent<Text>())
                old->SetActive(false);
        claim->multiplyTxt =
            Label(Rect(scene, "ClaimMultiplyText", face, dc::kMultiplySize, dc::kMultiplyPos),
                  dc::kFirstMultiplyText, dc::kMultiplyFont, dc::kMultiplyColor);
        claim->sumOfALLTxt = Label(Rect(scene, "ClaimSumText", face, dc::kSumSize, dc::kSumPos),
                                   "+0", dc::kSumFont, Color::White());
        // Cleared first, so that a click no longer runs what the button was bound to before as
        // well as ClaimMultiply.
        multiply->onClick.RemoveAllListeners();
        multiply->onClick.AddOperation(*claim, "ClaimMultiply");
    } else {
        // Not fatal: the plain claim below is still built and the controller returned, with its
        // multiplier and sum texts not set here.
        Log::Error("claim content: the claim area has no multiply button");
    }

    // The plain claim, shown after the multiplied offer has been seen a moment.
    RectTransform* plain =
        Rect(scene, "NormalClaimButton", area, dc::kNormalClaimSize, {0, dc::kNormalClaimY});
    // The one picture here that catches the pointer, as it is the button's clickable surface; the
    // label over it lets clicks through.
    Image* plainFace = Fill(plain, dc::kNormalClaimFace, 28, true);
    claim->normalMoney =
        Label(Rect(scene, "NormalClaimText", plain->gameObject(), dc::kNormalClaimSize, {0, 0}),
              "+0", dc::kNormalClaimFont, dc::kNormalClaimText);
    auto* plainButton = plain->gameObject()->AddComponent<Button>();
    plainButton->targetGraphic = plainFace;
    plainButton->onClick.AddOperation(*claim, "ClaimNormal");
    // Hidden only once it is fully wired; the controller keeps the object so that it can be shown
    // later.
    plain->gameObject()->SetActive(false);
    claim->normalClaimBtn = plain->gameObject();
    return claim;
}

}  // namespace rr
