#pragma once
#include "platform/core/Component.h"
#include "platform/physics/ContactListener.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class GameObject;
class ImpactTable;

// The projectile the guns fire. Its first physics contact is handed to the
// row of the impact table that the touched object's tag selects, and then it
// goes back to the pool. Breakable objects' triggers let it through: it
// breaks them, scores on the way and flies on.
class ShootingBullet : public Component, public ContactListener {
  public:
    // Broke something on its way during this flight.
    bool istrig = false;
    // The rows it follows; the game's table unless a test sets its own.
    const ImpactTable* table = nullptr;

    static void DeclareOperations(OperationTable<ShootingBullet>& ops);

    void OnContactBegin(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;

    // Retires the projectile: inactive (free in the pool again), at rest, at
    // the muzzle of the gun in hand.
    void SetDone();

    // Touches handled since the scene started, for tools and tests.
    int contactsHandled() const { return contactsHandled_; }

  private:
    const ImpactTable& Table() const;
    void Crush(GameObject& breakable);

    int contactsHandled_ = 0;
};

}  // namespace rr
