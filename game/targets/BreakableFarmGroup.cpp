/*
 * Clears the farm tally and destroys the active objects with the farm tag, searching the whole
 * scene rather than this group's children.
 */
#include "game/targets/BreakableFarmGroup.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace rr {

void BreakableFarmGroup::DeclareOperations(OperationTable<BreakableFarmGroup>& ops) {
    ops.Add("Reset", &BreakableFarmGroup::Reset);
}

void BreakableFarmGroup::Reset() {
    sumOfPoints = 0;
    for (GameObject* o : scene().FindAllWithTag(kObjectTag))
        if (o->activeInHierarchy()) scene().Destroy(o);
}

}  // namespace rr
