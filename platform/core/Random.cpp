/*
 * Scales one 32-bit draw into an integer or float range; an empty integer range returns without a
 * draw, leaving the sequence unmoved.
 */
#include "platform/core/Random.h"

namespace rr {

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    // With a span of 10, a draw of 2^31 gives lo + 5.
    return lo + static_cast<int>((static_cast<uint64_t>(gen_()) * span) >> 32);
}

float Random::Value() {
    return static_cast<float>(gen_()) / 4294967295.0f;
}

float Random::Range(float lo, float hi) {
    return lo + (hi - lo) * Value();
}

}  // namespace rr
