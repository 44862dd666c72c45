/*
 * Passes a farm object and the stand four levels above it to OpponentStands at start.
 */
#include "game/targets/BrekableFarmObjsController.h"

#include "game/targets/OpponentStands.h"
#include "platform/core/GameObject.h"

namespace rr {

void BrekableFarmObjsController::OnStart() {
    OpponentStands::KeepOff(*gameObject(), transform().Ancestor(kStandAbove));
}

}  // namespace rr
