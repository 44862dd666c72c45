#pragma once
#include "platform/core/Component.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

// A bonus-level object worth a fixed number of points (a sign, an archery
// piece). Bullet impacts read `point`; a scene event may pay it directly.
class GainBonus : public Component {
  public:
    int point = 10;

    static void DeclareOperations(OperationTable<GainBonus>& ops);

    // Pays `point` to the player at this object, in a floating label.
    void GainPointInBonus();
};

}  // namespace rr
