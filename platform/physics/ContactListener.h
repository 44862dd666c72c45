#pragma once
#include "platform/physics/Contact.h"

namespace rr {

class Collider;

// Implemented by components that want to hear about contacts and triggers.
// The world calls every active, enabled listener on the collider's object and,
// when the collider moves with a body on another object, on the body's object.
// Calls come after each physics step: begins and enters of the step, then
// stays, then ends and exits, each in a stable order.
class ContactListener {
  public:
    virtual ~ContactListener() = default;

    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}

    // `other` is the collider on the far side: the trigger for the mover, the
    // mover for the trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace rr
