// ShopManager: the shop view (shutters, camera, spotlight, the selected gun)
// and what it sets on the shop's screen widgets.
#include <fmt/format.h>

#include <string>

#include "game/economy/ShopItem.h"
#include "game/economy/ShopManager.h"
#include "game/flow/GameManager.h"
#include "game/pathmap/PathManager.h"
#include "game/ui/ScreenContext.h"
#include "game/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/Light.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace rr {

namespace {
// Without a GameManager the state reads as the main menu, so ShowShop gets past its checks while
// CloseShop returns at once.
GameState StateNow() {
    return GameManager::Instance ? GameManager::Instance->gameState : GameState::IN_MAIN_MENU;
}

void SetState(GameState s) {
    if (GameManager::Instance) GameManager::Instance->SetGameState(s);
}

void SetActive(RectTransform* rt, bool on) {
    if (rt) rt->gameObject()->SetActive(on);
}

// Gives nullptr for a null image or one with too few children, so callers can skip widgets that
// lack a part. Only the upper bound is checked, so i must not be negative. For skin images, child
// 0 is the frame, 1 the lock and 2 the price label.
GameObject* ChildOf(const Image* image, int i) {
    if (!image) return nullptr;
    const auto& kids = image->transform().children();
    return i < static_cast<int>(kids.size()) ? kids[static_cast<size_t>(i)]->gameObject() : nullptr;
}

std::string KindName(GunType type) {
    std::string name(GunTypeName(type));
    for (char& c : name)
        if (c == '_') c = ' ';
    return name;
}
}  // namespace

void ShopManager::ShowShop() {
    if (StateNow() == GameState::IN_SHOP) return;  // a second tap while it opens
    // Has to be read before SetState below overwrites the state. CloseShop uses the flag to decide
    // where the player goes next.
    if (StateNow() == GameState::IN_CRATE_OPENING) comingFromCrateOpening = true;
    // Starts the camera glide to the equipped gun. The turn further down runs beside it under its
    // own id, so picking another gun restarts the glide without stopping the turn.
    SelectGun(currentGunIndex);
    screens::Haptic(engine(), HapticKind::Selection);
    if (shutters) {
        // A closing move may still be running on the shutters; left alive, it would pull them down
        // against this one.
        Tweens::KillTarget(shutters);
        // With the delay the shutters are fully up 1.4 s after the tap: 0.4 s of waiting, then 1.0
        // s of movement.
        Tweens::MoveY(*shutters, kShuttersUpY, kShuttersSeconds)
            .SetDelay(kShuttersDelay)
            .SetEase(Ease::InOutQuad);
    }
    SetState(GameState::IN_SHOP);
    TraceShop("open", currentGunIndex);
    if (cam && shopCamPosition) {
        Ref<ShopManager> self(this);
        Tweens::Rotate(*cam, shopCamPosition->eulerAngles(), kCameraSeconds)
            .SetId(kCameraTurnId)
            .OnComplete([self] {
                if (!self || !self->shopSpotLight) return;
                Light& light = *self->shopSpotLight;
                // The fade has to start from dark, and the light must be enabled again because
                // CloseShop switches it off.
                light.intensity = 0;
                light.SetEnabled(true);
                UiTweens::Intensity(light, self->spotLightIntensity, kSpotLightOnSeconds);
            });
    }
}

void ShopManager::CloseShop() {
    if (StateNow() != GameState::IN_SHOP) return;  // HOME tapped again on the way out
    if (ShopItem* item = Selected()) {
        item->ChangeSkin(-1);
        item->GoBack();
    }
    screens::Haptic(engine(), HapticKind::Selection);
    if (shutters) {
        Tweens::KillTarget(shutters);
        Tweens::MoveY(*shutters, kShuttersDownY, kShuttersSeconds).SetEase(Ease::InOutQuad);
    }
    TraceShop("close", currentGunIndex);
    UIManager* ui = UIManager::Instance;
    // The path scene comes next only when the shop was entered from a crate and the UI uses that
    // scene. In the other cases the state goes back to the main menu.
    if (comingFromCrateOpening && ui && ui->ShowPathScene && PathManager::Instance) {
        // The level counter moved on before the crate opened.
        PathManager::Instance->OpenPathScene(true);
        ui->CloseShopMenu(true);
    } else {
        SetState(GameState::IN_MAIN_MENU);
    }
    if (shopSpotLight) {
        Ref<Light> light(shopSpotLight);
        // Stops a fade-in still in progress, so that it does not brighten the light again. The
        // light is disabled only once the fade-out has completed.
        Tweens::KillTarget(shopSpotLight);
        UiTweens::Intensity(*shopSpotLight, 0.0f, kSpotLightOffSeconds).OnComplete([light] {
            if (light) light->SetEnabled(false);
        });
    }
    if (cam && GameManager::Instance && GameManager::Instance->menuCamPos) {
        // A glide or turn towards the wall may still be running and would compete with the way
        // back to the menu pose.
        Tweens::Kill(kSelectMoveId);
        Tweens::Kill(kCameraTurnId);
        const Transform& menu = *GameManager::Instance->menuCamPos;
        Tweens::Move(*cam, menu.position(), kCameraSeconds);
        Tweens::Rotate(*cam, menu.eulerAngles(), kCameraSeconds);
    }
    // Cleared last because the choice above reads it. If it stayed set, the next close could open
    // the path scene after a visit from the menu.
    comingFromCrateOpening = false;
}

void ShopManager::SelectGun(int index) {
    ShopItem* next = Item(index);
    if (!next) return;
    // The old gun must be put back before selectedGunIndex changes, since Selected() looks the gun
    // up by that index. Selecting the same gun again sends it back and then forward.
    if (ShopItem* previous = Selected()) {
        previous->ChangeLayer(0);
        previous->ChangeSkin(-1);
        previous->GoBack();
    }
    selectedGunIndex = index;
    next->ChangeLayer(ShopItem::kSelectedLayer);
    UIManager* ui = UIManager::Instance;
    if (ui && ui->gunTypeText) ui->gunTypeText->SetText(KindName(next->type));
    ShowSkinImages(*next);
    if (cam) {
        // From the gun's place on the wall, whichever pose it is tweening out of.
        Vec3 p = next->transform().position();
        p.x = ShopItem::kWallX;
        // With the default distances a gun at height 3 and depth 2 puts the camera at x = kWallX +
        // 5, y = 1.3, z = 2.6.
        const Vec3 target =
            p + Vec3(0, -kCameraDrop, 0) + Vec3(camDistanceFromShop, 0, 0) + Vec3(0, 0, camOffsetX);
        // Quick taps replace the running glide instead of stacking several on one camera.
        Tweens::Kill(kSelectMoveId);
        Tweens::Move(*cam, target, kCameraSeconds).SetEase(Ease::InOutQuad).SetId(kSelectMoveId);
    }
    if (IsOwned(index)) ClaimGun();
    // Reads the selected gun, so it must come after selectedGunIndex is set.
    UpdateSkinImagesAtShop(next->currentSkin);
    if (ui) ui->UpdateGunUIElements();
    UpdateButtons();
    next->Init();
    next->ComeForward();
    TraceShop("select", index);
}

// Changes the selection and its widgets only: no camera move, no layer change, no coming forward
// and no ClaimGun.
void ShopManager::SelectGunOutsideShop(int index) {
    ShopItem* next = Item(index);
    if (!next) return;
    if (ShopItem* previous = Selected()) previous->ChangeSkin(-1);
    selectedGunIndex = index;
    ShowSkinImages(*next);
    UpdateSkinImagesAtShop(next->currentSkin);
    UpdateButtons();
}

// Picks the first gun of that type in wall order. If none matches, the selection stays and only
// the UI elements are refreshed.
void ShopManager::GoToSelectedTab(int gunTypeAsNumber) {
    for (ShopItem* item : gunsAtShop)
        if (item && static_cast<int>(item->type) == gunTypeAsNumber) {
            SelectGun(item->index);
            break;
        }
    if (UIManager::Instance) UIManager::Instance->UpdateGunUIElements();
}

// A gun with three skins shows images 0 to 2 and hides the rest. Image 0 stays visible even for a
// gun with no skins.
void ShopManager::ShowSkinImages(const ShopItem& item) {
    UIManager* ui = UIManager::Instance;
    if (!ui) return;
    const auto& images = ui->skinImages;
    for (size_t i = 0; i < images.size(); ++i)
        if (images[i])
            images[i]->gameObject()->SetActive(i == 0 || static_cast<int>(i) < item.skinCount());
}

void ShopManager::UpdateButtons() {
    ShopItem* item = Selected();
    UIManager* ui = UIManager::Instance;
    if (!item || !ui) return;
    if (!IsOwned(selectedGunIndex)) {
        ChangeShopBuyButtonPrice(item->price);
        SetActive(ui->shopClaimButton, false);
        // When guns are not for sale here, an unowned gun shows neither button.
        SetActive(ui->shopBuyButton, canBuyGunFromShop);
    } else if (item->SkinOwned(item->selectedSkinIndex) ||
               item->selectedSkinIndex >= item->skinCount()) {
        // Nothing to buy: an owned skin, or one the gun does not have.
        SetActive(ui->shopBuyButton, false);
        SetActive(ui->shopClaimButton, true);
    } else {
        ChangeShopBuyButtonPrice(skinPrices);
        SetActive(ui->shopBuyButton, true);
        SetActive(ui->shopClaimButton, false);
    }
}

void ShopManager::ChangeShopBuyButtonPrice(int price) {
    UIManager* ui = UIManager::Instance;
    if (!ui || !ui->shopBuyButton) return;
    const auto& kids = ui->shopBuyButton->transform().children();
    if (kids.empty()) return;
    if (auto* label = kids[0]->gameObject()->GetComponentInChildren<Text>(true))
        label->SetText(fmt::format("<sprite=0> {}", price));
}

// The index is the skin to frame; one outside the images leaves all of them unframed. Locks and
// price texts follow the selected gun, not the index.
void ShopManager::UpdateSkinImagesAtShop(int index) {
    ShopItem* item = Selected();
    UIManager* ui = UIManager::Instance;
    if (!item || !ui) return;
    const bool gunOwned = IsOwned(selectedGunIndex);
    const auto& images = ui->skinImages;
    for (size_t i = 0; i < images.size(); ++i) {
        const int skin = static_cast<int>(i);
        if (GameObject* frame = ChildOf(images[i], 0)) frame->SetActive(false);
        // A skin past the gun's list shows as not owned.
        const bool owned = item->SkinOwned(skin);
        // The lock disappears only when both the gun and the skin are owned, whereas the text
        // below depends on the skin alone.
        if (GameObject* lock = ChildOf(images[i], 1)) lock->SetActive(!gunOwned || !owned);
        if (skin >= 1)
            if (GameObject* priceObject = ChildOf(images[i], 2))
                if (auto* label = priceObject->GetComponent<Text>())
                    label->SetText(owned ? std::string("Unlocked")
                                         : fmt::format("<sprite=0>{}", skinPrices));
    }
    if (index >= 0 && static_cast<size_t>(index) < images.size())
        if (GameObject* frame = ChildOf(images[static_cast<size_t>(index)], 0))
            frame->SetActive(true);
}

}  // namespace rr
