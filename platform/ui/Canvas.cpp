/*
 * Turns a window size into screen pixels per reference unit, using the canvas's settings alone.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace rr {

float Canvas::ScaleFactor(int w, int h) const {
    if (scaleMode == ScaleMode::ConstantPixelSize)
        return constantScaleFactor > 0 ? constantScaleFactor : 1.0f;
    // A zero or negative size would break the divisions and logarithms below, so it counts as
    // unscaled.
    if (w <= 0 || h <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    if (scaleMode == ScaleMode::Expand)
        return std::min(static_cast<float>(w) / referenceResolution.x,
                        static_cast<float>(h) / referenceResolution.y);
    // Blend in log space so that matching halfway treats growth and shrink alike.
    const float lw = std::log2(static_cast<float>(w) / referenceResolution.x);
    const float lh = std::log2(static_cast<float>(h) / referenceResolution.y);
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // With a 1080 by 1920 reference, a 2160 by 1920 window gives lw 1 and lh 0; m = 0.5 yields
    // 2^0.5, about 1.41.
    return std::exp2(lw + (lh - lw) * m);
}

}  // namespace rr
