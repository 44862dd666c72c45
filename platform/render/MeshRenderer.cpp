/*
 * Gives a renderer a material of its own on first request and computes its mesh's world box.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"

namespace rr {

Material& MeshRenderer::material() {
    if (!ownsMaterial_) {
        // A renderer without a material gets a new one.
        sharedMaterial_ = sharedMaterial_ ? sharedMaterial_->Clone() : Material::Make("own", {});
        ownsMaterial_ = true;
    }
    return *sharedMaterial_;
}

Bounds MeshRenderer::worldBounds() const {
    if (!mesh || !gameObject()) return {};
    return mesh->bounds().Transformed(gameObject()->transform().localToWorld());
}

}  // namespace rr
