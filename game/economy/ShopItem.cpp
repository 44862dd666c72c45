/*
 * Keeps one shop gun's look in step with its ownership, its stored skins and its selection. Init
 * starts from isBought, which the owner sets beforehand, and loads the skins through CheckSkins.
 * The model on the wall can show a preview through ChangeSkin, while the gun in hand follows
 * currentSkin, which changes on loading, buying or equipping. Both models are painted by Apply,
 * with a separate material list for each. Poses are tweens on the item's transform, and a new pose
 * first stops the old one.
 */
#include "game/economy/ShopItem.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/economy/ShopManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tweens.h"

namespace rr {

void ShopItem::DeclareOperations(OperationTable<ShopItem>& ops) {
    ops.Add("Init", &ShopItem::Init);
    ops.Add("CheckSkins", &ShopItem::CheckSkins);
    ops.Add("ComeForward", &ShopItem::ComeForward);
    ops.Add("GoBack", &ShopItem::GoBack);
    ops.Add("ComeForwardForEndScreen", &ShopItem::ComeForwardForEndScreen);
    ops.Add("BuySkin", &ShopItem::BuySkin);
    ops.Add("EquipSkin", &ShopItem::EquipSkin);
    ops.Add("ChangeSkin", &ShopItem::ChangeSkin);
    ops.Add("ChangeLayer", &ShopItem::ChangeLayer);
}

std::string ShopItem::CurrentSkinKey(int gun) {
    return fmt::format("currentSkin{}", gun);
}

// The two numbers are joined without a separator: gun 1 with skin 2 gives "12". Gun 1 with skin 10
// would give "110", the same key as gun 11 with skin 0, hence kMaxSkins.
std::string ShopItem::SkinKey(int gun, int skin) {
    return fmt::format("{}{}", gun, skin);
}

// Without a settings store reads give the default and StoreInt does nothing, so the gun falls back
// to its base look.
int ShopItem::StoredInt(const std::string& key, int def) const {
    auto* store = engine().Get<SettingsStore>();
    return store ? store->GetInt(key, def) : def;
}

void ShopItem::StoreInt(const std::string& key, int value) {
    if (auto* store = engine().Get<SettingsStore>()) store->SetInt(key, value);
}

void ShopItem::SetOutline(const Color& outlineColor, const Color& fill) {
    if (!outline) return;
    outline->outlineColor = outlineColor;
    outline->fillColor = fill;
}

// Set isBought before calling this, since FillColor reads it. It also puts the outline back to
// unselected, so a gun that is standing forward needs ComeForward again afterwards.
void ShopItem::Init() {
    outline = gameObject()->GetComponent<Outline>();
    if (outline) outline->SetEnabled(true);
    SetOutline(kUnselectedOutline, FillColor());
    if (gunOriginal) gunOriginal->SetActive(true);
    CheckSkins();
}

void ShopItem::CheckSkins() {
    currentSkin = StoredInt(CurrentSkinKey(index), 0);
    // A stored skin the gun no longer has falls back to the base look.
    if (currentSkin < 0 || currentSkin >= std::max(1, skinCount())) currentSkin = 0;
    // At least one entry even for a gun with no skins, so that skin 0 can be marked owned and
    // SkinOwned(0) holds.
    skinUnlocked.assign(static_cast<size_t>(std::max(1, skinCount())), false);
    skinUnlocked[0] = true;
    for (int s = 1; s < skinCount(); ++s)
        skinUnlocked[static_cast<size_t>(s)] = StoredInt(SkinKey(index, s), 0) != 0;
    // An equipped skin that is not owned (a damaged store) is not worn.
    if (!SkinOwned(currentSkin)) currentSkin = 0;
    ShowOnHand();
}

bool ShopItem::SkinOwned(int skin) const {
    return skin >= 0 && static_cast<size_t>(skin) < skinUnlocked.size() &&
           skin < std::max(1, skinCount()) && skinUnlocked[static_cast<size_t>(skin)];
}

// The old tweens are stopped first; otherwise an endless turn or a half-finished step back would
// pull on the same transform.
void ShopItem::ComeForward() {
    SetOutline(kSelectedOutline, FillColor());
    Transform& t = transform();
    Tweens::KillTarget(&t);
    Tweens::MoveX(t, kForwardX, kPoseSeconds);
    Tweens::Rotate(t, kForwardEuler, kPoseSeconds);
    // The delay equals the pose time (0.5 s), so the turn starts as the step ends. It runs about
    // the world's vertical axis, at 360 / 4 = 90 degrees a second; linear easing and a full circle
    // hide the restart.
    Tweens::Spin(t, {0, 1, 0}, 360.0f, kTurnSeconds, TweenSpace::World)
        .SetEase(Ease::Linear)
        .SetLoops(kInfiniteLoops, LoopType::Restart)
        .SetDelay(kTurnDelay);
}

// The turn started by ComeForward loops without end, so it has to be killed before the gun can
// settle back on the wall.
void ShopItem::GoBack() {
    SetOutline(kUnselectedOutline, FillColor());
    Transform& t = transform();
    Tweens::KillTarget(&t);
    Tweens::MoveX(t, kWallX, kPoseSeconds);
    Tweens::Rotate(t, kWallEuler, kPoseSeconds);
}

void ShopItem::ComeForwardForEndScreen() {
    Transform& t = transform();
    Tweens::KillTarget(&t);
    Vec3 p = t.position();
    p.x = kForwardX;
    t.SetPosition(p);
    // Only the tilt is replaced; the other two angles stay where the stopped tweens left them.
    Vec3 e = t.eulerAngles();
    e.x = kEndScreenEulerX;
    t.SetEulerAngles(e);
    // The close-up on the level-end screen shows the gun as it will look.
    SetOutline(kSelectedOutline, kOwnedFill);
}

// Takes no money: ShopManager::BuySkin checks and charges the wallet. The skin is stored as owned
// and as equipped, then shown on both models.
void ShopItem::BuySkin(int skinIndex) {
    if (skinIndex < 0 || skinIndex >= skinCount()) return;
    StoreInt(SkinKey(index, skinIndex), 1);
    StoreInt(CurrentSkinKey(index), skinIndex);
    // The list can be shorter than the skins if CheckSkins has not run since they were set.
    if (skinUnlocked.size() < static_cast<size_t>(skinCount()))
        skinUnlocked.resize(static_cast<size_t>(skinCount()), false);
    skinUnlocked[static_cast<size_t>(skinIndex)] = true;
    currentSkin = skinIndex;
    ChangeSkin(skinIndex);
    ShowOnHand();
    if (ShopManager::Instance) ShopManager::Instance->UpdateButtons();
}

// Refuses a skin without a stored ownership flag, which lets ShopManager::ChangeSkin preview one
// without wearing it. Skin 0 needs no flag.
void ShopItem::EquipSkin(int skinIndex) {
    if (skinIndex != 0 &&
        (skinIndex < 0 || skinIndex >= skinCount() || StoredInt(SkinKey(index, skinIndex), 0) != 1))
        return;
    StoreInt(CurrentSkinKey(index), skinIndex);
    currentSkin = skinIndex;
    ShowOnHand();
}

// With three skins and currentSkin 2, -1 gives skin 2, 1 gives skin 1, and 5 gives null.
std::shared_ptr<Texture> ShopItem::SkinShownFor(int i) const {
    int shown = i;
    if (i == -1 || i == currentSkin || skinCount() < 2) shown = currentSkin;
    if (shown < 0 || shown >= skinCount()) return nullptr;
    return skinMats[static_cast<size_t>(shown)];
}

// Paints the shop model only; the store and the gun in hand change through EquipSkin or BuySkin.
void ShopItem::ChangeSkin(int i) {
    selectedSkinIndex = i == -1 ? 0 : i;
    shownSkin_ = SkinShownFor(i);
    Apply(gunOriginal, shopMaterials_, shownSkin_);
}

// Puts `skin` as the base map of every material drawn under `root`: every
// part drawn with one of those materials wears it. With the base look, a
// material with a pattern of its own (the wood's grain) wears that instead.
void ShopItem::Apply(GameObject* root, std::vector<SkinnedMaterial>& materials,
                     const std::shared_ptr<Texture>& skin) {
    if (!root) return;
    // Filled once, before anything is painted, because the materials are changed in place:
    // collected later, a skin's colour and texture would be taken for the originals. Inactive
    // parts are included, and a material shared by several parts is listed once.
    if (materials.empty())
        for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>(true)) {
            const auto& m = r->sharedMaterial();
            if (!m) continue;
            bool known = false;
            for (const SkinnedMaterial& k : materials) known = known || k.material == m;
            if (!known) materials.push_back({m, m->color, m->baseMap()});
        }
    const bool painted = skin && !skinMats.empty() && skin != skinMats.front();
    for (SkinnedMaterial& k : materials) {
        k.material->SetTexture(Material::kBaseMap, !painted && k.pattern ? k.pattern : skin);
        // Starts from the saved colour, not the present one, so repeated calls do not lighten it
        // further. A channel of 0.2 with skinLift 0.25 becomes 0.2 + 0.25 * 0.8 = 0.4.
        k.material->color = painted ? Color::Lerp(k.base, Color::White(), skinLift) : k.base;
    }
}

// Reads currentSkin, not selectedSkinIndex, which keeps previews off the gun in hand.
void ShopItem::ShowOnHand() {
    if (!gunInHand) return;
    const auto skin = currentSkin >= 0 && currentSkin < skinCount()
                          ? skinMats[static_cast<size_t>(currentSkin)]
                          : nullptr;
    Apply(gunInHand, handMaterials_, skin);
}

// Covers the child objects too. As 0 is turned into the shelf layer, layer 0 itself cannot be set
// through here.
void ShopItem::ChangeLayer(int layer) {
    gameObject()->SetLayerRecursively(layer == 0 ? kShelfLayer : layer);
}

}  // namespace rr
