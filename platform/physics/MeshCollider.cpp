/*
 * Keeps a checked copy of mesh data and turns it into either a convex hull or a triangle mesh
 * shape. The scale is multiplied into the vertices as the shape is built, so a new scale needs a
 * new build.
 */
#include "platform/physics/MeshCollider.h"

#include <stdexcept>
#include <string>

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include "platform/physics/BuiltShape.h"
#include "platform/physics/ShapeMath.h"

namespace rr {

MeshCollider::MeshCollider(std::vector<Vec3> vertices, std::vector<uint32_t> indices, bool convex)
    : convex_(convex) {
    SetMesh(std::move(vertices), std::move(indices));
}

// Everything is checked before either member is assigned, so a rejected mesh leaves the previous
// one in place.
void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
    if (indices.size() % 3 != 0)
        throw std::invalid_argument("mesh collider: " + std::to_string(indices.size()) +
                                    " indices is not a whole number of triangles");
    for (const Vec3& v : vertices)
        if (!physics::Finite(v))
            throw std::invalid_argument("mesh collider: a vertex is not finite");
    for (uint32_t i : indices)
        if (i >= vertices.size())
            throw std::invalid_argument("mesh collider: index " + std::to_string(i) +
                                        " is past the " + std::to_string(vertices.size()) +
                                        " vertices");
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    convex_ = convex;
    ShapeChanged();
}

BuiltShape MeshCollider::BuildShape(const Vec3& scale, bool convexOnly) const {
    BuiltShape out;
    // An empty result tests false, and the world then leaves this collider out.
    if (vertices_.empty()) return out;
    Vec3 lo = vertices_[0] * scale, hi = lo;
    for (const Vec3& v : vertices_) {
        lo = glm::min(lo, v * scale);
        hi = glm::max(hi, v * scale);
    }
    // A flat mesh still gets some thickness on its thin axis, so its volume is never zero.
    const Vec3 extent = glm::max(hi - lo, Vec3(2 * physics::kMinHalfSize));
    // The volume of the bounding box, not of the mesh: a rough weight for the centre of mass.
    out.volume = extent.x * extent.y * extent.z;
    // Without indices there are no triangles to build, so the points alone make a hull.
    if (convex_ || convexOnly || indices_.empty()) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounds update, which then runs once after the last point.
        for (const Vec3& v : vertices_) hull->addPoint(physics::ToBt(v * scale), false);
        hull->recalcLocalAabb();
        hull->setMargin(0.005f);
        out.shape = std::move(hull);
        return out;
    }
    auto mesh = std::make_unique<btTriangleMesh>();
    for (size_t i = 0; i + 2 < indices_.size(); i += 3)
        mesh->addTriangle(physics::ToBt(vertices_[indices_[i]] * scale),
                          physics::ToBt(vertices_[indices_[i + 1]] * scale),
                          physics::ToBt(vertices_[indices_[i + 2]] * scale), false);
    out.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    // The shape holds a plain pointer to the mesh; moving the owner leaves the mesh at the same
    // address.
    out.mesh = std::move(mesh);
    return out;
}

}  // namespace rr
