#pragma once
#include "platform/core/Math.h"

namespace rr {

class Collider;
class GameObject;
class Rigidbody;

// Where a ray met a collider.
struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* object = nullptr;  // the collider's own object
    Rigidbody* rigidbody = nullptr;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};  // unit, facing the ray's origin
    float distance = 0;    // from the ray's origin along its direction
};

}  // namespace rr
