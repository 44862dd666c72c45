#include "platform/render/Renderer.h"

#include "platform/core/GameObject.h"

namespace rr {

Bounds Renderer::BoundsOf(const GameObject& object) {
    Bounds out;
    bool any = false;
    for (Renderer* r : object.GetComponentsInChildren<Renderer>()) {
        if (!r->isActiveAndEnabled()) continue;
        if (!any)
            out = r->worldBounds();
        else
            out.Encapsulate(r->worldBounds());
        any = true;
    }
    return out;
}

}  // namespace rr
