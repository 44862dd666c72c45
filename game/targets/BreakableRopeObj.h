#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

// An object hanging on a cell rope: the points the shots through it gathered
// and the pose it hangs at.
class BreakableRopeObj : public Component {
  public:
    static constexpr const char* kTag = "breakableRopeObj";

    int sumOfPoints = 0;
    Vec3 decidedLocalPos{0, 0, 0};
    Vec3 decidedLocalScale{1, 1, 1};

    static void DeclareOperations(OperationTable<BreakableRopeObj>& ops);

    void AddPoint(int point) { sumOfPoints += point; }
    // Clears the points and removes the object.
    void Reset();
};

}  // namespace rr
