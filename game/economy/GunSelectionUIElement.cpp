/*
 * Draws one gun button and gives its press one of three meanings, set by whichever binding ran
 * last. UpdateElement binds it to viewing the gun in the shop, UpdateElementForSpinner to
 * equipping it, and AddRewardedBuyGunListener to asking for an ad. Presses and the ad's answer are
 * routed by operation name, so the strings used here must match those registered in
 * DeclareOperations. Ownership, selection and the equipped gun live in ShopManager, and the
 * element reads them again at a refresh.
 */
#include "game/economy/GunSelectionUIElement.h"

#include <exception>

#include "game/economy/ShopItem.h"
#include "game/economy/ShopManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/Haptics.h"
#include "platform/time/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/OstrelAdaptor.h"
#include "services/RewardedType.h"
#include "services/ZRVManager.h"

namespace rr {

void GunSelectionUIElement::DeclareOperations(OperationTable<GunSelectionUIElement>& ops) {
    ops.Add("UpdateElement", &GunSelectionUIElement::UpdateElement);
    ops.Add("SetButtonEvent", &GunSelectionUIElement::SetButtonEvent);
    ops.Add("SelectInShop", &GunSelectionUIElement::SelectInShop);
    ops.Add("UpdateElementForSpinner", &GunSelectionUIElement::UpdateElementForSpinner);
    ops.Add("AddRewardedBuyGunListener", &GunSelectionUIElement::AddRewardedBuyGunListener);
    ops.Add("BuyGunWithRewarded", &GunSelectionUIElement::BuyGunWithRewarded);
    ops.Add("UpdateAllSpinnerOutlines", &GunSelectionUIElement::UpdateAllSpinnerOutlines);
    ops.Add("EquipFromSpinner", &GunSelectionUIElement::EquipFromSpinner);
    ops.Add("AskForRewardedGun", &GunSelectionUIElement::AskForRewardedGun);
}

void GunSelectionUIElement::UpdateElement() {
    ShopManager* shop = ShopManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (!shop) return;
    if (lockPanel) {
        const auto& kids = lockPanel->transform().children();
        // Depends on the shop switch alone; whether the mark is seen is settled further down,
        // where the whole panel is hidden for an owned gun.
        if (kids.size() > 1) kids[1]->gameObject()->SetActive(!shop->canBuyGunFromShop);
    }
    // An index outside the texture list leaves the previous picture in place instead of reading
    // past the end.
    if (gunImage && ui && index >= 0 && static_cast<size_t>(index) < ui->smallGunTextures.size())
        gunImage->sprite = ui->smallGunTextures[static_cast<size_t>(index)];
    // The shop row marks the gun being viewed (selectedGunIndex); the spinner marks the equipped
    // one (currentGunIndex), and the two can differ.
    if (outline) outline->gameObject()->SetActive(index == shop->selectedGunIndex);
    const bool owned = shop->IsOwned(index);
    if (gunImage) gunImage->color = owned ? Color::White() : kLockedTint;
    if (lockPanel) lockPanel->SetActive(!owned);
    SetButtonEvent();
}

void GunSelectionUIElement::SetButtonEvent() {
    if (auto* button = gameObject()->GetComponent<Button>()) {
        // UpdateElement runs this at every refresh, so without the clearing, listeners would pile
        // up and one press would select the gun several times.
        button->onClick.RemoveAllListeners();
        button->onClick.AddOperation(*this, "SelectInShop");
    }
}

void GunSelectionUIElement::SelectInShop() {
    if (ShopManager::Instance) ShopManager::Instance->SelectGun(index);
}

// --- The main menu's spinner ---------------------------------------------------

namespace {
// Without a LevelManager the event still goes out, with level 0.
void Event(Engine& engine, const char* name) {
    if (auto* analytics = engine.Get<Analytics>())
        analytics->CustomEvent(name,
                               LevelManager::Instance ? LevelManager::Instance->currentLevel : 0);
}
void Tick(Engine& engine) {
    if (auto* haptics = engine.Get<Haptics>()) haptics->Play(HapticKind::Selection);
}
// Drops the earlier binding, so the last caller wins: AddRewardedBuyGunListener has to run after
// UpdateElementForSpinner, which would otherwise put the equip press back.
void Rebind(GunSelectionUIElement& e, const char* operation) {
    if (auto* button = e.gameObject()->GetComponent<Button>()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddOperation(e, operation);
    }
}
}  // namespace

void GunSelectionUIElement::UpdateElementForSpinner() {
    ShopManager* shop = ShopManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (!shop) return;
    if (gunImage && ui && index >= 0 && static_cast<size_t>(index) < ui->smallGunTextures.size())
        gunImage->sprite = ui->smallGunTextures[static_cast<size_t>(index)];
    // Unlike the shop row, the spinner shows an unowned gun in full colour and without its lock;
    // the background colour below tells owned from unowned.
    if (gunImage) gunImage->color = Color::White();
    if (outline) outline->gameObject()->SetActive(index == shop->currentGunIndex);
    if (lockPanel) lockPanel->SetActive(false);
    if (transform().childCount() > 0)
        if (auto* back = transform().GetChild(0)->gameObject()->GetComponent<Image>())
            back->color = shop->IsOwned(index) && ui ? ui->ownedGunBackgroundColor : Color::White();
    Rebind(*this, "EquipFromSpinner");
}

void GunSelectionUIElement::EquipFromSpinner() {
    ShopManager* shop = ShopManager::Instance;
    if (!shop) return;
    // Counted and felt on any press, even when the gun turns out not to be owned and nothing is
    // equipped.
    Event(engine(), "spinnerClicked");
    Tick(engine());
    // Only an owned gun goes in hand.
    if (shop->IsOwned(index)) {
        // ClaimGun equips whatever selectedGunIndex names, so this has to be set first.
        shop->selectedGunIndex = index;
        shop->ClaimGun();
    }
    // Has to follow ClaimGun, which changes the currentGunIndex the outlines are compared with.
    UpdateAllSpinnerOutlines();
}

void GunSelectionUIElement::AddRewardedBuyGunListener() {
    Rebind(*this, "AskForRewardedGun");
}

void GunSelectionUIElement::AskForRewardedGun() {
    Event(engine(), "spinnerClickedRW");
    Tick(engine());
    UpdateAllSpinnerOutlines();
    auto* hub = Zorvad::ZRVManager::instance;
    Zorvad::OstrelAdaptor* ads = hub ? hub->ad.get() : nullptr;
    if (!ads) {
        Log::Warn("GunSelectionUIElement: no ads adaptor for the spinner's rewarded gun");
        return;
    }
    try {
        // The gun is not given here: the answer arrives later through the named operation, which
        // checks whether the ad was rewarded.
        ads->ShowRewarded(Zorvad::RewardedType::CaseItem, this, "BuyGunWithRewarded", -1);
    } catch (const std::exception& e) {
        Log::Errorf("GunSelectionUIElement: the spinner's ad failed: {}", e.what());
    }
}

void GunSelectionUIElement::BuyGunWithRewarded(bool isRewarded) {
    if (!isRewarded) return;
    ShopManager* shop = ShopManager::Instance;
    auto* gm = GameManager::Instance;
    // Given in the main menu only: an answer arriving once a level has begun
    // would change the gun in the player's hands.
    if (!shop || (gm && gm->gameState != GameState::IN_MAIN_MENU)) return;
    // No money is taken. BuyGun also equips the gun, and if it has become owned in the meantime it
    // is simply equipped.
    shop->BuyGun(index, false);
    if (transform().childCount() > 2) transform().GetChild(2)->gameObject()->SetActive(false);
    // Besides the colours this rebinds the press to EquipFromSpinner, so a gun already won does
    // not ask for another ad.
    UpdateElementForSpinner();
    UpdateAllSpinnerOutlines();
}

// Goes over all three slots from whichever one was pressed, because equipping in one slot must
// also clear the outline in another.
void GunSelectionUIElement::UpdateAllSpinnerOutlines() {
    UIManager* ui = UIManager::Instance;
    ShopManager* shop = ShopManager::Instance;
    if (!ui || !shop) return;
    for (GunSelectionUIElement* e :
         {ui->currentGunSpinner, ui->previousGunSpinner, ui->RewardedGunSpinner})
        if (e && e->outline) e->outline->gameObject()->SetActive(e->index == shop->currentGunIndex);
}

}  // namespace rr
