#include "content/SceneKit.h"

#include <fmt/format.h>

#include <iterator>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace rr {

GameObject* SceneKit::Point(const std::string& name, GameObject* parent, const Vec3& position,
                            const Vec3& euler) {
    GameObject* o = scene_.CreateObject(name, parent);
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalEulerAngles(euler);
    return o;
}

GameObject* SceneKit::Part(const std::string& name, GameObject* parent, PrimitiveType shape,
                           const Vec3& position, const Vec3& scale, const Color& color,
                           const Vec3& euler) {
    GameObject* o = Point(name, parent, position, euler);
    o->transform().SetLocalScale(scale);
    o->AddComponent<MeshRenderer>(Mesh::Primitive(shape), MaterialFor(color));
    return o;
}

GameObject* SceneKit::Tube(const std::string& name, GameObject* parent, const Vec3& centre,
                           float diameter, float length, const Color& color) {
    // The cylinder primitive stands 2 high along y; turned onto z it lies along the barrel.
    return Part(name, parent, PrimitiveType::Cylinder, centre, {diameter, length * 0.5f, diameter},
                color, {90, 0, 0});
}

std::shared_ptr<Material> SceneKit::MaterialFor(const Color& color, bool unlit) {
    // The key is written in place: a copy made in play asks for materials
    // already made, and finds them without a string on the heap.
    fmt::memory_buffer buf;
    fmt::format_to(std::back_inserter(buf), "{:.3f},{:.3f},{:.3f},{:.3f},{}", color.r, color.g,
                   color.b, color.a, unlit);
    const std::string_view key(buf.data(), buf.size());
    if (auto it = materials_.find(key); it != materials_.end()) return it->second;
    auto& slot = materials_[std::string(key)];
    slot = Material::Make(std::string(key), color);
    slot->unlit = unlit;
    slot->transparent = color.a < 1.0f;
    return slot;
}

std::shared_ptr<Material> SceneKit::NamedMaterial(const std::string& name, const Color& color) {
    auto& slot = named_[name];
    if (!slot) slot = Material::Make(name, color);
    return slot;
}

}  // namespace rr
