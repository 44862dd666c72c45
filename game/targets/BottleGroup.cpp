/*
 * Scores a bottle arrangement some time after it is shot at and then lowers its stand.
 * TriggerAfterShooting lets the bottles fall and schedules TriggerBottleGroupScore, which pays
 * through SetScore and leaves the closing steps to the end of the popup's animation.
 * `targetParent` and `plusScore` are set from outside; the former has to be in place before
 * OnStart for the opponent check to happen.
 */
#include "game/targets/BottleGroup.h"

#include <string>

#include "game/competition/ScoreboardManager.h"
#include "game/targets/Destruction.h"
#include "game/targets/OpponentStands.h"
#include "game/targets/ScorePopup.h"
#include "game/targets/TargetsManager.h"
#include "game/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Trace.h"
#include "platform/time/Engine.h"

namespace rr {

namespace {
// The feedback word of a bottle stage, whatever broke.
constexpr float kStageFeedback = 120.0f;

void SwitchOffColliders(GameObject& o) {
    for (Collider* c : o.GetComponents<Collider>()) c->SetEnabled(false);
}
}  // namespace

void BottleGroup::DeclareOperations(OperationTable<BottleGroup>& ops) {
    ops.Add("TriggerAfterShooting", &BottleGroup::TriggerAfterShooting);
    ops.Add("TriggerBottleGroupScore", &BottleGroup::TriggerBottleGroupScore);
    ops.Add("SetScore", &BottleGroup::SetScore);
    ops.Add("ResetBottles", &BottleGroup::ResetBottles);
}

void BottleGroup::OnStart() {
    for (Transform* child : transform().children())
        allBottlesInGroup.push_back(child->gameObject());
    if (targetParent) OpponentStands::KeepOff(*gameObject(), &targetParent->transform());
}

void BottleGroup::TriggerAfterShooting() {
    for (GameObject* bottle : allBottlesInGroup)
        if (auto* body = bottle ? bottle->GetComponent<Rigidbody>() : nullptr)
            body->SetKinematic(false);
    Schedule("TriggerBottleGroupScore", kScoreDelay);
}

// Walks the present children rather than the list made at start, so a bottle that has left the
// group is not counted.
int BottleGroup::GetCrushedBottles() const {
    int n = 0;
    for (Transform* child : transform().children())
        if (auto* d = child->gameObject()->GetComponent<Destruction>(); d && d->isCrushed) ++n;
    return n;
}

void BottleGroup::SetScore() {
    // Three broken bottles pay 10 * 3 = 30; with none broken the popup shows +0.
    const int n = kPointsPerBottle * GetCrushedBottles();
    if (plusScore) ScorePopup::Show(*plusScore, "+" + std::to_string(n));
    if (ScoreboardManager::Instance) ScoreboardManager::Instance->PlayerGainScore(n);
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("groupHit",
                     {{"group", "bottles"}, {"object", gameObject()->name}, {"points", n}});
}

void BottleGroup::TriggerBottleGroupScore() {
    // Hits within the same three seconds score once.
    CancelCalls("TriggerBottleGroupScore");
    SetScore();
    if (UIManager::Instance) UIManager::Instance->OpenFeedbackText(kStageFeedback, "");
    // The animation can outlast the group, so the callback holds a Ref and does nothing once the
    // group is gone.
    Ref<BottleGroup> self(this);
    auto done = [self] {
        if (!self) return;
        // Reaches the bottles and their direct children, so neither bottles nor pieces still
        // attached to them can be hit while the stand goes down.
        for (Transform* child : self->transform().children()) {
            SwitchOffColliders(*child->gameObject());
            for (Transform* part : child->children()) SwitchOffColliders(*part->gameObject());
        }
        if (TargetsManager::Instance) TargetsManager::Instance->GetDownTarget(self->targetParent);
    };
    // Without a popup there is no animation to wait for, so the closing steps run at once.
    if (plusScore)
        ScorePopup::Animate(*plusScore, done);
    else
        done();
}

void BottleGroup::ResetBottles() {
    // Bottles are the group's children; broken ones may already be gone.
    for (Transform* child : transform().children()) scene().Destroy(child->gameObject());
    // The list holds plain pointers, so it is emptied along with the bottles it points to.
    allBottlesInGroup.clear();
}

}  // namespace rr
