/*
 * Builds the gun shop and ties it to the managers. BuildShopContent makes the room, then for each
 * catalogue gun a display model, a painted silhouette and a ShopItem, then the shutters, camera
 * pose and lamp, and last fills the 2D sheet with tabs, gun row, skin buttons and action buttons.
 * The catalogue index links the guns, their prices, their pictures and the guns in hand, so these
 * lists must keep the same order. The gun registry and the screens' sheet, skin container and
 * three buttons must exist beforehand; a missing manager or sheet piece throws ContentError.
 */
#include "content/ShopContent.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "content/GunBuilder.h"
#include "content/GunCatalog.h"
#include "content/SceneKit.h"
#include "content/ScreensDesign.h"
#include "content/ScreensTextures.h"
#include "content/ShopArt.h"
#include "content/ShopDesign.h"
#include "game/economy/GunSelectionUIElement.h"
#include "game/economy/ShopItem.h"
#include "game/economy/ShopManager.h"
#include "game/flow/GunManager.h"
#include "game/shooting/Gun.h"
#include "game/ui/UIManager.h"
#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace rr {

namespace {

namespace ds = design::shop;
namespace screen = design::screens;
using P = PrimitiveType;

constexpr Vec2 kCentre{0.5f, 0.5f};
// Indexed by the gun type's number, so the order must follow the types and there must be a caption
// for each of the kGunTypes tabs.
constexpr const char* kTabCaptions[] = {"PISTOL", "SHOTGUN", "SMG", "RIFLE", "SNIPER"};

// Gives every part under `root` a material of this gun alone (one copy per
// material it shared), so a skin put on them reaches nothing else.
void OwnMaterials(GameObject* root, const std::string& owner) {
    // Keyed by the original material, so parts that shared one go on sharing its copy: three parts
    // using A, A and B end up with two copies.
    std::map<const Material*, std::shared_ptr<Material>> copies;
    for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>(true)) {
        const auto& shared = r->sharedMaterial();
        if (!shared) continue;
        auto& copy = copies[shared.get()];
        // operator[] leaves an empty pointer for a material not met before, so the clone is made
        // once, on first sight.
        if (!copy) {
            copy = shared->Clone();
            copy->name = owner + "/" + shared->name;
        }
        r->SetSharedMaterial(copy);
    }
}

// The bounds of the parts under `root`, in world space.
Bounds PartsBounds(const GameObject& root) {
    // With no mesh under `root` the default Bounds is returned; BuildItem guards its division
    // against that.
    Bounds all;
    bool first = true;
    for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>(true)) {
        if (!r->mesh) continue;
        if (first)
            all = r->worldBounds();
        else
            all.Encapsulate(r->worldBounds());
        first = false;
    }
    return all;
}

// Looks at direct children alone and takes the first match; null if there is none.
GameObject* ChildNamed(GameObject* parent, const std::string& name) {
    for (Transform* c : parent->transform().children())
        if (c->gameObject()->name == name) return c->gameObject();
    return nullptr;
}

// Rectangles, pictures and labels of the shop sheet.
class SheetKit {
  public:
    explicit SheetKit(Scene& scene) : scene_(scene) {}

    // Both anchors sit at the parent's centre, so sizeDelta is the real size and `position` is an
    // offset from that centre. Rounded and Button3D rely on this when they read sizeDelta back.
    // Children are numbered by the order of these calls, which the child lists in the builders
    // below depend on.
    RectTransform* Rect(const std::string& name, GameObject* parent, Vec2 size, Vec2 position) {
        GameObject* o = scene_.CreateObject(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = kCentre;
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(position);
        return rt;
    }
    RectTransform* Rect(const std::string& name, RectTransform* parent, Vec2 size, Vec2 position) {
        return Rect(name, parent->gameObject(), size, position);
    }
    // The pointer is ignored by default so that decorations do not take touches meant for the
    // button under them. A null sprite is accepted for images that get their picture later or need
    // just a colour.
    Image* Picture(RectTransform* rt, std::shared_ptr<Sprite> sprite, const Color& color,
                   bool catchesPointer = false) {
        auto* image = rt->gameObject()->AddComponent<Image>();
        image->sprite = std::move(sprite);
        image->color = color;
        image->raycastTarget = catchesPointer;
        return image;
    }
    Image* Rounded(RectTransform* rt, const Color& color, int radius, bool catchesPointer = false) {
        // The rectangle must have its final size before this call: the sprite is drawn for the
        // size read here, cut to whole units.
        const Vec2 s = rt->sizeDelta;
        return Picture(
            rt, screens_art::RoundedRect(static_cast<int>(s.x), static_cast<int>(s.y), radius),
            color, catchesPointer);
    }
    Text* Label(RectTransform* rt, const std::string& text, float size, const Color& color) {
        auto* label = rt->gameObject()->AddComponent<Text>();
        label->text = text;
        label->fontSize = size;
        label->color = color;
        label->alignment = TextAlign::MiddleCenter;
        label->wrap = false;
        label->display = true;
        // With wrapping off, a caption too long for its rectangle is made smaller instead of
        // breaking or spilling over.
        label->overflow = Text::Overflow::Shrink;
        // Entry 0 is what "<sprite=0>" in a text refers to, as in the buy button's price.
        label->sprites = {screens_art::Coin()};
        return label;
    }
    // A button of the sheet: `rt` gets a lip and a face; the face (child 0)
    // carries the caption.
    Button* Button3D(RectTransform* rt, const Color& face, const Color& lip,
                     const std::string& caption, std::shared_ptr<Sprite> icon = nullptr) {
        const Vec2 size = rt->sizeDelta;
        // The radius follows the height: a button 150 high gets corners of 60.
        const int radius = static_cast<int>(size.y * 0.4f);
        Rounded(rt, lip, radius, true);
        const std::string name = rt->gameObject()->name;
        // The face is 12 shorter and moved up by 6, so its top meets the button's top and the
        // whole 12 of lip shows below it.
        RectTransform* faceRect =
            Rect(name + "Face", rt, {size.x, size.y - kLip}, {0, kLip * 0.5f});
        Image* faceImage = Rounded(faceRect, face, radius, true);
        const float iconSize = size.y * 0.5f;
        // The caption moves right by half the icon and loses the icon's full width, so its right
        // edge stays where it would be without one. For a button 120 high the icon is 60, the
        // shift 30 and the caption 60 narrower.
        const float textShift = icon ? iconSize * 0.5f : 0.0f;
        // The icon's left edge is 34 units in from the face's left edge.
        if (icon)
            Picture(Rect(name + "Icon", faceRect, {iconSize, iconSize},
                         {-size.x * 0.5f + iconSize * 0.5f + 34, 0}),
                    std::move(icon), screen::kText);
        Label(Rect(name + "Caption", faceRect, {size.x - 60 - textShift * 2, size.y - kLip - 20},
                   {textShift, 0}),
              caption, screen::kButtonFont, screen::kText);
        auto* button = rt->gameObject()->AddComponent<Button>();
        // The button acts on the face's colour alone; the lip keeps its own.
        button->targetGraphic = faceImage;
        return button;
    }

  private:
    static constexpr float kLip = 12;
    Scene& scene_;
};

// --- The wall --------------------------------------------------------------------

void BuildRoom(SceneKit& kit, GameObject* root) {
    const float wallX = ShopItem::kWallX;
    kit.Part("backWall", root, P::Cube, {ds::kBackWallX, ds::kWallCentreY, 0}, ds::kWallSize,
             ds::kBackWall);
    kit.Part("pegBoard", root, P::Cube, {ds::kBackWallX + 0.12f, ds::kWallCentreY + 0.8f, 0},
             {0.04f, 5.2f, 12.4f}, ds::kPegBoard);
    // Uses the same row formula as BuildItem, lowered by kShelfBelow, so each shelf stays under
    // its row of guns. A change to one must be made in both.
    for (int row = 0; row < 4; ++row)
        kit.Part("shelf" + std::to_string(row), root, P::Cube,
                 {wallX - 0.35f, ds::kBottomRowY + row * ds::kRowSpacing - ds::kShelfBelow, 0},
                 {0.9f, 0.05f, 12.2f}, ds::kShelf);
    // At 14.4 wide the floor ends at z = ±7.2, exactly the outer faces of the side walls below.
    kit.Part("shopFloor", root, P::Cube, {-4.5f, design::kGroundY + 0.03f, 0}, {6.2f, 0.1f, 14.4f},
             ds::kShopFloor);
    for (float side : {-1.0f, 1.0f})
        kit.Part(side < 0 ? "sideWallLeft" : "sideWallRight", root, P::Cube,
                 {-5.6f, ds::kWallCentreY, side * 7.1f}, {3.6f, ds::kWallSize.y, 0.2f},
                 ds::kBackWall);
    // Reaches 0.3 past the shutters on each side.
    kit.Part("shutterHeader", root, P::Cube, {ds::kShuttersX + 0.1f, 5.55f, 0},
             {0.5f, 0.7f, ds::kShuttersWidth + 0.6f}, ds::kHeader);
}

Transform* BuildShutters(SceneKit& kit) {
    // The slats hang from one root with no parent, so moving the returned transform moves the
    // whole shutter and leaves the shop's wall alone.
    GameObject* shutters = kit.Point("ShopShutters", nullptr, {ds::kShuttersX, 0, 0});
    for (int i = 0; i < ds::kSlats; ++i) {
        // The middle of slat i. If slats were 0.2 high starting at 0, the first two would be
        // centred on 0.1 and 0.3.
        const float y = ds::kSlatBottomY + (static_cast<float>(i) + 0.5f) * ds::kSlatHeight;
        kit.Part("slat" + std::to_string(i), shutters, P::Cube, {0, y, 0},
                 {0.06f, ds::kSlatHeight * 0.92f, ds::kShuttersWidth}, ds::kSlat);
        // A slat fills 92% of its height, leaving a gap of 8% at each joint. The groove, 12% high
        // and centred on the joint, covers the gap and overlaps both neighbours slightly.
        kit.Part("groove" + std::to_string(i), shutters, P::Cube,
                 {0.02f, y + ds::kSlatHeight * 0.5f, 0},
                 {0.05f, ds::kSlatHeight * 0.12f, ds::kShuttersWidth}, ds::kSlatGroove);
    }
    return &shutters->transform();
}

ShopItem* BuildItem(SceneKit& kit, GunBuilder& builder, const GunSpec& spec, int index, int row,
                    GameObject* wall, GameObject* outlines, Gun* inHand) {
    // Type 2 hangs in the middle column at z = 0, and types 0 and 4 two columns out on either
    // side.
    const float z = (static_cast<float>(spec.type) - 2.0f) * ds::kColumnSpacing;
    const float y = ds::kBottomRowY + static_cast<float>(row) * ds::kRowSpacing;
    GameObject* root = kit.Point("ShopGun" + std::to_string(index), wall, {ShopItem::kWallX, y, z});
    GameObject* model = builder.BuildModel(spec, root);
    model->name = "original";
    // Must come before any skin is applied, or a skin would recolour other guns built from the
    // same materials.
    OwnMaterials(model, root->name);
    // Measured before scaling. The lower limit keeps a model without meshes from dividing by zero.
    const float length = std::max(PartsBounds(*model).size.z, 0.01f);
    // Brings guns of different lengths to a similar size: a display length of 1.2 and a gun 0.6
    // long would ask for a factor of 2. The limits keep very short or very long guns from being
    // distorted in scale beside the rest.
    const float display =
        std::clamp(ds::kDisplayLength / length, ds::kMinDisplayScale, ds::kMaxDisplayScale);
    model->transform().SetLocalScale(model->transform().localScale() * display);
    // Turned about its middle, not about the trigger.
    const Vec3 offset = root->transform().position() - PartsBounds(*model).center;
    // The offset was measured after scaling and replaces the local position, so it centres the gun
    // only if the model stood at the root's origin until now.
    model->transform().SetLocalPosition(offset);

    // Its outline painted on the back wall stays when the gun steps forward.
    GameObject* painted =
        kit.Point("ShopOutline" + std::to_string(index), outlines, {ds::kSilhouetteX, y, z});
    GameObject* flat = builder.BuildModel(spec, painted);
    // Takes the gun's own y and z offsets so the silhouette lies exactly behind it. The depth
    // comes from `painted`, so x stays 0.
    flat->transform().SetLocalPosition({0, offset.y, offset.z});
    const Vec3 s = flat->transform().localScale();
    // Height and length match the displayed gun, while the depth is squeezed further so the model
    // reads as paint.
    flat->transform().SetLocalScale(
        {s.x * display * ds::kSilhouetteDepth, s.y * display, s.z * display});
    // One material for all parts is enough here, since skins are put on the gun's own models and
    // not on its silhouette.
    auto dark = kit.MaterialFor(ds::kSilhouette);
    for (MeshRenderer* r : flat->GetComponentsInChildren<MeshRenderer>(true))
        r->SetSharedMaterial(dark);

    auto* outline = root->AddComponent<Outline>();
    outline->width = ds::kOutlineWidth;
    auto* item = root->AddComponent<ShopItem>();
    item->index = index;
    item->type = spec.type;
    item->gunOriginal = model;
    item->gunSilhouette = painted;
    item->outline = outline;
    // The price table needs an entry for each gun in the catalogue.
    item->price = ds::kGunPrices[static_cast<size_t>(index)];
    item->skinLift = ds::kSkinLift;
    const auto& patterns = shop_art::SkinPatterns();
    // Must be from 1 to 10: the base look at index 0 is unlocked below, and SkinPatterns holds ten
    // patterns.
    const int skins = ds::kSkinCounts[static_cast<size_t>(index)];
    item->skinMats.assign(patterns.begin(), patterns.begin() + skins);
    // Kept as long as skinMats, so one skin number indexes both lists. Everything starts locked
    // except the base look.
    item->skinUnlocked.assign(static_cast<size_t>(skins), false);
    item->skinUnlocked[0] = true;
    // A gun without a registry entry, or without a child named "model", still gets its place in
    // the shop; gunInHand is then left as it was.
    if (inHand) {
        if (GameObject* handModel = ChildNamed(inHand->gameObject(), "model")) {
            // The model in hand gets copies separate from the one on the wall, so a skin has to be
            // put on both.
            OwnMaterials(handModel, inHand->gameObject()->name);
            item->gunInHand = handModel;
        }
    }
    return item;
}

// --- The sheet ---------------------------------------------------------------------

void BuildTabs(SheetKit& b, RectTransform* sheet, UIManager& ui, ShopManager& shop) {
    RectTransform* tabs = b.Rect("ShopTabs", sheet, {960, ds::kTabSize.y}, {0, ds::kTabsY});
    for (int t = 0; t < kGunTypes; ++t) {
        // Centres five tabs: tab 0 is two spacings to the left, tab 4 two to the right.
        const float x = (static_cast<float>(t) - 2.0f) * ds::kTabSpacing;
        RectTransform* tab = b.Rect("ShopTab" + std::to_string(t), tabs, ds::kTabSize, {x, 0});
        // The face's colour is in its picture: the tab's tint greys it when not chosen.
        Image* image =
            b.Picture(tab,
                      screens_art::RoundedRect(static_cast<int>(ds::kTabSize.x),
                                               static_cast<int>(ds::kTabSize.y), 30, screen::kBlue),
                      Color::White(), true);
        b.Label(
            b.Rect("ShopTabCaption" + std::to_string(t), tab, ds::kTabSize - Vec2(20, 24), {0, 0}),
            kTabCaptions[t], 34, screen::kText);
        auto* button = tab->gameObject()->AddComponent<Button>();
        button->targetGraphic = image;
        // The method is bound by name with the gun type as its argument, so renaming it in
        // ShopManager means changing this string too.
        button->onClick.AddOperation(shop, "GoToSelectedTab", t);
        // Added in type order, so a tab's index here is its gun type.
        ui.gunTypeTabs.push_back(image);
    }
    ui.gunTypeText = b.Label(b.Rect("ShopKindLabel", sheet, {800, 80}, {0, ds::kKindLabelY}), "",
                             60, screen::kGold);
}

void BuildRow(SheetKit& b, RectTransform* sheet, UIManager& ui) {
    RectTransform* row = b.Rect("ShopGunRow", sheet, {960, ds::kRowElementSize.y}, {0, ds::kRowY});
    const Vec2 size = ds::kRowElementSize;
    // Drawn once and shared by all elements of the row.
    auto frame = shop_art::Frame(static_cast<int>(size.x), static_cast<int>(size.y), 8);
    for (int i = 0; i < ds::kRowElements; ++i) {
        const std::string name = "ShopGunElement" + std::to_string(i);
        // Centres four elements, at -1.5, -0.5, 0.5 and 1.5 spacings.
        const float x = (static_cast<float>(i) - 1.5f) * ds::kRowSpacing2D;
        RectTransform* root = b.Rect(name, row, size, {x, 0});
        b.Picture(root, nullptr, Color::Clear(), true);  // catches the finger
        auto* button = root->gameObject()->AddComponent<Button>();
        // Child 0: the background; 1: the picture; 2: the rewarded badge; 3: the lock; 4: the
        // frame.
        Image* back = b.Rounded(b.Rect(name + "Back", root, size, {0, 0}), ds::kRowBack, 24);
        button->targetGraphic = back;
        // Starts without a sprite and leaves a margin of 12 on each side. The element keeps a
        // pointer to it as gunImage.
        Image* picture = b.Picture(b.Rect(name + "Picture", root, size - Vec2(24, 24), {0, 0}),
                                   nullptr, Color::White());
        RectTransform* badge =
            b.Rect(name + "Badge", root, {56, 56}, {size.x * 0.5f - 24, size.y * 0.5f - 24});
        b.Picture(badge, shop_art::WatchMark(), ds::kBadge);
        // Hidden but still present, so the lock stays child 3 and the frame child 4.
        badge->gameObject()->SetActive(false);
        // The dimming, the padlock and the no-sale mark all belong to this object, so switching
        // lockPanel on or off handles them together.
        RectTransform* lock = b.Rect(name + "Lock", root, size, {0, 0});
        b.Rounded(lock, ds::kLockDim, 24);
        b.Picture(b.Rect(name + "Padlock", lock, {58, 58}, {0, 0}), shop_art::Padlock(),
                  screen::kText);
        RectTransform* noSale =
            b.Rect(name + "NoSale", lock, {46, 46}, {size.x * 0.5f - 28, -size.y * 0.5f + 28});
        b.Picture(noSale, shop_art::NoSaleMark(), ds::kBadge);
        Image* outline = b.Picture(b.Rect(name + "Frame", root, size, {0, 0}), frame, ds::kFrame);
        auto* element = root->gameObject()->AddComponent<GunSelectionUIElement>();
        element->gunImage = picture;
        element->outline = outline;
        element->lockPanel = lock->gameObject();
        ui.gunSelectionUIElements.push_back(element);
    }
}

void BuildSkinImages(SheetKit& b, UIManager& ui, ShopManager& shop) {
    auto* container = ui.skinContainer ? ui.skinContainer->GetComponent<RectTransform>() : nullptr;
    // Covers both a container that was not set and one without a RectTransform.
    if (!container) throw ContentError("BuildShopContent: the shop sheet has no skin container");
    container->sizeDelta = {960, 320};
    container->SetAnchoredPosition({0, ds::kSkinsY});
    const Vec2 size = ds::kSkinImageSize;
    // The frame is 16 larger than the picture, so 8 stick out on each side; a band of 7 leaves a
    // gap of one unit around the skin.
    auto frame = shop_art::Frame(static_cast<int>(size.x) + 16, static_cast<int>(size.y) + 16, 7);
    const auto& patterns = shop_art::SkinPatterns();
    for (int i = 0; i < ds::kSkinImages; ++i) {
        const std::string name = "ShopSkin" + std::to_string(i);
        const int col = i % 5, line = i / 5;
        const Vec2 at{(static_cast<float>(col) - 2.0f) * ds::kSkinSpacingX,
                      ds::kSkinRowSpacing * (0.5f - static_cast<float>(line)) + 14};
        RectTransform* rt = b.Rect(name, container->gameObject(), size, at);
        // Skin 0's pattern is plain white and would look like an empty button, so it has a picture
        // of its own. The others show their pattern directly, which limits kSkinImages to the ten
        // patterns.
        Image* image =
            b.Picture(rt,
                      i == 0 ? shop_art::BaseSkinPicture()
                             : Sprite::Whole(patterns[static_cast<size_t>(i)]),
                      Color::White(), true);
        auto* button = rt->gameObject()->AddComponent<Button>();
        button->targetGraphic = image;
        // The image's position is passed on as the skin number, so the order of this loop must
        // match the order of SkinPatterns.
        button->onClick.AddOperation(shop, "ChangeSkin", i);
        // Child 0: the selection frame; 1: the lock mark; 2: the price.
        b.Picture(b.Rect(name + "Frame", rt, size + Vec2(16, 16), {0, 0}), frame, ds::kFrame);
        RectTransform* lock = b.Rect(name + "Lock", rt, size, {0, 0});
        b.Picture(lock, nullptr, ds::kLockDim);
        b.Picture(b.Rect(name + "Padlock", lock, {44, 44}, {0, 0}), shop_art::Padlock(),
                  screen::kText);
        b.Label(b.Rect(name + "Price", rt, {size.x + 20, 36}, {0, -size.y * 0.5f - 22}), "", 28,
                screen::kText);
        ui.skinImages.push_back(image);
    }
}

void BuildButtons(SheetKit& b, UIManager& ui, ShopManager& shop) {
    // Hands the pointer back or throws naming the missing piece. All three buttons are checked
    // before any of them is changed.
    auto needs = [](RectTransform* rt, const char* what) {
        if (!rt) throw ContentError(std::string("BuildShopContent: the shop sheet has no ") + what);
        return rt;
    };
    RectTransform* buy = needs(ui.shopBuyButton, "buy button");
    RectTransform* claim = needs(ui.shopClaimButton, "claim button");
    RectTransform* money = needs(ui.shopBuyCoinRewardedButton, "rewarded money button");
    // Sizes come first because Button3D works out the lip, face, icon and caption from sizeDelta.
    for (RectTransform* rt : {buy, claim, money}) {
        rt->sizeDelta = ds::kButtonSize;
    }
    buy->SetAnchoredPosition({ds::kBuyButtonX, ds::kButtonsY});
    // Claim takes the same spot as buy, so the two should not be shown at the same time.
    claim->SetAnchoredPosition({ds::kBuyButtonX, ds::kButtonsY});
    money->SetAnchoredPosition({ds::kRewardedButtonX, ds::kButtonsY});
    b.Button3D(buy, screen::kGreen, screen::kGreenLip, "<sprite=0> 10000")
        ->onClick.AddOperation(shop, "BuyAction");
    b.Button3D(claim, screen::kBlue, screen::kBlueLip, "EQUIP")
        ->onClick.AddOperation(shop, "ClaimGun");
    // The figure in the caption comes from ShopManager's constant and follows it when it changes.
    b.Button3D(money, screen::kOrange, screen::kOrangeLip,
               "+" + std::to_string(ShopManager::kRewardedMoney), shop_art::WatchMark())
        ->onClick.AddOperation(shop, "Gain1500WithRw");
}

}  // namespace

void BuildShopContent(SceneKit& kit, GameObject& managers) {
    auto* shop = managers.GetComponent<ShopManager>();
    auto* ui = managers.GetComponent<UIManager>();
    auto* guns = managers.GetComponent<GunManager>();
    // Checked before anything is created, so a failure here leaves the scene untouched.
    if (!shop || !ui || !guns)
        throw ContentError("BuildShopContent: '" + managers.name +
                           "' lacks the shop, the screens or the gun registry");
    Scene& scene = kit.scene();
    GunBuilder builder(kit, {});

    GameObject* wall = kit.Point("GunShop", nullptr, {0, 0, 0});
    BuildRoom(kit, wall);
    GameObject* outlines = kit.Point("ShopOutlines", wall, {0, 0, 0});
    // The next free row for each gun type. The first gun of a type goes to row 0 at the bottom and
    // the next one above it; the room has four shelves, so a fifth of one type would hang above
    // them.
    int rowOfKind[kGunTypes] = {};
    const auto& catalog = GunCatalog();
    for (size_t i = 0; i < catalog.size(); ++i) {
        const GunSpec& spec = catalog[i];
        // The registry may be shorter than the catalogue or hold empty entries; both end up as
        // null, which BuildItem accepts.
        Gun* inHand = i < guns->allGunScript.size() ? guns->allGunScript[i] : nullptr;
        ShopItem* item =
            BuildItem(kit, builder, spec, static_cast<int>(i),
                      rowOfKind[static_cast<int>(spec.type)]++, wall, outlines, inHand);
        shop->gunsAtShop.push_back(item);
        // Taken after BuildItem has scaled and coloured the gun and before any skin is put on, so
        // the picture shows its base colours. Pushed together with the item, which keeps both
        // lists on the same index.
        ui->smallGunTextures.push_back(
            shop_art::GunPicture(*item->gunOriginal, ds::kGunPictureWidth, ds::kGunPictureHeight));
    }
    shop->skinPrices = ds::kSkinPrice;
    shop->shutters = BuildShutters(kit);
    shop->shopCamPosition =
        &kit.Point("shopCamPosition", wall, {-1.4f, 1.5f, 0}, ds::kShopCameraEuler)->transform();
    GameObject* lamp =
        kit.Point("shopSpotLight", wall, ds::kSpotLight.position, ds::kSpotLight.euler);
    auto* spot = lamp->AddComponent<Light>();
    spot->type = LightType::Spot;
    spot->color = ds::kSpotColor;
    spot->range = ds::kSpotRange;
    spot->spotAngle = ds::kSpotAngle;
    // The lamp starts dark and switched off; its full brightness is handed to the shop separately
    // as spotLightIntensity.
    spot->intensity = 0;
    spot->SetEnabled(false);
    shop->shopSpotLight = spot;
    shop->spotLightIntensity = ds::kSpotIntensity;

    SheetKit b(scene);
    RectTransform* sheet = ui->shopBackground;
    if (!sheet) throw ContentError("BuildShopContent: the screens have no shop sheet");
    // A shorter card with the kind label for a title: the wall shows above it.
    sheet->sizeDelta = ds::kSheetSize;
    // The card's picture is redrawn for the new size, because stretching the old one would distort
    // its rounded corners. A sheet without an image is left as it is.
    if (auto* card = sheet->gameObject()->GetComponent<Image>())
        card->sprite = screens_art::RoundedRect(static_cast<int>(ds::kSheetSize.x),
                                                static_cast<int>(ds::kSheetSize.y), 60);
    // The title is switched off, not removed, and a sheet without one is fine.
    if (GameObject* title = ChildNamed(sheet->gameObject(), "ShopTitle")) title->SetActive(false);
    // The tabs and the row add new children to the sheet, while the next two calls lay out objects
    // the screens already provide.
    BuildTabs(b, sheet, *ui, *shop);
    BuildRow(b, sheet, *ui);
    BuildSkinImages(b, *ui, *shop);
    BuildButtons(b, *ui, *shop);
    if (ui->home) {
        // Moves the home button vertically and keeps its own x.
        const Vec2 at = ui->home->anchoredPosition();
        ui->home->SetAnchoredPosition({at.x, ds::kHomeButtonY});
    }
}

}  // namespace rr
