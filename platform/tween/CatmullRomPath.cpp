/*
 * Turns control points into a curve that can be walked at even speed. Build samples each segment
 * at equal parameter steps and records the running length. Evaluate searches that table to turn a
 * fraction of the length into a segment and a parameter, and SegmentPoint turns those into a
 * position.
 */
#include "platform/tween/CatmullRomPath.h"

#include <algorithm>
#include <cmath>

namespace rr {

void CatmullRomPath::Build(std::span<const Vec3> points, bool closed, int resolution) {
    points_.assign(points.begin(), points.end());
    closed_ = closed;
    resolution_ = std::max(1, resolution);
    const int n = static_cast<int>(points_.size());
    segments_ = n < 2 ? 0 : (closed ? n : n - 1);
    lengths_.clear();
    lengths_.push_back(0);
    Vec3 prev = points_.empty() ? Vec3(0) : points_[0];
    for (int s = 0; s < segments_; ++s) {
        for (int k = 1; k <= resolution_; ++k) {
            const Vec3 p = SegmentPoint(s, static_cast<float>(k) / static_cast<float>(resolution_));
            lengths_.push_back(lengths_.back() + glm::length(p - prev));
            prev = p;
        }
    }
}

Vec3 CatmullRomPath::SegmentPoint(int segment, float u) const {
    const int n = static_cast<int>(points_.size());
    if (n == 0) return Vec3(0);
    const auto at = [&](int i) -> const Vec3& {
        // Wraps negative indices too: with 4 points, -1 becomes (-1 + 4) % 4 = 3. An open path
        // repeats its end points instead.
        if (closed_) return points_[static_cast<size_t>(((i % n) + n) % n)];
        return points_[static_cast<size_t>(std::clamp(i, 0, n - 1))];
    };
    const Vec3& p0 = at(segment - 1);
    const Vec3& p1 = at(segment);
    const Vec3& p2 = at(segment + 1);
    const Vec3& p3 = at(segment + 2);
    const float u2 = u * u, u3 = u2 * u;
    // Gives exactly p1 at u = 0 and p2 at u = 1 in real arithmetic, so neighbouring segments meet
    // at the control points.
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

Vec3 CatmullRomPath::Evaluate(float t) const {
    if (points_.empty()) return Vec3(0);
    const Vec3& last = closed_ ? points_.front() : points_.back();
    // The negated test also sends a not-a-number `t` to the start.
    if (segments_ == 0 || !(t > 0)) return points_.front();
    if (t >= 1) return last;
    const float total = length();
    if (!(total > 0)) return points_.front();  // every point in one place
    const float d = t * total;
    // First sample past d; zero-length stretches are stepped over, never divided by.
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), d);
    if (it == lengths_.end()) return last;
    const auto k = static_cast<int>(it - lengths_.begin());
    const float a = lengths_[static_cast<size_t>(k - 1)], b = *it;
    const float frac = b > a ? (d - a) / (b - a) : 0.0f;
    // Sample position over resolution: with 10 samples per segment, k = 14 and frac = 0.5 give
    // 1.35, so segment 1 at u = 0.35.
    const float g = (static_cast<float>(k - 1) + frac) / static_cast<float>(resolution_);
    const int segment = std::min(static_cast<int>(g), segments_ - 1);
    return SegmentPoint(segment, g - static_cast<float>(segment));
}

}  // namespace rr
