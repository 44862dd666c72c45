/*
 * Passes the start of a drag on the knob to the ToggleController on its parent object, looked up
 * at start.
 */
#include "game/ui/ToggleButton.h"

#include "game/ui/ToggleController.h"
#include "platform/core/GameObject.h"

namespace rr {

void ToggleButton::OnStart() {
    const Transform* parent = transform().parent();
    toggle = parent ? parent->gameObject()->GetComponent<ToggleController>() : nullptr;
}

void ToggleButton::OnBeginDrag(const UiPointerEvent&) {
    if (toggle) toggle->Switching();
}

}  // namespace rr
