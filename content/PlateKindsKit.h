#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/SceneKit.h"
#include "platform/core/Math.h"
#include "platform/physics/Axis.h"
#include "platform/render/Mesh.h"

namespace rr {

class Destruction;
class GameObject;
class Material;
class Scene;
class SoundLibrary;

// Building blocks shared by the metal plates, the plate wheels, the barrel
// stacks and the archery targets: primitives baked to size (so that the
// object carrying a body or a collider keeps a unit scale), disc colliders,
// and breakable objects with their loose pieces and break effect.
class PlateKindsKit {
  public:
    // How an object breaks: its pieces, their push and spin, and its knock strength.
    struct BreakLook {
        int pieces = 6;
        float ringRadius = 0.1f;  // where the pieces sit around the object's centre
        Vec3 pieceSize{0.08f, 0.08f, 0.08f};
        Axis ringAxis = Axis::Y;  // the pieces sit in the plane across this axis
        float pieceMass = 0.2f;
        std::vector<Color> colors;  // piece colours, in turn
        float explosionForce = 30;
        float chunksRotation = 0.05f;
        float strength = 2.5f;
        Color dust{0.8f, 0.7f, 0.5f, 1};
        int point = 20;
        const char* sound = nullptr;  // played at the break
    };

    PlateKindsKit(Scene& scene, const SoundLibrary* sounds) : kit_(scene), sounds_(sounds) {}

    SceneKit& kit() { return kit_; }
    Scene& scene() const { return kit_.scene(); }
    const SoundLibrary* sounds() const { return sounds_; }

    // A primitive scaled, turned (degrees) and moved inside its own mesh; shared by shape.
    std::shared_ptr<Mesh> Baked(PrimitiveType shape, const Vec3& scale,
                                const Vec3& euler = {0, 0, 0}, const Vec3& offset = {0, 0, 0});
    // An object at a local pose drawing a baked primitive with a shared material.
    GameObject* Solid(const std::string& name, GameObject* parent, PrimitiveType shape,
                      const Vec3& position, const Vec3& size, const Color& color,
                      const Vec3& meshEuler = {0, 0, 0}, const Vec3& meshOffset = {0, 0, 0});
    // A flat cylinder of `radius` and `thickness` whose axis runs along `axis`.
    std::shared_ptr<Mesh> Disc(float radius, float thickness, Axis axis,
                               const Vec3& offset = {0, 0, 0});
    // The exact triangles of `mesh` as the object's collider.
    void MeshShape(GameObject* object, const Mesh& mesh);

    // Makes `object` breakable: hidden pieces with bodies around its centre,
    // a dust burst, an optional sound, and the knock settings. The objects in
    // `hiding` vanish at the break. Breaks only when knocked or hit, never by itself.
    Destruction* Breakable(GameObject* object, const BreakLook& look,
                           const std::vector<GameObject*>& hiding = {});

  private:
    SceneKit kit_;
    const SoundLibrary* sounds_;
};

}  // namespace rr
