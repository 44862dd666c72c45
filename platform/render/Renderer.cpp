/*
 * Merges the world boxes of an object and its descendants by recursion, passing down one running
 * box and a flag that tells whether it holds anything yet.
 */
#include "platform/render/Renderer.h"

#include "platform/core/GameObject.h"

namespace rr {

namespace {
// Self and shown descendants, depth first, without gathering a list.
void Gather(const GameObject& o, Bounds& out, bool& any) {
    // An inactive object ends the descent here, so its children are skipped too.
    if (!o.activeInHierarchy()) return;
    for (const auto& c : o.components()) {
        if (c->destroyQueued() || !c->Is<Renderer>()) continue;
        const auto* r = static_cast<const Renderer*>(c.get());
        if (!r->isActiveAndEnabled()) continue;
        // The first box replaces the default one, which would otherwise pull the origin into the
        // result.
        if (!any)
            out = r->worldBounds();
        else
            out.Encapsulate(r->worldBounds());
        any = true;
    }
    for (const Transform* t : o.transform().children()) Gather(*t->gameObject(), out, any);
}
}  // namespace

Bounds Renderer::BoundsOf(const GameObject& object) {
    Bounds out;
    bool any = false;
    Gather(object, out, any);
    return out;
}

}  // namespace rr
