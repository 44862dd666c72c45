#pragma once
#include "platform/input/ObjectPointerEvent.h"

namespace rr {

// Implemented by components that react to the pointer on their object's
// collider, seen through the main camera. Pressed: the pointer went down with
// this collider first under it. Dragged: every later frame while it is held,
// even off the object. Released: when it comes up, wherever that is. The calls
// reach active, enabled handlers on the collider's object and, when the
// collider moves with a body on another object, on the body's object.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerPressed(const ObjectPointerEvent&) {}
    virtual void OnPointerDragged(const ObjectPointerEvent&) {}
    virtual void OnPointerReleased(const ObjectPointerEvent&) {}
};

}  // namespace rr
