// UIManager: the shop sheet's kind tabs and gun row.
#include "game/economy/GunSelectionUIElement.h"
#include "game/economy/ShopItem.h"
#include "game/economy/ShopManager.h"
#include "game/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"

namespace rr {

namespace {
constexpr Color kIdleTab{0.5f, 0.5f, 0.5f, 1};
constexpr float kChosenTabScale = 1.2f;
}  // namespace

// Shows the guns of the selected gun's type, one per slot, and marks that type's tab. It returns
// before touching anything when the selection is out of range or empty.
void UIManager::UpdateGunUIElements() {
    ShopManager* shop = ShopManager::Instance;
    if (!shop || shop->selectedGunIndex < 0 ||
        static_cast<size_t>(shop->selectedGunIndex) >= shop->gunsAtShop.size())
        return;
    const ShopItem* selected = shop->gunsAtShop[static_cast<size_t>(shop->selectedGunIndex)];
    if (!selected) return;
    // All slots are hidden first, so those beyond this type's last gun stay hidden after a longer
    // row.
    for (GunSelectionUIElement* element : gunSelectionUIElements)
        if (element) element->gameObject()->SetActive(false);
    for (size_t t = 0; t < gunTypeTabs.size(); ++t) {
        Image* tab = gunTypeTabs[t];
        if (!tab) continue;
        // Tabs are matched by position: tab t stands for the GunType whose value is t, so their
        // order must follow the enum.
        const bool chosen = static_cast<int>(t) == static_cast<int>(selected->type);
        tab->color = chosen ? Color::White() : kIdleTab;
        tab->transform().SetLocalScale(Vec3(chosen ? kChosenTabScale : 1.0f));
    }
    // The row is laid out again once the scales are set. The layout is found through tab 0's
    // parent, so the tabs are expected to share it.
    if (!gunTypeTabs.empty() && gunTypeTabs[0])
        if (Transform* parent = gunTypeTabs[0]->transform().parent())
            if (auto* layout = parent->gameObject()->GetComponent<HorizontalLayoutGroup>())
                layout->Rebuild();
    int first = -1;
    for (size_t j = 0; j < shop->gunsAtShop.size(); ++j) {
        const ShopItem* item = shop->gunsAtShop[j];
        if (!item || item->type != selected->type) continue;
        if (first < 0) first = static_cast<int>(j);
        // Slots count from the type's first gun: if its guns are 4, 5 and 6 they take slots 0, 1
        // and 2. This relies on guns of one type standing together in gunsAtShop; another type in
        // between would leave a hidden gap.
        const size_t slot = j - static_cast<size_t>(first);
        if (slot >= gunSelectionUIElements.size() || !gunSelectionUIElements[slot]) break;
        GunSelectionUIElement* element = gunSelectionUIElements[slot];
        element->gameObject()->SetActive(true);
        element->index = static_cast<int>(j);
        element->UpdateElement();
    }
}

}  // namespace rr
