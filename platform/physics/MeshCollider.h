#pragma once
#include <cstdint>
#include <vector>

#include "platform/physics/Collider.h"

namespace rr {

// A shape from mesh data in the object's local space: the exact triangles, or
// their convex hull when `convex` is set. A triangle mesh cannot move with a
// dynamic body; there its convex hull is used.
class MeshCollider : public Collider {
  public:
    MeshCollider() = default;
    MeshCollider(std::vector<Vec3> vertices, std::vector<uint32_t> indices, bool convex = false);

    // Throws std::invalid_argument for non-finite vertices, an index count
    // that is not a multiple of three or an index past the vertices.
    void SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }

    bool convex() const { return convex_; }
    void SetConvex(bool convex);

    BuiltShape BuildShape(const Vec3& scale, bool convexOnly) const override;

  private:
    std::vector<Vec3> vertices_;
    std::vector<uint32_t> indices_;
    bool convex_ = false;
};

}  // namespace rr
