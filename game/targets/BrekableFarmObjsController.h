#pragma once
#include "platform/core/Component.h"

namespace rr {

// The height and depth a farm object takes on its moving holder.
class BrekableFarmObjsController : public Component {
  public:
    // The holder, the farm group, the farm variant, the stand.
    static constexpr int kStandAbove = 4;

    float yPos = 0;
    float zpos = 0;

    // On an opponent's stand the object is only watched: it takes no shots.
    void OnStart() override;
};

}  // namespace rr
