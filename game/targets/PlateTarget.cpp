/*
 * Passes a plate's first hit or break to the group above it as points and one count; a flag stops
 * later calls.
 */
#include "game/targets/PlateTarget.h"

#include <fmt/format.h>

#include "game/targets/PlateTargetGroup.h"
#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/ui/WorldText.h"

namespace rr {

void PlateTarget::DeclareOperations(OperationTable<PlateTarget>& ops) {
    ops.Add("CheckPlates", &PlateTarget::CheckPlates);
    ops.Add("AddPoint", &PlateTarget::AddPoint);
}

PlateTargetGroup& PlateTarget::Group() const {
    auto* group = gameObject()->GetComponentInParent<PlateTargetGroup>(true);
    if (!group)
        throw ContentError(
            fmt::format("PlateTarget on '{}': no PlateTargetGroup above it", gameObject()->name));
    return *group;
}

void PlateTarget::CheckPlates() {
    if (counted_) return;
    // Looked up before the flag is set, so a missing group throws with the plate still uncounted.
    PlateTargetGroup& group = Group();
    counted_ = true;
    // Points go in before the group counts down, because its trace reports the plates left as the
    // count minus one.
    AddPoint();
    if (auto* label = gameObject()->GetComponentInChildren<WorldText>(true))
        label->SetEnabled(false);
    group.CheckPlates(0);
}

void PlateTarget::AddPoint() {
    Group().AddPoints(point);
}

}  // namespace rr
