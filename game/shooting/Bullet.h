#pragma once
#include "platform/core/Component.h"
#include "platform/physics/ContactListener.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class GameObject;

// A loose bullet beside the gun; dragged onto the magazine it is seated by the gun in hand.
class Bullet : public Component, public ContactListener {
  public:
    static constexpr const char* kMagazineTag = "magazine";

    void OnTriggerEnter(Collider& other) override;
    // Something entered this bullet's trigger; only the magazine counts.
    void Touched(GameObject& other);
};

}  // namespace rr
