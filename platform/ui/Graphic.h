#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace rr {

class RectTransform;

// A visible UI element: image or text, on an object with a RectTransform. Drawn in hierarchy order
// within its canvas; with raycastTarget it also catches the pointer (and so blocks what lies under
// it).
class Graphic : public Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Multiplied into the colour when drawn (a button dims its graphic while
    // it is not interactable) without changing `color`.
    Color tint = Color::White();

    RectTransform* rectTransform() const;
    Color drawColor() const {
        return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    }
    void SetAlpha(float a) { color.a = a; }

    // Appends this element's triangles in screen pixels.
    virtual void Populate(DrawList& out) = 0;
};

}  // namespace rr
