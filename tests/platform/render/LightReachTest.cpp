/*
 * Checks which lights reach a box, given as a bit mask where bit i stands for light i of the list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/LightReach.h"

namespace rr {
namespace {

FrameData::LightItem Lamp(LightType type, Vec3 at, float range) {
    FrameData::LightItem l;
    l.type = type;
    l.position = at;
    l.range = range;
    return l;
}

TEST(LightReach, SunsAlwaysAndLampsOnlyWhereTheirRangeTouchesTheBox) {
    // A box from (-1,-1,-1) to (1,1,1).
    const Bounds box{{0, 0, 0}, {2, 2, 2}};
    struct Case {
        FrameData::LightItem light;
        bool reaches;
    };
    const Case cases[] = {
        {Lamp(LightType::Directional, {100, 100, 100}, 1), true},
        {Lamp(LightType::Point, {0, 0, 0}, 0.1f), true},   // inside
        {Lamp(LightType::Point, {3, 0, 0}, 2.5f), true},   // 2 from the face
        {Lamp(LightType::Point, {3, 0, 0}, 2.0f), false},  // fades out on the face
        {Lamp(LightType::Spot, {3, 3, 0}, 2.5f), false},   // 2.83 from the edge
        {Lamp(LightType::Spot, {3, 3, 0}, 3.0f), true},
    };
    // Each light is first tried alone, where it can only set bit 0, and then in the full list,
    // where it must set the bit of its own index. Lights 0, 1, 2 and 5 reach the box, so the last
    // mask is 0b100111.
    std::vector<FrameData::LightItem> lights;
    uint32_t expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(lights.size());
        EXPECT_EQ(LightsReaching(std::vector{c.light}, box), c.reaches ? 1u : 0u);
        if (c.reaches) expected |= 1u << lights.size();
        lights.push_back(c.light);
    }
    EXPECT_EQ(LightsReaching(lights, box), expected);
}

}  // namespace
}  // namespace rr
