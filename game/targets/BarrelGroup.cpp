/*
 * Frees a barrel stack, counts what broke and closes the player's stage through a chain of delayed
 * calls. CalculatePoints schedules NextStageFromBarrel, which hands the sum to GroupStageEnd and
 * schedules DestroyBarrels. The sum is shared between these steps, so it has to last until the
 * stage end has read it.
 */
#include "game/targets/BarrelGroup.h"

#include <fmt/format.h>

#include <algorithm>

#include <string>

#include "game/targets/Destruction.h"
#include "game/targets/GroupStageEnd.h"
#include "game/targets/OpponentStands.h"
#include "game/targets/ScorePopup.h"
#include "game/targets/Target.h"
#include "game/targets/TargetsManager.h"
#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Trace.h"
#include "platform/time/Engine.h"

namespace rr {

namespace {}  // namespace

void BarrelGroup::DeclareOperations(OperationTable<BarrelGroup>& ops) {
    ops.Add("ActivateAllBarrels", &BarrelGroup::ActivateAllBarrels);
    ops.Add("CalculatePoints", &BarrelGroup::CalculatePoints);
    ops.Add("NextStageFromBarrel", &BarrelGroup::NextStageFromBarrel);
    ops.Add("DestroyBarrels", &BarrelGroup::DestroyBarrels);
}

Target& BarrelGroup::Stand() const {
    // Barrel holder, its parent, parking variant, stand.
    Transform* stand = transform().Ancestor(4);
    Target* target = stand ? stand->gameObject()->GetComponent<Target>() : nullptr;
    if (!target)
        throw ContentError(fmt::format("BarrelGroup on '{}': no stand with a Target four levels up",
                                       gameObject()->name));
    return *target;
}

void BarrelGroup::OnStart() {
    // The same ancestor that Stand() looks up: the group has to hang four levels below its stand.
    OpponentStands::KeepOff(*gameObject(), transform().Ancestor(4));
}

void BarrelGroup::ActivateAllBarrels() {
    for (Transform* child : transform().children())
        if (auto* body = child->gameObject()->GetComponent<Rigidbody>()) body->SetKinematic(false);
}

void BarrelGroup::CalculatePoints() {
    Target& stand = Stand();
    // Each count starts afresh, so a barrel broken earlier is not added twice: two broken barrels
    // of 20 give 40, and a later count with three gives 60, not 100.
    sumOfPoints = 0;
    int broken = 0;
    for (Transform* child : transform().children()) {
        auto* barrel = child->gameObject()->GetComponent<Destruction>();
        if (!barrel || !barrel->isCrushed) continue;
        sumOfPoints += barrel->point;
        ++broken;
    }
    if (stand.plusScore) {
        ScorePopup::Show(*stand.plusScore, "+" + std::to_string(sumOfPoints));
        ScorePopup::Animate(*stand.plusScore, {});
    }
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("groupHit", {{"group", "barrels"},
                                  {"object", gameObject()->name},
                                  {"broken", broken},
                                  {"sum", sumOfPoints}});
    Schedule("NextStageFromBarrel", kStageEndDelay);
}

void BarrelGroup::NextStageFromBarrel() {
    Target& stand = Stand();
    // Several counts can leave several stage ends pending; the first to come due drops the others
    // and uses the latest sum, so they do not pay again.
    CancelCalls("NextStageFromBarrel");
    GroupStageEnd::Finish(engine(), *gameObject(), stand, "barrels", sumOfPoints);
    Schedule("DestroyBarrels", kRemoveDelay);
    // Cleared after Finish has received the points; the group itself lives on until the delayed
    // removal.
    sumOfPoints = 0;
}

void BarrelGroup::DestroyBarrels() {
    scene().Destroy(gameObject());
}

}  // namespace rr
