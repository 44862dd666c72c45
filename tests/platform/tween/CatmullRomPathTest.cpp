/*
 * Tests a curve through given points that is read by its share of the total length. Build takes
 * the points, a closed flag and a sampling count; Evaluate then maps a fraction from 0 to 1 to a
 * position, while SegmentPoint reads a single segment. Degenerate input must still give finite
 * positions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/tween/CatmullRomPath.h"

namespace rr {
namespace {

TEST(CatmullRomPath, PassesThroughEveryPointAtItsShareOfTheLength) {
    const std::vector<Vec3> pts = {{0, 0, 0}, {2, 1, 0}, {4, 0, 1}, {2, -2, 0}};
    for (bool closed : {false, true}) {
        CatmullRomPath path;
        path.Build(pts, closed, 10);
        // Closing the path adds a segment from the last point back to the first, so four points
        // make four segments instead of three.
        ASSERT_EQ(path.segmentCount(), closed ? 4 : 3);
        for (int s = 0; s < path.segmentCount(); ++s)
            EXPECT_LT(glm::length(path.SegmentPoint(s, 0) - pts[static_cast<size_t>(s)]), 1e-5f);
        EXPECT_EQ(path.Evaluate(0), pts.front());
        EXPECT_EQ(path.Evaluate(1), closed ? pts.front() : pts.back());
    }
}

TEST(CatmullRomPath, EvenFractionsGiveEvenDistances) {
    CatmullRomPath path;
    // The gaps are 1, 4 and about 3.16 long, so giving each segment an equal share of the fraction
    // would make the steps uneven.
    path.Build(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {5, 0, 0}, {6, 3, 0}}, false, 20);
    std::vector<float> steps;
    Vec3 prev = path.Evaluate(0);
    for (int i = 1; i <= 100; ++i) {
        const Vec3 p = path.Evaluate(static_cast<float>(i) / 100);
        steps.push_back(glm::length(p - prev));
        prev = p;
    }
    const float expected = path.length() / 100;
    for (float s : steps) EXPECT_NEAR(s, expected, expected * 0.1f);
}

TEST(CatmullRomPath, RepeatedAndSinglePointsGiveFiniteResults) {
    CatmullRomPath path;
    // Two equal neighbours form a segment of zero length, where a division by that length would
    // give NaN.
    path.Build(std::vector<Vec3>{{1, 1, 1}, {1, 1, 1}, {3, 1, 1}}, true, 10);
    for (int i = 0; i <= 50; ++i) {
        const Vec3 p = path.Evaluate(static_cast<float>(i) / 50);
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << i;
    }
    path.Build(std::vector<Vec3>{{2, 2, 2}, {2, 2, 2}}, true, 10);
    EXPECT_EQ(path.Evaluate(0.5f), Vec3(2, 2, 2));
    path.Build(std::vector<Vec3>{{7, 0, 0}}, false, 0);
    EXPECT_EQ(path.Evaluate(0.5f), Vec3(7, 0, 0));
    path.Build(std::vector<Vec3>{}, false, 10);
    EXPECT_EQ(path.Evaluate(0.5f), Vec3(0));
    // With no points the origin is returned, even for a fraction that is not a number.
    EXPECT_EQ(path.Evaluate(std::nanf("")), Vec3(0));
}

TEST(CatmullRomPath, RebuildingReusesItsBuffers) {
    CatmullRomPath path;
    const std::vector<Vec3> pts = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    path.Build(pts, true, 10);
    const Vec3* before = path.points().data();
    path.Build(pts, true, 10);
    // The same address after a second build of equal size shows that the point storage was not
    // reallocated.
    EXPECT_EQ(path.points().data(), before);
}

}  // namespace
}  // namespace rr
