/*
 * Breaks an object once a timer, a hard knock or lost hit points call for it, all through
 * Crushing. That hides the intact look, stops the body, sends the loose pieces flying and
 * schedules the removal. `isCrushed` blocks a second break, while `broken_` remembers the first
 * one even for objects that stay in the scene. Detached pieces are kept in `loosePieces_` so that
 * they can be destroyed with the object.
 */
#include "game/targets/Destruction.h"

#include <algorithm>

#include "game/bonus/BonusLevelManager.h"
#include "game/flow/GameManager.h"
#include "game/targets/BulletsDamage.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/services/Haptics.h"
#include "platform/services/Trace.h"
#include "platform/time/Engine.h"

namespace rr {

namespace {
// With more children than this, child 5 is the break effect.
constexpr int kFxChildAbove = 6;
constexpr int kFxChild = 5;
constexpr float kLowPitch = 0.7f, kHighPitch = 1.1f;
constexpr float kSpinDraw = 5.0f;  // each piece's spin factors are drawn from [-5, 5]
constexpr float kBonusLabelFont = 30.0f;
}  // namespace

void Destruction::DeclareOperations(OperationTable<Destruction>& ops) {
    ops.Add("Crushing", &Destruction::Crushing);
    ops.Add("DestructObject", &Destruction::DestructObject);
}

void Destruction::OnStart() {
    // If something else breaks the object first, this call finds `isCrushed` set and does nothing,
    // provided DestroyAftertime is on.
    if (AutoDestroy) Schedule("Crushing", AutoDestTime);
    if (auto* source = GetComponent<AudioSource>())
        source->pitch = engine().random.Range(kLowPitch, kHighPitch);
    for (GameObject* o : HidingObjs)
        if (o) o->SetActive(true);
    // With seven or more children the one at index 5 replaces any FX set before; with six or fewer
    // the set value stays.
    if (transform().childCount() > kFxChildAbove) FX = transform().GetChild(kFxChild)->gameObject();
}

// The pieces have no parent any more, so destroying the object would leave them behind without
// this loop.
void Destruction::OnDestroy() {
    for (Ref<GameObject>& piece : loosePieces_)
        if (GameObject* p = piece.get()) scene().Destroy(p);
    loosePieces_.clear();
}

void Destruction::OnContactBegin(const Contact& contact) {
    GameObject* other = contact.otherObject;
    if (!other) return;
    if (auto* damage = other->GetComponent<BulletsDamage>()) {
        // A Health of 100 hit by a Damage of 40 goes to 60, 20 and then -20, which breaks it. The
        // return below keeps such a knock from being judged by speed as well.
        Health -= damage->Damage;
        if (Health <= 0) Crushing();
        return;
    }
    // The tag tested is that of the other object, so a knock from a pickup breaks nothing here,
    // whatever this object is.
    if (other->tag == kNoKnockTag) return;
    if (contact.relativeSpeed > strength) Crushing();
}

void Destruction::Crushing() {
    // With DestroyAftertime off `isCrushed` is not set here, so a later call repeats the break.
    if (isCrushed) return;
    const bool firstBreak = !broken_;
    broken_ = true;
    for (GameObject* o : HidingObjs)
        if (o) o->SetActive(false);
    if (FX) {
        // Read before SetActive, which would otherwise hide whether the effect had been shown
        // before.
        const bool wasShown = FX->activeSelf();
        FX->SetActive(true);
        // Shown again after an earlier break: burst again.
        if (wasShown)
            if (auto* fx = FX->GetComponent<ParticleSystem>()) fx->Play();
    }
    // A pickup broken in a bonus level pays the player its points.
    if (gameObject()->tag == kNoKnockTag && GameManager::Instance &&
        GameManager::Instance->mechanicState == MechanicState::BONUS && BonusLevelManager::Instance)
        BonusLevelManager::Instance->ShowPoint(transform(), point, kBonusLabelFont);
    if (auto* haptics = engine().Get<Haptics>()) haptics->Play(HapticKind::Selection);
    if (auto* source = GetComponent<AudioSource>()) source->Play();

    if (auto* look = GetComponent<Renderer>()) look->SetEnabled(false);
    // By index over the object's own list: no copy of it at the break.
    const auto& parts = gameObject()->components();
    for (size_t i = 0; i < parts.size(); ++i)
        if (Component* c = parts[i].get(); !c->destroyQueued() && c->Is<Collider>())
            c->SetEnabled(false);
    // Made kinematic, the hidden object stays put instead of falling on until its removal.
    if (auto* body = GetComponent<Rigidbody>()) body->SetKinematic(true);

    loosePieces_.reserve(loosePieces_.size() + Chunks.size());
    for (GameObject* piece : Chunks) {
        if (!piece) continue;
        // The pieces leave the object, so that a moving holder does not drag
        // them along; they still go when the object goes.
        if (piece->transform().IsChildOf(&transform())) {
            piece->transform().SetParent(nullptr, true);
            // A piece can be back under the object at a repeated break; the search keeps it from
            // being listed twice.
            if (std::find(loosePieces_.begin(), loosePieces_.end(), Ref<GameObject>(piece)) ==
                loosePieces_.end())
                loosePieces_.emplace_back(piece);
        }
        piece->SetActive(true);
        auto* body = piece->GetComponent<Rigidbody>();
        if (!body) continue;
        const float r1 = engine().random.Range(-kSpinDraw, kSpinDraw);
        const float r2 = engine().random.Range(-kSpinDraw, kSpinDraw);
        body->AddRelativeForce({0, 0, -ExplosionForce});
        // With a ChunksRotation of 20, a draw of 5 gives a torque of -100 about the piece's own z
        // axis; the second draw does the same for x.
        body->AddRelativeTorque({0, 0, -ChunksRotation * r1});
        body->AddRelativeTorque({-ChunksRotation * r2, 0, 0});
    }

    if (DestroyAftertime) {
        // Set ahead of the trace and the event, so both already see the object as crushed.
        isCrushed = true;
        Schedule("DestructObject", time);
    }
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write(
            "breakable",
            {{"object", gameObject()->name}, {"tag", gameObject()->tag}, {"crushed", isCrushed}});
    // Raised last, when the pieces are loose and any removal is scheduled, and skipped on a
    // repeated break.
    if (firstBreak) onCrushed.Raise();
}

void Destruction::DestructObject() {
    scene().Destroy(gameObject());
}

}  // namespace rr
