/*
 * Tests lights against an axis-aligned box and packs the outcome into a bit mask.
 */
#include "platform/render/LightReach.h"

#include <algorithm>

namespace rr {

uint32_t LightsReaching(std::span<const FrameData::LightItem> lights, const Bounds& box) {
    const Vec3 lo = box.min(), hi = box.max();
    uint32_t mask = 0;
    const size_t n = std::min<size_t>(lights.size(), 32);
    for (size_t i = 0; i < n; ++i) {
        const FrameData::LightItem& l = lights[i];
        if (l.type != LightType::Directional) {
            // Clamping gives the box's nearest point, so a light inside it is at distance zero.
            const Vec3 d = l.position - glm::clamp(l.position, lo, hi);
            if (glm::dot(d, d) >= l.range * l.range) continue;
        }
        mask |= 1u << i;
    }
    return mask;
}

}  // namespace rr
