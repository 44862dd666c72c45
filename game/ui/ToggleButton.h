#pragma once
#include "platform/core/Component.h"
#include "platform/ui/UiDragHandler.h"

namespace rr {

class ToggleController;

// The knob of a sliding switch: dragging it any distance starts the
// switch's full slide.
class ToggleButton : public Component, public UiDragHandler {
  public:
    ToggleController* toggle = nullptr;  // the switch the knob belongs to

    void OnStart() override;
    void OnBeginDrag(const UiPointerEvent& e) override;
};

}  // namespace rr
