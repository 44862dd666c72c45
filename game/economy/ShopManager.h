#pragma once
#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

// Owns the 17 guns of the shop: which one is equipped, buying and skins.
class ShopManager : public Component, public Singleton<ShopManager> {
  public:
    int selectedGunIndex = 0;
    int currentGunIndex = 0;

    static void DeclareOperations(OperationTable<ShopManager>& ops);

    void OnCreate() override;
    void OnStart() override;

    bool HasAllGuns() const;
    void ClaimGun();
};

}  // namespace rr
