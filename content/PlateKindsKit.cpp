/*
 * Makes the parts that targets are built from: primitives with their size baked into the vertices,
 * triangle colliders, and objects that can break apart. Meshes drawn here come from one cache
 * keyed by shape and pose, so equal parts share a mesh whichever kit asked for it. A breakable
 * object gets its loose pieces in a ring and a dust burst, both built up front and left inactive,
 * then wired to the Destruction component, which is returned so that the caller can tune it
 * further.
 */
#include "content/PlateKindsKit.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

#include "game/targets/Destruction.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace rr {

namespace {
constexpr float kPi = 3.14159265358979f;

// Euler angles whose forward axis points along `dir` (a unit vector).
Vec3 FacingEuler(const Vec3& dir) {
    // Yaw 0 looks along +z: a direction of -x gives yaw -90 and pitch 0.
    const float yaw = std::atan2(dir.x, dir.z) * 180.0f / kPi;
    // Rounding can leave a unit vector's y just past 1, where asin would return NaN, hence the
    // clamp.
    const float pitch = std::asin(math::Clamp(dir.y, -1.0f, 1.0f)) * 180.0f / kPi;
    // Pick the pitch sign the engine's Euler convention needs.
    const Vec3 a{pitch, yaw, 0}, b{-pitch, yaw, 0};
    const float da = glm::dot(math::EulerToQuat(a) * math::kForward, dir);
    const float db = glm::dot(math::EulerToQuat(b) * math::kForward, dir);
    return da >= db ? a : b;
}

// The angle is in radians. Angle 0 lies on +y for an X ring and on +x for the other two.
Vec3 RingPoint(Axis axis, float radius, float angle) {
    const float c = radius * std::cos(angle), s = radius * std::sin(angle);
    switch (axis) {
        case Axis::X:
            return {0, c, s};
        case Axis::Z:
            return {c, s, 0};
        default:
            return {c, 0, s};
    }
}
}  // namespace

// The result is shared, so changing its vertices would change every object drawn with it. No
// component of the scale may be zero, because the normals are divided by it.
std::shared_ptr<Mesh> PlateKindsKit::Baked(PrimitiveType shape, const Vec3& scale,
                                           const Vec3& euler, const Vec3& offset) {
    static std::map<std::string, std::shared_ptr<Mesh>, std::less<>> baked;
    // Written in place, so that finding a mesh already baked takes no heap.
    fmt::memory_buffer buf;
    // The key rounds sizes and offsets to four decimals and angles to two, so poses that differ by
    // less get the mesh baked first.
    fmt::format_to(std::back_inserter(buf),
                   "{} {:.4f},{:.4f},{:.4f} {:.2f},{:.2f},{:.2f} {:.4f},{:.4f},{:.4f}",
                   static_cast<int>(shape), scale.x, scale.y, scale.z, euler.x, euler.y, euler.z,
                   offset.x, offset.y, offset.z);
    const std::string_view view(buf.data(), buf.size());
    if (auto it = baked.find(view); it != baked.end()) return it->second;
    const std::string key(view);
    auto& slot = baked[key];
    const Mesh& unit = *Mesh::Primitive(shape);
    const Quat turn = math::EulerToQuat(euler);
    std::vector<Vertex> vertices = unit.vertices();
    for (Vertex& v : vertices) {
        // Scale, then turn, then move: the offset is in final units, neither scaled nor turned.
        v.position = turn * (v.position * scale) + offset;
        // Dividing by the scale keeps normals square to the surface when the axes are scaled
        // unequally; multiplying would tilt them.
        const Vec3 n = turn * (v.normal / scale);
        v.normal = glm::length(n) > 0 ? glm::normalize(n) : v.normal;
    }
    slot = std::make_shared<Mesh>(key, std::move(vertices), unit.indices());
    return slot;
}

GameObject* PlateKindsKit::Solid(const std::string& name, GameObject* parent, PrimitiveType shape,
                                 const Vec3& position, const Vec3& size, const Color& color,
                                 const Vec3& meshEuler, const Vec3& meshOffset) {
    // The size goes into the mesh and not onto the object, so children hung under it are not
    // stretched.
    GameObject* o = kit_.Point(name, parent, position);
    o->AddComponent<MeshRenderer>(Baked(shape, size, meshEuler, meshOffset),
                                  kit_.MaterialFor(color));
    return o;
}

std::shared_ptr<Mesh> PlateKindsKit::Disc(float radius, float thickness, Axis axis,
                                          const Vec3& offset) {
    // The cylinder primitive is 2 high along y and 1 wide.
    const Vec3 size{2 * radius, thickness * 0.5f, 2 * radius};
    // Turns the cylinder's y axis onto the wanted one. A radius of 0.14 and thickness of 0.04 bake
    // to 0.28 x 0.02 x 0.28, and the primitive's height of 2 makes that 0.04 thick.
    const Vec3 turn = axis == Axis::X ? Vec3{0, 0, 90} : axis == Axis::Z ? Vec3{90, 0, 0} : Vec3{};
    return Baked(PrimitiveType::Cylinder, size, turn, offset);
}

void PlateKindsKit::MeshShape(GameObject* object, const Mesh& mesh) {
    std::vector<Vec3> points;
    points.reserve(mesh.vertices().size());
    // Positions keep the order of the vertices, so the mesh's indices still fit them.
    for (const Vertex& v : mesh.vertices()) points.push_back(v.position);
    object->AddComponent<MeshCollider>(std::move(points), mesh.indices());
}

// Call once per object: each call adds another Destruction, ring of pieces and dust burst.
Destruction* PlateKindsKit::Breakable(GameObject* object, const BreakLook& look,
                                      const std::vector<GameObject*>& hiding) {
    auto* breakable = object->AddComponent<Destruction>();
    breakable->AutoDestroy = false;
    breakable->DestroyAftertime = true;
    breakable->ExplosionForce = look.explosionForce;
    breakable->ChunksRotation = look.chunksRotation;
    breakable->strength = look.strength;
    breakable->point = look.point;
    breakable->HidingObjs = hiding;

    // A negative count would turn into a huge size_t here; clamped, it simply yields no pieces, as
    // the loop does.
    breakable->Chunks.reserve(static_cast<size_t>(std::max(0, look.pieces)));
    GameObject* pieces = kit_.Point("pieces", object, {0, 0, 0});
    for (int i = 0; i < look.pieces; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(look.pieces);
        // With a ring radius of 0 every piece sits at the centre and has no inward direction, so
        // +z stands in; normalizing a zero vector would give NaN.
        const Vec3 at = RingPoint(look.ringAxis, look.ringRadius, angle);
        // Forward points at the centre, so the push along -forward throws the piece outwards.
        const Vec3 inward = glm::length(at) > 0 ? -glm::normalize(at) : Vec3{0, 0, 1};
        GameObject* piece = kit_.Point(fmt::format("piece{}", i), pieces, at, FacingEuler(inward));
        // With two colours and five pieces, pieces 0, 2 and 4 take the first and 1 and 3 the
        // second. An empty list falls back to the dust colour, which also avoids a modulo by zero.
        const Color& color = look.colors.empty()
                                 ? look.dust
                                 : look.colors[static_cast<size_t>(i) % look.colors.size()];
        piece->AddComponent<MeshRenderer>(Baked(PrimitiveType::Cube, look.pieceSize),
                                          kit_.MaterialFor(color));
        piece->AddComponent<BoxCollider>(look.pieceSize);
        piece->AddComponent<Rigidbody>()->SetMass(look.pieceMass);
        piece->SetActive(false);
        breakable->Chunks.push_back(piece);
    }

    GameObject* fx = kit_.Point("breakDust", object, {0, 0, 0});
    auto* dust = fx->AddComponent<ParticleSystem>();
    dust->playOnEnable = true;
    dust->burstCount = 18;
    dust->speed = 1.6f;
    dust->size = 0.06f;
    dust->lifetime = 0.7f;
    dust->gravity = 2.5f;
    dust->startColor = look.dust;
    // Same colour at zero alpha, so the dust fades out without changing hue.
    dust->endColor = {look.dust.r, look.dust.g, look.dust.b, 0};
    fx->SetActive(false);
    breakable->FX = fx;

    // Without a name, a library or a matching clip, no AudioSource is added and the object is
    // still breakable.
    if (look.sound && sounds_ && sounds_->Has(look.sound)) {
        auto* source = object->AddComponent<AudioSource>();
        source->clip = sounds_->Get(look.sound);
    }
    return breakable;
}

}  // namespace rr
