#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/TextAlign.h"

namespace rr {

// Lines up the active children of its element from left to right. The layout
// pass keeps them placed every frame; Rebuild() places them right now (after
// changing a tab's scale, before reading positions).
class HorizontalLayoutGroup : public Component {
  public:
    float spacing = 0;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    TextAlign childAlignment = TextAlign::UpperLeft;
    // Count each child's x scale in its width.
    bool useChildScale = false;
    // Stretch children to share the width / fill the height.
    bool childControlWidth = false;
    bool childControlHeight = false;

    void Rebuild();
};

}  // namespace rr
