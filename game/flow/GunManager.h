#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class Gun;

// All the player's guns, in shop order, and the one in hand. Every gun stands
// in the scene; exactly one is active.
class GunManager : public Component, public Singleton<GunManager> {
  public:
    static constexpr const char* kClaimedGunKey = "claimedGun";

    std::vector<Gun*> allGunScript;  // index i is the gun of shop item i
    Gun* currentGun = nullptr;

    static void DeclareOperations(OperationTable<GunManager>& ops);

    void OnCreate() override;

    // The gun in hand; the first call settles it from the stored "claimedGun".
    Gun* GetCurrentGun();
    // Equips gun `index`: hides every other gun and re-attaches the crosshair.
    void ActiveCurrentGun(int index);

  private:
    Gun* GunAt(int index) const;
};

}  // namespace rr
