#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Bounds.h"

namespace rr {

enum class PrimitiveType { Cube, Sphere, Cylinder, Capsule, Plane, Quad };

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

// Triangles in the mesh's local space. Triangles wind so that
// cross(b - a, c - a) points out of the surface. Meshes are shared by
// pointer; bump `version` (through the setters) after editing so the GPU copy
// is refreshed.
class Mesh {
  public:
    Mesh() = default;
    Mesh(std::string name, std::vector<Vertex> vertices, std::vector<uint32_t> indices);

    std::string name;

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    size_t triangleCount() const { return indices_.size() / 3; }
    const Bounds& bounds() const { return bounds_; }
    uint64_t version() const { return version_; }
    uint64_t id() const { return id_; }
    // Whether every triangle's corners share one normal (boxes, planes, cut
    // shapes): light that depends on the normal alone is then the same across
    // each triangle and can be worked out at its corners.
    bool faceted() const { return faceted_; }

    // Throws std::invalid_argument when an index is past the vertices or the
    // index count is not a multiple of three.
    void Set(std::vector<Vertex> vertices, std::vector<uint32_t> indices);
    // Moves the vertices in place, keeping their count, normals, uvs and the
    // triangles (a strip that changes every frame allocates nothing). Throws
    // std::invalid_argument when the count differs.
    void SetPositions(std::span<const Vec3> positions);

    // A content mesh from positions and triangles; normals are flat per face.
    static std::shared_ptr<Mesh> FromTriangles(std::string name, const std::vector<Vec3>& positions,
                                               const std::vector<uint32_t>& indices);

    // Shared built-in shapes: cube 1x1x1, sphere diameter 1, cylinder and
    // capsule 2 high and 1 wide, plane 10x10 facing up, quad 1x1 facing -z.
    static std::shared_ptr<Mesh> Primitive(PrimitiveType type);
    static std::shared_ptr<Mesh> Build(PrimitiveType type);

  private:
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    Bounds bounds_;
    bool faceted_ = true;
    uint64_t version_ = 0;
    uint64_t id_ = 0;
};

}  // namespace rr
