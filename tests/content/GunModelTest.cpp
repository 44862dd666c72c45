#include <gtest/gtest.h>

#include <algorithm>

#include "content/GunBuilder.h"
#include "content/GunCatalog.h"
#include "content/SceneKit.h"
#include "game/shooting/Gun.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Bounds.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Engine.h"

namespace rr {
namespace {

// The world bounds of every part drawn under `root`.
Bounds PartsBounds(GameObject* root) {
    Bounds all;
    bool first = true;
    for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>(true)) {
        if (first)
            all = r->worldBounds();
        else
            all.Encapsulate(r->worldBounds());
        first = false;
    }
    return all;
}

bool Overlap(const Bounds& a, const Bounds& b) {
    for (int i = 0; i < 3; ++i)
        if (a.max()[i] < b.min()[i] || b.max()[i] < a.min()[i]) return false;
    return true;
}

// Every gun of the catalogue as the player holds it, pointing along world +z:
// the shot and the flash leave from the front of a barrel (not from inside
// the gun nor from thin air ahead of it), and the magazine seats against the
// gun rather than floating beside it.
TEST(GunModelTest, EveryGunFiresFromItsBarrelsFrontAndSeatsItsMagazineOnTheGun) {
    Engine engine;
    SceneKit kit(engine.scene());
    GunBuilder builder(kit, {});
    for (const GunSpec& spec : GunCatalog()) {
        SCOPED_TRACE(spec.name);
        Gun* gun = builder.Build(spec, nullptr);
        gun->transform().SetPosition({0, 0, 0});
        gun->transform().SetEulerAngles({0, 0, 0});
        GameObject* model = nullptr;
        for (Transform* c : gun->transform().children())
            if (c->gameObject()->name == "model") model = c->gameObject();
        ASSERT_NE(model, nullptr);
        const Bounds parts = PartsBounds(model);
        const Vec3 muzzle = gun->shootingBullet->position();
        const float tolerance = 0.006f * spec.size;

        EXPECT_NEAR(muzzle.z, parts.max().z, tolerance) << "nothing of the gun reaches past it";
        bool onABarrel = false;
        for (MeshRenderer* r : model->GetComponentsInChildren<MeshRenderer>(true)) {
            // Edges count: a side-by-side pair fires from between its barrels.
            const Bounds b = r->worldBounds();
            const Vec3 lo = b.min() - Vec3(tolerance), hi = b.max() + Vec3(tolerance);
            onABarrel =
                onABarrel || (std::abs(b.max().z - muzzle.z) < tolerance && lo.x < muzzle.x &&
                              muzzle.x < hi.x && lo.y < muzzle.y && muzzle.y < hi.y);
        }
        EXPECT_TRUE(onABarrel) << "a part ends at the muzzle round its line";

        gun->magazine->SetPosition(gun->magazineTargetPos->position());
        gun->magazine->SetRotation(gun->magazineTargetPos->rotation());
        EXPECT_TRUE(Overlap(PartsBounds(gun->magazine->gameObject()), parts));
    }
}

}  // namespace
}  // namespace rr

namespace rr {
namespace {

// The guns' metal glints and their rubber does not, on materials of their
// own: scenery of the same colour as a gun's finish stays as dull as before.
TEST(GunModelTest, MetalShinesOnTheGunsOwnMaterials) {
    Engine engine;
    SceneKit kit(engine.scene());
    GunBuilder builder(kit, {});
    for (const GunSpec& spec : GunCatalog()) {
        SCOPED_TRACE(spec.name);
        Gun* gun = builder.Build(spec, nullptr);
        float barrel = 0, pad = -1;
        for (MeshRenderer* r : gun->gameObject()->GetComponentsInChildren<MeshRenderer>(true)) {
            const std::string& name = r->gameObject()->name;
            if (name == "barrel") barrel = std::max(barrel, r->sharedMaterial()->specular);
            if (name == "buttPad" || name == "buttPlate") pad = r->sharedMaterial()->specular;
        }
        EXPECT_GT(barrel, 0.2f) << "the barrel is steel";
        if (pad >= 0) {
            EXPECT_EQ(pad, 0) << "rubber does not shine";
        }
        for (const Color& finish : {spec.body, spec.accent, spec.grip})
            EXPECT_EQ(kit.MaterialFor(finish)->specular, 0);
    }
}

}  // namespace
}  // namespace rr
