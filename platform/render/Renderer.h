#pragma once
#include "platform/core/Component.h"
#include "platform/render/Bounds.h"

namespace rr {

class GameObject;

// Anything that draws for an object. Hiding a renderer means disabling it.
class Renderer : public Component {
  public:
    // World-space box of what this renderer draws.
    virtual Bounds worldBounds() const = 0;

    // The box around every enabled renderer at and below `object`; an empty
    // box at the origin when there is none.
    static Bounds BoundsOf(const GameObject& object);
};

}  // namespace rr
