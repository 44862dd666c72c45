#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

// Owns the 17 guns of the shop: which one is equipped, buying and skins.
class ShopManager : public Component, public Singleton<ShopManager> {
  public:
    // Guns of the shop, one ledger flag each.
    static constexpr int kGunCount = 17;

    int selectedGunIndex = 0;
    int currentGunIndex = 0;
    // The order in which crates hand out guns.
    std::vector<int> gunOrder{12, 14, 16, 11, 13, 5, 6, 10, 9, 8, 7, 15, 3, 4, 1, 0, 2};
    bool comingFromCrateOpening = false;

    static void DeclareOperations(OperationTable<ShopManager>& ops);

    void OnCreate() override;
    void OnStart() override;

    bool HasAllGuns() const;
    void ClaimGun();
    int GetNextGunIndex() const;
    void BuyNextGunByOrder();
    void ShowShop();

  private:
    // Sets up the hub's unlock ledger (17 guns, the first owned) and the
    // claim offers (3x, 4x, 5x); their first save writes the section file.
    void InitLedgers();
};

}  // namespace rr
