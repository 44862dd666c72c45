#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include <btBulletCollisionCommon.h>

#include "platform/core/BlockPool.h"
#include "platform/core/Math.h"
#include "platform/physics/BuiltShape.h"

namespace rr {

class Collider;
struct BodyRecord;

// The world's state for one registered collider. Internal to the module.
struct ColliderRecord : PooledBlocks {
    // Nodes from the scene's pool, like the records themselves.
    using IdMap =
        std::unordered_map<uint32_t, ColliderRecord*, std::hash<uint32_t>, std::equal_to<uint32_t>,
                           PoolAllocator<std::pair<const uint32_t, ColliderRecord*>>>;

    Collider* collider = nullptr;
    uint32_t id = 0;               // never reused, keys contact pairs
    size_t index = 0;              // place in the world's list
    BodyRecord* owner = nullptr;   // body it moves with
    bool trigger = false;          // as last built
    int layer = 0;                 // of its object, as of the last sync
    bool dirty = true;             // shape or kind must be rebuilt
    bool shapeStale = true;        // the collider changed since `shape` was built
    bool builtConvexOnly = false;  // `shape` was asked for as convex only
    // Deactivated: kept with its shape (and own object, switched off in
    // Bullet's world) until shown again; holds its id-map entry meanwhile.
    bool parked = false;
    IdMap::node_type idEntry;
    bool badPose = false;  // a non-number pose was reported
    int child = -1;        // index in the owner's compound, for solids of a body
    BuiltShape shape;
    // Own collision object: static colliders and triggers (a trigger of a
    // body follows it as a separate object that never pushes).
    std::unique_ptr<btCollisionObject> object;
    Vec3 builtScale{1, 1, 1};
    Vec3 lastPosition{0, 0, 0};
    Quat lastRotation{1, 0, 0, 0};
    // Solids of a body: where the shape sits in the body's frame, for telling
    // which collider of a several-collider body a contact touched.
    btTransform childTransform = btTransform::getIdentity();
};

}  // namespace rr
