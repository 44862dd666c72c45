/*
 * Keeps a rigid body's settings and motion in the component and mirrors them to a Bullet body
 * while one is live in a world. Setters store the new value first, then flag the body as changed
 * if it has joined a world, so they also work on a disabled or unattached component. Velocities
 * are the exception: they go straight to the live body as well. Force and torque calls leave
 * Bullet alone and only add to pending totals, kept apart by how mass and time enter into them.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/physics/BodyRecord.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeMath.h"

namespace rr {

namespace {
// The force totals are running sums, so one NaN or infinity let in would stay in them through
// every later addition.
void RequireFinite(const Vec3& v, const char* what) {
    if (!physics::Finite(v)) throw std::invalid_argument(std::string(what) + " must be finite");
}
void RequireFinite(float v, const char* what) {
    if (!std::isfinite(v)) throw std::invalid_argument(std::string(what) + " must be finite");
}
// Null when the body is unbuilt or switched off. A parked record may still hold its Bullet body,
// so testing rb alone would not do; callers then fall back on the stored fields.
btRigidBody* Live(BodyRecord* r) {
    return r && r->rb && r->inWorld ? r->rb.get() : nullptr;
}
}  // namespace

// Remove only parks the Bullet objects in the world and Forget lets them go, so Forget comes
// second.
Rigidbody::~Rigidbody() {
    if (world_) world_->Remove(*this);
    if (parkedIn_) parkedIn_->Forget(*this);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Of(*this)) w->Add(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->Remove(*this);
}

void Rigidbody::OnDestroy() {
    if (world_) world_->Remove(*this);
    if (parkedIn_) parkedIn_->Forget(*this);
}

void Rigidbody::Changed() {
    if (world_) world_->MarkChanged(*this);
}

void Rigidbody::SetMass(float mass) {
    // NaN fails every comparison, so the finite test must stand beside the range test. Zero is
    // refused because Bullet takes a massless body as static.
    if (!std::isfinite(mass) || mass <= 0)
        throw std::invalid_argument("rigid body mass must be positive and finite, got " +
                                    std::to_string(mass));
    if (mass == mass_) return;
    mass_ = mass;
    Changed();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    // Switching in either direction starts from rest, in the stored copy and the live body alike.
    velocity_ = angularVelocity_ = Vec3(0);
    if (btRigidBody* rb = Live(record_)) {
        rb->setLinearVelocity(btVector3(0, 0, 0));
        rb->setAngularVelocity(btVector3(0, 0, 0));
    }
    Changed();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (useGravity == useGravity_) return;
    useGravity_ = useGravity;
    Changed();
}

void Rigidbody::SetDrag(float drag) {
    physics::RequireSize(drag, "drag");
    drag_ = drag;
    Changed();
}

void Rigidbody::SetAngularDrag(float drag) {
    physics::RequireSize(drag, "angular drag");
    angularDrag_ = drag;
    Changed();
}

Vec3 Rigidbody::velocity() const {
    if (btRigidBody* rb = Live(record_)) return physics::ToVec(rb->getLinearVelocity());
    return velocity_;
}

void Rigidbody::SetVelocity(const Vec3& v) {
    RequireFinite(v, "velocity");
    velocity_ = v;
    // For a kinematic body only the stored copy changes. Setting a velocity does not wake a
    // sleeping Bullet body, hence the activate call.
    if (btRigidBody* rb = Live(record_); rb && !kinematic_) {
        rb->setLinearVelocity(physics::ToBt(v));
        rb->activate(true);
    }
}

Vec3 Rigidbody::angularVelocity() const {
    if (btRigidBody* rb = Live(record_)) return physics::ToVec(rb->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
    RequireFinite(w, "angular velocity");
    angularVelocity_ = w;
    if (btRigidBody* rb = Live(record_); rb && !kinematic_) {
        rb->setAngularVelocity(physics::ToBt(w));
        rb->activate(true);
    }
}

void Rigidbody::AddForce(const Vec3& f, ForceMode mode) {
    RequireFinite(f, "force");
    switch (mode) {
        case ForceMode::Force:
            force_ += f;
            break;
        case ForceMode::Acceleration:
            // Uses the mass at the time of the call: 3 m/s² on 2 kg adds 6 N, and a later SetMass
            // does not rescale it.
            force_ += f * mass_;
            break;
        case ForceMode::Impulse:
            impulse_ += f;
            break;
        case ForceMode::VelocityChange:
            velocityChange_ += f;
            break;
    }
}

void Rigidbody::AddTorque(const Vec3& t, ForceMode mode) {
    RequireFinite(t, "torque");
    switch (mode) {
        // Acceleration and velocity change ignore the inertia, as they ignore mass.
        case ForceMode::Force:
            torque_ += t;
            break;
        case ForceMode::Acceleration:
            // Turned into a speed change for one fixed step: 10 rad/s² adds 0.2 rad/s, whatever dt
            // Simulate is given.
            angularVelocityChange_ += t * PhysicsWorld::kFixedStep;
            break;
        case ForceMode::Impulse:
            angularImpulse_ += t;
            break;
        case ForceMode::VelocityChange:
            angularVelocityChange_ += t;
            break;
    }
}

void Rigidbody::AddRelativeForce(const Vec3& f, ForceMode mode) {
    RequireFinite(f, "force");
    // Turned into world axes with the rotation at the time of the call; without an object the
    // vector is taken as already in world axes.
    AddForce(gameObject() ? transform().rotation() * f : f, mode);
}

void Rigidbody::AddRelativeTorque(const Vec3& t, ForceMode mode) {
    RequireFinite(t, "torque");
    AddTorque(gameObject() ? transform().rotation() * t : t, mode);
}

// Strength falls linearly with the distance from the true centre, while the direction is taken
// from a centre lowered by upwardsModifier. With force 100, radius 10, modifier 5 and a body 5 m
// to the side, the magnitude is 50 and the push is about (35.4, 35.4, 0).
void Rigidbody::AddExplosionForce(float force, const Vec3& center, float radius,
                                  float upwardsModifier, ForceMode mode) {
    RequireFinite(force, "explosion force");
    RequireFinite(center, "explosion centre");
    RequireFinite(upwardsModifier, "explosion upwards modifier");
    physics::RequireSize(radius, "explosion radius");
    const Vec3 com = worldCenterOfMass();
    const float distance = glm::length(com - center);
    // A zero radius also ends here, before the division by it.
    if (distance >= radius) return;
    Vec3 dir = com - (center - Vec3(0, upwardsModifier, 0));
    const float len = glm::length(dir);
    // A body sitting on the centre has no direction away from it: lift it.
    dir = len > 1e-5f ? dir / len : Vec3(0, 1, 0);
    const float magnitude = radius > 0 ? force * (1 - distance / radius) : 0;
    AddForce(dir * magnitude, mode);
}

Vec3 Rigidbody::worldCenterOfMass() const {
    if (!gameObject()) return Vec3(0);
    // A body that joined or changed since the last step learns its shape now.
    if (world_ && record_ && (record_->dirty || !record_->rb)) world_->SyncTransforms();
    const Vec3 com = record_ ? record_->centerOfMass : Vec3(0);
    return transform().position() + transform().rotation() * com;
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* rb = Live(record_);
    // A body outside the world counts as awake, as does one that Bullet has only marked as wanting
    // to sleep.
    return rb && rb->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    // Passing true makes Bullet activate kinematic bodies too, which it would otherwise skip.
    if (btRigidBody* rb = Live(record_)) rb->activate(true);
}

}  // namespace rr
