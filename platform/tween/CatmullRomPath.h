#pragma once
#include <algorithm>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace rr {

// A Catmull-Rom curve through a list of points, walked by arc length so that
// an even fraction gives an even speed. Closed paths add a segment from the
// last point back to the first. Repeated points (zero-length segments) are
// allowed. Rebuilding keeps its buffers, so a reused path does not allocate.
class CatmullRomPath {
  public:
    // `resolution`: samples per segment for the length table (at least 1).
    void Build(std::span<const Vec3> points, bool closed, int resolution = 10);
    // Room for a path of that many points, so building one takes no heap.
    void Reserve(size_t points, int resolution = 10) {
        points_.reserve(points);
        lengths_.reserve(points * static_cast<size_t>(std::max(1, resolution)) + 1);
    }

    // The point at fraction `t` of the length, t clamped to [0, 1].
    Vec3 Evaluate(float t) const;
    // The point at parameter `u` in [0, 1] of segment `segment`.
    Vec3 SegmentPoint(int segment, float u) const;

    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    int segmentCount() const { return segments_; }
    const std::vector<Vec3>& points() const { return points_; }
    bool closed() const { return closed_; }

  private:
    std::vector<Vec3> points_;
    std::vector<float> lengths_;  // cumulative length at each sample, from 0
    int segments_ = 0;
    int resolution_ = 10;
    bool closed_ = false;
};

}  // namespace rr
