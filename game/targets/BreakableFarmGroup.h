#pragma once
#include "platform/core/Component.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

// The farm stand's tally: the points of the farm objects one shot broke on
// its way to the back wall.
class BreakableFarmGroup : public Component {
  public:
    static constexpr const char* kGroupTag = "breakableFarmObjs";
    static constexpr const char* kObjectTag = "brekableFarmObj";

    int sumOfPoints = 0;

    static void DeclareOperations(OperationTable<BreakableFarmGroup>& ops);

    void AddPoint(int point) { sumOfPoints += point; }
    // Clears the tally and removes every farm object still in the scene.
    void Reset();
};

}  // namespace rr
