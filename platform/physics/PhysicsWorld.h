#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/RaycastHit.h"
#include "platform/time/Clock.h"

namespace rr {

class Collider;
class Component;
class Engine;
class Rigidbody;

// The engine-wide rigid-body world: engine.Add<PhysicsWorld>(engine), found
// with engine.Get<PhysicsWorld>(). It steps at a fixed 0.02 s of scaled time
// from the frame's physics phase (one-shot forces therefore give
// dv = F * 0.02 / m) and reports contacts and triggers after each step.
// Colliders and bodies join it when enabled and leave it when disabled.
//
// Which pairs report events: two solids when at least one moves with a
// dynamic body (kinematic against dynamic included); a trigger with any
// collider, with or without bodies (so a collider moved by code, such as a
// dragged object, reaches a trigger without needing a body), except two
// triggers of which neither has a body. Colliders of one body never meet
// each other. A collider that leaves the world (disabled, deactivated,
// destroyed) drops its pairs without end or exit events.
class PhysicsWorld {
  public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr Ticks kFixedStepTicks = kTicksPerSecond / 50;
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    enum class Triggers { Include, Ignore };

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the component's engine, or nullptr.
    static PhysicsWorld* Of(const Component& component);

    Vec3 gravity() const;
    void SetGravity(const Vec3& gravity);

    // At most this many steps per frame; a longer frame drops the rest of its
    // time rather than falling ever further behind.
    int maxStepsPerFrame = 8;

    // Layer pairs (0..31) that meet; all do at first. Applies to contacts and
    // trigger events, not to ray casts. Throws std::invalid_argument for a
    // layer outside 0..31.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool LayerCollision(int layerA, int layerB) const;

    // The nearest hit along `direction` within `maxDistance`, triggers included
    // unless asked otherwise. False (and `hit` untouched) when nothing is hit.
    bool RayCast(const Vec3& origin, const Vec3& direction, float maxDistance,
                 RaycastHit* hit = nullptr, uint32_t layerMask = kAllLayers,
                 Triggers triggers = Triggers::Include);
    // Every collider along the ray, one hit each, nearest first.
    std::vector<RaycastHit> RayCastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                       uint32_t layerMask = kAllLayers,
                                       Triggers triggers = Triggers::Include);
    // The same into a list the caller keeps (cleared first), so casting every
    // frame takes nothing from the heap.
    void RayCastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                    std::vector<RaycastHit>& out, uint32_t layerMask = kAllLayers,
                    Triggers triggers = Triggers::Include);

    // One step of `dt` seconds now, events included (the frame loop calls it
    // every 0.02 s of scaled time).
    void Simulate(float dt = kFixedStep);
    // Pushes moved colliders, kinematic bodies and changed shapes into the
    // world. Steps and ray casts do it themselves.
    void SyncTransforms();

    uint64_t stepsRun() const;
    size_t colliderCount() const;
    size_t bodyCount() const;

    // Called by the components' enable and disable hooks. Add throws
    // std::invalid_argument for a component that has no object. A removed
    // component keeps its built shapes and Bullet objects here, switched
    // off, so that showing it again (a pooled projectile) rebuilds nothing;
    // Forget, from its destroy hook, lets them go.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Forget(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Forget(Rigidbody& body);
    // Shape or body settings changed.
    void MarkChanged(Collider& collider);
    void MarkChanged(Rigidbody& body);

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace rr
