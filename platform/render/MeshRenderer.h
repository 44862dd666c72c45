#pragma once
#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace rr {

// Draws a mesh with a material at its object's pose.
class MeshRenderer : public Renderer {
  public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : mesh(std::move(mesh)), sharedMaterial_(std::move(material)) {}

    std::shared_ptr<Mesh> mesh;

    // The material shared with other renderers; changing it changes them all.
    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> m) {
        sharedMaterial_ = std::move(m);
        ownsMaterial_ = false;
    }
    // This renderer's own material: the first call copies the shared one, so
    // colouring one plate leaves the others alone.
    Material& material();

    Bounds worldBounds() const override;

  private:
    std::shared_ptr<Material> sharedMaterial_;
    bool ownsMaterial_ = false;
};

}  // namespace rr
