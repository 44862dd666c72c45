/*
 * Provides a complete small shooting range for tests to derive from, running without a window. A
 * test picks Options and calls Build once, which creates the managers, camera, projectile pool,
 * gun and stand in that order and then starts the scene. After that it drives the game through
 * pointer events, state changes and stepped time, and reads results from the pointers the fixture
 * keeps. Those pointers are not owning: the objects belong to the engine's scene, and they stay
 * null until Build, or for good when an option leaves the part out.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/competition/ScoreboardManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GunManager.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/FollowCursor.h"
#include "game/shooting/Gun.h"
#include "game/shooting/ObjectPooler.h"
#include "game/shooting/ShootingBullet.h"
#include "game/targets/Target.h"
#include "game/targets/TargetCircle.h"
#include "game/targets/ThemeManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/Analytics.h"
#include "platform/services/Haptics.h"
#include "platform/services/Trace.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

namespace rr::test {

// Compares the straight-line distance, not each axis, with eps, and prints both points on failure,
// so a mismatch can be read from the test log.
inline ::testing::AssertionResult Near(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    if (glm::length(a - b) <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ", " << a.z << ") is not near (" << b.x << ", " << b.y
           << ", " << b.z << ")";
}

// Pitch in (-160, 200], as the gun records it.
inline float SignedPitch(float x) {
    // Moves just the values above 200 down by a turn: 350 becomes -10 while 200 stays 200. The
    // input is expected to be within 0 to 360, as a single turn is taken off.
    return x > 200 ? x - 360 : x;
}

// A small range on a headless engine: a camera at the origin looking down +x,
// one gun in hand one unit ahead of it with its muzzle pointing down the
// range, a pool of its projectiles, and optionally a stand 12 units down the
// range: a board tagged "zeroPoint" with a centre ring tagged "targetCircle".
// The gun may also get a magazine, slots and three loose bullets to load.
class ShootingTest : public ::testing::Test {
  protected:
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr const char* kBulletTag = "testBullet";
    static constexpr float kStandX = 12.0f;

    struct Options {
        bool stand = true;
        int ringPoint = 150;
        int poolSize = 8;
        bool poolExpands = false;
        bool loading = false;  // magazine, slots and loose bullets
        int slots = 3;
    };

    // Trace, haptics and analytics are already added by the member initialisers when this body
    // runs.
    ShootingTest() {
        engine.Add<TweenSystem>(engine);
        world = &engine.Add<PhysicsWorld>(engine);
        input = &engine.Add<Input>(engine);
    }

    void Build() { Build(Options{}); }
    // The order matters. BuildGun copies game->cam and registers the gun with the gun manager, so
    // the managers and the camera come first, and the projectile template is registered before
    // Load because the pool needs it when it starts.
    void Build(const Options& o) {
        Scene& s = engine.scene();
        GameObject* managers = s.CreateObject("managers");
        game = managers->AddComponent<GameManager>();
        guns = managers->AddComponent<GunManager>();
        themes = managers->AddComponent<ThemeManager>();
        board = managers->AddComponent<ScoreboardManager>();

        GameObject* camObject = s.CreateObject("camera");
        camObject->tag = "MainCamera";
        camera = camObject->AddComponent<Camera>();
        camera->nearClip = 0.05f;
        // A yaw of 90 degrees turns the forward axis from +z to +x, the direction in which the
        // stand is placed. The gun gets the same yaw.
        camObject->transform().SetEulerAngles({0, 90, 0});
        game->cam = &camObject->transform();

        RegisterProjectile();
        GameObject* poolObject = s.CreateObject("pool");
        pool = poolObject->AddComponent<ObjectPooler>();
        pool->startOrder = -100;
        pool->itemsToPool.push_back({kBulletTag, o.poolSize, o.poolExpands});

        BuildGun(o);
        if (o.stand) BuildStand(o);

        s.Load();
        Frames(1);  // starts
        // Set after the first frame, so this single theme replaces whatever the starts have
        // chosen.
        themes->themeOrder = {0};
        themes->currentTheme = 0;
    }

    void RegisterProjectile() {
        engine.scene().RegisterTemplate(kBulletTag, [](Scene& s) {
            GameObject* o = s.CreateObject(kBulletTag);
            o->tag = kBulletTag;
            o->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Sphere), nullptr);
            o->AddComponent<SphereCollider>(0.003f);
            auto* body = o->AddComponent<Rigidbody>();
            body->SetMass(0.02f);
            body->SetUseGravity(false);
            // A sphere of 3 mm radius that moves fast can pass a thin box between two physics
            // steps; continuous detection tests the path travelled, so the 0.05 thick ring is not
            // skipped.
            body->SetCollisionDetection(CollisionDetection::Continuous);
            o->AddComponent<ShootingBullet>();
            return o;
        });
    }

    // Needs the gun manager and game->cam from Build. The loading parts are attached before the
    // gun is added to the manager's list, and all of it happens before the scene starts.
    void BuildGun(const Options& o) {
        Scene& s = engine.scene();
        GameObject* g = s.CreateObject("gun");
        g->transform().SetPosition({1, -0.3f, 0});
        g->transform().SetEulerAngles({0, 90, 0});
        gun = g->AddComponent<Gun>();
        gun->bulletTag = kBulletTag;
        gun->cam = game->cam;
        gun->audioSource = g->AddComponent<AudioSource>();
        GameObject* muzzle = s.CreateObject("muzzle", g);
        // Half a unit along the gun's forward axis. With the gun at (1, -0.3, 0) facing +x, the
        // muzzle is at (1.5, -0.3, 0) in the world.
        muzzle->transform().SetLocalPosition({0, 0, 0.5f});
        gun->shootingBullet = &muzzle->transform();
        if (o.loading) BuildLoading(o);
        guns->allGunScript.push_back(gun);
    }

    // Out of the gun, beside it and facing the camera: the magazine at local
    // (0.3, 0, 0.3) with its slots on top, three bullets in a row beyond it,
    // all at the same depth from the camera.
    void BuildLoading(const Options& o) {
        Scene& s = engine.scene();
        GameObject* g = gun->gameObject();
        GameObject* mag = s.CreateObject("magazine", g);
        mag->tag = "magazine";
        mag->transform().SetLocalPosition({0.3f, 0, 0.3f});
        mag->transform().SetLocalEulerAngles({0, 0, 20});
        mag->AddComponent<BoxCollider>(Vec3(0.12f))->SetTrigger(true);
        gun->magazine = &mag->transform();
        for (int i = 0; i < o.slots; ++i) {
            GameObject* slot = s.CreateObject("slot" + std::to_string(i), mag);
            // The offsets are centred for three slots: z is -0.03, 0 and 0.03. With more slots the
            // row grows towards one side, so a fourth lands at 0.06.
            slot->transform().SetLocalPosition({0, 0.08f, 0.03f * static_cast<float>(i - 1)});
            gun->bulletTargets.push_back(&slot->transform());
        }
        // The seat hangs on the gun and not on the magazine, so it keeps its place while the
        // magazine travels towards it. Its tilt of 10 degrees about x differs from the magazine's
        // 20 about z, which makes the rotation of the move visible to a test.
        GameObject* seat = s.CreateObject("magazineSeat", g);
        seat->transform().SetLocalPosition({0, -0.1f, 0});
        seat->transform().SetLocalEulerAngles({10, 0, 0});
        gun->magazineTargetPos = &seat->transform();
        // Always three bullets, whatever the number of slots, so Options::slots can make the
        // magazine smaller or larger than the supply.
        for (int i = 0; i < 3; ++i) {
            GameObject* b = s.CreateObject("bullet" + std::to_string(i), g);
            b->transform().SetLocalPosition({0.5f + 0.1f * static_cast<float>(i), 0, 0.3f});
            b->transform().SetLocalEulerAngles({0, 0, 90});
            b->AddComponent<BoxCollider>(Vec3(0.04f));
            b->AddComponent<Bullet>();
            b->AddComponent<FollowCursor>();
            gun->bullets.push_back(b);
        }
        // This pose and the camera's have no parent, so they stay fixed in the world when the gun
        // moves.
        GameObject* firing = s.CreateObject("firingPose");
        firing->transform().SetPosition({2, 0, 0});
        firing->transform().SetEulerAngles({0, 90, 0});
        gun->afterCompleteReloadTr = &firing->transform();
        GameObject* camTarget = s.CreateObject("stageOneCamera");
        camTarget->transform().SetPosition({0.5f, 0.2f, 0});
        camTarget->transform().SetEulerAngles({2, 90, 0});
        gun->camTarget = &camTarget->transform();
    }

    void BuildStand(const Options& o) {
        Scene& s = engine.scene();
        GameObject* stand = s.CreateObject("stand");
        stand->tag = "zeroPoint";
        stand->transform().SetPosition({kStandX, 0, 0});
        stand->AddComponent<BoxCollider>(Vec3(0.1f, 6, 6));
        target = stand->AddComponent<Target>();
        target->targetParent = stand;
        GameObject* r = s.CreateObject("ring", stand);
        r->tag = "targetCircle";
        // The board's near face is at x = 12 - 0.05 = 11.95, while the ring spans 11.875 to
        // 11.925. A shot down the range therefore meets the ring first within its 1 by 1 area and
        // the board outside it.
        r->transform().SetLocalPosition({-0.1f, 0, 0});
        r->AddComponent<BoxCollider>(Vec3(0.05f, 1, 1));
        ring = r->AddComponent<TargetCircle>();
        ring->point = o.ringPoint;
        ring->targetParent = stand;
        // One stand serves as the target of all three stages, so a test can go through a course
        // without building three.
        game->targets = {stand, stand, stand};
    }

    void Frames(int n) { engine.RunFrames(static_cast<uint64_t>(n), kStep); }
    void Seconds(double s) { engine.RunSeconds(s, kStep); }
    template <class F>
    bool RunUntil(F&& done, double limit = 10.0) {
        // The condition is tested before each step, so no frame runs if it already holds. The
        // limit is in engine seconds, and a last test after it catches a change made by the final
        // frame.
        for (double t = 0; t < limit; t += kStep) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    // Pointer changes, one frame each (the input takes one change per frame).
    void Press(Vec2 p) { Pointer(PointerEvent::Type::Down, p); }
    void Drag(Vec2 p) { Pointer(PointerEvent::Type::Move, p); }
    void Lift(Vec2 p) { Pointer(PointerEvent::Type::Up, p); }
    void Pointer(PointerEvent::Type type, Vec2 p) {
        // The event is queued first and the frame then consumes it, so its effects are visible as
        // soon as the call returns.
        input->Push(PointerEvent{type, p, 0});
        Frames(1);
    }

    // The mechanic is set first so that it is already in force when the state changes to shooting.
    void StartShooting(MechanicState mechanic = MechanicState::NORMAL) {
        game->SetMechanicState(mechanic);
        game->SetGameState(GameState::SHOOTING_START);
    }

    int ActiveProjectiles() const {
        int n = 0;
        // An active copy counts as in flight. The null test is needed because a pooled reference
        // becomes empty when its object is destroyed.
        for (const auto& ref : pool->pooledObjects())
            if (ref && ref->activeSelf()) ++n;
        return n;
    }
    GameObject* FlyingProjectile() const {
        for (const auto& ref : pool->pooledObjects())
            if (ref && ref->activeSelf()) return ref.get();
        return nullptr;
    }

    // The engine must stay the first of these members: the references below are initialised from
    // it in declaration order, and haptics and analytics take the trace declared before them.
    Engine engine;
    Trace& trace = engine.Add<Trace>(&engine);
    Haptics& haptics = engine.Add<Haptics>(trace);
    Analytics& analytics = engine.Add<Analytics>(trace);
    PhysicsWorld* world = nullptr;
    Input* input = nullptr;

    GameManager* game = nullptr;
    GunManager* guns = nullptr;
    ThemeManager* themes = nullptr;
    ScoreboardManager* board = nullptr;
    Camera* camera = nullptr;
    // The pixel where a world point shows.
    Vec2 ScreenOf(const Vec3& world) const {
        const Vec3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    ObjectPooler* pool = nullptr;
    Gun* gun = nullptr;
    Target* target = nullptr;
    TargetCircle* ring = nullptr;
};

}  // namespace rr::test
