/*
 * Turns a projectile's physics callbacks into effects from the impact table. A contact runs the
 * matching row, if there is one, and then retires the projectile; a trigger with a matching row
 * runs it, breaks the object and leaves the projectile flying. SetDone is the common end of a
 * flight: deactivating the object frees it for the pool and also makes both callbacks ignore
 * further touches.
 */
#include "game/shooting/ShootingBullet.h"

#include "game/flow/GunManager.h"
#include "game/shooting/Gun.h"
#include "game/shooting/Impact.h"
#include "game/shooting/ImpactTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Trace.h"
#include "platform/time/Engine.h"

namespace rr {

namespace {
constexpr const char* kCrushOperation = "Crushing";

void TraceTouch(Engine& engine, const char* kind, const GameObject& other, const ImpactRow* row) {
    auto* trace = engine.Get<Trace>();
    if (!trace || !trace->enabled()) return;
    trace->Write(kind, {{"tag", other.tag},
                        {"object", other.name},
                        {"row", row ? std::string(row->name) : std::string("none")}});
}
}  // namespace

void ShootingBullet::DeclareOperations(OperationTable<ShootingBullet>& ops) {
    ops.Add("SetDone", &ShootingBullet::SetDone);
}

const ImpactTable& ShootingBullet::Table() const {
    return table ? *table : ImpactTable::Game();
}

void ShootingBullet::OnContactBegin(const Contact& contact) {
    // Retired already by an earlier touch of this step.
    if (!gameObject()->activeInHierarchy()) return;
    ++contactsHandled_;
    // A contact without an object still counts and still retires the projectile; it only has no
    // row to run.
    if (GameObject* other = contact.otherObject) {
        Impact impact(*this, *other);
        const ImpactRow* row = Table().MatchContact(impact);
        TraceTouch(engine(), "impact", *other, row);
        if (row && row->effect) row->effect(impact);
    }
    SetDone();
}

void ShootingBullet::OnTriggerEnter(Collider& other) {
    if (!gameObject()->activeInHierarchy()) return;
    GameObject* breakable = other.gameObject();
    if (!breakable) return;
    Impact impact(*this, *breakable);
    const ImpactRow* row = Table().MatchPassage(impact);
    // Unlike a contact, a trigger that no row answers is ignored altogether: it is neither
    // counted, traced nor crushed.
    if (!row) return;
    ++contactsHandled_;
    TraceTouch(engine(), "passage", *breakable, row);
    if (row->effect) row->effect(impact);
    Crush(*breakable);
    impact.Haptic(HapticKind::Heavy);
    // Set after the row's effect, so an effect that reads it learns of earlier passages only: it
    // is still false at the first breakable of a flight.
    istrig = true;
}

void ShootingBullet::Crush(GameObject& breakable) {
    // The breakable's own destruction component answers "Crushing".
    for (const auto& c : breakable.components()) {
        // The first component that answers wins, so a breakable with two of them is crushed once
        // per passage.
        if (!OperationRegistry::Get().Find(*c, kCrushOperation)) continue;
        OperationRegistry::Invoke(*c, kCrushOperation);
        return;
    }
    Log::Warnf("ShootingBullet: breakable '{}' has nothing that answers \"{}\"", breakable.name,
               kCrushOperation);
}

void ShootingBullet::SetDone() {
    istrig = false;
    gameObject()->SetActive(false);
    // The same object is fired again later, so speed and spin left from this flight could carry
    // over into the next shot.
    if (auto* body = GetComponent<Rigidbody>()) {
        body->SetVelocity(Vec3(0));
        body->SetAngularVelocity(Vec3(0));
    }
    Gun* gun = GunManager::Instance ? GunManager::Instance->GetCurrentGun() : nullptr;
    if (gun && gun->shootingBullet) transform().SetPosition(gun->shootingBullet->position());
}

}  // namespace rr
