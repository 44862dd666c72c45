/*
 * Assembles scenery pieces from scaled primitives, with heights counted from kGroundY. Calls go
 * down to the kit, which creates the objects and shares materials by colour. Rooms, pines, cars,
 * lamp posts and blocks first make an empty point and lay their parts out in its local space, so
 * one transform places the piece; floors, glowing parts and fences go straight under the parent.
 * Nothing is remembered between calls but the kit.
 */
#include "content/SceneryProps.h"

#include <algorithm>

#include "content/SceneKit.h"
#include "content/ThemeDesign.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace rr {

namespace {
using P = PrimitiveType;
using namespace design;
using namespace design::themes;
}  // namespace

GameObject* SceneryProps::Floor(const std::string& name, GameObject* parent, float x0, float x1,
                                float z0, float z1, const Color& color) {
    // Centre and size come from the two edges, so x0 -2 and x1 6 give a plate 8 wide centred at 2.
    // The centre sits half a thickness below kFloorTop to bring the upper face exactly there. Pass
    // the smaller edge first, or the scale turns negative.
    return kit_.Part(name, parent, P::Cube,
                     {(x0 + x1) * 0.5f, kFloorTop - kFloorThickness * 0.5f, (z0 + z1) * 0.5f},
                     {x1 - x0, kFloorThickness, z1 - z0}, color);
}

GameObject* SceneryProps::Glow(const std::string& name, GameObject* parent, PrimitiveType shape,
                               const Vec3& position, const Vec3& scale, const Color& color,
                               const Vec3& euler) {
    GameObject* o = kit_.Part(name, parent, shape, position, scale, color, euler);
    // Part has already given the lit material. The unlit one has its own key in the kit, so lit
    // parts of the same colour keep their shading.
    o->GetComponent<MeshRenderer>()->SetSharedMaterial(kit_.MaterialFor(color, true));
    return o;
}

GameObject* SceneryProps::Room(GameObject* parent, const RoomLook& look) {
    GameObject* room = kit_.Point("room", parent, {0, 0, 0});
    const float length = kRoomToX - kRoomFromX, midX = (kRoomFromX + kRoomToX) * 0.5f;
    const float w = kRoomHalfWidth;
    Floor("floor", room, kRoomFromX, kRoomToX, -w, w, look.floor);
    for (float side : {-1.0f, 1.0f}) {
        // The wall's inner face lies at w. The panel's centre is 0.06 nearer the room, so its face
        // stands clear of the wall instead of sharing a plane with it.
        const float z = side * (w + kWallThickness * 0.5f);
        kit_.Part("wall", room, P::Cube, {midX, kGroundY + kRoomHeight * 0.5f, z},
                  {length, kRoomHeight, kWallThickness}, look.wall);
        // A darker band along the foot of the wall.
        kit_.Part("wallPanel", room, P::Cube, {midX, kGroundY + 0.6f, z - side * 0.06f},
                  {length, 1.2f, kWallThickness}, look.panel);
    }
    kit_.Part("endWall", room, P::Cube,
              {kRoomToX + kWallThickness * 0.5f, kGroundY + kRoomHeight * 0.5f, 0},
              {kWallThickness, kRoomHeight, 2 * w}, look.wall);
    kit_.Part("endPanel", room, P::Cube, {kRoomToX - 0.04f, kGroundY + 0.6f, 0},
              {kWallThickness, 1.2f, 2 * w}, look.panel);
    kit_.Part("ceiling", room, P::Cube, {midX, kGroundY + kRoomHeight + kWallThickness * 0.5f, 0},
              {length, kWallThickness, 2 * w + 2 * kWallThickness}, look.ceiling);
    return room;
}

void SceneryProps::Pine(GameObject* parent, float x, float z, float height) {
    GameObject* pine = kit_.Point("pine", parent, {x, kGroundY, z});
    // Cylinders are 2 high before scaling, so 0.15 of the height gives a trunk of 0.3 of it,
    // standing on the ground. A pine of 10 has a trunk 3 high and 0.5 thick.
    kit_.Part("trunk", pine, P::Cylinder, {0, height * 0.15f, 0},
              {0.3f + height * 0.02f, height * 0.15f, 0.3f + height * 0.02f}, kTrunk);
    // Two tiers, narrowing upwards.
    for (int i = 0; i < 2; ++i) {
        const float f = static_cast<float>(i);
        const float width = height * (0.5f - 0.2f * f);
        kit_.Part("tier", pine, P::Sphere, {0, height * (0.45f + 0.3f * f), 0},
                  {width, height * (0.46f - 0.1f * f), width}, kPineGreen);
    }
}

void SceneryProps::Car(GameObject* parent, const Vec3& foot, float yaw, const Color& paint) {
    GameObject* car = kit_.Point("car", parent, {foot.x, kGroundY + foot.y, foot.z}, {0, yaw, 0});
    constexpr float kLength = 4.2f, kWidth = 1.8f, kWheel = 0.66f;
    kit_.Part("body", car, P::Cube, {0, kWheel * 0.5f + 0.35f, 0}, {kWidth, 0.62f, kLength}, paint);
    kit_.Part("cabin", car, P::Cube, {0, kWheel * 0.5f + 0.95f, -0.2f},
              {kWidth * 0.88f, 0.58f, kLength * 0.5f}, kWindowDark);
    kit_.Part("roof", car, P::Cube, {0, kWheel * 0.5f + 1.26f, -0.2f},
              {kWidth * 0.86f, 0.06f, kLength * 0.46f}, paint);
    // The cylinder's axis is turned from y onto x, across the car. A centre at half the wheel's
    // diameter puts its lowest point level with the foot.
    for (float x : {-kWidth * 0.5f, kWidth * 0.5f})
        for (float z : {-kLength * 0.32f, kLength * 0.32f})
            kit_.Part("wheel", car, P::Cylinder, {x, kWheel * 0.5f, z}, {kWheel, 0.12f, kWheel},
                      kTyre, {0, 0, 90});
}

void SceneryProps::LampPost(GameObject* parent, const Vec3& foot, float height, float yaw) {
    GameObject* lamp = kit_.Point("lampPost", parent, {foot.x, kGroundY, foot.z}, {0, yaw, 0});
    kit_.Part("pole", lamp, P::Cylinder, {0, height * 0.5f, 0}, {0.16f, height * 0.5f, 0.16f},
              kLampPole);
    kit_.Part("arm", lamp, P::Cube, {0, height - 0.05f, -0.6f}, {0.1f, 0.1f, 1.3f}, kLampPole);
    // The lamp's top is at height - 0.1, which is the underside of the arm, so it hangs flush.
    Glow("lamp", lamp, P::Cube, {0, height - 0.16f, -1.15f}, {0.34f, 0.12f, 0.6f}, kLampGlow);
}

void SceneryProps::Fence(GameObject* parent, float z, float x0, float x1, float spacing,
                         const Color& color) {
    for (float h : {0.5f, 1.05f})
        kit_.Part("rail", parent, P::Cube, {(x0 + x1) * 0.5f, kGroundY + h, z},
                  {x1 - x0, 0.12f, 0.07f}, color);
    // The slack of 0.01 keeps the last post when rounding carries x slightly past x1: 0 to 6 by 2
    // gives posts at 0, 2, 4 and 6. The spacing must be above zero or the loop does not end.
    for (float x = x0; x <= x1 + 0.01f; x += spacing)
        kit_.Part("fencePost", parent, P::Cube, {x, kGroundY + 0.65f, z}, {0.14f, 1.3f, 0.14f},
                  color);
}

void SceneryProps::Block(GameObject* parent, float x0, float length, float height, float frontZ,
                         float side, const Color& facade) {
    // frontZ is a distance from z = 0, not a signed z: 10 puts the front at 10 or -10, and the
    // depth grows outwards from there.
    const float centreZ = side * (frontZ + kBlockDepth * 0.5f);
    GameObject* block = kit_.Point("block", parent, {x0 + length * 0.5f, kGroundY, centreZ});
    kit_.Part("walls", block, P::Cube, {0, height * 0.5f, 0}, {length, height, kBlockDepth},
              facade);
    // A cornice along the roof.
    kit_.Part("cornice", block, P::Cube, {0, height + 0.15f, 0},
              {length + 0.3f, 0.3f, kBlockDepth + 0.3f}, kKerb);
    // One band of windows a floor on the street side, every third floor's lit.
    const float face = -side * (kBlockDepth * 0.5f + 0.03f);
    const int floors = std::max(1, static_cast<int>((height - 1.0f) / kFloorHeight));
    for (int f = 0; f < floors; ++f) {
        const float y = kFloorHeight * (static_cast<float>(f) + 0.6f);
        const Vec3 at{0, y, face}, size{length - 1.2f, 1.3f, 0.06f};
        // Adding the length shifts the lit floors between blocks: a length of 12 lights floors 0,
        // 3 and 6, a length of 13 lights 2 and 5.
        if ((f + static_cast<int>(length)) % 3 == 0)
            Glow("windowsLit", block, P::Cube, at, size, kWindowLit);
        else
            kit_.Part("windows", block, P::Cube, at, size, kWindowDark);
    }
}

}  // namespace rr
