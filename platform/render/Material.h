#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace rr {

// Surface look shared by reference: every renderer holding the same Material
// changes with it (the wood material recolours every plate at once).
class Material {
  public:
    static constexpr const char* kBaseMap = "_BaseMap";

    explicit Material(std::string name = "material", Color color = Color::White())
        : name(std::move(name)), color(color) {}

    std::string name;
    Color color;
    bool unlit = false;        // ignores lights (signs, glowing bits)
    bool transparent = false;  // alpha-blended, drawn after opaque objects
    // The lights' own glint (Blinn-Phong): 0 for none, else how bright the
    // highlight is; the higher the shininess the smaller and sharper it is.
    float specular = 0;
    float shininess = 32;

    // Named texture slots; the base colour map is the one the shader samples.
    void SetTexture(const std::string& slot, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(const std::string& slot) const;
    const std::shared_ptr<Texture>& baseMap() const { return baseMap_; }

    // A copy with its own colour and textures.
    std::shared_ptr<Material> Clone() const;

    static std::shared_ptr<Material> Make(std::string name, Color color) {
        return std::make_shared<Material>(std::move(name), color);
    }

  private:
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::shared_ptr<Texture> baseMap_;
};

}  // namespace rr
