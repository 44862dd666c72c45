#pragma once
#include "platform/core/Math.h"

namespace rr {

class Collider;
class GameObject;
class Rigidbody;

// One touching pair, seen from one side ("this" collider).
struct Contact {
    Collider* collider = nullptr;       // this side's collider
    Collider* otherCollider = nullptr;  // the collider touched
    GameObject* otherObject = nullptr;  // the other collider's own object
    Rigidbody* otherRigidbody = nullptr;
    Vec3 point{0, 0, 0};   // world point between the two surfaces
    Vec3 normal{0, 1, 0};  // unit, from the other collider towards this one
    float separation = 0;  // negative when the shapes overlap
    // Velocity of this side relative to the other just before the step that
    // reported the contact (the impact speed for a begin).
    Vec3 relativeVelocity{0, 0, 0};
    float relativeSpeed = 0;
};

}  // namespace rr
