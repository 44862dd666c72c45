#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class GameObject;
class Image;

// One gun button: a small gun picture in an outline frame over a lock panel.
// In the shop's gun row it selects a gun for viewing.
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
};

}  // namespace rr
