/*
 * Lets clicks through only while the button is interactable and active, and shows the interactable
 * flag as a graphic's tint.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"

namespace rr {

void Button::SetInteractable(bool on) {
    interactable_ = on;
    ApplyTint();
}

void Button::ApplyTint() {
    // An explicit targetGraphic wins over the GetComponent lookup.
    Graphic* g = targetGraphic ? targetGraphic.get() : GetComponent<Graphic>();
    if (g) g->tint = interactable_ ? Color::White() : disabledTint;
}

bool Button::Click() {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    onClick.Invoke();
    return true;
}

}  // namespace rr
