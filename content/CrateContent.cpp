/*
 * Builds the crate-opening screen as a small stage of its own: the crate with lid and chains, the
 * prizes, a camera with two marker poses, a lamp and a canvas with the claim buttons. These hang
 * under one screen object that ends up inactive, while the CrateOpening component sits on the
 * owner above it and gets the timings and pointers to the moving pieces. The buttons are bound to
 * its methods by name. A ribbon is also added to the shop, which needs the managers and the shop's
 * sheet to exist already.
 */
#include "content/CrateContent.h"

#include <memory>
#include <string>

#include "content/CrateDesign.h"
#include "content/GunBuilder.h"
#include "content/GunCatalog.h"
#include "content/SceneKit.h"
#include "content/ScreensDesign.h"
#include "content/ScreensTextures.h"
#include "content/UiKit.h"
#include "game/economy/CrateOpening.h"
#include "game/flow/GameManager.h"
#include "game/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace rr {

namespace {

using P = PrimitiveType;
namespace dc = design::crate;
namespace ds = design::screens;
namespace art = screens_art;

constexpr Vec2 kCentre{0.5f, 0.5f};

// Gives the rotation that turns +z from one point towards another, for the left-handed axes used
// here. The points must differ and the line between them must not be vertical, or there is no
// direction to work from.
Quat LookFrom(const Vec3& from, const Vec3& at) {
    return glm::quatLookAtLH(glm::normalize(at - from), math::kUp);
}

RectTransform* Rect(Scene& scene, const std::string& name, GameObject* parent, Vec2 size,
                    Vec2 position) {
    return UiKit(scene).Rect(name, parent, UiKit::kCentre, size, position);
}

Text* Label(RectTransform* rt, const std::string& text, float size, const Color& color) {
    return UiKit(*rt->gameObject()->scene()).Heading(rt, text, size, color);
}

// A raised button: a darker lip under the face, the caption on the face.
Button* Raised(Scene& scene, const std::string& name, GameObject* parent, const Color& face,
               const Color& lip, const std::string& caption) {
    const Vec2 size = dc::kButtonSize;
    // The face is 12 shorter than the root and shifted up by 6, so the top edges meet and the
    // whole difference shows as a lip below.
    constexpr float kLip = 12;
    RectTransform* root = Rect(scene, name, parent, size, {0, dc::kButtonHiddenY});
    const int radius = static_cast<int>(size.y * 0.4f);
    auto* back = root->gameObject()->AddComponent<Image>();
    back->sprite = art::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), radius);
    back->color = lip;
    RectTransform* faceRect =
        Rect(scene, name + "Face", root->gameObject(), {size.x, size.y - kLip}, {0, kLip * 0.5f});
    auto* faceImage = faceRect->gameObject()->AddComponent<Image>();
    faceImage->sprite =
        art::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y - kLip), radius);
    faceImage->color = face;
    Label(
        Rect(scene, name + "Caption", faceRect->gameObject(), {size.x - 60, size.y - kLip}, {0, 0}),
        caption, ds::kButtonFont, ds::kText);
    // The component sits on the root, which carries lip, face and caption along when it slides. It
    // starts at the hidden height and cannot be pressed until something makes it interactable.
    auto* button = root->gameObject()->AddComponent<Button>();
    button->targetGraphic = faceImage;
    button->SetInteractable(false);
    return button;
}

// The crate faces -z, towards its camera.
void Crate(SceneKit& kit, GameObject* root, CrateOpening& crate) {
    // The root's origin is the middle of the crate's floor: x and z run half a size either way, y
    // from 0 up to s.y.
    const Vec3 s = dc::kBoxSize;
    const float t = dc::kPlank;
    const float front = -s.z * 0.5f, back = s.z * 0.5f;
    GameObject* box = kit.Point("CrateBox", root, {0, 0, 0});
    kit.Part("bottom", box, P::Cube, {0, t * 0.5f, 0}, {s.x, t, s.z}, dc::kWoodDark);
    kit.Part("front", box, P::Cube, {0, s.y * 0.5f, front + t * 0.5f}, {s.x, s.y, t}, dc::kWood);
    kit.Part("back", box, P::Cube, {0, s.y * 0.5f, back - t * 0.5f}, {s.x, s.y, t}, dc::kWood);
    kit.Part("left", box, P::Cube, {-s.x * 0.5f + t * 0.5f, s.y * 0.5f, 0}, {t, s.y, s.z},
             dc::kWood);
    kit.Part("right", box, P::Cube, {s.x * 0.5f - t * 0.5f, s.y * 0.5f, 0}, {t, s.y, s.z},
             dc::kWood);
    // A dark block stands in for the hollow: it fills the lower 70 percent, so the walls rise
    // above it and an open crate still looks deep.
    kit.Part("inside", box, P::Cube, {0, s.y * 0.35f, 0}, {s.x - 2 * t, s.y * 0.7f, s.z - 2 * t},
             dc::kInside);
    // Iron bands round the box, and the planks' seams.
    for (float y : {0.15f, s.y - 0.15f})
        kit.Part("band", box, P::Cube, {0, y, 0}, {s.x + 0.03f, 0.08f, s.z + 0.03f}, dc::kIron);
    for (float x : {-s.x * 0.25f, s.x * 0.25f})
        kit.Part("seam", box, P::Cube, {x, s.y * 0.5f, front - 0.005f}, {0.02f, s.y, 0.01f},
                 dc::kWoodDark);

    // Lid and chains rest with their pivots at (0, -90, 0): local forward runs
    // along the hinge line (the box's -x), local +x points to the box's back,
    // and a turn about local forward lifts whatever reaches to local -x.
    // The lid hangs on the back top edge and reaches to the front.
    GameObject* hinge = kit.Point("CrateCap", root, {0, s.y, back}, {0, -90, 0});
    // With local x running towards the back, a centre at minus half the depth puts one edge of the
    // lid on the hinge and the other 0.04 past the front. Local z runs along the crate's width, so
    // s.x goes into the third size.
    const float lidDepth = s.z + 0.04f;
    kit.Part("lid", hinge, P::Cube, {-lidDepth * 0.5f, dc::kLidThickness * 0.5f, 0},
             {lidDepth, dc::kLidThickness, s.x + 0.04f}, dc::kWood);
    for (float f : {0.2f, 0.8f})
        kit.Part("lidBand", hinge, P::Cube, {-lidDepth * f, dc::kLidThickness + 0.01f, 0},
                 {0.1f, 0.03f, s.x + 0.05f}, dc::kIron);
    crate.crateCap = &hinge->transform();

    // The chains cross over the lid from the lock on its front edge to the
    // back corners; turning about the front edge they flip over and fall
    // forward off the crate.
    GameObject* chains =
        kit.Point("LockChains", root, {0, s.y + dc::kLidThickness + 0.03f, front}, {0, -90, 0});
    // One pass for each chain, one to either side. f is the middle of link i as a share of the way
    // to the corner: with 10 links, for example, the first would be at 0.05 and the last at 0.95.
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < dc::kChainLinks; ++i) {
            const float f = (static_cast<float>(i) + 0.5f) / static_cast<float>(dc::kChainLinks);
            // Box frame: from the front middle back towards a back corner.
            const Vec3 at{static_cast<float>(side) * s.x * 0.45f * f, 0, s.z * 0.95f * f};
            // In the pivot's frame box z runs along local x and box x along local -z.
            kit.Part("link", chains, P::Cube, {at.z, 0, -at.x}, {0.13f, 0.05f, 0.045f}, dc::kChain,
                     {0, static_cast<float>(-side) * 39.0f, 0});
        }
    }
    kit.Part("lock", chains, P::Cube, {-0.04f, -0.03f, 0}, {0.1f, 0.14f, 0.16f}, dc::kLock);
    kit.Part("shackle", chains, P::Cube, {0.03f, 0.0f, 0}, {0.08f, 0.04f, 0.12f}, dc::kChain);
    crate.lockChains = &chains->transform();
}

void Prizes(SceneKit& kit, GameObject* root, GunBuilder& builder, CrateOpening& crate) {
    // Money: bundles of bills and a few coins on top.
    GameObject* money = kit.Point("MoneyPrize", root, {0, dc::kPrizeY - 0.12f, 0});
    // Six bundles in two rows of three: i % 3 picks x -0.42, 0 or 0.42, the first three lie nearer
    // the camera, and the turns alternate between -4 and 4 degrees. Bundle 4 is at x 0, z 0.16,
    // turned -4.
    for (int i = 0; i < 6; ++i) {
        const float x = (static_cast<float>(i % 3) - 1) * 0.42f;
        const float z = (i < 3 ? -0.16f : 0.16f);
        GameObject* bundle = kit.Point("bundle", money, {x, 0, z}, {0, (i % 2) * 8.0f - 4, 0});
        kit.Part("bills", bundle, P::Cube, {0, 0, 0}, {0.36f, 0.12f, 0.2f}, dc::kBill);
        kit.Part("band", bundle, P::Cube, {0, 0, 0}, {0.07f, 0.125f, 0.205f}, dc::kBillBand);
    }
    for (int i = 0; i < 5; ++i)
        kit.Part("coin", money, P::Cylinder,
                 {-0.5f + 0.25f * static_cast<float>(i), 0.1f, -0.02f * static_cast<float>(i)},
                 {0.16f, 0.015f, 0.16f}, dc::kCoin, {70, 0, 0});
    money->SetActive(false);
    crate.moneyGroup = money;

    GameObject* shelf = kit.Point("CrateGuns", root, {0, dc::kPrizeY, 0});
    // One hidden holder per catalogue entry, added in catalogue order, so guns[i] is the i-th gun
    // of the catalogue. The holder carries the display turn and the on/off state, the model under
    // it the scale.
    for (const GunSpec& spec : GunCatalog()) {
        GameObject* holder = kit.Point(spec.name + " Prize", shelf, {0, 0, 0}, dc::kGunShowEuler);
        GameObject* model = builder.BuildModel(spec, holder);
        const float show = spec.type == GunType::PISTOL ? dc::kPistolShowScale : dc::kGunShowScale;
        model->transform().SetLocalScale(Vec3(spec.size * show));
        holder->SetActive(false);
        crate.guns.push_back(holder);
    }
}

void Screen(Scene& scene, GameObject* screen, CrateOpening& crate) {
    GameObject* canvasObject = scene.CreateObject("CrateCanvas", screen);
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>()->sortingOrder = dc::kCanvasOrder;

    // Catches the finger: nothing under the crate can be pressed while it is up.
    RectTransform* blocker = Rect(scene, "CrateBlocker", canvasObject, {0, 0}, {0, 0});
    // Stretches the blocker over the whole canvas: the anchors take the corners, and the size of 0
    // adds nothing to them. It is made before the buttons, so they lie over it and stay pressable.
    blocker->anchorMin = {0, 0};
    blocker->anchorMax = {1, 1};
    blocker->SetAnchoredPosition({0, 0});
    blocker->gameObject()->AddComponent<Image>()->color = Color::Clear();

    Label(Rect(scene, "CrateTitle", canvasObject, {900, 140}, {0, dc::kTitleY}), "NEW CRATE!", 96,
          ds::kGold);
    RectTransform* unlocked =
        Rect(scene, "CrateUnlockedText", canvasObject, dc::kUnlockedSize, {0, dc::kUnlockedY});
    auto* pill = unlocked->gameObject()->AddComponent<Image>();
    pill->sprite = art::RoundedRect(static_cast<int>(dc::kUnlockedSize.x),
                                    static_cast<int>(dc::kUnlockedSize.y), 60);
    pill->color = ds::kPanel;
    pill->raycastTarget = false;
    Label(Rect(scene, "CrateUnlockedCaption", unlocked->gameObject(),
               {dc::kUnlockedSize.x - 60, dc::kUnlockedSize.y - 20}, {0, 0}),
          "unlocked", 84, ds::kGreen);
    unlocked->gameObject()->SetActive(false);
    crate.unlockedTxt = unlocked->gameObject();

    // A holder without a size of its own; both claim buttons start at the same spot in it and
    // differ in colours, caption and handler.
    RectTransform* holder = Rect(scene, "CrateButtons", canvasObject, {0, 0}, {0, dc::kButtonsY});
    Button* free = Raised(scene, "CrateClaimNormalButton", holder->gameObject(), ds::kGreen,
                          ds::kGreenLip, "CLAIM");
    // The handler is given by name as a string, so a renamed method in CrateOpening needs the same
    // change here, and the compiler will not point it out.
    free->onClick.AddOperation(crate, "ClaimCaseItemNormal");
    crate.claimButtonNormal = free->GetComponent<RectTransform>();
    Button* withAd = Raised(scene, "CrateClaimButton", holder->gameObject(), ds::kOrange,
                            ds::kOrangeLip, "CLAIM WITH AD");
    withAd->onClick.AddOperation(crate, "ClaimCaseItem");
    crate.claimButton = withAd->GetComponent<RectTransform>();

    RectTransform* noThanks =
        Rect(scene, "CrateNoThanksButton", canvasObject, dc::kNoThanksSize, {0, dc::kNoThanksY});
    noThanks->gameObject()->AddComponent<Image>()->color = Color::Clear();
    Label(Rect(scene, "CrateNoThanksCaption", noThanks->gameObject(), dc::kNoThanksSize, {0, 0}),
          "NO THANKS", 48, ds::kTextDim);
    noThanks->gameObject()->AddComponent<Button>()->onClick.AddOperation(crate, "ClaimNoThanks");
    noThanks->gameObject()->SetActive(false);
    crate.nothanks = noThanks;
}

// The shop's first visit after a crate: a ribbon on the top of the shop's
// sheet, so it slides away with the sheet.
void FirstShopVisit(Scene& scene, GameObject& managers) {
    auto* ui = managers.GetComponent<UIManager>();
    auto* gm = managers.GetComponent<GameManager>();
    // Without the managers or the shop's sheet there is nothing to hang the ribbon on, so it is
    // left out and firstImpShop stays as it was. The shop has to be built before the crate for the
    // ribbon to appear.
    if (!ui || !gm || !ui->shopBackground) return;
    RectTransform* ribbon = Rect(scene, "FirstImpShop", ui->shopBackground->gameObject(),
                                 dc::kFirstShopSize, {0, dc::kFirstShopY});
    // Offsets count from the anchors, so the position is set again once these have moved from the
    // sheet's centre to the middle of its top edge.
    ribbon->anchorMin = ribbon->anchorMax = {0.5f, 1.0f};
    ribbon->SetAnchoredPosition({0, dc::kFirstShopY});
    auto* back = ribbon->gameObject()->AddComponent<Image>();
    back->sprite = art::RoundedRect(static_cast<int>(dc::kFirstShopSize.x),
                                    static_cast<int>(dc::kFirstShopSize.y), 40);
    back->color = ds::kOrange;
    back->raycastTarget = false;
    Label(Rect(scene, "FirstImpShopCaption", ribbon->gameObject(),
               {dc::kFirstShopSize.x - 40, dc::kFirstShopSize.y - 16}, {0, 0}),
          "YOUR NEW GUN IS ON THE WALL!", 52, ds::kText);
    ribbon->gameObject()->SetActive(false);
    gm->firstImpShop = ribbon->gameObject();
}

}  // namespace

void BuildCrateContent(SceneKit& kit, GunBuilder& guns, GameObject& managers) {
    Scene& scene = kit.scene();
    GameObject* owner = kit.Point("CrateOpening", nullptr, {0, 0, 0});
    // The component is on the owner, which is left active here, so it can work while the screen
    // below it is switched off.
    auto* crate = owner->AddComponent<CrateOpening>();
    crate->openDelay = dc::kOpenDelay;
    crate->chainsTurn = dc::kChainsTurn;
    crate->chainsSeconds = dc::kChainsSeconds;
    crate->capTurn = dc::kCapTurn;
    crate->capDelay = dc::kCapDelay;
    crate->capSeconds = dc::kCapSeconds;
    crate->camMoveSeconds = dc::kCamMoveSeconds;
    crate->camTurnSeconds = dc::kCamTurnSeconds;
    // The same value Raised uses to place the buttons, so the slide starts from where they are.
    crate->buttonHiddenY = dc::kButtonHiddenY;
    crate->buttonShownY = dc::kButtonShownY;
    crate->buttonDelay = dc::kButtonDelay;
    crate->buttonSlide = dc::kButtonSlide;
    crate->noThanksDelay = dc::kNoThanksDelay;

    // Child 0: the crate screen. The whole stage sits under it, camera
    // included, so the crate's camera films only while the screen shows.
    GameObject* screen = kit.Point("CrateScreen", owner, dc::kRoot);
    GameObject* stage = kit.Point("CrateStage", screen, {0, 0, 0});
    kit.Part("floor", stage, P::Cube, {0, -0.05f, 0}, {14, 0.1f, 14}, dc::kFloor);
    kit.Part("backdrop", stage, P::Cube, {0, 4, 6}, {16, 10, 0.2f}, dc::kBackdrop);
    Crate(kit, stage, *crate);
    Prizes(kit, stage, guns, *crate);

    // Two empty markers hold the start and end pose of the camera's move, and the camera itself
    // starts as a copy of the first. It is their sibling, so moving it does not alter the poses it
    // travels between.
    GameObject* first = kit.Point("CrateCamFirst", screen, dc::kFirstCamPosition);
    first->transform().SetLocalRotation(LookFrom(dc::kFirstCamPosition, dc::kFirstCamLookAt));
    GameObject* last = kit.Point("CrateCamLast", screen, dc::kLastCamPosition);
    last->transform().SetLocalRotation(LookFrom(dc::kLastCamPosition, dc::kLastCamLookAt));
    GameObject* view = kit.Point("CrateCamera", screen, dc::kFirstCamPosition);
    view->transform().SetLocalRotation(first->transform().localRotation());
    auto* camera = view->AddComponent<Camera>();
    camera->fieldOfView = dc::kCameraFov;
    camera->depth = dc::kCameraDepth;
    camera->farClip = 60;
    camera->clearColor = dc::kSky;
    // A warm lamp over the crate.
    GameObject* lamp = kit.Point("CrateLamp", screen, {0.6f, 4.0f, -1.5f}, {70, 0, 0});
    auto* light = lamp->AddComponent<Light>();
    light->type = LightType::Point;
    light->range = 9;
    light->intensity = 1.4f;
    light->color = {1.0f, 0.86f, 0.62f, 1};
    crate->cam = &view->transform();
    crate->firstCamPosition = &first->transform();
    crate->lastCamPosition = &last->transform();

    Screen(scene, screen, *crate);
    // Switched off once all is built: this one object hides stage, camera, lamp and canvas
    // together.
    screen->SetActive(false);
    FirstShopVisit(scene, managers);
}

}  // namespace rr
