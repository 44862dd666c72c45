#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiEvent.h"

namespace rr {

// A clickable element. A release over the button that was pressed runs
// onClick, unless the button is not interactable (then its graphic dims and
// clicks are dropped).
class Button : public Component {
  public:
    UiEvent onClick;
    // The graphic that dims while not interactable; the object's own when unset.
    Ref<Graphic> targetGraphic;
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);

    // What a click does; returns whether it ran.
    bool Click();

    void OnStart() override { ApplyTint(); }

  private:
    void ApplyTint();
    bool interactable_ = true;
};

}  // namespace rr
