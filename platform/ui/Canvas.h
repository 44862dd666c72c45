#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace rr {

// A screen-space UI root (its object also needs a RectTransform). Its children are laid out in
// reference units that the canvas scales to the window; canvases draw in sorting order, lowest
// first, and the highest one under the pointer takes clicks first.
class Canvas : public Component {
  public:
    // Expand fits the whole reference rectangle inside the screen (the smaller of the
    // two ratios), so a taller or a wider screen only adds room at the edges.
    enum class ScaleMode { ScaleWithScreenSize, Expand, ConstantPixelSize };

    int sortingOrder = 0;
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080, 1920};
    // 0 matches the width, 1 the height, between blends the two.
    float matchWidthOrHeight = 0.5f;
    // Used by ConstantPixelSize (the banner canvas sets dpi / 160).
    float constantScaleFactor = 1.0f;

    // Screen pixels per reference unit for a screen of this size.
    float ScaleFactor(int screenWidth, int screenHeight) const;
};

}  // namespace rr
