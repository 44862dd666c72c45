#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace rr {

class GameObject;
class Material;
class Scene;

// Small helpers for building the course and the guns out of primitives.
// Materials are shared by colour, so a scene holds a handful of them.
class SceneKit {
  public:
    explicit SceneKit(Scene& scene) : scene_(scene) {}

    Scene& scene() const { return scene_; }

    // An empty object at a local pose under `parent` (top level when null).
    GameObject* Point(const std::string& name, GameObject* parent, const Vec3& position,
                      const Vec3& euler = {0, 0, 0});
    // A visible primitive at a local pose and scale.
    GameObject* Part(const std::string& name, GameObject* parent, PrimitiveType shape,
                     const Vec3& position, const Vec3& scale, const Color& color,
                     const Vec3& euler = {0, 0, 0});
    // A cylinder lying along the parent's z axis: `diameter` wide, `length` long.
    GameObject* Tube(const std::string& name, GameObject* parent, const Vec3& centre,
                     float diameter, float length, const Color& color);

    std::shared_ptr<Material> MaterialFor(const Color& color, bool unlit = false);
    // A material of its own, the same one for every part that names it: a
    // surface the themes recolour (the stands' backboards, the lane) without
    // touching other parts of the same colour.
    std::shared_ptr<Material> NamedMaterial(const std::string& name, const Color& color);

  private:
    Scene& scene_;
    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
    std::map<std::string, std::shared_ptr<Material>> named_;
};

}  // namespace rr
