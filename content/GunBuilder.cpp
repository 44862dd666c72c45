#include "content/GunBuilder.h"

#include <algorithm>
#include <cmath>

#include "content/Designer.h"
#include "content/SceneKit.h"
#include "content/Textures.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/FollowCursor.h"
#include "game/shooting/Gun.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace rr {

namespace {
using P = PrimitiveType;

constexpr Color kBrass{0.85f, 0.66f, 0.28f, 1};
constexpr Color kCopper{0.72f, 0.40f, 0.22f, 1};
constexpr Color kShellRed{0.72f, 0.12f, 0.10f, 1};
constexpr Color kLens{0.15f, 0.35f, 0.55f, 1};
constexpr Color kSight{0.95f, 0.55f, 0.10f, 1};
constexpr Color kMagazine{0.16f, 0.16f, 0.18f, 1};

// On the bench the gun's right side faces the player: the magazine stands
// in front of the grip and the loose bullets lie nearer still, side by side.
constexpr float kBenchTopLocalY = -0.33f;
constexpr Vec3 kMagazineOnBench{0.3f, kBenchTopLocalY, 0.12f};
constexpr float kBulletsRowX = 0.5f;
constexpr float kScopeFieldOfView = 11.0f;
// Far enough to leave the barrel and suppressor out of the scope's own view.
constexpr float kScopeNearClip = 0.9f;

// Seconds and sizes of the muzzle flash and its smoke.
constexpr float kFlashLifetime = 0.12f;
constexpr float kSmokeLifetime = 0.7f;
}  // namespace

Gun* GunBuilder::Build(const GunSpec& spec, GameObject* parent) {
    GameObject* root =
        kit_.Point(spec.name, parent, design::kGunRest.position, design::kGunRest.euler);
    GameObject* model = kit_.Point("model", root, {0, 0, 0});
    model->transform().SetLocalScale(Vec3(spec.size));
    Model m = Parts(model, spec);
    m.muzzle *= spec.size;
    m.magazineSeat *= spec.size;
    m.magazineSize *= spec.size;
    m.scopeEye *= spec.size;

    Gun* gun = root->AddComponent<Gun>();
    gun->rateOfFire = spec.rateOfFire;
    gun->bulletTag = spec.bulletTag;
    gun->cam = links_.camera;
    gun->afterCompleteReloadTr = links_.firingPose;
    gun->camTarget = links_.stageCamera;
    gun->gunMovDuration = 1.0f;
    gun->totalBullet = 3;

    GameObject* muzzle = kit_.Point("shootingBullet", root, m.muzzle);
    gun->shootingBullet = &muzzle->transform();
    AddMuzzleEffects(*gun, root, m.muzzle);

    gun->audioSource = root->AddComponent<AudioSource>();
    if (links_.sounds) {
        gun->shoot = links_.sounds->Get(spec.shotSound);
        gun->metalImpact = links_.sounds->Get("metal");
        gun->woodImpact = links_.sounds->Get("wood");
        gun->reload = links_.sounds->Get("reload");
        gun->bulletPut = links_.sounds->Get("bulletPut");
    }

    AddMagazine(*gun, root, spec, m);
    AddLooseBullets(*gun, root, spec);

    if (spec.type == GunType::SNIPER_RIFLE) {
        gun->imSniper = true;
        gun->sniperScope = AddScope(root, m.scopeEye);
    }
    return gun;
}

GameObject* GunBuilder::BuildModel(const GunSpec& spec, GameObject* parent) {
    GameObject* model = kit_.Point("model", parent, {0, 0, 0});
    model->transform().SetLocalScale(Vec3(spec.size));
    Parts(model, spec);
    return model;
}

GunBuilder::Model GunBuilder::Parts(GameObject* model, const GunSpec& spec) {
    Model m;
    switch (spec.model) {
        case GunModel::Pistol:
            m = Pistol(model, spec);
            break;
        case GunModel::Revolver:
            m = Revolver(model, spec);
            break;
        case GunModel::MachinePistol:
            m = MachinePistol(model, spec);
            break;
        case GunModel::PumpShotgun:
            m = PumpShotgun(model, spec);
            break;
        case GunModel::DoubleBarrel:
            m = DoubleBarrel(model, spec);
            break;
        case GunModel::Smg:
            m = Smg(model, spec);
            break;
        case GunModel::Rifle:
            m = Rifle(model, spec);
            break;
        case GunModel::Sniper:
            m = Sniper(model, spec);
            break;
    }
    return m;
}

// --- Models: barrel along +z, sights up, origin at the trigger ----------------

GunBuilder::Model GunBuilder::Pistol(GameObject* g, const GunSpec& s) {
    kit_.Part("slide", g, P::Cube, {0, 0.05f, 0.06f}, {0.07f, 0.075f, 0.30f}, s.body);
    kit_.Part("frame", g, P::Cube, {0, 0.0f, 0.05f}, {0.064f, 0.04f, 0.26f}, s.accent);
    kit_.Part("grip", g, P::Cube, {0, -0.10f, -0.055f}, {0.06f, 0.18f, 0.085f}, s.grip, {14, 0, 0});
    kit_.Part("triggerGuard", g, P::Cube, {0, -0.045f, 0.055f}, {0.014f, 0.035f, 0.075f}, s.accent);
    kit_.Part("frontSight", g, P::Cube, {0, 0.094f, 0.19f}, {0.012f, 0.014f, 0.02f}, kSight);
    kit_.Part("rearSight", g, P::Cube, {0, 0.094f, -0.07f}, {0.04f, 0.014f, 0.015f}, s.accent);
    kit_.Tube("barrel", g, {0, 0.05f, 0.215f}, 0.028f, 0.02f, s.accent);
    return {{0, 0.05f, 0.23f}, {0, -0.115f, -0.06f}, {14, 0, 0}, {0.045f, 0.15f, 0.065f}};
}

GunBuilder::Model GunBuilder::Revolver(GameObject* g, const GunSpec& s) {
    kit_.Part("frame", g, P::Cube, {0, 0.035f, 0.02f}, {0.06f, 0.085f, 0.16f}, s.body);
    GameObject* cylinder = kit_.Tube("cylinder", g, {0, 0.045f, 0.03f}, 0.1f, 0.09f, s.accent);
    (void)cylinder;
    kit_.Tube("barrel", g, {0, 0.07f, 0.22f}, 0.036f, 0.26f, s.body);
    kit_.Part("rib", g, P::Cube, {0, 0.092f, 0.2f}, {0.016f, 0.012f, 0.26f}, s.body);
    kit_.Part("hammer", g, P::Cube, {0, 0.095f, -0.065f}, {0.02f, 0.04f, 0.03f}, s.accent,
              {-20, 0, 0});
    kit_.Part("grip", g, P::Cube, {0, -0.08f, -0.07f}, {0.055f, 0.16f, 0.08f}, s.grip, {18, 0, 0});
    kit_.Part("triggerGuard", g, P::Cube, {0, -0.03f, 0.02f}, {0.012f, 0.035f, 0.06f}, s.body);
    kit_.Part("frontSight", g, P::Cube, {0, 0.1f, 0.34f}, {0.01f, 0.02f, 0.02f}, kSight);
    // A speed loader drops the rounds into the cylinder.
    return {{0, 0.07f, 0.36f}, {0, 0.045f, -0.04f}, {90, 0, 0}, {0.08f, 0.03f, 0.08f}};
}

GunBuilder::Model GunBuilder::MachinePistol(GameObject* g, const GunSpec& s) {
    Model m = Pistol(g, s);
    kit_.Part("compensator", g, P::Cube, {0, 0.05f, 0.24f}, {0.06f, 0.06f, 0.06f}, s.accent);
    kit_.Part("foreGrip", g, P::Cube, {0, -0.05f, 0.15f}, {0.03f, 0.08f, 0.035f}, s.grip);
    kit_.Part("fireSelector", g, P::Cube, {0.036f, 0.02f, -0.01f}, {0.008f, 0.02f, 0.03f},
              s.accent);
    m.muzzle = {0, 0.05f, 0.28f};
    m.magazineSize = {0.045f, 0.24f, 0.065f};
    m.magazineSeat = {0, -0.15f, -0.07f};
    return m;
}

GunBuilder::Model GunBuilder::PumpShotgun(GameObject* g, const GunSpec& s) {
    kit_.Part("receiver", g, P::Cube, {0, 0.02f, 0.02f}, {0.07f, 0.1f, 0.28f}, s.body);
    kit_.Tube("barrel", g, {0, 0.045f, 0.52f}, 0.042f, 0.74f, s.body);
    kit_.Tube("tube", g, {0, -0.005f, 0.44f}, 0.036f, 0.6f, s.body);
    kit_.Part("pump", g, P::Cube, {0, -0.005f, 0.42f}, {0.062f, 0.062f, 0.2f}, s.accent);
    kit_.Part("bead", g, P::Sphere, {0, 0.072f, 0.88f}, {0.014f, 0.014f, 0.014f}, kSight);
    kit_.Part("grip", g, P::Cube, {0, -0.07f, -0.14f}, {0.055f, 0.14f, 0.075f}, s.grip, {22, 0, 0});
    kit_.Part("stock", g, P::Cube, {0, -0.04f, -0.36f}, {0.058f, 0.13f, 0.34f}, s.accent,
              {-6, 0, 0});
    kit_.Part("butt", g, P::Cube, {0, -0.06f, -0.535f}, {0.062f, 0.16f, 0.02f}, s.grip, {-6, 0, 0});
    kit_.Part("triggerGuard", g, P::Cube, {0, -0.045f, -0.05f}, {0.014f, 0.035f, 0.07f}, s.body);
    // Shells go into a side saddle on the receiver.
    return {{0, 0.045f, 0.9f}, {0.048f, 0.02f, 0.02f}, {0, 0, 0}, {0.025f, 0.07f, 0.16f}};
}

GunBuilder::Model GunBuilder::DoubleBarrel(GameObject* g, const GunSpec& s) {
    kit_.Part("action", g, P::Cube, {0, 0.02f, 0.0f}, {0.085f, 0.09f, 0.16f}, s.body);
    kit_.Tube("barrelLeft", g, {-0.022f, 0.04f, 0.45f}, 0.042f, 0.76f, s.body);
    kit_.Tube("barrelRight", g, {0.022f, 0.04f, 0.45f}, 0.042f, 0.76f, s.body);
    kit_.Part("rib", g, P::Cube, {0, 0.066f, 0.45f}, {0.012f, 0.01f, 0.76f}, s.body);
    kit_.Part("forend", g, P::Cube, {0, 0.0f, 0.26f}, {0.07f, 0.05f, 0.24f}, s.accent);
    kit_.Part("stock", g, P::Cube, {0, -0.045f, -0.29f}, {0.06f, 0.13f, 0.42f}, s.accent,
              {-8, 0, 0});
    kit_.Part("triggerGuard", g, P::Cube, {0, -0.04f, -0.02f}, {0.014f, 0.035f, 0.07f}, s.body);
    kit_.Part("bead", g, P::Sphere, {0, 0.078f, 0.82f}, {0.014f, 0.014f, 0.014f}, kSight);
    return {{0, 0.04f, 0.84f}, {0.05f, 0.02f, 0.26f}, {0, 0, 0}, {0.025f, 0.06f, 0.14f}};
}

GunBuilder::Model GunBuilder::Smg(GameObject* g, const GunSpec& s) {
    kit_.Part("receiver", g, P::Cube, {0, 0.03f, 0.05f}, {0.07f, 0.1f, 0.36f}, s.body);
    kit_.Part("shroud", g, P::Cube, {0, 0.04f, 0.3f}, {0.06f, 0.07f, 0.14f}, s.accent);
    kit_.Tube("barrel", g, {0, 0.04f, 0.41f}, 0.026f, 0.1f, s.accent);
    kit_.Part("grip", g, P::Cube, {0, -0.08f, -0.06f}, {0.05f, 0.13f, 0.07f}, s.grip, {16, 0, 0});
    kit_.Part("foreGrip", g, P::Cube, {0, -0.06f, 0.25f}, {0.035f, 0.09f, 0.04f}, s.grip);
    kit_.Part("stockBarTop", g, P::Cube, {0, 0.04f, -0.25f}, {0.016f, 0.016f, 0.26f}, s.accent);
    kit_.Part("stockBarLow", g, P::Cube, {0, -0.02f, -0.25f}, {0.016f, 0.016f, 0.26f}, s.accent);
    kit_.Part("buttPlate", g, P::Cube, {0, 0.01f, -0.385f}, {0.05f, 0.1f, 0.02f}, s.grip);
    kit_.Part("sightRail", g, P::Cube, {0, 0.088f, 0.05f}, {0.03f, 0.016f, 0.26f}, s.accent);
    kit_.Part("redDot", g, P::Cube, {0, 0.12f, 0.02f}, {0.04f, 0.045f, 0.07f}, s.accent);
    kit_.Part("redDotLens", g, P::Cube, {0, 0.125f, 0.056f}, {0.026f, 0.026f, 0.004f}, kLens);
    return {{0, 0.04f, 0.47f}, {0, -0.12f, 0.1f}, {4, 0, 0}, {0.04f, 0.2f, 0.055f}};
}

GunBuilder::Model GunBuilder::Rifle(GameObject* g, const GunSpec& s) {
    kit_.Part("receiver", g, P::Cube, {0, 0.03f, 0.05f}, {0.07f, 0.11f, 0.42f}, s.body);
    kit_.Part("handguard", g, P::Cube, {0, 0.035f, 0.42f}, {0.075f, 0.085f, 0.32f}, s.accent);
    kit_.Tube("barrel", g, {0, 0.04f, 0.7f}, 0.026f, 0.26f, s.accent);
    kit_.Tube("muzzleBrake", g, {0, 0.04f, 0.85f}, 0.04f, 0.06f, s.accent);
    kit_.Part("frontSight", g, P::Cube, {0, 0.1f, 0.56f}, {0.012f, 0.05f, 0.016f}, s.accent);
    kit_.Part("carryRail", g, P::Cube, {0, 0.095f, 0.04f}, {0.035f, 0.02f, 0.3f}, s.accent);
    kit_.Part("optic", g, P::Cube, {0, 0.125f, 0.04f}, {0.045f, 0.045f, 0.1f}, s.accent);
    kit_.Part("opticLens", g, P::Cube, {0, 0.125f, 0.091f}, {0.03f, 0.03f, 0.004f}, kLens);
    kit_.Part("grip", g, P::Cube, {0, -0.09f, -0.07f}, {0.05f, 0.14f, 0.07f}, s.grip, {18, 0, 0});
    kit_.Part("stock", g, P::Cube, {0, 0.0f, -0.33f}, {0.06f, 0.12f, 0.3f}, s.body);
    kit_.Part("buttPad", g, P::Cube, {0, -0.01f, -0.485f}, {0.065f, 0.15f, 0.02f}, s.grip);
    kit_.Part("triggerGuard", g, P::Cube, {0, -0.04f, 0.01f}, {0.014f, 0.035f, 0.08f}, s.body);
    return {{0, 0.04f, 0.89f}, {0, -0.13f, 0.12f}, {12, 0, 0}, {0.045f, 0.2f, 0.09f}};
}

GunBuilder::Model GunBuilder::Sniper(GameObject* g, const GunSpec& s) {
    kit_.Part("receiver", g, P::Cube, {0, 0.02f, 0.02f}, {0.07f, 0.1f, 0.46f}, s.body);
    kit_.Tube("barrel", g, {0, 0.035f, 0.62f}, 0.03f, 0.78f, s.accent);
    kit_.Tube("suppressor", g, {0, 0.035f, 1.05f}, 0.05f, 0.14f, s.accent);
    kit_.Tube("scopeBody", g, {0, 0.125f, 0.04f}, 0.055f, 0.36f, s.accent);
    kit_.Tube("scopeFront", g, {0, 0.125f, 0.25f}, 0.075f, 0.07f, s.accent);
    kit_.Tube("scopeRear", g, {0, 0.125f, -0.15f}, 0.068f, 0.06f, s.accent);
    kit_.Part("scopeLens", g, P::Cube, {0, 0.125f, 0.286f}, {0.05f, 0.05f, 0.004f}, kLens);
    kit_.Part("mountFront", g, P::Cube, {0, 0.085f, 0.12f}, {0.03f, 0.04f, 0.03f}, s.accent);
    kit_.Part("mountRear", g, P::Cube, {0, 0.085f, -0.05f}, {0.03f, 0.04f, 0.03f}, s.accent);
    kit_.Part("boltHandle", g, P::Cube, {0.055f, 0.03f, -0.1f}, {0.05f, 0.012f, 0.012f}, s.accent);
    kit_.Part("boltKnob", g, P::Sphere, {0.085f, 0.03f, -0.1f}, {0.03f, 0.03f, 0.03f}, s.accent);
    kit_.Part("grip", g, P::Cube, {0, -0.08f, -0.17f}, {0.05f, 0.13f, 0.07f}, s.grip, {20, 0, 0});
    kit_.Part("stock", g, P::Cube, {0, -0.03f, -0.42f}, {0.065f, 0.13f, 0.4f}, s.body);
    kit_.Part("cheekRest", g, P::Cube, {0, 0.05f, -0.42f}, {0.05f, 0.04f, 0.22f}, s.grip);
    kit_.Part("buttPad", g, P::Cube, {0, -0.035f, -0.625f}, {0.07f, 0.15f, 0.02f}, s.grip);
    kit_.Part("bipodLeft", g, P::Cube, {-0.03f, -0.07f, 0.5f}, {0.012f, 0.16f, 0.012f}, s.accent,
              {0, 0, 14});
    kit_.Part("bipodRight", g, P::Cube, {0.03f, -0.07f, 0.5f}, {0.012f, 0.16f, 0.012f}, s.accent,
              {0, 0, -14});
    kit_.Part("triggerGuard", g, P::Cube, {0, -0.04f, -0.08f}, {0.014f, 0.035f, 0.07f}, s.body);
    Model m{{0, 0.035f, 1.13f}, {0, -0.065f, 0.06f}, {0, 0, 0}, {0.045f, 0.09f, 0.1f}};
    // The scope's view starts at its front lens and reaches past the muzzle.
    m.scopeEye = {0, 0.125f, 0.32f};
    return m;
}

// --- Shared parts -----------------------------------------------------------

void GunBuilder::AddMuzzleEffects(Gun& gun, GameObject* root, const Vec3& muzzle) {
    GameObject* flash = kit_.Point("muzzleFlash", root, muzzle);
    auto* f = flash->AddComponent<ParticleSystem>();
    f->burstCount = 16;
    f->speed = 2.2f;
    f->lifetime = kFlashLifetime;
    f->size = 0.06f;
    f->gravity = 0;
    f->startColor = {1.0f, 0.86f, 0.45f, 1};
    f->endColor = {1.0f, 0.35f, 0.05f, 0};
    f->direction = {1, 0, 0};
    f->spread = 0.35f;
    gun.shootingParticles.push_back(&flash->transform());

    GameObject* smoke = kit_.Point("muzzleSmoke", root, muzzle);
    auto* sm = smoke->AddComponent<ParticleSystem>();
    sm->burstCount = 8;
    sm->speed = 0.5f;
    sm->lifetime = kSmokeLifetime;
    sm->size = 0.09f;
    sm->gravity = -0.6f;
    sm->startColor = {0.75f, 0.75f, 0.75f, 0.6f};
    sm->endColor = {0.6f, 0.6f, 0.6f, 0};
    sm->direction = {1, 0.4f, 0};
    sm->spread = 0.6f;
    gun.shootingParticles.push_back(&smoke->transform());
}

void GunBuilder::AddMagazine(Gun& gun, GameObject* root, const GunSpec& spec, const Model& m) {
    GameObject* seat = kit_.Point("magazineTargetPos", root, m.magazineSeat, m.magazineSeatEuler);
    gun.magazineTargetPos = &seat->transform();

    // Out of the gun, standing on the bench beside it while the player loads.
    const Vec3 onBench = kMagazineOnBench + Vec3(0, m.magazineSize.y * 0.5f, 0);
    GameObject* mag = kit_.Point("magazine", root, onBench);
    mag->tag = "magazine";
    kit_.Part("body", mag, P::Cube, {0, 0, 0}, m.magazineSize, kMagazine);
    kit_.Part("floorPlate", mag, P::Cube, {0, -m.magazineSize.y * 0.5f, 0},
              {m.magazineSize.x * 1.15f, 0.01f, m.magazineSize.z * 1.1f}, spec.accent);
    gun.magazine = &mag->transform();
    // Bullets dragged onto the magazine meet this trigger.
    mag->AddComponent<BoxCollider>(m.magazineSize * 1.2f)->SetTrigger(true);

    // Rounds stand in the magazine's mouth, nose forward.
    const float top = m.magazineSize.y * 0.5f + 0.01f;
    if (spec.magazineSlots <= 1) {
        gun.bulletTargets.push_back(&kit_.Point("slot", mag, {0, top, 0}, {0, 0, 0})->transform());
    } else {
        const float step = std::min(m.magazineSize.z, m.magazineSize.x * 3.0f) / 3.2f;
        for (int i = 0; i < 3; ++i)
            gun.bulletTargets.push_back(&kit_.Point("slot" + std::to_string(i), mag,
                                                    {0, top, (static_cast<float>(i) - 1) * step})
                                             ->transform());
    }
}

void GunBuilder::AddLooseBullets(Gun& gun, GameObject* root, const GunSpec& spec) {
    const bool shells = spec.type == GunType::SHOTGUN;
    const float diameter = shells ? 0.05f : 0.026f;
    const float length = shells ? 0.11f : 0.07f;
    for (int i = 0; i < 3; ++i) {
        // Lying on the bench pointing at the player, in a row beside the magazine.
        const Vec3 pos{kBulletsRowX, kBenchTopLocalY + diameter * 0.5f,
                       -0.02f - 0.09f * static_cast<float>(i)};
        GameObject* b = kit_.Point("bullet" + std::to_string(i), root, pos, {0, 90, 0});
        kit_.Tube("case", b, {0, 0, 0}, diameter, length, shells ? kShellRed : kBrass);
        if (shells)
            kit_.Tube("head", b, {0, 0, -length * 0.42f}, diameter * 1.05f, length * 0.18f, kBrass);
        else
            kit_.Part("tip", b, P::Sphere, {0, 0, length * 0.5f}, Vec3(diameter * 0.95f), kCopper);
        // Big enough to pick up with a finger.
        b->AddComponent<BoxCollider>(Vec3(diameter * 2.5f, diameter * 2.5f, length * 1.3f));
        b->AddComponent<Bullet>();
        b->AddComponent<FollowCursor>();
        gun.bullets.push_back(b);
    }
}

GameObject* GunBuilder::AddScope(GameObject* root, const Vec3& eye) {
    // Level with the world when the gun is canted in the firing pose.
    GameObject* scope = kit_.Point("sniperScope", root, eye, {0, 0, -design::kGunCant});
    auto* view = scope->AddComponent<Camera>();
    view->fieldOfView = kScopeFieldOfView;
    view->nearClip = kScopeNearClip;
    view->farClip = design::kCameraFar;
    view->depth = 1;
    view->clearColor = design::kSky;
    // The scope's ring just in front of its own view: twice the view's height,
    // so that the dark surround covers any window shape.
    constexpr float kRingDistance = kScopeNearClip + 0.1f;
    GameObject* ring = kit_.Point("scopeRing", scope, {0, 0, kRingDistance});
    auto* sprite = ring->AddComponent<SpriteRenderer>();
    sprite->sprite = ScopeRingSprite();
    const float h = 2.0f * kRingDistance * std::tan(glm::radians(kScopeFieldOfView) * 0.5f);
    sprite->size = {2.0f * h, 2.0f * h};
    scope->SetActive(false);
    return scope;
}

}  // namespace rr
