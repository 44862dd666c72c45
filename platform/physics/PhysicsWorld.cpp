#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/BulletHeap.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include <btBulletDynamicsCommon.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/BodyRecord.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderRecord.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeMath.h"
#include "platform/time/Engine.h"

namespace rr {

using physics::Pose;
using physics::ToBt;
using physics::ToQuat;
using physics::ToVec;

namespace {

// Which record a Bullet object's user pointer holds.
constexpr int kBodyTag = 1;
constexpr int kColliderTag = 2;
// A pair not yet touching starts once its shapes are this close; a touching
// pair lasts while Bullet keeps any point for it (within its breaking distance).
constexpr float kTouchDistance = 0.001f;
// Bullet keeps contact points up to this far apart (its default threshold).
constexpr float kBreakingDistance = 0.02f;
// Gap left in front of a solid that a sweep stopped a fast body at.
constexpr float kSweepSkin = 0.002f;
constexpr float kFriction = 0.6f;

// A switched-off object keeps its place in Bullet's world with no filter bits.
bool Parked(const btBroadphaseProxy* proxy) {
    return proxy->m_collisionFilterMask == 0;
}

uint64_t PairKey(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(a) << 32) | b;
}

bool SamePose(const Vec3& p0, const Quat& q0, const Vec3& p1, const Quat& q1) {
    const Vec3 d = p0 - p1;
    if (!(glm::dot(d, d) <= 1e-10f)) return false;  // a NaN is a change too
    return std::fabs(glm::dot(q0, q1)) > 1.0f - 1e-7f;
}

bool SameScale(const Vec3& a, const Vec3& b) {
    const Vec3 d = glm::abs(a - b);
    return d.x <= 1e-5f * (1 + std::fabs(a.x)) && d.y <= 1e-5f * (1 + std::fabs(a.y)) &&
           d.z <= 1e-5f * (1 + std::fabs(a.z));
}

// Bullet damping factor per second that gives velocity /= (1 + drag * dt) per step.
float DampingFor(float drag) {
    if (drag <= 0) return 0;
    const float dt = PhysicsWorld::kFixedStep;
    return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

// How one Bullet object takes part in pairs.
struct Side {
    BodyRecord* owner = nullptr;
    bool trigger = false;
    int layer = 0;
};

bool Dynamic(const BodyRecord* b) {
    return b && !b->builtKinematic;
}

// The pair rules that do not depend on layers.
bool KindsMeet(const Side& a, const Side& b) {
    if (a.owner && a.owner == b.owner) return false;
    if (a.trigger || b.trigger) {
        if (a.trigger && b.trigger) return a.owner || b.owner;
        return true;
    }
    return Dynamic(a.owner) || Dynamic(b.owner);
}

}  // namespace

struct PhysicsWorld::Impl {
    // Keeps the world at hand in the narrow-phase callback.
    class Dispatcher : public btCollisionDispatcher {
      public:
        Dispatcher(btCollisionConfiguration* config, Impl* impl)
            : btCollisionDispatcher(config), impl(impl) {}
        Impl* impl;
    };

    // Broad phase: only pairs whose kinds can ever meet. Kinds change only
    // through a rebuild, which re-adds the objects.
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            if (Parked(p0) || Parked(p1)) return false;
            return KindsMeet(SideOf(static_cast<btCollisionObject*>(p0->m_clientObject)),
                             SideOf(static_cast<btCollisionObject*>(p1->m_clientObject)));
        }
    };

    struct Pair {
        uint64_t key = 0;
        ColliderRecord* low = nullptr;  // lower id
        ColliderRecord* high = nullptr;
        float distance = 1e30f;
        Vec3 point{0};
        Vec3 normal{0, 1, 0};  // towards `low`
        bool forced = false;   // found by a sweep this step
    };

    enum class EventKind { Begin = 0, Stay = 1, End = 2 };
    struct Event {
        EventKind kind;
        uint64_t key;
        bool trigger;
        // Plain pointers stay valid through the physics phase (destroys wait
        // for the end of the frame); the ids tell whether a side is still in.
        Collider* low;
        Collider* high;
        uint32_t lowId, highId;
        Rigidbody* lowBody;
        Rigidbody* highBody;
        Vec3 point, normal;  // normal towards `low`
        float distance;
        Vec3 relative;  // velocity of `low` relative to `high`
    };

    // First, so that every Bullet block of this world comes from the pooled
    // heap, with room for several hundred bodies, shapes, broad-phase nodes
    // and contacts and for the solver's growing arrays (about 4 MB, taken
    // once per program): pieces of a break join without taking from the
    // system in mid-play. The two blocks up to 256 KiB are the solver's
    // contact and friction rows of a whole boss pile coming down at once.
    bool pooledHeap = [] {
        BulletHeap::Install();
        static const bool reserved =
            (BulletHeap::Reserve(1024, 256), BulletHeap::Reserve(384, 2048),
             BulletHeap::Reserve(16, 32768), BulletHeap::Reserve(2, 262144), true);
        return reserved;
    }();
    btDefaultCollisionConfiguration config;
    Dispatcher dispatcher{&config, this};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;

    Engine* engine = nullptr;
    int systemId = 0;
    Ticks accumulator = 0;
    uint64_t steps = 0;
    uint32_t nextId = 1;
    bool ownersDirty = false;
    uint32_t layerRows[32];
    bool allLayersMeet = true;

    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<std::unique_ptr<BodyRecord>> bodies;
    // Deactivated components' records, kept until shown again or destroyed.
    std::vector<std::unique_ptr<ColliderRecord>> parkedColliders;
    std::vector<std::unique_ptr<BodyRecord>> parkedBodies;
    ColliderRecord::IdMap byId;
    std::vector<BuiltShape> retired;  // shapes Bullet may still point at until the next sync
    // A solid of a body being built, placed in the body's frame.
    struct Part {
        ColliderRecord* c;
        Vec3 at;
        Quat turn;
    };
    std::vector<Part> partScratch;
    // Pair lists kept sorted by key. The pointers in `touching` are only
    // trusted after looking the ids up again: a side may have left since.
    std::vector<Pair> touching, found, next;
    // Close but not touching: the relative velocity when first seen.
    std::vector<std::pair<uint64_t, Vec3>> near, nextNear;
    std::vector<Event> begins, stays, ends, work;

    Impl() {
        // Room for a busy stage's pairs and events up front, so contacts
        // growing in play do not take from the heap step by step.
        for (auto* v : {&touching, &found, &next}) v->reserve(1024);
        for (auto* v : {&near, &nextNear}) v->reserve(1024);
        for (auto* v : {&begins, &stays, &ends, &work}) v->reserve(1024);
        partScratch.reserve(64);
        retired.reserve(256);
        // The whole game scene's colliders and bodies, with room for a break.
        colliders.reserve(4096);
        bodies.reserve(2048);
        byId.reserve(4096);
        rayHits.reserve(64);
        rayOut.reserve(64);
        std::fill(std::begin(layerRows), std::end(layerRows), 0xFFFFFFFFu);
        // Breaking distance in world units, not relative to shape size, so that
        // a body a sweep stopped in front of a solid still gets its contact.
        dispatcher.setDispatcherFlags(0);
        dispatcher.setNearCallback(&NearCallback);
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        world.setForceUpdateAllAabbs(false);
        world.setGravity(btVector3(0, -9.81f, 0));
    }

    ~Impl() {
        // Bullet's world must let go of every object before they are freed.
        for (auto* list : {&bodies, &parkedBodies})
            for (auto& b : *list)
                if (b->rb && (b->inWorld || b->parked)) world.removeRigidBody(b->rb.get());
        for (auto* list : {&colliders, &parkedColliders})
            for (auto& c : *list)
                if (c->object) world.removeCollisionObject(c->object.get());
        for (auto& b : bodies) b->body->world_ = nullptr, b->body->record_ = nullptr;
        for (auto& c : colliders) c->collider->world_ = nullptr, c->collider->record_ = nullptr;
        for (auto& b : parkedBodies) b->body->parkedIn_ = nullptr, b->body->parked_ = nullptr;
        for (auto& c : parkedColliders)
            c->collider->parkedIn_ = nullptr, c->collider->parked_ = nullptr;
    }

    // ---- switching off and on in place --------------------------------
    // Taking an object out of Bullet's world and putting it back costs a new
    // broad-phase entry; a deactivated one stays in, without pairs, motion,
    // sweeps or ray hits, until it is shown again.

    void SwitchOff(btCollisionObject& o) {
        if (btBroadphaseProxy* proxy = o.getBroadphaseHandle()) {
            broadphase.getOverlappingPairCache()->removeOverlappingPairsContainingProxy(
                proxy, &dispatcher);
            proxy->m_collisionFilterGroup = 0;
            proxy->m_collisionFilterMask = 0;
        }
        o.forceActivationState(DISABLE_SIMULATION);
    }

    // After the object's pose and activation are set.
    void SwitchOn(btCollisionObject& o) {
        if (btBroadphaseProxy* proxy = o.getBroadphaseHandle()) {
            proxy->m_collisionFilterGroup = btBroadphaseProxy::DefaultFilter;
            proxy->m_collisionFilterMask = btBroadphaseProxy::AllFilter;
        }
        world.updateSingleAabb(&o);
    }

    // Bullet moves broad-phase entries not updated for two steps to its tree
    // of resting objects, and back when they move, at a node each way. A
    // parked body is likely to fly again soon: keep it with the moving ones.
    void KeepParkedBodiesMoving() {
        for (auto& b : parkedBodies) {
            if (!b->rb || !b->parked) continue;
            if (btBroadphaseProxy* proxy = b->rb->getBroadphaseHandle())
                broadphase.setAabb(proxy, proxy->m_aabbMin, proxy->m_aabbMax, &dispatcher);
        }
    }

    template <class R>
    static std::unique_ptr<R> TakeFrom(std::vector<std::unique_ptr<R>>& list, R* rec) {
        const size_t i = rec->index;
        std::unique_ptr<R> out = std::move(list[i]);
        if (i + 1 != list.size()) {
            list[i] = std::move(list.back());
            list[i]->index = i;
        }
        list.pop_back();
        return out;
    }

    static Side SideOf(const btCollisionObject* o) {
        if (o->getUserIndex() == kBodyTag) {
            auto* b = static_cast<BodyRecord*>(o->getUserPointer());
            return {b, false, b->layer};
        }
        auto* c = static_cast<ColliderRecord*>(o->getUserPointer());
        return {c->owner, c->trigger, c->layer};
    }

    static Side SideOf(const ColliderRecord* c) { return {c->owner, c->trigger, c->layer}; }

    bool LayersMeet(int a, int b) const { return (layerRows[a] >> b & 1u) != 0; }

    bool Meet(const Side& a, const Side& b) const {
        return KindsMeet(a, b) && LayersMeet(a.layer, b.layer);
    }

    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d,
                             const btDispatcherInfo& info) {
        Impl* impl = static_cast<Dispatcher&>(d).impl;
        auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        // Kinds were checked when the pair formed; only the layers can have changed.
        if (impl->allLayersMeet || impl->LayersMeet(SideOf(o0).layer, SideOf(o1).layer)) {
            btCollisionDispatcher::defaultNearCallback(pair, d, info);
            return;
        }
        // Switched off (layers changed): no push and no stale points.
        if (pair.m_algorithm) {
            btManifoldArray manifolds;
            pair.m_algorithm->getAllContactManifolds(manifolds);
            for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
        }
    }

    // The collider of a Bullet object that a point or hit belongs to.
    ColliderRecord* Resolve(const btCollisionObject* o, int childIndex,
                            const btVector3& worldPoint) const {
        if (o->getUserIndex() == kColliderTag)
            return static_cast<ColliderRecord*>(o->getUserPointer());
        auto* b = static_cast<BodyRecord*>(o->getUserPointer());
        if (b->parts.empty()) return nullptr;
        if (b->parts.size() == 1) return b->parts[0];
        if (childIndex >= 0 && childIndex < static_cast<int>(b->parts.size()))
            return b->parts[childIndex];
        // No usable index: the part whose centre is nearest the point.
        ColliderRecord* best = b->parts[0];
        btScalar bestD = BT_LARGE_FLOAT;
        for (ColliderRecord* p : b->parts) {
            const btVector3 c = (o->getWorldTransform() * p->childTransform).getOrigin();
            const btScalar d = (c - worldPoint).length2();
            if (d < bestD) bestD = d, best = p;
        }
        return best;
    }

    // ---- registration -------------------------------------------------

    void Retire(ColliderRecord& c) {
        if (c.shape) retired.push_back(std::move(c.shape));
        c.shape = BuiltShape{};
    }

    void DetachFromOwner(ColliderRecord& c) {
        if (!c.owner) return;
        std::erase(c.owner->solids, &c);
        std::erase(c.owner->triggers, &c);
        c.owner->dirty = true;
        c.owner = nullptr;
        c.child = -1;
    }

    BodyRecord* OwnerFor(const ColliderRecord& c) const {
        Rigidbody* body = c.collider->attachedRigidbody();
        return body ? body->record_ : nullptr;
    }

    void ResolveOwners() {
        ownersDirty = false;
        for (auto& c : colliders) {
            BodyRecord* owner = OwnerFor(*c);
            if (owner == c->owner) continue;
            DetachFromOwner(*c);
            c->owner = owner;
            c->dirty = true;
        }
    }

    // ---- building -----------------------------------------------------

    void RemoveObject(ColliderRecord& c) {
        if (!c.object) return;
        world.removeCollisionObject(c.object.get());
        c.object.reset();
    }

    void RebuildCollider(ColliderRecord& c) {
        c.dirty = false;
        const bool trigger = c.collider->isTrigger();
        if (c.owner) {
            std::erase(c.owner->solids, &c);
            std::erase(c.owner->triggers, &c);
            (trigger ? c.owner->triggers : c.owner->solids).push_back(&c);
            c.owner->dirty = true;
        }
        const bool builtTrigger = c.trigger;
        c.trigger = trigger;
        c.child = -1;
        if (c.owner && !trigger) {
            // Built into the body's shape, which may reuse a shape built for it there before.
            if (c.object) {
                RemoveObject(c);
                Retire(c);
            }
            c.parked = false;
            return;
        }
        const Transform& t = c.collider->transform();
        const Vec3 scale = t.lossyScale();
        // Shown again unchanged: its own object is switched back on where it is.
        const bool inPlace = c.parked && c.object && !c.shapeStale && !c.builtConvexOnly &&
                             builtTrigger == trigger && SameScale(scale, c.builtScale);
        c.parked = false;
        if (!inPlace) {
            RemoveObject(c);
            Retire(c);
            c.builtScale = scale;
            c.shape = c.collider->BuildShape(c.builtScale, false);
            c.builtConvexOnly = false;
            c.shapeStale = false;
            if (!c.shape) {
                Log::Warn(fmt::format("collider on '{}' has no shape and takes no part in physics",
                                      c.collider->gameObject()->name));
                return;
            }
            c.object = std::make_unique<btCollisionObject>();
            c.object->setCollisionShape(c.shape.shape.get());
            c.object->setUserPointer(&c);
            c.object->setUserIndex(kColliderTag);
            int flags = btCollisionObject::CF_STATIC_OBJECT;
            if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            c.object->setCollisionFlags(flags);
            c.object->setFriction(kFriction);
        }
        // Static solids rest until moved; triggers always look for overlaps.
        c.object->forceActivationState(trigger ? ACTIVE_TAG : ISLAND_SLEEPING);
        c.lastPosition = t.TransformPoint(c.collider->center());
        c.lastRotation = t.rotation();
        if (!FinitePose(c.lastPosition, c.lastRotation, *c.collider->gameObject(), c.badPose))
            c.lastPosition = Vec3(0), c.lastRotation = Quat(1, 0, 0, 0);
        const btTransform pose = Pose(c.lastPosition, c.lastRotation);
        c.object->setWorldTransform(pose);
        c.object->setInterpolationWorldTransform(pose);
        if (inPlace)
            SwitchOn(*c.object);
        else
            world.addCollisionObject(c.object.get(), btBroadphaseProxy::DefaultFilter,
                                     btBroadphaseProxy::AllFilter);
    }

    void RebuildBody(BodyRecord& b) {
        b.dirty = false;
        Rigidbody& body = *b.body;
        const Transform& t = body.transform();
        const bool kinematic = body.isKinematic();
        btVector3 v = ToBt(body.velocity_), w = ToBt(body.angularVelocity_);
        // Shown again as the same kind: switched back on where it is. A kind
        // change decides its triggers' pairs too, so that one goes out and in.
        const bool inPlace = b.rb && b.parked && b.builtKinematic == kinematic;
        if (b.rb) {
            if (b.inWorld) {
                v = b.rb->getLinearVelocity();
                w = b.rb->getAngularVelocity();
            }
            if ((b.inWorld || b.parked) && !inPlace) {
                world.removeRigidBody(b.rb.get());
                b.parked = false;
            }
            b.inWorld = false;
        }
        // Shapes of the solids, placed in the body object's frame (scale included).
        Vec3 pos = t.position();
        Quat rot = t.rotation();
        if (!FinitePose(pos, rot, *body.gameObject(), b.badPose))
            pos = Vec3(0), rot = Quat(1, 0, 0, 0);
        b.builtScale = t.lossyScale();
        const Mat4 toBody = glm::inverse(glm::translate(Mat4(1), pos) * glm::mat4_cast(rot));
        std::vector<Part>& parts = partScratch;
        parts.clear();
        float volume = 0;
        Vec3 weighted{0};
        b.minExtent = BT_LARGE_FLOAT;
        const bool convexOnly = !kinematic;
        for (ColliderRecord* c : b.solids) {
            c->child = -1;
            const Transform& ct = c->collider->transform();
            const Mat4 m =
                toBody * ct.localToWorld() * glm::translate(Mat4(1), c->collider->center());
            Vec3 axes[3] = {Vec3(m[0]), Vec3(m[1]), Vec3(m[2])};
            Vec3 scale{glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
            for (int i = 0; i < 3; ++i) axes[i] = scale[i] > 1e-9f ? axes[i] / scale[i] : Vec3(0);
            if (glm::dot(glm::cross(axes[0], axes[1]), axes[2]) < 0) axes[2] = -axes[2];
            Quat turn = glm::quat_cast(glm::mat3(axes[0], axes[1], axes[2]));
            if (!std::isfinite(turn.w)) turn = Quat(1, 0, 0, 0);
            // A shape built for the same collider, scale and kind serves again.
            if (!c->shape || c->shapeStale || c->builtConvexOnly != convexOnly ||
                !SameScale(scale, c->builtScale)) {
                Retire(*c);
                c->builtScale = scale;
                c->shape = c->collider->BuildShape(scale, convexOnly);
                c->builtConvexOnly = convexOnly;
                c->shapeStale = false;
            }
            const Vec3 at(m[3]);
            if (!c->shape || !physics::Finite(at)) continue;
            parts.push_back({c, at, glm::normalize(turn)});
            volume += c->shape.volume;
            weighted += at * c->shape.volume;
            btVector3 lo, hi;
            c->shape.shape->getAabb(btTransform::getIdentity(), lo, hi);
            const btVector3 half = (hi - lo) * 0.5f;
            b.minExtent = std::min({b.minExtent, half.x(), half.y(), half.z()});
        }
        if (parts.empty()) b.minExtent = 0.05f;
        b.centerOfMass = volume > 0 ? weighted / volume : Vec3(0);
        b.parts.clear();
        b.compound.reset();
        if (parts.size() == 1 && glm::length(parts[0].at - b.centerOfMass) < 1e-6f &&
            std::fabs(parts[0].turn.w) > 1.0f - 1e-7f) {
            b.shape = parts[0].c->shape.shape.get();
            parts[0].c->child = 0;
            parts[0].c->childTransform = btTransform::getIdentity();
            b.parts.push_back(parts[0].c);
        } else if (!parts.empty()) {
            b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
            for (const Part& p : parts) {
                p.c->childTransform = Pose(p.at - b.centerOfMass, p.turn);
                p.c->child = static_cast<int>(b.parts.size());
                b.compound->addChildShape(p.c->childTransform, p.c->shape.shape.get());
                b.parts.push_back(p.c);
            }
            b.shape = b.compound.get();
        } else {
            if (!b.empty) b.empty = std::make_unique<btCompoundShape>(false, 0);
            b.shape = b.empty.get();
        }
        const float mass = kinematic ? 0.0f : body.mass();
        btVector3 inertia(0, 0, 0);
        if (!kinematic) {
            if (parts.empty())
                inertia = btVector3(mass, mass, mass) / 6;
            else
                b.shape->calculateLocalInertia(mass, inertia);
        }
        if (!b.rb) {
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.shape, inertia);
            b.rb = std::make_unique<btRigidBody>(info);
            b.rb->setUserPointer(&b);
            b.rb->setUserIndex(kBodyTag);
        } else {
            b.rb->setCollisionShape(b.shape);
            b.rb->setMassProps(mass, inertia);
        }
        btRigidBody& rb = *b.rb;
        rb.updateInertiaTensor();
        int flags = rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        rb.setCollisionFlags(flags);
        int rbFlags = rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
        if (!body.useGravity() || kinematic) rbFlags |= BT_DISABLE_WORLD_GRAVITY;
        rb.setFlags(rbFlags);
        if (rbFlags & BT_DISABLE_WORLD_GRAVITY) rb.setGravity(btVector3(0, 0, 0));
        rb.setDamping(DampingFor(body.drag()), DampingFor(body.angularDrag()));
        rb.setFriction(kFriction);
        rb.setRestitution(0);
        const btTransform pose = Pose(pos + rot * b.centerOfMass, rot);
        rb.setWorldTransform(pose);
        rb.setInterpolationWorldTransform(pose);
        if (kinematic) {
            rb.setLinearVelocity(btVector3(0, 0, 0));
            rb.setAngularVelocity(btVector3(0, 0, 0));
            rb.forceActivationState(DISABLE_DEACTIVATION);
        } else {
            rb.setLinearVelocity(v);
            rb.setAngularVelocity(w);
            rb.forceActivationState(ACTIVE_TAG);
            rb.setDeactivationTime(0);
        }
        rb.setInterpolationLinearVelocity(rb.getLinearVelocity());
        rb.setInterpolationAngularVelocity(rb.getAngularVelocity());
        b.builtKinematic = kinematic;
        b.inWorld = true;
        b.lastPosition = pos;
        b.lastRotation = rot;
        if (inPlace) {
            b.parked = false;
            // As adding it would.
            if (!(rbFlags & BT_DISABLE_WORLD_GRAVITY)) rb.setGravity(world.getGravity());
            SwitchOn(rb);
            return;
        }
        world.addRigidBody(&rb, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        // The body's kind decides which pairs its triggers join: re-add them.
        for (ColliderRecord* c : b.triggers)
            if (c->object) {
                world.removeCollisionObject(c->object.get());
                world.addCollisionObject(c->object.get(), btBroadphaseProxy::DefaultFilter,
                                         btBroadphaseProxy::AllFilter);
            }
    }

    // ---- syncing --------------------------------------------------------

    // A pose that is not a number would wreck Bullet's broad phase: refuse it
    // and keep the last good one.
    static bool FinitePose(const Vec3& p, const Quat& q, const GameObject& o, bool& reported) {
        if (physics::Finite(p) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) &&
            std::isfinite(q.w)) {
            reported = false;
            return true;
        }
        if (!reported)
            Log::Error(
                fmt::format("object '{}' has a pose that is not a number; physics keeps "
                            "its last good pose",
                            o.name));
        reported = true;
        return false;
    }

    void PushCollider(ColliderRecord& c) {
        if (!c.object) return;
        const Transform& t = c.collider->transform();
        const Vec3 p = t.TransformPoint(c.collider->center());
        const Quat q = t.rotation();
        if (!FinitePose(p, q, *c.collider->gameObject(), c.badPose)) return;
        if (SamePose(p, q, c.lastPosition, c.lastRotation)) {
            if (!c.trigger && c.object->getActivationState() == ACTIVE_TAG)
                c.object->forceActivationState(ISLAND_SLEEPING);
            return;
        }
        c.lastPosition = p;
        c.lastRotation = q;
        const btTransform pose = Pose(p, q);
        c.object->setWorldTransform(pose);
        c.object->setInterpolationWorldTransform(pose);
        // A moved solid is checked against resting bodies for this step.
        c.object->forceActivationState(ACTIVE_TAG);
        world.updateSingleAabb(c.object.get());
    }

    void PushBody(BodyRecord& b) {
        if (!b.rb || !b.inWorld) return;
        const Transform& t = b.body->transform();
        const Vec3 p = t.position();
        const Quat q = t.rotation();
        if (SamePose(p, q, b.lastPosition, b.lastRotation)) return;
        if (!FinitePose(p, q, *b.body->gameObject(), b.badPose)) return;
        b.lastPosition = p;
        b.lastRotation = q;
        const btTransform pose = Pose(p + q * b.centerOfMass, q);
        btRigidBody& rb = *b.rb;
        rb.setWorldTransform(pose);
        if (!b.builtKinematic) {
            // Moved by code: a teleport, keeping its velocity.
            rb.setInterpolationWorldTransform(pose);
            rb.activate(true);
        }
        world.updateSingleAabb(&rb);
    }

    void ApplyPending(BodyRecord& b) {
        Rigidbody& r = *b.body;
        btRigidBody& rb = *b.rb;
        const Vec3 zero(0);
        if (!b.builtKinematic) {
            bool any = false;
            if (r.force_ != zero) rb.applyCentralForce(ToBt(r.force_)), any = true;
            if (r.torque_ != zero) rb.applyTorque(ToBt(r.torque_)), any = true;
            if (r.impulse_ != zero) rb.applyCentralImpulse(ToBt(r.impulse_)), any = true;
            if (r.angularImpulse_ != zero)
                rb.applyTorqueImpulse(ToBt(r.angularImpulse_)), any = true;
            if (r.velocityChange_ != zero)
                rb.setLinearVelocity(rb.getLinearVelocity() + ToBt(r.velocityChange_)), any = true;
            if (r.angularVelocityChange_ != zero)
                rb.setAngularVelocity(rb.getAngularVelocity() + ToBt(r.angularVelocityChange_)),
                    any = true;
            if (any) rb.activate(true);
        }
        r.force_ = r.torque_ = r.impulse_ = r.angularImpulse_ = zero;
        r.velocityChange_ = r.angularVelocityChange_ = zero;
    }

    void Sync() {
        // Scale changes rebuild shapes; re-parented children change owners.
        for (auto& b : bodies) {
            if (!b->dirty && !SameScale(b->body->transform().lossyScale(), b->builtScale))
                b->dirty = true;
            for (ColliderRecord* c : b->solids)
                if (c->collider->gameObject() != b->body->gameObject() &&
                    !c->collider->transform().IsChildOf(&b->body->transform()))
                    ownersDirty = true;
        }
        if (ownersDirty) ResolveOwners();
        for (auto& c : colliders) {
            if (!c->dirty && c->object &&
                !SameScale(c->collider->transform().lossyScale(), c->builtScale))
                c->dirty = true;
            if (c->dirty) RebuildCollider(*c);
        }
        for (auto& b : bodies)
            if (b->dirty) RebuildBody(*b);
        retired.clear();
        // Layers are read once per sync (objects may change them at any time).
        for (auto& c : colliders) {
            c->layer = c->collider->gameObject()->layer();
            PushCollider(*c);
        }
        for (auto& b : bodies) {
            b->layer = b->body->gameObject()->layer();
            PushBody(*b);
        }
    }

    // ---- stepping -------------------------------------------------------

    void Step(float dt) {
        Sync();
        for (auto& b : bodies) {
            if (!b->rb || !b->inWorld) continue;
            ApplyPending(*b);
            b->before = b->rb->getWorldTransform();
            b->eventVelocity = b->rb->getLinearVelocity();
        }
        KeepParkedBodiesMoving();
        world.stepSimulation(dt, 0, dt);
        ++steps;
        found.clear();
        for (auto& b : bodies) {
            if (!b->rb || !b->inWorld) continue;
            if (b->builtKinematic)
                b->eventVelocity = b->rb->getLinearVelocity();
            else if (b->body->collisionDetection() == CollisionDetection::Continuous)
                Sweep(*b);
        }
        WriteBack();
        CollectContacts();
        Dispatch();
    }

    void WriteBack() {
        for (auto& b : bodies) {
            if (!b->rb || !b->inWorld || b->builtKinematic || !b->rb->isActive()) continue;
            const btTransform& pose = b->rb->getWorldTransform();
            const Quat q = ToQuat(pose.getRotation());
            const Vec3 p = ToVec(pose.getOrigin()) - q * b->centerOfMass;
            Transform& t = b->body->transform();
            t.SetPositionAndRotation(p, q);
            b->lastPosition = t.position();
            b->lastRotation = t.rotation();
        }
    }

    struct SweepCollector : btCollisionWorld::ConvexResultCallback {
        struct Hit {
            ColliderRecord* self;
            ColliderRecord* other;
            float fraction;
            uint32_t order;  // as found, which settles equal fractions
            btVector3 normal;
            btVector3 point;
        };
        const Impl* impl;
        BodyRecord* body;
        ColliderRecord* part = nullptr;
        std::vector<Hit>& hits;

        SweepCollector(const Impl* i, BodyRecord* b, std::vector<Hit>& out)
            : impl(i), body(b), hits(out) {
            hits.clear();
        }

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            if (Parked(proxy)) return false;
            const Side other = SideOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
            return KindsMeet({body, false, 0}, other);
        }

        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                                 bool normalInWorldSpace) override {
            const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            ColliderRecord* other = impl->Resolve(r.m_hitCollisionObject, child, r.m_hitPointLocal);
            if (other && other->owner != body && impl->Meet(SideOf(part), SideOf(other))) {
                btVector3 n = r.m_hitNormalLocal;
                if (!normalInWorldSpace)
                    n = r.m_hitCollisionObject->getWorldTransform().getBasis() * n;
                hits.push_back({part, other, static_cast<float>(r.m_hitFraction),
                                static_cast<uint32_t>(hits.size()), n, r.m_hitPointLocal});
            }
            return m_closestHitFraction;  // keep 1: every object along the path
        }
    };

    std::vector<SweepCollector::Hit> sweepHits;  // kept between steps

    // A fast body swept from where the step began to where it ended: every
    // trigger it crossed is entered, and the first solid it went into stops it.
    void Sweep(BodyRecord& b) {
        btRigidBody& rb = *b.rb;
        const btTransform from = b.before;
        const btTransform to = rb.getWorldTransform();
        const btVector3 d = to.getOrigin() - from.getOrigin();
        if (d.length2() < 1e-12f || b.parts.empty()) return;
        SweepCollector cb(this, &b, sweepHits);
        for (ColliderRecord* p : b.parts) {
            if (!p->shape.shape->isConvex()) continue;
            cb.part = p;
            const auto* convex = static_cast<const btConvexShape*>(p->shape.shape.get());
            const btTransform f(from.getBasis(), from.getOrigin());
            const btTransform t(from.getBasis(), to.getOrigin());
            world.convexSweepTest(convex, f * p->childTransform, t * p->childTransform, cb, 0);
        }
        if (cb.hits.empty()) return;
        // Nearest first, equal fractions in the order found (a sort that needs no buffer).
        std::sort(cb.hits.begin(), cb.hits.end(), [](const auto& x, const auto& y) {
            if (x.fraction != y.fraction) return x.fraction < y.fraction;
            return x.order < y.order;
        });
        const SweepCollector::Hit* solid = nullptr;
        btVector3 normal(0, 1, 0);
        for (const auto& h : cb.hits) {
            if (h.other->trigger) continue;
            btVector3 n = h.normal.fuzzyZero() ? -d.normalized() : h.normal.normalized();
            if (n.dot(d) > 0) n = -n;
            // Slow approaches are the discrete step's; only a jump that could
            // carry the body through the solid is stopped here.
            if (-d.dot(n) > 0.5f * b.minExtent) {
                solid = &h;
                normal = n;
                break;
            }
        }
        const float stop = solid ? solid->fraction : 1.0f;
        for (const auto& h : cb.hits)
            if (h.other->trigger && h.fraction <= stop)
                Force(h.self, h.other, h.point, h.normal, 0);
        if (!solid) return;
        Force(solid->self, solid->other, solid->point, normal, 0);
        const btScalar travel = d.length() * stop;
        const btVector3 origin =
            from.getOrigin() + d.normalized() * std::max<btScalar>(travel - kSweepSkin, 0);
        btTransform pose = to;
        pose.setOrigin(origin);
        rb.setWorldTransform(pose);
        rb.setInterpolationWorldTransform(pose);
        // Take out the approach: shared with a dynamic body, stopped by anything else.
        BodyRecord* other = solid->other->owner;
        const btVector3 va = rb.getLinearVelocity();
        const btVector3 vb =
            other && other->rb ? other->rb->getLinearVelocity() : btVector3(0, 0, 0);
        const btScalar vn = (va - vb).dot(normal);
        if (vn < 0) {
            if (Dynamic(other) && other->rb) {
                const btScalar ia = rb.getInvMass(), ib = other->rb->getInvMass();
                const btScalar j = -vn / (ia + ib);
                rb.setLinearVelocity(va + normal * (j * ia));
                other->rb->setLinearVelocity(vb - normal * (j * ib));
                other->rb->activate(true);
            } else {
                rb.setLinearVelocity(va - normal * vn);
            }
        }
        world.updateSingleAabb(&rb);
    }

    // Records a point of a pair; the normal points towards `a`.
    void Note(ColliderRecord* a, ColliderRecord* b, const Vec3& point, const Vec3& normal,
              float distance, bool forced) {
        const bool aLow = a->id < b->id;
        Pair p;
        p.key = PairKey(a->id, b->id);
        p.low = aLow ? a : b;
        p.high = aLow ? b : a;
        p.distance = distance;
        p.point = point;
        p.normal = aLow ? normal : -normal;
        p.forced = forced;
        found.push_back(p);
    }

    void Force(ColliderRecord* a, ColliderRecord* b, const btVector3& point,
               const btVector3& normal, float distance) {
        Note(a, b, ToVec(point), ToVec(normal), distance, true);
    }

    // Pairs found this step, one entry each (the closest point), by key.
    void MergeFound() {
        std::sort(found.begin(), found.end(), [](const Pair& x, const Pair& y) {
            if (x.key != y.key) return x.key < y.key;
            return x.distance < y.distance;
        });
        size_t out = 0;
        for (size_t i = 0; i < found.size(); ++i) {
            if (out > 0 && found[out - 1].key == found[i].key) {
                found[out - 1].forced |= found[i].forced;
                continue;
            }
            found[out++] = found[i];
        }
        found.resize(out);
    }

    const Vec3* NearVelocity(uint64_t key) const {
        auto it = std::lower_bound(near.begin(), near.end(), key,
                                   [](const auto& e, uint64_t k) { return e.first < k; });
        return it != near.end() && it->first == key ? &it->second : nullptr;
    }

    void CollectContacts() {
        const int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const btCollisionObject* o0 = m->getBody0();
            const btCollisionObject* o1 = m->getBody1();
            for (int j = 0; j < m->getNumContacts(); ++j) {
                const btManifoldPoint& pt = m->getContactPoint(j);
                ColliderRecord* a = Resolve(o0, pt.m_index0, pt.getPositionWorldOnA());
                ColliderRecord* b = Resolve(o1, pt.m_index1, pt.getPositionWorldOnB());
                if (!a || !b || a == b || !Meet(SideOf(a), SideOf(b))) continue;
                // Bullet's normal points from the second object to the first.
                Note(a, b, ToVec((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f),
                     ToVec(pt.m_normalWorldOnB), pt.getDistance(), false);
            }
        }
        MergeFound();
        // Walk this step's pairs and the touching ones together, both by key.
        next.clear();
        nextNear.clear();
        begins.clear();
        stays.clear();
        ends.clear();
        size_t i = 0, j = 0;
        while (i < found.size() || j < touching.size()) {
            const bool takeFound =
                j == touching.size() || (i < found.size() && found[i].key <= touching[j].key);
            const bool both = takeFound && j < touching.size() && found[i].key == touching[j].key;
            if (takeFound) {
                const Pair& p = found[i++];
                if (both) ++j;
                if (both) {
                    next.push_back(p);
                    stays.push_back(MakeEvent(EventKind::Stay, p));
                    continue;
                }
                const Vec3* seen = NearVelocity(p.key);
                if (!p.forced && p.distance > kTouchDistance) {
                    // Close but not touching yet; Bullet may already be slowing it.
                    nextNear.emplace_back(p.key, seen ? *seen : RelativeVelocity(p));
                    continue;
                }
                next.push_back(p);
                Event e = MakeEvent(EventKind::Begin, p);
                if (seen) e.relative = *seen;  // the impact speed is the one it came in with
                begins.push_back(e);
                continue;
            }
            Pair last = touching[j++];
            // A side that left the world drops the pair quietly.
            auto lo = byId.find(static_cast<uint32_t>(last.key >> 32));
            auto hi = byId.find(static_cast<uint32_t>(last.key & 0xFFFFFFFFu));
            if (lo == byId.end() || hi == byId.end()) continue;
            last.low = lo->second;
            last.high = hi->second;
            if (StillAbutting(*last.low, *last.high)) {
                next.push_back(last);
                stays.push_back(MakeEvent(EventKind::Stay, last));
                continue;
            }
            ends.push_back(MakeEvent(EventKind::End, last));
        }
        touching.swap(next);
        near.swap(nextNear);
        found.clear();
    }

    // World bounds of one collider's shape.
    bool BoundsOf(const ColliderRecord& c, btVector3& lo, btVector3& hi) const {
        if (c.object) {
            c.object->getCollisionShape()->getAabb(c.object->getWorldTransform(), lo, hi);
            return true;
        }
        if (!c.owner || !c.owner->rb || c.child < 0 || !c.shape) return false;
        const btTransform& body = c.owner->rb->getWorldTransform();
        c.shape.shape->getAabb(c.owner->compound ? body * c.childTransform : body, lo, hi);
        return true;
    }

    // Bullet drops the points of a collider that is one of several on a body
    // as soon as its exact bounds stop overlapping the other's, which makes a
    // resting contact flicker. Such a pair lasts while the bounds are within
    // the breaking distance.
    bool StillAbutting(const ColliderRecord& a, const ColliderRecord& b) const {
        const bool aPart = a.owner && a.owner->compound && a.child >= 0;
        const bool bPart = b.owner && b.owner->compound && b.child >= 0;
        if (!aPart && !bPart) return false;
        btVector3 alo, ahi, blo, bhi;
        if (!BoundsOf(a, alo, ahi) || !BoundsOf(b, blo, bhi)) return false;
        const btVector3 pad(kBreakingDistance, kBreakingDistance, kBreakingDistance);
        return TestAabbAgainstAabb2(alo - pad, ahi + pad, blo, bhi);
    }

    Event MakeEvent(EventKind kind, const Pair& p) const {
        Event e{kind,
                p.key,
                p.low->trigger || p.high->trigger,
                p.low->collider,
                p.high->collider,
                p.low->id,
                p.high->id,
                p.low->owner ? p.low->owner->body : nullptr,
                p.high->owner ? p.high->owner->body : nullptr,
                p.point,
                p.normal,
                p.distance,
                RelativeVelocity(p)};
        return e;
    }

    static Vec3 RelativeVelocity(const Pair& p) {
        const btVector3 zero(0, 0, 0);
        const btVector3& a = p.low->owner ? p.low->owner->eventVelocity : zero;
        const btVector3& b = p.high->owner ? p.high->owner->eventVelocity : zero;
        return ToVec(a - b);
    }

    bool Registered(uint32_t id, Collider* c) const {
        auto it = byId.find(id);
        return it != byId.end() && it->second->collider == c;
    }

    // Calls `f` on every active, enabled listener of the collider's object
    // and its body's object while `selfId` is still in the world.
    template <class F>
    void ForListeners(uint32_t selfId, Collider* self, Rigidbody* body, F&& f) {
        GameObject* targets[2] = {self->gameObject(), body ? body->gameObject() : nullptr};
        if (targets[1] == targets[0]) targets[1] = nullptr;
        for (GameObject* o : targets) {
            if (!o) continue;
            for (size_t i = 0; i < o->components().size(); ++i) {
                if (!Registered(selfId, self)) return;
                Component* comp = o->components()[i].get();
                auto* l = dynamic_cast<ContactListener*>(comp);
                if (l && comp->isActiveAndEnabled()) f(*l);
            }
        }
    }

    void Deliver(const Event& e, bool lowSide) {
        Collider* self = lowSide ? e.low : e.high;
        Collider* other = lowSide ? e.high : e.low;
        const uint32_t selfId = lowSide ? e.lowId : e.highId;
        Rigidbody* selfBody = lowSide ? e.lowBody : e.highBody;
        if (!Registered(selfId, self)) return;
        if (e.trigger) {
            ForListeners(selfId, self, selfBody, [&](ContactListener& l) {
                switch (e.kind) {
                    case EventKind::Begin:
                        l.OnTriggerEnter(*other);
                        break;
                    case EventKind::Stay:
                        l.OnTriggerStay(*other);
                        break;
                    case EventKind::End:
                        l.OnTriggerExit(*other);
                        break;
                }
            });
            return;
        }
        Contact c;
        c.collider = self;
        c.otherCollider = other;
        c.otherObject = other->gameObject();
        c.otherRigidbody = lowSide ? e.highBody : e.lowBody;
        c.point = e.point;
        c.normal = lowSide ? e.normal : -e.normal;
        c.separation = e.kind == EventKind::End ? 0.0f : e.distance;
        c.relativeVelocity = lowSide ? e.relative : -e.relative;
        c.relativeSpeed = glm::length(c.relativeVelocity);
        ForListeners(selfId, self, selfBody, [&](ContactListener& l) {
            switch (e.kind) {
                case EventKind::Begin:
                    l.OnContactBegin(c);
                    break;
                case EventKind::Stay:
                    l.OnContactStay(c);
                    break;
                case EventKind::End:
                    l.OnContactEnd(c);
                    break;
            }
        });
    }

    void Dispatch() {
        // Listeners may deactivate, destroy or add colliders, or even step
        // again: work from a copy.
        work.clear();
        // Enters first: a fast body that crossed a trigger and then struck a
        // solid in the same step met the trigger first, and a listener that
        // retires the body on the strike must still hear the crossing.
        for (const Event& e : begins)
            if (e.trigger) work.push_back(e);
        for (const Event& e : begins)
            if (!e.trigger) work.push_back(e);
        work.insert(work.end(), stays.begin(), stays.end());
        work.insert(work.end(), ends.begin(), ends.end());
        std::vector<Event> batch;
        batch.swap(work);
        for (const Event& e : batch) {
            Deliver(e, true);
            Deliver(e, false);
        }
        batch.clear();
        if (work.empty()) work.swap(batch);  // keep the capacity
    }

    // ---- queries ----------------------------------------------------------

    struct RayCollector : btCollisionWorld::RayResultCallback {
        struct Hit {
            ColliderRecord* c;
            float fraction;
            btVector3 normal;
        };
        explicit RayCollector(std::vector<Hit>& into) : hits(into) {}
        const Impl* impl;
        btVector3 from, to;
        uint32_t mask;
        bool triggers;
        bool all;
        std::vector<Hit>& hits;

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            if (Parked(proxy)) return false;
            const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (o->getUserIndex() != kColliderTag)
                return true;  // a body: its parts are checked per hit
            const auto* c = static_cast<const ColliderRecord*>(o->getUserPointer());
            return Accepts(c);
        }

        bool Accepts(const ColliderRecord* c) const {
            if (!triggers && c->trigger) return false;
            return (mask >> c->layer & 1u) != 0;
        }

        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r,
                                 bool normalInWorldSpace) override {
            const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            const btVector3 point = from.lerp(to, r.m_hitFraction);
            ColliderRecord* c = impl->Resolve(r.m_collisionObject, child, point);
            if (!c || !Accepts(c)) return m_closestHitFraction;
            btVector3 n = r.m_hitNormalLocal;
            if (!normalInWorldSpace) n = r.m_collisionObject->getWorldTransform().getBasis() * n;
            hits.push_back({c, static_cast<float>(r.m_hitFraction), n});
            if (!all) {
                m_closestHitFraction = r.m_hitFraction;
                m_collisionObject = r.m_collisionObject;
            }
            return m_closestHitFraction;
        }
    };

    // A ray's raw hits, kept from cast to cast.
    std::vector<RayCollector::Hit> rayHits;
    std::vector<RaycastHit> rayOut;

    void Cast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t mask,
              bool triggers, bool all, std::vector<RaycastHit>& out) {
        if (!physics::Finite(origin) || !physics::Finite(direction) || std::isnan(maxDistance))
            throw std::invalid_argument("ray cast: origin, direction and length must be numbers");
        const float len = glm::length(direction);
        if (len < 1e-12f) throw std::invalid_argument("ray cast: the direction has no length");
        out.clear();
        if (!(maxDistance > 0)) return;
        maxDistance = std::min(maxDistance, 1e6f);
        Sync();
        const Vec3 dir = direction / len;
        rayHits.clear();
        RayCollector cb{rayHits};
        cb.impl = this;
        cb.from = ToBt(origin);
        cb.to = ToBt(origin + dir * maxDistance);
        cb.mask = mask;
        cb.triggers = triggers;
        cb.all = all;
        world.rayTest(cb.from, cb.to, cb);
        // Nearest first, ties by id; in place and stable (a ray meets few).
        const auto before = [](const RayCollector::Hit& x, const RayCollector::Hit& y) {
            if (x.fraction != y.fraction) return x.fraction < y.fraction;
            return x.c->id < y.c->id;
        };
        for (size_t i = 1; i < cb.hits.size(); ++i) {
            const RayCollector::Hit h = cb.hits[i];
            size_t j = i;
            for (; j > 0 && before(h, cb.hits[j - 1]); --j) cb.hits[j] = cb.hits[j - 1];
            cb.hits[j] = h;
        }
        for (const auto& h : cb.hits) {
            // One hit per collider (a mesh may report several faces): the nearest.
            if (std::any_of(out.begin(), out.end(),
                            [&](const RaycastHit& o) { return o.collider == h.c->collider; }))
                continue;
            RaycastHit hit;
            hit.collider = h.c->collider;
            hit.object = h.c->collider->gameObject();
            hit.rigidbody = h.c->owner ? h.c->owner->body : nullptr;
            hit.distance = h.fraction * maxDistance;
            hit.point = origin + dir * hit.distance;
            Vec3 n = ToVec(h.normal);
            const float nl = glm::length(n);
            n = nl > 1e-9f ? n / nl : -dir;
            if (glm::dot(n, dir) > 0) n = -n;
            hit.normal = n;
            out.push_back(hit);
            if (!all) break;
        }
    }
};

// ---- PhysicsWorld -----------------------------------------------------------

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>()) {
    impl_->engine = &engine;
    impl_->systemId = engine.AddSystem(Phase::Physics, [this](Engine& e) {
        Impl& w = *impl_;
        w.accumulator += e.clock.deltaTicks;
        int n = 0;
        while (w.accumulator >= kFixedStepTicks) {
            if (n == maxStepsPerFrame) {
                w.accumulator = 0;
                break;
            }
            Simulate(kFixedStep);
            w.accumulator -= kFixedStepTicks;
            ++n;
        }
    });
    // Components enabled before the world existed join it now.
    for (Rigidbody* b : engine.scene().FindComponents<Rigidbody>())
        if (b->isActiveAndEnabled() && b->created()) Add(*b);
    for (Collider* c : engine.scene().FindComponents<Collider>())
        if (c->isActiveAndEnabled() && c->created()) Add(*c);
}

PhysicsWorld::~PhysicsWorld() {
    impl_->engine->RemoveSystem(impl_->systemId);
}

PhysicsWorld* PhysicsWorld::Of(const Component& component) {
    GameObject* o = component.gameObject();
    if (!o || !o->scene() || !o->scene()->engine()) return nullptr;
    return o->scene()->engine()->Get<PhysicsWorld>();
}

Vec3 PhysicsWorld::gravity() const {
    return ToVec(impl_->world.getGravity());
}

void PhysicsWorld::SetGravity(const Vec3& g) {
    if (!physics::Finite(g)) throw std::invalid_argument("gravity must be finite");
    impl_->world.setGravity(ToBt(g));
    for (auto& b : impl_->bodies)
        if (b->rb && !(b->rb->getFlags() & BT_DISABLE_WORLD_GRAVITY)) {
            b->rb->setGravity(ToBt(g));
            b->rb->activate(true);
        }
}

namespace {
void RequireLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw std::invalid_argument(fmt::format("layer {} is outside 0..31", layer));
}
}  // namespace

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    RequireLayer(a);
    RequireLayer(b);
    auto set = [&](int row, int bit) {
        if (collide)
            impl_->layerRows[row] |= 1u << bit;
        else
            impl_->layerRows[row] &= ~(1u << bit);
    };
    set(a, b);
    set(b, a);
    impl_->allLayersMeet = std::all_of(std::begin(impl_->layerRows), std::end(impl_->layerRows),
                                       [](uint32_t row) { return row == 0xFFFFFFFFu; });
    if (collide)  // pairs switched back on may be resting: let them look again
        for (auto& body : impl_->bodies)
            if (body->rb && !body->builtKinematic) body->rb->activate(true);
}

bool PhysicsWorld::LayerCollision(int a, int b) const {
    RequireLayer(a);
    RequireLayer(b);
    return impl_->LayersMeet(a, b);
}

bool PhysicsWorld::RayCast(const Vec3& origin, const Vec3& direction, float maxDistance,
                           RaycastHit* hit, uint32_t layerMask, Triggers triggers) {
    auto& hits = impl_->rayOut;
    impl_->Cast(origin, direction, maxDistance, layerMask, triggers == Triggers::Include, false,
                hits);
    if (hits.empty()) return false;
    if (hit) *hit = hits.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RayCastAll(const Vec3& origin, const Vec3& direction,
                                                 float maxDistance, uint32_t layerMask,
                                                 Triggers triggers) {
    std::vector<RaycastHit> out;
    RayCastAll(origin, direction, maxDistance, out, layerMask, triggers);
    return out;
}

void PhysicsWorld::RayCastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                              std::vector<RaycastHit>& out, uint32_t layerMask, Triggers triggers) {
    impl_->Cast(origin, direction, maxDistance, layerMask, triggers == Triggers::Include, true,
                out);
}

void PhysicsWorld::Simulate(float dt) {
    if (!std::isfinite(dt) || dt <= 0)
        throw std::invalid_argument(fmt::format("physics step of {} s", dt));
    impl_->Step(dt);
}

void PhysicsWorld::SyncTransforms() {
    impl_->Sync();
}

uint64_t PhysicsWorld::stepsRun() const {
    return impl_->steps;
}
size_t PhysicsWorld::colliderCount() const {
    return impl_->colliders.size();
}
size_t PhysicsWorld::bodyCount() const {
    return impl_->bodies.size();
}

void PhysicsWorld::Add(Collider& collider) {
    if (!collider.gameObject())
        throw std::invalid_argument("a collider must be on a scene object to join physics");
    if (collider.world_ == this) return;
    if (collider.world_) collider.world_->Remove(collider);
    if (collider.parkedIn_ && collider.parkedIn_ != this) collider.parkedIn_->Forget(collider);
    Impl& w = *impl_;
    std::unique_ptr<ColliderRecord> rec;
    if (collider.parkedIn_ == this) {
        rec = Impl::TakeFrom(w.parkedColliders, collider.parked_);
        collider.parkedIn_ = nullptr;
        collider.parked_ = nullptr;
    } else {
        rec = std::make_unique<ColliderRecord>();
        rec->collider = &collider;
    }
    // A fresh id even when shown again: pairs of its last showing are over.
    rec->id = w.nextId++;
    rec->index = w.colliders.size();
    rec->dirty = true;
    collider.world_ = this;
    collider.record_ = rec.get();
    if (rec->idEntry) {
        rec->idEntry.key() = rec->id;
        rec->idEntry.mapped() = rec.get();
        w.byId.insert(std::move(rec->idEntry));
    } else {
        w.byId[rec->id] = rec.get();
    }
    w.colliders.push_back(std::move(rec));
    w.ownersDirty = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.world_ != this || !collider.record_) return;
    Impl& w = *impl_;
    ColliderRecord* c = collider.record_;
    if (c->object) w.SwitchOff(*c->object);
    w.DetachFromOwner(*c);
    c->idEntry = w.byId.extract(c->id);
    c->parked = true;
    std::unique_ptr<ColliderRecord> rec = Impl::TakeFrom(w.colliders, c);
    rec->index = w.parkedColliders.size();
    w.parkedColliders.push_back(std::move(rec));
    collider.world_ = nullptr;
    collider.record_ = nullptr;
    collider.parkedIn_ = this;
    collider.parked_ = c;
}

void PhysicsWorld::Forget(Collider& collider) {
    if (collider.world_ == this) Remove(collider);
    if (collider.parkedIn_ != this || !collider.parked_) return;
    Impl& w = *impl_;
    std::unique_ptr<ColliderRecord> rec = Impl::TakeFrom(w.parkedColliders, collider.parked_);
    w.RemoveObject(*rec);
    w.Retire(*rec);
    collider.parkedIn_ = nullptr;
    collider.parked_ = nullptr;
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (!body.gameObject())
        throw std::invalid_argument("a rigid body must be on a scene object to join physics");
    if (body.world_ == this) return;
    if (body.world_) body.world_->Remove(body);
    if (body.parkedIn_ && body.parkedIn_ != this) body.parkedIn_->Forget(body);
    Impl& w = *impl_;
    std::unique_ptr<BodyRecord> rec;
    if (body.parkedIn_ == this) {
        rec = Impl::TakeFrom(w.parkedBodies, body.parked_);
        body.parkedIn_ = nullptr;
        body.parked_ = nullptr;
    } else {
        rec = std::make_unique<BodyRecord>();
        rec->body = &body;
        // Room for a usual body's colliders now, as it joins, rather than at
        // its first build in a later step.
        rec->solids.reserve(4);
        rec->triggers.reserve(2);
        rec->parts.reserve(4);
    }
    rec->id = w.nextId++;
    rec->index = w.bodies.size();
    rec->dirty = true;
    body.world_ = this;
    body.record_ = rec.get();
    w.bodies.push_back(std::move(rec));
    w.ownersDirty = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (body.world_ != this || !body.record_) return;
    Impl& w = *impl_;
    BodyRecord* b = body.record_;
    if (b->rb) {
        if (b->inWorld) {
            w.SwitchOff(*b->rb);
            b->parked = true;
        }
        b->inWorld = false;
        btRigidBody& rb = *b->rb;
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
        rb.clearForces();
        // Let go of the colliders' shapes, which may change or go while it is away.
        if (!b->empty) b->empty = std::make_unique<btCompoundShape>(false, 0);
        rb.setCollisionShape(b->empty.get());
    }
    b->shape = b->empty.get();
    b->compound.reset();
    b->parts.clear();
    // Its colliders become static (or join another body) at the next sync.
    for (auto* list : {&b->solids, &b->triggers}) {
        for (ColliderRecord* c : *list) {
            c->owner = nullptr;
            c->child = -1;
            c->dirty = true;
        }
        list->clear();
    }
    w.ownersDirty = true;
    std::unique_ptr<BodyRecord> rec = Impl::TakeFrom(w.bodies, b);
    rec->index = w.parkedBodies.size();
    rec->dirty = true;
    w.parkedBodies.push_back(std::move(rec));
    body.world_ = nullptr;
    body.record_ = nullptr;
    body.parkedIn_ = this;
    body.parked_ = b;
    // Shown again later, it starts from rest.
    body.velocity_ = body.angularVelocity_ = Vec3(0);
    body.force_ = body.torque_ = body.impulse_ = body.angularImpulse_ = Vec3(0);
    body.velocityChange_ = body.angularVelocityChange_ = Vec3(0);
}

void PhysicsWorld::Forget(Rigidbody& body) {
    if (body.world_ == this) Remove(body);
    if (body.parkedIn_ != this || !body.parked_) return;
    Impl& w = *impl_;
    std::unique_ptr<BodyRecord> rec = Impl::TakeFrom(w.parkedBodies, body.parked_);
    if (rec->rb && (rec->inWorld || rec->parked)) w.world.removeRigidBody(rec->rb.get());
    body.parkedIn_ = nullptr;
    body.parked_ = nullptr;
}

void PhysicsWorld::MarkChanged(Collider& collider) {
    ColliderRecord* rec = collider.world_ == this      ? collider.record_
                          : collider.parkedIn_ == this ? collider.parked_
                                                       : nullptr;
    if (!rec) return;
    rec->dirty = true;
    rec->shapeStale = true;
}

void PhysicsWorld::MarkChanged(Rigidbody& body) {
    if (body.world_ != this || !body.record_) return;
    body.record_->dirty = true;
}

}  // namespace rr
