#pragma once
#include "platform/core/Component.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class Image;
class Text;

// One level of a flat progress strip: its ring (`outline`), the bar to the
// next level (`bridgeFill`), a boss badge and the level number. The strip's
// scene bindings fill it; a theme's first node keeps its ring full.
class UILevelNode : public Component {
  public:
    Image* outline = nullptr;
    Image* bridgeFill = nullptr;
    Image* bonusImage = nullptr;
    Text* levelText = nullptr;
    bool themeNode = false;
    float fillTime = 0.5f;

    static void DeclareOperations(OperationTable<UILevelNode>& ops);

    void EmptyInstant();
    void FillInstant();
    // The bar fills with a light tick on every step, then the ring closes
    // just before the bar is done.
    void FillWithAnimation();

  private:
    void StopFills();
};

}  // namespace rr
