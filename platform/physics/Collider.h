#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace rr {

class PhysicsWorld;
class Rigidbody;
struct BuiltShape;
struct ColliderRecord;

// A collision shape on a scene object. It moves with the nearest enabled
// Rigidbody on its object or an ancestor; without one it is a static
// collider that still follows its object when code or a tween moves it.
// A trigger reports overlaps (enter, stay, exit) and never pushes anything.
class Collider : public Component {
  public:
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);

    // Offset of the shape's centre in the object's local space.
    const Vec3& center() const { return center_; }
    void SetCenter(const Vec3& center);

    // The body this collider moves with, or nullptr for a static collider.
    Rigidbody* attachedRigidbody() const;
    // True while the collider takes part in a physics world.
    bool inWorld() const { return world_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Builds the collision shape with `scale` applied to its local axes.
    // `convexOnly` is asked for shapes that move with a dynamic body.
    virtual BuiltShape BuildShape(const Vec3& scale, bool convexOnly) const = 0;

  protected:
    Collider() = default;
    // Call after changing anything BuildShape reads.
    void ShapeChanged();

  private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    ColliderRecord* record_ = nullptr;
    // While deactivated: the world that keeps its built record for later.
    PhysicsWorld* parkedIn_ = nullptr;
    ColliderRecord* parked_ = nullptr;
    bool trigger_ = false;
    Vec3 center_{0, 0, 0};
};

}  // namespace rr
