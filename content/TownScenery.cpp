/*
 * Builds two outdoor backdrops from floors, cubes and ready-made props: a street walled in by
 * buildings, and a car park in front of a long mall. Each is laid out under the root it is given,
 * with most side pieces placed by one piece of code mirrored through a side of +1 (left) or -1
 * (right). The methods keep no state between calls and reach the scene through props_ and its kit.
 * Larger structures get a point at ground height, and their parts are placed relative to it.
 */
#include "content/TownScenery.h"

#include "content/SceneKit.h"
#include "content/SceneryProps.h"
#include "content/SurfaceTextures.h"
#include "content/ThemeDesign.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace rr {

namespace {
using P = PrimitiveType;
using namespace design;
using namespace design::themes;

constexpr float kStreetMidX = (kStreetFromX + kStreetToX) * 0.5f;
constexpr float kStreetLength = kStreetToX - kStreetFromX;
}  // namespace

// --- The city street ---------------------------------------------------------------------

void TownScenery::City(GameObject* root) {
    SceneKit& kit = props_.kit();
    props_.Floor("road", root, kStreetFromX, kStreetToX, -kKerbZ, kKerbZ, kAsphalt);
    for (float side : {-1.0f, 1.0f}) {
        // Mirroring reverses the two ends, so the call below sorts them to pass the lower z first:
        // side -1 gives inner -5.4 and outer -16.5.
        const float inner = side * kKerbZ, outer = side * (kFacadeZ + kBlockDepth);
        props_.Floor("pavement", root, kStreetFromX, kStreetToX, inner < outer ? inner : outer,
                     inner < outer ? outer : inner, kPavement);
        kit.Part("kerb", root, P::Cube, {kStreetMidX, kGroundY + 0.07f, side * kKerbZ},
                 {kStreetLength, 0.14f, 0.22f}, kKerb);
        // The centre sits half the strip's thickness above the floor, so the paint rests on it
        // instead of sharing its plane and flickering.
        kit.Part("roadLine", root, P::Cube, {kStreetMidX, kFloorTop + 0.004f, side * 4.9f},
                 {kStreetLength, 0.008f, 0.14f}, kRoadPaint);
        for (float x = kStreetFromX + 5.0f; x < kStreetToX; x += kStreetLampSpacing)
            props_.LampPost(root, {x, 0, side * kStreetLampZ}, kStreetLampHeight,
                            side > 0 ? 0.0f : 180.0f);
    }
    // A zebra crossing behind the finish gate.
    for (int i = 0; i < 8; ++i)
        kit.Part("zebra", root, P::Cube,
                 {45.0f, kFloorTop + 0.004f, -4.2f + 1.2f * static_cast<float>(i)},
                 {2.4f, 0.008f, 0.6f}, kBayPaint);
    // x is the near edge of the next building, so changing one length shifts all later ones in the
    // row. The left lengths total 66 and end at x = 57, the right 67 at 58; a row ending short of
    // the end building's front at x = 55 would leave a gap.
    float x = kStreetFromX;
    for (const Block& b : kLeftBlocks) {
        props_.Block(root, x, b.length, b.height, kFacadeZ, 1.0f,
                     kFacades[static_cast<size_t>(b.facade)]);
        x += b.length;
    }
    x = kStreetFromX;
    for (const Block& b : kRightBlocks) {
        props_.Block(root, x, b.length, b.height, kFacadeZ, -1.0f,
                     kFacades[static_cast<size_t>(b.facade)]);
        x += b.length;
    }
    StreetEnd(root);
}

void TownScenery::StreetEnd(GameObject* root) {
    SceneKit& kit = props_.kit();
    GameObject* end = kit.Point("streetEnd", root, {kStreetEndAt.x, kGroundY, kStreetEndAt.z});
    kit.Part("walls", end, P::Cube, {0, kStreetEndSize.y * 0.5f, 0}, kStreetEndSize, kFacades[2]);
    const float face = -kStreetEndSize.x * 0.5f - 0.03f;
    for (float y = kFloorHeight * 0.6f; y < kStreetEndSize.y - 1.0f; y += kFloorHeight) {
        // Starting y at 0.6 of a floor keeps the quotient clear of whole numbers, so truncation
        // gives the row reliably. Rows 1, 4 and 7 light up, at y = 4.8, 13.8 and 22.8.
        const bool lit = static_cast<int>(y / kFloorHeight) % 3 == 1;
        const Vec3 at{face, y, 0}, size{0.06f, 1.3f, kStreetEndSize.z - 2.0f};
        if (lit)
            props_.Glow("windowsLit", end, P::Cube, at, size, kWindowLit);
        else
            kit.Part("windows", end, P::Cube, at, size, kWindowDark);
    }
}

// --- The parking lot --------------------------------------------------------------------

void TownScenery::Parking(GameObject* root) {
    props_.Floor("lot", root, kStreetFromX, kStreetToX, -20.0f, 20.0f, kAsphalt);
    Bays(root, 1.0f, kLeftCars);
    Bays(root, -1.0f, kRightCars);
    for (float side : {-1.0f, 1.0f})
        for (float x = kBaysFromX + 3.0f; x < kStreetToX; x += kLotLampSpacing)
            props_.LampPost(root, {x, 0, side * kLotLampZ}, kLotLampHeight,
                            side > 0 ? 0.0f : 180.0f);
    Barrier(root);
    SceneKit& kit = props_.kit();
    GameObject* mall = kit.Point("mall", root, {kMallAt.x, kGroundY, kMallAt.z});
    kit.Part("walls", mall, P::Cube, {0, kMallSize.y * 0.5f, 0}, kMallSize, kMallWall);
    // The first block is 2.5 high, so its centre is 14 + 1.25 = 15.25 above the ground. Being 1
    // shallower than the mall and shifted back 0.5, the blocks step in from the front and stay
    // flush behind.
    for (const Vec3& block : kMallRoofline)
        kit.Part("roofline", mall, P::Cube, {0.5f, kMallSize.y + block.z * 0.5f, block.x},
                 {kMallSize.x - 1.0f, block.z, block.y}, kMallWall);
    // The sky behind: no flat band of clear colour over the roofs.
    GameObject* sky = kit.Part("duskSky", root, P::Cube,
                               {kDuskSkyAt.x, kGroundY + kDuskSkySize.y * 0.5f, kDuskSkyAt.z},
                               kDuskSkySize, kDuskHorizon);
    // Replaces the part's plain colour; unlit keeps the theme's ambient light from tinting the
    // gradient.
    auto dusk = Material::Make("duskSky", Color::White());
    dusk->unlit = true;
    dusk->SetTexture(Material::kBaseMap, SkyGradient(kDuskHorizon, kDuskZenith));
    sky->GetComponent<MeshRenderer>()->SetSharedMaterial(dusk);
    const float face = -kMallSize.x * 0.5f - 0.03f;
    props_.Glow("sign", mall, P::Cube, {face, kMallSize.y - 2.5f, 0}, {0.06f, 1.8f, 16.0f},
                kMallSign);
    props_.Glow("shopWindows", mall, P::Cube, {face, 3.0f, 0}, {0.06f, 3.2f, 40.0f}, kWindowLit);
    kit.Part("canopy", mall, P::Cube, {face - 1.0f, 5.0f, 0}, {2.0f, 0.2f, 44.0f}, kLampPole);
}

void TownScenery::Bays(GameObject* root, float side, unsigned cars) {
    SceneKit& kit = props_.kit();
    const float midZ = side * (kBayInnerZ + kBayDepth * 0.5f);
    // Runs once more than there are bays, since 18 bays need 19 lines; the last pass paints its
    // line and skips the car.
    for (int b = 0; b <= kBaysPerSide; ++b) {
        const float x = kBaysFromX + kBayWidth * static_cast<float>(b);
        kit.Part("bayLine", root, P::Cube, {x, kFloorTop + 0.004f, midZ},
                 {0.12f, 0.008f, kBayDepth}, kBayPaint);
        // Bit 0, the rightmost digit of the mask, is the bay at kBaysFromX.
        if (b == kBaysPerSide || !(cars >> b & 1u)) continue;
        // Alternate cars reverse in, the rest drive in nose first.
        const float yaw = (b % 2 ? 0.0f : 180.0f) + (side > 0 ? 0.0f : 180.0f);
        // Stepping by five through six paints gives neighbouring bays different colours, and the
        // offset of 3 separates facing bays: bay 3 takes paint 3 on the left and 0 on the right.
        props_.Car(root, {x + kBayWidth * 0.5f, 0, midZ}, yaw,
                   kCarPaints[static_cast<size_t>(b * 5 + (side > 0 ? 0 : 3)) % kCarPaints.size()]);
    }
    const float backZ = side * (kBayInnerZ + kBayDepth);
    kit.Part("bayBack", root, P::Cube,
             {kBaysFromX + kBayWidth * kBaysPerSide * 0.5f, kFloorTop + 0.004f, backZ},
             {kBayWidth * kBaysPerSide, 0.008f, 0.12f}, kBayPaint);
}

// The parts extend from z = -6 away from the course, the boom reaching z = -10.4, so they stay
// outside the clear box.
void TownScenery::Barrier(GameObject* root) {
    SceneKit& kit = props_.kit();
    GameObject* gate = kit.Point("barrier", root, {kBarrierAt.x, kGroundY, kBarrierAt.z});
    kit.Part("booth", gate, P::Cube, {1.6f, 1.3f, -1.8f}, {1.8f, 2.6f, 1.6f}, kBooth);
    props_.Glow("boothWindow", gate, P::Cube, {0.68f, 1.7f, -1.8f}, {0.04f, 0.8f, 1.2f},
                kWindowLit);
    kit.Part("boothRoof", gate, P::Cube, {1.6f, 2.7f, -1.8f}, {2.2f, 0.15f, 2.0f}, kLampPole);
    kit.Part("boomPost", gate, P::Cube, {0, 0.55f, -0.2f}, {0.35f, 1.1f, 0.35f}, kBarrierRed);
    // The boom closes the exit lane beside the booth, striped red and white.
    for (int i = 0; i < 5; ++i)
        kit.Part("boom", gate, P::Cube, {0, 1.0f, -0.8f - 0.8f * static_cast<float>(i)},
                 {0.1f, 0.12f, 0.8f}, i % 2 ? kBarrierWhite : kBarrierRed);
}

}  // namespace rr
