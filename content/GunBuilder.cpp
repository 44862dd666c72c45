#include "content/GunBuilder.h"

#include <algorithm>
#include <cmath>

#include "content/Designer.h"
#include "content/GunModelBuilder.h"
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
    GunModelBuilder::Points m = GunModelBuilder(kit_).Build(model, spec);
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
    GunModelBuilder parts(kit_);
    const GunModelBuilder::Points m = parts.Build(model, spec);
    // Shown loaded, as the gun in hand looks while shooting.
    if (GunModelBuilder::ShowsMagazine(spec))
        parts.Magazine(kit_.Point("magazine", model, m.magazineSeat, m.magazineSeatEuler), spec,
                       m.magazineSize);
    return model;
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

void GunBuilder::AddMagazine(Gun& gun, GameObject* root, const GunSpec& spec,
                             const GunModelBuilder::Points& m) {
    GameObject* seat = kit_.Point("magazineTargetPos", root, m.magazineSeat, m.magazineSeatEuler);
    gun.magazineTargetPos = &seat->transform();

    // Out of the gun, standing on the bench beside it while the player loads.
    const Vec3 onBench = kMagazineOnBench + Vec3(0, m.magazineSize.y * 0.5f, 0);
    GameObject* mag = kit_.Point("magazine", root, onBench);
    mag->tag = "magazine";
    GunModelBuilder(kit_).Magazine(mag, spec, m.magazineSize);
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
