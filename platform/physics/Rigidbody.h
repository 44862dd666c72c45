#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/CollisionDetection.h"
#include "platform/physics/ForceMode.h"

namespace rr {

class PhysicsWorld;
struct BodyRecord;

// A rigid body on a scene object. The colliders on its object and on its
// descendants (down to the next body) move with it. A dynamic body is moved
// by the simulation, which writes its pose back to the object; a kinematic
// body follows its object's transform (and its parents' moves) and pushes
// dynamic bodies out of the way. Moving a dynamic body's object from code
// teleports the body there.
//
// Values that make no sense (a mass that is not positive, anything not
// finite) throw std::invalid_argument and leave the body as it was.
class Rigidbody : public Component {
  public:
    Rigidbody() = default;
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);

    bool isKinematic() const { return kinematic_; }
    // Switching to dynamic starts from rest; switching to kinematic stops it.
    void SetKinematic(bool kinematic);

    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);

    // Linear and angular drag (>= 0): velocity loses drag * dt of itself each step.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    CollisionDetection collisionDetection() const { return detection_; }
    void SetCollisionDetection(CollisionDetection mode) { detection_ = mode; }

    // World units per second. For a kinematic body, the velocity of its last move.
    Vec3 velocity() const;
    void SetVelocity(const Vec3& velocity);
    // Radians per second about world axes.
    Vec3 angularVelocity() const;
    void SetAngularVelocity(const Vec3& angularVelocity);

    // Forces apply at the centre of mass in the next physics step; kinematic
    // bodies ignore them. The Relative forms take local-frame vectors.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    // A push away from `center`: along the line from the centre (lowered by
    // `upwardsModifier` for the direction only) to the body's centre of mass,
    // `force` at the centre falling linearly to nothing at `radius`. A body at
    // the centre itself is pushed straight up.
    void AddExplosionForce(float force, const Vec3& center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    Vec3 worldCenterOfMass() const;
    // True while the body takes part in a physics world.
    bool inWorld() const { return world_ != nullptr; }
    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld;
    void Changed();  // mass, mode or gravity changed

    PhysicsWorld* world_ = nullptr;
    BodyRecord* record_ = nullptr;
    // While deactivated: the world that keeps its built record for later.
    PhysicsWorld* parkedIn_ = nullptr;
    BodyRecord* parked_ = nullptr;
    float mass_ = 1;
    bool kinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    CollisionDetection detection_ = CollisionDetection::Discrete;
    // Held here until the next step (and while there is no world).
    Vec3 velocity_{0, 0, 0};
    Vec3 angularVelocity_{0, 0, 0};
    Vec3 force_{0, 0, 0};
    Vec3 torque_{0, 0, 0};
    Vec3 impulse_{0, 0, 0};
    Vec3 angularImpulse_{0, 0, 0};
    Vec3 velocityChange_{0, 0, 0};
    Vec3 angularVelocityChange_{0, 0, 0};
};

}  // namespace rr
