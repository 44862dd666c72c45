/*
 * Stores textures by slot name, mirroring the base map in its own pointer for lookup-free reads.
 */
#include "platform/render/Material.h"

namespace rr {

void Material::SetTexture(const std::string& slot, std::shared_ptr<Texture> texture) {
    // Must precede the move below, which empties `texture`; null clears both places.
    if (slot == kBaseMap) baseMap_ = texture;
    if (texture)
        textures_[slot] = std::move(texture);
    else
        textures_.erase(slot);
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& slot) const {
    auto it = textures_.find(slot);
    return it == textures_.end() ? nullptr : it->second;
}

std::shared_ptr<Material> Material::Clone() const {
    return std::make_shared<Material>(*this);
}

}  // namespace rr
