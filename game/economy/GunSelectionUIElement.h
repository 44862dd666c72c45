#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class GameObject;
class Image;

// One gun button: a small gun picture in an outline frame over a lock panel.
// In the shop's gun row it selects a gun for viewing; in the main menu's
// spinner it equips an owned gun, or wins one for a rewarded ad. Child 0 holds
// the background, child 2 the rewarded badge.
class GunSelectionUIElement : public Component {
  public:
    // The picture's tint for a gun the player does not own.
    static constexpr Color kLockedTint{0.2f, 0.2f, 0.2f, 1};

    Image* outline = nullptr;  // marks the selected gun
    Image* gunImage = nullptr;
    int index = 0;  // the gun number shown
    // Shown over an unowned gun; its child 1 is the mark that guns cannot be
    // bought for money.
    GameObject* lockPanel = nullptr;

    static void DeclareOperations(OperationTable<GunSelectionUIElement>& ops);

    // Refreshes the element as a button of the shop's gun row.
    void UpdateElement();
    // A press selects the gun in the shop.
    void SetButtonEvent();
    void SelectInShop();

    // Refreshes the element as a spinner button: a press equips the gun.
    void UpdateElementForSpinner();
    // A press asks for a rewarded ad that gives the gun.
    void AddRewardedBuyGunListener();
    // The rewarded callback: a watched ad gives the gun free and equips it.
    void BuyGunWithRewarded(bool isRewarded);
    // The outline of each of the three spinner slots marks the equipped gun.
    void UpdateAllSpinnerOutlines();
    void EquipFromSpinner();
    void AskForRewardedGun();
};

}  // namespace rr
