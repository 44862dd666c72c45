#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/core/BlockPool.h"
#include "platform/core/Math.h"

namespace rr {

class Rigidbody;
struct ColliderRecord;

// The world's state for one registered body. Internal to the module. Its
// blocks and lists come from the scene's pool, so pieces of a break join
// without taking from the system heap.
struct BodyRecord : PooledBlocks {
    using List = std::vector<ColliderRecord*, PoolAllocator<ColliderRecord*>>;

    Rigidbody* body = nullptr;
    uint32_t id = 0;
    size_t index = 0;
    bool dirty = true;  // shape, mass or mode must be rebuilt
    bool inWorld = false;
    // Switched off but still in Bullet's world: its body was deactivated and
    // is kept, with its Bullet objects, to be switched on again when shown.
    bool parked = false;
    bool badPose = false;  // a non-number pose was reported
    int layer = 0;         // of its object, as of the last sync
    bool builtKinematic = false;
    List solids;    // in compound order
    List triggers;  // follow the body as their own objects
    List parts;     // solids with a shape, by compound child index
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCompoundShape> empty;  // stands in when there are no solids
    btCollisionShape* shape = nullptr;       // compound, the single solid's shape, or empty
    std::unique_ptr<btRigidBody> rb;
    Vec3 centerOfMass{0, 0, 0};  // in the object's rotated frame, scale applied
    float minExtent = 0.05f;     // half of the thinnest solid, for sweeps
    Vec3 builtScale{1, 1, 1};
    // Object pose as last written or pushed, to spot moves made by code.
    Vec3 lastPosition{0, 0, 0};
    Quat lastRotation{1, 0, 0, 0};
    // Before the step: pose for sweeps, velocity for impact speeds.
    btTransform before = btTransform::getIdentity();
    btVector3 eventVelocity{0, 0, 0};
};

}  // namespace rr
