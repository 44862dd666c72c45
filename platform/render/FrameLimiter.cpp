#include "platform/render/FrameLimiter.h"

namespace rr {

FrameLimiter::FrameLimiter(double hz)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / (hz > 1.0 ? hz : 60.0)))) {}

FrameLimiter::Clock::duration FrameLimiter::AfterSwap(Clock::time_point now) {
    if (!decided_) {
        if (started_) {
            // A swap that waited for the display takes most of a period.
            if (now - last_ < period_ / 2) ++fast_;
            ++watched_;
        }
        started_ = true;
        last_ = now;
        if (watched_ < kWatched) return Clock::duration::zero();
        decided_ = true;
        limiting_ = fast_ * 2 > watched_;
        next_ = now;
    }
    if (!limiting_) return Clock::duration::zero();
    if (!started_) {
        started_ = true;
        next_ = now;
    }
    next_ += period_;
    // A frame that ran long starts the count again instead of racing to catch up.
    if (next_ <= now) {
        next_ = now;
        return Clock::duration::zero();
    }
    return next_ - now;
}

}  // namespace rr
