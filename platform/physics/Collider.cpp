/*
 * Ties a collider's enabling, disabling and destruction to its record in the physics world.
 * Disabling only parks the record for reuse; destruction also drops it.
 */
#include "platform/physics/Collider.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeMath.h"

namespace rr {

Collider::~Collider() {
    // Remove moves the link from world_ to parkedIn_, so Forget must come second; otherwise the
    // parked record would keep pointing at this collider.
    if (world_) world_->Remove(*this);
    if (parkedIn_) parkedIn_->Forget(*this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Of(*this)) w->Add(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
}

void Collider::OnDestroy() {
    if (world_) world_->Remove(*this);
    if (parkedIn_) parkedIn_->Forget(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    ShapeChanged();
}

void Collider::SetCenter(const Vec3& center) {
    if (!physics::Finite(center)) throw std::invalid_argument("collider centre must be finite");
    center_ = center;
    ShapeChanged();
}

// A parked record is marked too, so a change made while disabled is built when the collider is
// shown again.
void Collider::ShapeChanged() {
    if (world_) world_->MarkChanged(*this);
    if (parkedIn_) parkedIn_->MarkChanged(*this);
}

// Searches this object first, then its ancestors, passing over bodies that are not in a world.
Rigidbody* Collider::attachedRigidbody() const {
    if (!gameObject()) return nullptr;
    for (const Transform* t = &transform(); t; t = t->parent())
        for (const auto& c : t->gameObject()->components())
            if (auto* body = dynamic_cast<Rigidbody*>(c.get()); body && body->inWorld())
                return body;
    return nullptr;
}

}  // namespace rr
