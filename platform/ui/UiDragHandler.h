#pragma once
#include "platform/core/Math.h"

namespace rr {

// The pointer as UI elements see it.
struct UiPointerEvent {
    Vec2 position{0, 0};       // screen pixels, origin bottom-left
    Vec2 pressPosition{0, 0};  // where the press began
    Vec2 delta{0, 0};          // movement since the last event
};

// Implemented by components that react to a drag starting on their element
// (or on an element below them): the toggle knob.
class UiDragHandler {
  public:
    virtual ~UiDragHandler() = default;
    virtual void OnBeginDrag(const UiPointerEvent& e) = 0;
    virtual void OnDrag(const UiPointerEvent&) {}
    virtual void OnEndDrag(const UiPointerEvent&) {}
};

}  // namespace rr
