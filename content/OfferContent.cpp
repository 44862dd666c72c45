/*
 * Builds the spinner slots, the skin offer's card and the camera that films a gun over the
 * screens, then stores pointers to them in the UIManager. BuildOfferContent finds that manager and
 * runs the three builders in turn, starting with the spinner, which depends on a panel that must
 * already exist. The small helpers at the top create centred rects and put sprites or text on them
 * through UiKit. The offer screen and its camera are left inactive, so nothing of them shows until
 * other code switches them on.
 */
#include "content/OfferContent.h"

#include <string>

#include "content/OfferDesign.h"
#include "content/SceneKit.h"
#include "content/ScreensDesign.h"
#include "content/ScreensTextures.h"
#include "content/ShopArt.h"
#include "content/UiKit.h"
#include "game/economy/GunSelectionUIElement.h"
#include "game/ui/UIManager.h"
#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace rr {

namespace {

namespace dof = design::offer;
namespace ds = design::screens;
namespace art = screens_art;

constexpr Vec2 kCentre{0.5f, 0.5f};

RectTransform* Rect(Scene& scene, const std::string& name, GameObject* parent, Vec2 size,
                    Vec2 position) {
    return UiKit(scene).Rect(name, parent, UiKit::kCentre, size, position);
}

Image* Picture(RectTransform* rt, std::shared_ptr<Sprite> sprite, const Color& color,
               bool catches = false) {
    return UiKit(*rt->gameObject()->scene()).Picture(rt, std::move(sprite), color, catches);
}

// The sprite is drawn at the rect's own size in whole pixels, so the rect needs its final size
// before this call; a rect stretched by its anchors, with a size of zero, does not suit it.
Image* Rounded(RectTransform* rt, const Color& color, int radius, bool catches = false) {
    return Picture(rt,
                   art::RoundedRect(static_cast<int>(rt->sizeDelta.x),
                                    static_cast<int>(rt->sizeDelta.y), radius),
                   color, catches);
}

Text* Label(RectTransform* rt, const std::string& text, float size, const Color& color) {
    return UiKit(*rt->gameObject()->scene()).Heading(rt, text, size, color);
}

// One spinner slot. Children: 0 the background, 1 the gun picture, 2 the
// rewarded badge, 3 the frame marking the equipped gun.
GunSelectionUIElement* Slot(Scene& scene, const std::string& name, GameObject* panel, float x) {
    const Vec2 size = dof::kSlotSize;
    RectTransform* root = Rect(scene, name, panel, size, {x, 0});
    Picture(root, nullptr, Color::Clear(), true);  // catches the finger
    auto* button = root->gameObject()->AddComponent<Button>();
    Image* back =
        Rounded(Rect(scene, name + "Back", root->gameObject(), size, {0, 0}), Color::White(), 30);
    button->targetGraphic = back;
    // No sprite yet. The rect is 36 smaller than the slot both ways, 214 x 164 in a 250 x 200
    // slot, which leaves a margin of 18 on each side.
    Image* picture =
        Picture(Rect(scene, name + "Picture", root->gameObject(), size - Vec2(36, 36), {0, 0}),
                nullptr, Color::White());
    picture->preserveAspect = true;
    // Centred 26 in from the top right corner, at (99, 74) for a 250 x 200 slot. The badge is 64
    // wide, so it reaches x = 131 and sticks out 6 past the slot's edge.
    RectTransform* badge = Rect(scene, name + "Badge", root->gameObject(), dof::kBadgeSize,
                                {size.x * 0.5f - 26, size.y * 0.5f - 26});
    Picture(badge, shop_art::WatchMark(), dof::kBadge);
    badge->gameObject()->SetActive(false);
    Image* frame = Picture(Rect(scene, name + "Frame", root->gameObject(), size, {0, 0}),
                           shop_art::Frame(static_cast<int>(size.x), static_cast<int>(size.y), 10),
                           dof::kSlotFrame);
    frame->gameObject()->SetActive(false);
    auto* element = root->gameObject()->AddComponent<GunSelectionUIElement>();
    // The element gets direct pointers to the picture and the frame, but not to the background or
    // the badge, so keep the child order above when adding parts.
    element->gunImage = picture;
    element->outline = frame;
    return element;
}

void BuildSpinner(Scene& scene, UIManager& ui) {
    // Checked before any slot is made, so a missing panel stops the whole build with nothing half
    // done.
    if (!ui.spinnerPanel)
        throw ContentError("BuildOfferContent: the screens have no spinner panel");
    GameObject* panel = ui.spinnerPanel->gameObject();
    // Slots 250 wide set 320 apart leave gaps of 70 between them.
    ui.previousGunSpinner = Slot(scene, "SpinnerPrevious", panel, -dof::kSlotSpacing);
    ui.currentGunSpinner = Slot(scene, "SpinnerCurrent", panel, 0);
    ui.RewardedGunSpinner = Slot(scene, "SpinnerRewarded", panel, dof::kSlotSpacing);
}

void BuildOfferScreen(Scene& scene, UIManager& ui) {
    GameObject* root = scene.CreateObject("OfferScreen");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = dof::kCanvasOrder;
    RectTransform* dim = Rect(scene, "OfferDim", root, {0, 0}, {0, 0});
    // Anchored to opposite corners, a rect of zero size fills its parent, whatever the screen's
    // shape.
    dim->anchorMin = {0, 0};
    dim->anchorMax = {1, 1};
    dim->SetAnchoredPosition({0, 0});
    Picture(dim, nullptr, ds::kNameDim, true);  // nothing under the offer can be pressed

    RectTransform* card = Rect(scene, "OfferCard", root, dof::kCardSize, {0, dof::kCardY});
    Rounded(card, ds::kPanel, 60);
    // The gun is filmed into this window through kOfferViewport, which repeats the card and window
    // numbers by hand: its bottom is (960 + 60 + 120 - 280) / 1920. Move or resize the card or
    // window and that viewport must change too.
    Rounded(Rect(scene, "OfferWindow", card->gameObject(), dof::kWindowSize, {0, dof::kWindowY}),
            dof::kWindow, 40);
    Label(Rect(scene, "OfferTitle", card->gameObject(), {860, 120}, {0, dof::kTitleY}), "NEW SKIN!",
          92, ds::kGold);

    const Vec2 size = dof::kClaimSize;
    constexpr float kLip = 12;
    RectTransform* claim =
        Rect(scene, "OfferClaimButton", card->gameObject(), size, {0, dof::kClaimY});
    Rounded(claim, ds::kOrangeLip, static_cast<int>(size.y * 0.4f), true);
    // The face is 12 shorter than the button and raised by 6, so the tops line up (6 + 158 / 2 =
    // 85 = 170 / 2) and 12 of the darker lip shows below.
    RectTransform* face = Rect(scene, "OfferClaimFace", claim->gameObject(),
                               {size.x, size.y - kLip}, {0, kLip * 0.5f});
    Image* faceImage = Rounded(face, ds::kOrange, static_cast<int>(size.y * 0.4f), true);
    Label(
        Rect(scene, "OfferClaimCaption", face->gameObject(), {size.x - 60, size.y - kLip}, {0, 0}),
        "CLAIM WITH AD", ds::kButtonFont, ds::kText);
    auto* claimButton = claim->gameObject()->AddComponent<Button>();
    claimButton->targetGraphic = faceImage;
    // The operation is named by text, so the compiler does not check it: rename it here and in
    // UIManager together.
    claimButton->onClick.AddOperation(ui, "ClaimOfferSkinWithRewared");

    RectTransform* close =
        Rect(scene, "OfferCloseButton", card->gameObject(), dof::kCloseSize, {0, dof::kCloseY});
    // The clear picture gives the finger the whole rect to press, not just the letters.
    Picture(close, nullptr, Color::Clear(), true);
    Label(Rect(scene, "OfferCloseCaption", close->gameObject(), dof::kCloseSize, {0, 0}),
          "NO THANKS", 48, ds::kTextDim);
    close->gameObject()->AddComponent<Button>()->onClick.AddOperation(ui, "CloseOfferScreen");

    root->SetActive(false);
    ui.offerScreen = root;
    ui.offerScreenViewport = dof::kOfferViewport;
}

// Run this after the other cameras exist: the loop at the end takes the offer layer out of the
// masks of cameras it finds then, and one added later keeps its own mask.
void BuildOfferCamera(SceneKit& kit, UIManager& ui) {
    GameObject* view = kit.Point("OfferCamera", nullptr, {0, 0, 0}, dof::kCameraEuler);
    auto* camera = view->AddComponent<Camera>();
    camera->fieldOfView = dof::kCameraFov;
    camera->depth = dof::kCameraDepth;
    // A mask with the single bit 14 set, 0x4000. The loop below clears the same bit elsewhere, so
    // a full mask becomes 0xFFFFBFFF and its other layers stay.
    camera->cullingMask = 1u << dof::kOfferLayer;
    // Clearing depth but not colour keeps the screen already drawn behind the gun.
    camera->clearMode = Camera::ClearMode::DepthOnly;
    camera->underScreensFrom = dof::kCameraUnderScreensFrom;
    camera->nearClip = 0.1f;
    camera->farClip = 50;
    view->SetActive(false);
    ui.offerCamera = view;
    ui.endScreenViewport = dof::kEndScreenViewport;
    ui.endScreenGunCameraDistance = dof::kEndScreenDistance;
    ui.offerCameraSideDistance = dof::kSideDistance;
    // Every other camera leaves the offer layer alone.
    for (Camera* other : kit.scene().FindComponents<Camera>(true))
        if (other != camera) other->cullingMask &= ~(1u << dof::kOfferLayer);
}

}  // namespace

// Call it once, as a second call would build another set and point the manager at that one.
void BuildOfferContent(SceneKit& kit, GameObject& managers) {
    auto* ui = managers.GetComponent<UIManager>();
    if (!ui) throw ContentError("BuildOfferContent: '" + managers.name + "' has no screens");
    BuildSpinner(kit.scene(), *ui);
    BuildOfferScreen(kit.scene(), *ui);
    BuildOfferCamera(kit, *ui);
}

}  // namespace rr
