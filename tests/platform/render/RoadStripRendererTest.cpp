/*
 * Checks that a centre line becomes a strip mesh with two vertices per point, and that clipping
 * shortens it by moving vertices, not by rebuilding the mesh. The fixture builds its strip through
 * SetCentreLine and the tests read the mesh straight away, with no frame run. The last two tests
 * stand apart from the fixture: one covers a centre line too short to build from, the other the
 * mesh call that replaces positions alone.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RoadStripRenderer.h"
#include "platform/time/Engine.h"

namespace rr {
namespace {

// A straight road 10 long along +x, 2 wide, in five points.
class RoadStripTest : public ::testing::Test {
  protected:
    RoadStripTest() {
        GameObject* o = engine.scene().CreateObject("Road");
        renderer = o->AddComponent<MeshRenderer>();
        strip = o->AddComponent<RoadStripRenderer>();
        // Set before the centre line, so that the strip is laid out 2 wide from the start.
        strip->width = 2;
        const std::vector<Vec3> centre{
            {0, 0, 0}, {2.5f, 0, 0}, {5, 0, 0}, {7.5f, 0, 0}, {10, 0, 0}};
        strip->SetCentreLine(centre);
    }
    // How far along x the strip reaches.
    float Reach() const {
        float x = 0;
        for (const Vertex& v : strip->mesh()->vertices()) x = std::max(x, v.position.x);
        return x;
    }
    Engine engine;
    MeshRenderer* renderer = nullptr;
    RoadStripRenderer* strip = nullptr;
};

TEST_F(RoadStripTest, TheStripIsBuiltWholeFacingUpAndGivenToTheRenderer) {
    ASSERT_NE(strip->mesh(), nullptr);
    EXPECT_EQ(renderer->mesh, strip->mesh());
    // Two vertices for each of the 5 points make 10, and two triangles for each of the 4 gaps make
    // 8.
    EXPECT_EQ(strip->mesh()->vertices().size(), 10u);
    EXPECT_EQ(strip->mesh()->triangleCount(), 8u);
    EXPECT_FLOAT_EQ(strip->length(), 10);
    EXPECT_FLOAT_EQ(Reach(), 10);
    const auto& v = strip->mesh()->vertices();
    const auto& idx = strip->mesh()->indices();
    for (size_t t = 0; t < idx.size(); t += 3) {
        // The cross product of two edges follows the winding, so a positive y means the triangle
        // is wound to face up.
        const Vec3 n = glm::cross(v[idx[t + 1]].position - v[idx[t]].position,
                                  v[idx[t + 2]].position - v[idx[t]].position);
        EXPECT_GT(n.y, 0) << "triangle " << t / 3 << " faces down";
    }
    EXPECT_NEAR(std::abs(v[0].position.z - v[1].position.z), 2, 1e-4f);
}

TEST_F(RoadStripTest, TheClipFoldsEverythingPastItOntoTheClipPoint) {
    struct Case {
        float clip;
        float reach;
    };
    // The order matters: after 0 has folded the strip onto its start, 1 must bring back the full
    // 10, so the unclipped positions have to survive a clip. Values outside 0 to 1 act as the
    // nearer end.
    for (const Case& c :
         {Case{0.5f, 5}, Case{0.33f, 3.3f}, Case{0, 0}, Case{1, 10}, Case{-1, 0}, Case{2, 10}}) {
        strip->SetClip(c.clip);
        EXPECT_NEAR(Reach(), c.reach, 1e-3f) << c.clip;
        EXPECT_NEAR(strip->mesh()->bounds().max().x, c.reach, 1e-3f) << c.clip;
    }
}

TEST_F(RoadStripTest, ClippingRewritesTheMeshInPlaceAndOnlyWhenTheClipChanges) {
    const Mesh* before = strip->mesh().get();
    const uint64_t v0 = before->version();
    strip->SetClip(0.4f);
    EXPECT_EQ(strip->mesh().get(), before);
    EXPECT_EQ(before->version(), v0 + 1);
    strip->SetClip(0.4f);
    EXPECT_EQ(before->version(), v0 + 1);
    EXPECT_EQ(before->vertices().size(), 10u);
}

TEST(RoadStrip, ACentreLineOfOnePointIsRefused) {
    Engine engine;
    auto* strip = engine.scene().CreateObject("Road")->AddComponent<RoadStripRenderer>();
    const std::vector<Vec3> one{{0, 0, 0}};
    EXPECT_THROW(strip->SetCentreLine(one), std::invalid_argument);
    strip->SetClip(0.5f);  // nothing built: nothing to clip
    EXPECT_EQ(strip->mesh(), nullptr);
}

TEST(Mesh, SetPositionsKeepsTheCountAndRefusesAnother) {
    Mesh mesh("quad",
              {{{0, 0, 0}, {0, 1, 0}, {0, 0}},
               {{1, 0, 0}, {0, 1, 0}, {1, 0}},
               {{0, 0, 1}, {0, 1, 0}, {0, 1}}},
              {0, 2, 1});
    // Vertex 1 moves from x 1 to 3, so the bounds have to follow while its uv stays (1, 0).
    const std::vector<Vec3> moved{{0, 0, 0}, {3, 0, 0}, {0, 0, 3}};
    mesh.SetPositions(moved);
    EXPECT_FLOAT_EQ(mesh.bounds().max().x, 3);
    EXPECT_EQ(mesh.vertices()[1].uv, Vec2(1, 0));
    const std::vector<Vec3> two{{0, 0, 0}, {1, 0, 0}};
    EXPECT_THROW(mesh.SetPositions(two), std::invalid_argument);
}

}  // namespace
}  // namespace rr
