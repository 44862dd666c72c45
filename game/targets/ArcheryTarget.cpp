/*
 * Turns a hit on a scoring piece into points, damage and finally a burst. CountPoints leads the
 * way: the points go to the group two levels up, the damage to that group's health entry for this
 * target, and at zero health ExecuteTarget runs before the group is told. The pieces thrown out by
 * the burst are remembered here, because they leave the hierarchy and must still be destroyed with
 * this component.
 */
#include "game/targets/ArcheryTarget.h"

#include <fmt/format.h>

#include "game/flow/GunManager.h"
#include "game/shooting/Gun.h"
#include "game/targets/ArcheryGroup.h"
#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"

namespace rr {

void ArcheryTarget::DeclareOperations(OperationTable<ArcheryTarget>& ops) {
    ops.Add("CountPoints", &ArcheryTarget::CountPoints);
    ops.Add("ExecuteTarget", &ArcheryTarget::ExecuteTarget);
}

GameObject& ArcheryTarget::ArcheryTargetObject() const {
    Transform* parent = transform().parent();
    if (!parent)
        throw ContentError(
            fmt::format("ArcheryTarget on '{}': no archery target above it", gameObject()->name));
    return *parent->gameObject();
}

ArcheryGroup& ArcheryTarget::Group() const {
    // Piece, archery target, group.
    Transform* above = transform().Ancestor(2);
    ArcheryGroup* group = above ? above->gameObject()->GetComponent<ArcheryGroup>() : nullptr;
    if (!group)
        throw ContentError(fmt::format("ArcheryTarget on '{}': no ArcheryGroup two levels up",
                                       gameObject()->name));
    return *group;
}

// Detached pieces no longer go with their old parent, so they are destroyed here; a Ref to a piece
// already gone yields null and is skipped.
void ArcheryTarget::OnDestroy() {
    for (Ref<GameObject>& piece : loosePieces_)
        if (GameObject* p = piece.get()) scene().Destroy(p);
    loosePieces_.clear();
}

void ArcheryTarget::CountPoints() {
    if (executed) return;
    ArcheryGroup& group = Group();
    group.AddPoint(point);
    // The parent's place among its siblings selects the health entry, so the order of the group's
    // children has to match `healths`.
    const int index = ArcheryTargetObject().transform().GetSiblingIndex();
    if (index < 0 || static_cast<size_t>(index) >= group.healths.size())
        throw ContentError(fmt::format("ArcheryTarget on '{}': no healths[{}] ({} targets)",
                                       gameObject()->name, index, group.healths.size()));
    Gun* gun = GunManager::Instance ? GunManager::Instance->GetCurrentGun() : nullptr;
    int& health = group.healths[static_cast<size_t>(index)];
    health -= ArcheryGroup::DamageFor(gun ? gun->rateOfFire : 0.0f);
    // With 17 damage, a health of 100 stands at 15 after five hits and at -2 after the sixth,
    // which bursts the target; with 50 the second hit does it.
    if (health < 1) {
        ExecuteTarget();
        group.CheckExecution(0);
    }
}

// Called by name rather than from CountPoints, this bursts the target without reporting it to the
// group.
void ArcheryTarget::ExecuteTarget() {
    GameObject& whole = ArcheryTargetObject();
    if (auto* look = whole.GetComponent<MeshRenderer>()) look->SetEnabled(false);
    if (auto* shape = GetComponent<MeshCollider>()) shape->SetEnabled(false);
    const Vec3 centre = whole.transform().position() + Vec3(0, kBurstAbove, 0);
    // A copy: loose pieces leave the target on the way.
    const std::vector<Transform*> children(whole.transform().children().begin(),
                                           whole.transform().children().end());
    for (Transform* child : children) {
        GameObject* piece = child->gameObject();
        if (auto* body = piece->GetComponent<Rigidbody>()) {
            // Free of the target, which keeps moving: the pieces fly on their own.
            piece->transform().SetParent(nullptr, true);
            loosePieces_.emplace_back(piece);
            piece->SetActive(true);
            body->AddExplosionForce(kBurstImpulse, centre, kBurstRadius, kBurstUpwards,
                                    ForceMode::Impulse);
        } else {
            piece->SetActive(true);
        }
        // Comes after the activation above, so the scoring piece ends up hidden although the loop
        // has just shown it.
        if (piece->GetComponent<ArcheryTarget>()) piece->SetActive(false);
    }
    executed = true;
    Tweens::KillTarget(gameObject());
}

}  // namespace rr
