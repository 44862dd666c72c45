#pragma once
#include <memory>

#include <btBulletCollisionCommon.h>

namespace rr {

// A Bullet shape built from a collider, with the triangle data it may point
// into. Internal to the physics module.
struct BuiltShape {
    std::unique_ptr<btStridingMeshInterface> mesh;  // outlives `shape`
    std::unique_ptr<btCollisionShape> shape;
    float volume = 0;  // weights the centre of mass of a body of several colliders

    explicit operator bool() const { return shape != nullptr; }
};

}  // namespace rr
