#pragma once
#include "platform/core/Math.h"

namespace rr {

class Collider;
class GameObject;

// What a pointer handler is told about the pointer on its object.
struct ObjectPointerEvent {
    GameObject* object = nullptr;  // the pressed collider's object
    Collider* collider = nullptr;  // the collider the press hit
    Vec2 position{0, 0};           // pointer now, pixels from the bottom-left
    Vec2 pressPosition{0, 0};      // pointer at the press
    Vec3 pressPoint{0, 0, 0};      // world point the press hit
    float pressDistance = 0;       // from the camera along its ray to that point
};

}  // namespace rr
