#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace rr {

// A highlight over the mesh renderers at and below its object: an outline
// around the silhouette and a fill laid over the model. A transparent colour
// draws nothing of that part (a clear outline means "not selected"; a black
// fill at alpha 0.85 makes a silhouette).
class Outline : public Component {
  public:
    Color outlineColor{1, 1, 1, 1};
    Color fillColor{0, 0, 0, 0};
    float width = 0.03f;  // outline thickness in world units
};

}  // namespace rr
