#include "content/ShootingContent.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/SceneKit.h"
#include "game/flow/GunManager.h"
#include "game/shooting/FollowCursor.h"
#include "game/shooting/Gun.h"
#include "game/shooting/ObjectPooler.h"
#include "game/shooting/SM250.h"
#include "game/shooting/ShootingBullet.h"
#include "game/shooting/ShotGun3.h"
#include "game/shooting/ShotRules.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace rr {

namespace {

// --- Projectiles ---------------------------------------------------------------
// The gun scales a projectile to 10 when it fires it, so the template is a
// tenth of the size seen in flight.
constexpr float kFiredScale = 10.0f;
constexpr float kShotSpeed = 60.0f;  // the gun's normal muzzle speed

struct ProjectileLook {
    const char* tag;
    Color color;
    Vec3 size;  // in flight, world units
};
constexpr ProjectileLook kProjectiles[] = {
    {"pistolBullet", {0.85f, 0.62f, 0.25f, 1}, {0.035f, 0.035f, 0.09f}},
    {"shotgunShell", {0.30f, 0.30f, 0.32f, 1}, {0.05f, 0.05f, 0.05f}},
    {"smgBullet", {0.85f, 0.62f, 0.25f, 1}, {0.03f, 0.03f, 0.08f}},
    {"rifleBullet", {0.72f, 0.40f, 0.22f, 1}, {0.03f, 0.03f, 0.11f}},
    {"sniperBullet", {0.72f, 0.40f, 0.22f, 1}, {0.035f, 0.035f, 0.14f}},
};
constexpr float kProjectileMass = 0.02f;

// --- The catcher ---------------------------------------------------------------
// A closed box of walls around the whole range, farther from any muzzle than
// the aiming ray reaches (100), so that it never counts as something aimed at
// but every projectile that misses still touches something and is retired.
constexpr Vec3 kCatcherCentre{16, 0, 0};
constexpr float kCatcherHalfSize = 120.0f;
constexpr float kCatcherWall = 2.0f;
// Longest flight of a normal shot before it meets a wall.
const float kLongestFlight = (std::sqrt(3.0f) * kCatcherHalfSize + kCatcherCentre.x) / kShotSpeed;
// Spare copies beyond what the fastest gun of a tag can have in the air.
constexpr int kSpareProjectiles = 2;

// --- Loose bullets -------------------------------------------------------------
// Bullets slide over the bench: the finger moves them across and along it.
constexpr FollowCursor::Direction kBulletDrag = FollowCursor::Direction::xz;

// --- Revolver --------------------------------------------------------------------
constexpr int kChambers = 6;
constexpr float kChamberRadius = 0.03f;
constexpr float kChamberDiameter = 0.018f;
constexpr Color kChamberColor{0.05f, 0.05f, 0.06f, 1};

// --- Pump shotgun ------------------------------------------------------------------
// The hook's slide poses are in the original model's units; this pivot scale
// turns its stroke into a short pull on our pump.
constexpr float kPumpPivotScale = 0.12f;

std::shared_ptr<Mesh> ProjectileMesh(const Vec3& size) {
    const std::shared_ptr<Mesh> sphere = Mesh::Primitive(PrimitiveType::Sphere);
    std::vector<Vertex> vertices = sphere->vertices();
    const Vec3 scale = size / kFiredScale;
    for (Vertex& v : vertices) {
        v.position *= scale;
        v.normal = glm::normalize(v.normal / scale);
    }
    return std::make_shared<Mesh>("projectile", std::move(vertices), sphere->indices());
}

void RegisterProjectile(Scene& scene, const ProjectileLook& look) {
    auto mesh = ProjectileMesh(look.size);
    auto material = Material::Make(std::string(look.tag), look.color);
    const std::string tag = look.tag;
    const float radius = std::min(look.size.x, look.size.y) * 0.5f / kFiredScale;
    scene.RegisterTemplate(tag, [mesh, material, tag, radius](Scene& s) {
        GameObject* o = s.CreateObject(tag);
        o->tag = tag;
        o->AddComponent<MeshRenderer>(mesh, material);
        o->AddComponent<SphereCollider>(radius);
        auto* body = o->AddComponent<Rigidbody>();
        body->SetMass(kProjectileMass);
        body->SetUseGravity(false);
        body->SetCollisionDetection(CollisionDetection::Continuous);
        o->AddComponent<ShootingBullet>();
        return o;
    });
}

void BuildPool(Scene& scene, const GunManager& guns) {
    std::map<std::string, float> fastest;  // the shortest interval of fire per projectile
    for (const Gun* gun : guns.allGunScript) {
        if (!gun) continue;
        auto [it, fresh] = fastest.emplace(gun->bulletTag, gun->rateOfFire);
        if (!fresh) it->second = std::min(it->second, gun->rateOfFire);
    }
    GameObject* holder = scene.CreateObject("ObjectPooler");
    auto* pool = holder->AddComponent<ObjectPooler>();
    pool->startOrder = -100;  // ready before anything can fire
    for (const ProjectileLook& look : kProjectiles) {
        auto it = fastest.find(look.tag);
        if (it == fastest.end()) continue;
        const float interval = std::max(it->second, 0.05f);
        const int inFlight = static_cast<int>(std::ceil(kLongestFlight / interval));
        pool->itemsToPool.push_back({look.tag, inFlight + kSpareProjectiles, true});
    }
}

void BuildCatcher(Scene& scene) {
    GameObject* catcher = scene.CreateObject("bulletCatcher");
    catcher->transform().SetPosition(kCatcherCentre);
    const float span = 2 * kCatcherHalfSize + 2 * kCatcherWall;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            Vec3 offset(0), size(span);
            offset[axis] = side * (kCatcherHalfSize + kCatcherWall * 0.5f);
            size[axis] = kCatcherWall;
            GameObject* wall = scene.CreateObject("wall", catcher);
            wall->tag = shot::kCatcherTag;
            wall->transform().SetLocalPosition(offset);
            wall->AddComponent<BoxCollider>(size);
        }
    }
}

GameObject* FindPart(GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (Transform* c : root->transform().children()) {
        if (c->gameObject()->name == name) return c->gameObject();
        if (GameObject* found = FindPart(c->gameObject(), name)) return found;
    }
    return nullptr;
}

// A pivot under `part`'s parent, placed so that `part` at local `rest` under
// it stays exactly where it stands now.
GameObject* PivotFor(Scene& scene, GameObject* part, const Vec3& rest, float scale) {
    Transform& t = part->transform();
    GameObject* pivot = scene.CreateObject(part->name + "Pivot", t.parent()->gameObject());
    pivot->transform().SetLocalScale(Vec3(scale));
    pivot->transform().SetLocalPosition(t.localPosition() - rest * scale);
    t.SetParent(&pivot->transform(), true);
    t.SetLocalPosition(rest);
    return pivot;
}

void AddRevolverHooks(SceneKit& kit, Gun& gun, const SoundLibrary* sounds) {
    GameObject* cylinder = FindPart(gun.gameObject(), "cylinder");
    GameObject* hammer = FindPart(gun.gameObject(), "hammer");
    auto* hooks = gun.gameObject()->AddComponent<SM250>();
    if (cylinder) {
        // The cylinder turns about the barrel's axis, so it hangs from an unturned pivot.
        GameObject* pivot = kit.Point("cylinderPivot", cylinder->transform().parent()->gameObject(),
                                      cylinder->transform().localPosition());
        cylinder->transform().SetParent(&pivot->transform(), true);
        for (int i = 0; i < kChambers; ++i) {
            const float a = glm::radians(60.0f * static_cast<float>(i));
            kit.Tube("chamber", pivot,
                     {kChamberRadius * std::cos(a), kChamberRadius * std::sin(a), 0.046f},
                     kChamberDiameter, 0.004f, kChamberColor);
        }
        hooks->cylinder = pivot;
    }
    if (hammer) {
        // The hook's hammer poses are offsets under a pivot that keeps today's hammer at rest.
        PivotFor(kit.scene(), hammer, hooks->hammerDown, 1.0f);
        hooks->hammer = hammer;
    }
    if (sounds) {
        hooks->_hammer = sounds->Get("click");
        hooks->_cylinderRotate = sounds->Get("click");
        hooks->_hammerReverse = sounds->Get("click");
    }
    gun.afterReload.AddCall(hooks, "RotateCylinder");
    gun.beforeShoot.AddCall(hooks, "HammerTrigger");
    gun.afterShoot.AddCall(hooks, "HammerTriggerReverse");
    gun.afterShoot.AddCall(hooks, "RotateCylinderAfterShoot");
}

void AddPumpHooks(Scene& scene, Gun& gun, const SoundLibrary* sounds) {
    auto* hooks = gun.gameObject()->AddComponent<ShotGun3>();
    if (GameObject* pump = FindPart(gun.gameObject(), "pump")) {
        PivotFor(scene, pump, hooks->slideForward, kPumpPivotScale);
        hooks->reloadedGO = pump;
    }
    if (sounds) hooks->siksik = sounds->Get("reload");
    gun.afterShoot.AddCall(hooks, "ReloadTrigger");
    gun.afterTotalBulletReload.AddCall(hooks, "ReloadTrigger");
}

}  // namespace

void BuildShootingContent(Scene& scene, GunManager& guns, const SoundLibrary* sounds) {
    SceneKit kit(scene);
    for (const ProjectileLook& look : kProjectiles) RegisterProjectile(scene, look);
    BuildPool(scene, guns);
    BuildCatcher(scene);
    for (Gun* gun : guns.allGunScript) {
        if (!gun) continue;
        for (GameObject* b : gun->bullets)
            if (auto* drag = b ? b->GetComponent<FollowCursor>() : nullptr)
                drag->direction = kBulletDrag;
        if (FindPart(gun->gameObject(), "cylinder") && FindPart(gun->gameObject(), "hammer"))
            AddRevolverHooks(kit, *gun, sounds);
        else if (FindPart(gun->gameObject(), "pump"))
            AddPumpHooks(scene, *gun, sounds);
    }
}

}  // namespace rr
