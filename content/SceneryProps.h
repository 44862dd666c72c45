#pragma once
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace rr {

class GameObject;
class SceneKit;

// The pieces the theme sceneries share, built from primitives: floors, rooms,
// pines, cars, lamp posts, fences and street blocks. Positions are local to
// `parent`, a theme root at the world origin, so the ground is at kGroundY; a
// foot is the point on the ground under the piece (its y lifts it off the ground).
class SceneryProps {
  public:
    struct RoomLook {
        Color floor, wall, panel, ceiling;
    };

    explicit SceneryProps(SceneKit& kit) : kit_(kit) {}

    SceneKit& kit() const { return kit_; }

    // A plate over the shared ground and under the lanes, from (x0, z0) to (x1, z1).
    GameObject* Floor(const std::string& name, GameObject* parent, float x0, float x1, float z0,
                      float z1, const Color& color);
    // A part that shows its colour whatever the light: lamps, neon, lit windows.
    GameObject* Glow(const std::string& name, GameObject* parent, PrimitiveType shape,
                     const Vec3& position, const Vec3& scale, const Color& color,
                     const Vec3& euler = {0, 0, 0});
    // A closed room over the whole course: floor, panelled side walls, the
    // wall in front of the backstop and a ceiling.
    GameObject* Room(GameObject* parent, const RoomLook& look);
    void Pine(GameObject* parent, float x, float z, float height);
    // A car standing on its wheels at `foot`, its length along the yaw.
    void Car(GameObject* parent, const Vec3& foot, float yaw, const Color& paint);
    // A lamp post whose arm reaches towards -z in its own space (`yaw` turns it).
    void LampPost(GameObject* parent, const Vec3& foot, float height, float yaw);
    // A post-and-rail fence along x at `z`.
    void Fence(GameObject* parent, float z, float x0, float x1, float spacing, const Color& color);
    // A block of the street from `x0` along x; `side` +1 stands left of the
    // lane (its front faces -z), -1 right. Window bands face the street.
    void Block(GameObject* parent, float x0, float length, float height, float frontZ, float side,
               const Color& facade);

  private:
    SceneKit& kit_;
};

}  // namespace rr
