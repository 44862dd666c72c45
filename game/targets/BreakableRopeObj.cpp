/*
 * Zeroes the gathered points and destroys the game object, and this component with it, on Reset.
 */
#include "game/targets/BreakableRopeObj.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace rr {

void BreakableRopeObj::DeclareOperations(OperationTable<BreakableRopeObj>& ops) {
    ops.Add("Reset", &BreakableRopeObj::Reset);
}

void BreakableRopeObj::Reset() {
    sumOfPoints = 0;
    scene().Destroy(gameObject());
}

}  // namespace rr
