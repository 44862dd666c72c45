#pragma once
#include "platform/core/Component.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class PlateTargetGroup;

// One plate of a plate wheel. A hit reports its points to the group above it
// and hides the plate's printed value; the plate's own breakable part keeps
// it from taking a second hit. A plate broken by anything else (the flying
// pieces of its neighbour) counts the same, once: the wheel must empty.
class PlateTarget : public Component {
  public:
    static constexpr const char* kPlateTag = "plateTargetObj";

    int point = 50;

    static void DeclareOperations(OperationTable<PlateTarget>& ops);

    // A projectile hit this plate, or it broke; only the first of them counts.
    void CheckPlates();
    void AddPoint();

  private:
    PlateTargetGroup& Group() const;
    bool counted_ = false;
};

}  // namespace rr
