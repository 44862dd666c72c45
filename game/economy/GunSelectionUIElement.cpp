#include "game/economy/GunSelectionUIElement.h"

#include "game/economy/ShopItem.h"
#include "game/economy/ShopManager.h"
#include "game/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace rr {

void GunSelectionUIElement::DeclareOperations(OperationTable<GunSelectionUIElement>& ops) {
    ops.Add("UpdateElement", &GunSelectionUIElement::UpdateElement);
    ops.Add("SetButtonEvent", &GunSelectionUIElement::SetButtonEvent);
    ops.Add("SelectInShop", &GunSelectionUIElement::SelectInShop);
}

void GunSelectionUIElement::UpdateElement() {
    ShopManager* shop = ShopManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (!shop) return;
    if (lockPanel) {
        const auto& kids = lockPanel->transform().children();
        if (kids.size() > 1) kids[1]->gameObject()->SetActive(!shop->canBuyGunFromShop);
    }
    if (gunImage && ui && index >= 0 && static_cast<size_t>(index) < ui->smallGunTextures.size())
        gunImage->sprite = ui->smallGunTextures[static_cast<size_t>(index)];
    if (outline) outline->gameObject()->SetActive(index == shop->selectedGunIndex);
    const bool owned = shop->IsOwned(index);
    if (gunImage) gunImage->color = owned ? Color::White() : kLockedTint;
    if (lockPanel) lockPanel->SetActive(!owned);
    SetButtonEvent();
}

void GunSelectionUIElement::SetButtonEvent() {
    if (auto* button = gameObject()->GetComponent<Button>()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddOperation(*this, "SelectInShop");
    }
}

void GunSelectionUIElement::SelectInShop() {
    if (ShopManager::Instance) ShopManager::Instance->SelectGun(index);
}

}  // namespace rr
