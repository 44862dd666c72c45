#pragma once
#include "platform/core/Math.h"

namespace rr {

// How a bonus environment lights the scene while it is played: the sky the
// cameras clear to, the ambient light and where its fog thickens. The theme's
// own look comes back when the bonus level is torn down.
struct BonusLook {
    Color clearColor{0.58f, 0.78f, 0.96f, 1};
    Color ambient{0.42f, 0.44f, 0.50f, 1};
    float fogStart = 12.0f;
    float fogEnd = 70.0f;
};

}  // namespace rr
