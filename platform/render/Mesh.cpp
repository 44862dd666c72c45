/*
 * Builds and checks triangle meshes, from raw vertex and index lists, flat-shaded triangles or
 * built-in shapes. The shape functions append to a Builder, whose Tri settles the winding from the
 * normals, and the result goes through the Mesh constructor into Set. Set validates full geometry,
 * then derives the bounds and the faceted flag, while SetPositions only moves existing vertices.
 * Both raise the version when they change something, so a copy made earlier can be recognised as
 * stale.
 */
#include "platform/render/Mesh.h"

#include <array>
#include <atomic>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace rr {

namespace {

// Starts at 1 because Set takes an id of 0 to mean not yet numbered.
std::atomic<uint64_t> g_nextMeshId{1};
constexpr float kPi = 3.14159265358979f;

struct Builder {
    std::vector<Vertex> v;
    std::vector<uint32_t> i;

    uint32_t Add(const Vec3& p, const Vec3& n, const Vec2& uv) {
        v.push_back({p, n, uv});
        return static_cast<uint32_t>(v.size() - 1);
    }
    // Adds a triangle, flipping it when needed so it faces along its normals.
    void Tri(uint32_t a, uint32_t b, uint32_t c) {
        // The sign of this cross product against the summed normals tells which way the corners
        // wind. Callers may therefore pass them in either order, but the normals must already be
        // right.
        const Vec3 cr = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
        const Vec3 n = v[a].normal + v[b].normal + v[c].normal;
        if (glm::dot(cr, n) < 0) std::swap(b, c);
        i.insert(i.end(), {a, b, c});
    }
    // Corners must go round the edge in order, since the split runs along the diagonal from a to
    // c.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Tri(a, b, c);
        Tri(a, c, d);
    }
};

void Cube(Builder& m) {
    const std::array<Vec3, 6> normals = {Vec3{1, 0, 0}, {-1, 0, 0}, {0, 1, 0},
                                         {0, -1, 0},    {0, 0, 1},  {0, 0, -1}};
    for (const Vec3& n : normals) {
        // Two axes spanning the face.
        const Vec3 u = std::abs(n.y) > 0.5f ? Vec3{1, 0, 0} : glm::cross(Vec3{0, 1, 0}, n);
        // On the side faces w comes out as +y: for n = +x, u is -z and w is +y, so the texture's v
        // runs upward. Top and bottom use a fixed u because crossing y with itself gives zero.
        const Vec3 w = glm::cross(n, u);
        const Vec3 c = n * 0.5f;
        // Corners are not shared between faces, which keeps each normal flat: 24 vertices and 36
        // indices in all.
        const uint32_t a = m.Add(c - u * 0.5f - w * 0.5f, n, {0, 0});
        const uint32_t b = m.Add(c + u * 0.5f - w * 0.5f, n, {1, 0});
        const uint32_t d = m.Add(c + u * 0.5f + w * 0.5f, n, {1, 1});
        const uint32_t e = m.Add(c - u * 0.5f + w * 0.5f, n, {0, 1});
        m.Quad(a, b, d, e);
    }
}

// Rings of a surface of revolution about y: (radius, y, normal) per ring.
void Revolve(Builder& m, const std::vector<std::array<float, 4>>& rings, int segments) {
    // Indices count from what the builder already holds, so parts can be appended one after
    // another.
    const uint32_t base = static_cast<uint32_t>(m.v.size());
    for (size_t r = 0; r < rings.size(); ++r) {
        const auto [radius, y, ny, nr] = rings[r];
        // The last vertex repeats the first one's position but has u = 1 instead of 0, so the
        // texture does not run backwards across the closing strip.
        for (int s = 0; s <= segments; ++s) {
            const float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const Vec3 dir{std::cos(a), 0, std::sin(a)};
            Vec3 n = dir * nr + Vec3{0, ny, 0};
            if (glm::length(n) > 0) n = glm::normalize(n);
            m.Add(dir * radius + Vec3{0, y, 0}, n,
                  {static_cast<float>(s) / static_cast<float>(segments),
                   static_cast<float>(r) / static_cast<float>(rings.size() - 1)});
        }
    }
    const uint32_t stride = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r + 1 < rings.size(); ++r)
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            // With 20 segments the stride is 21, so r = 1, s = 2 gives a = base + 23, b = 24, c =
            // 45 and d = 44, counted from base.
            const uint32_t a = base + r * stride + s, b = a + 1, c = a + stride + 1, d = a + stride;
            // Skip degenerate triangles at the poles.
            if (rings[r][0] > 0) m.Tri(a, b, c);
            // At a top pole c and d coincide, leaving this triangle without area; at a bottom pole
            // a and b do, which drops the other one.
            if (rings[r + 1][0] > 0) m.Tri(a, c, d);
        }
}

void Cap(Builder& m, float y, float radius, float ny, int segments) {
    // The rim gets its own vertices even where a wall already has some, because the normals here
    // point along y and shared ones would blur the edge.
    const uint32_t centre = m.Add({0, y, 0}, {0, ny, 0}, {0.5f, 0.5f});
    const uint32_t first = static_cast<uint32_t>(m.v.size());
    for (int s = 0; s <= segments; ++s) {
        const float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
        m.Add({std::cos(a) * radius, y, std::sin(a) * radius}, {0, ny, 0},
              {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s)
        m.Tri(centre, first + s, first + s + 1);
}

// Equal offsets give a sphere, unequal ones a capsule. The repeated equator ring needs an even
// `stacks`: with 12 it falls at k = 6.
void Sphere(Builder& m, float radius, float yOffsetTop, float yOffsetBottom, int stacks,
            int segments) {
    std::vector<std::array<float, 4>> rings;
    for (int k = 0; k <= stacks; ++k) {
        const float phi = kPi * static_cast<float>(k) / static_cast<float>(stacks);  // 0 at bottom
        const float ny = -std::cos(phi);
        const float nr = std::sin(phi);
        const float y = ny * radius + (2 * k <= stacks ? yOffsetBottom : yOffsetTop);
        // The sine of a rounded pi is not exactly zero, so the pole radius is forced to 0 for
        // Revolve's exact test.
        rings.push_back({k == 0 || k == stacks ? 0.0f : nr * radius, y, ny, nr});
        // A capsule repeats the equator ring so the straight part joins both halves.
        if (2 * k == stacks && yOffsetTop != yOffsetBottom)
            rings.push_back({radius, yOffsetTop, 0, 1});
    }
    Revolve(m, rings, segments);
}

}  // namespace

Mesh::Mesh(std::string n, std::vector<Vertex> vertices, std::vector<uint32_t> indices)
    : name(std::move(n)) {
    // The name is set before this call because Set quotes it in its errors.
    Set(std::move(vertices), std::move(indices));
}

void Mesh::Set(std::vector<Vertex> vertices, std::vector<uint32_t> indices) {
    // Both checks run before any member changes, so a throw leaves the old geometry in place.
    if (indices.size() % 3 != 0)
        throw std::invalid_argument(
            fmt::format("mesh '{}': {} indices is not whole triangles", name, indices.size()));
    for (uint32_t idx : indices)
        if (idx >= vertices.size())
            throw std::invalid_argument(fmt::format("mesh '{}': index {} is past its {} vertices",
                                                    name, idx, vertices.size()));
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    bounds_ = {};
    if (!vertices_.empty()) {
        Vec3 lo = vertices_[0].position, hi = lo;
        for (const Vertex& v : vertices_) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        bounds_ = Bounds::FromMinMax(lo, hi);
    }
    // True when the corners of each triangle have exactly equal normals, as on the cube; a mesh
    // with no triangles also counts.
    faceted_ = true;
    for (size_t i = 0; i + 2 < indices_.size() && faceted_; i += 3) {
        const Vec3& n = vertices_[indices_[i]].normal;
        faceted_ = vertices_[indices_[i + 1]].normal == n && vertices_[indices_[i + 2]].normal == n;
    }
    // The id stays the same through later calls; only the version moves on.
    if (id_ == 0) id_ = g_nextMeshId++;
    ++version_;
}

// Normals, texture coordinates, triangles and the faceted flag stay as they were, so the count has
// to match.
void Mesh::SetPositions(std::span<const Vec3> positions) {
    if (positions.size() != vertices_.size())
        throw std::invalid_argument(fmt::format("mesh '{}': {} positions for {} vertices", name,
                                                positions.size(), vertices_.size()));
    if (positions.empty()) return;
    Vec3 lo = positions[0], hi = lo;
    for (size_t i = 0; i < positions.size(); ++i) {
        vertices_[i].position = positions[i];
        lo = glm::min(lo, positions[i]);
        hi = glm::max(hi, positions[i]);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
    ++version_;
}

std::shared_ptr<Mesh> Mesh::FromTriangles(std::string name, const std::vector<Vec3>& positions,
                                          const std::vector<uint32_t>& indices) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    // Checked here as well as in Set, because the loop below reads indices t + 1 and t + 2.
    if (indices.size() % 3 != 0)
        throw std::invalid_argument(fmt::format("mesh '{}': {} indices is not whole triangles",
                                                mesh->name, indices.size()));
    std::vector<Vertex> v;
    std::vector<uint32_t> out;
    v.reserve(indices.size());
    for (size_t t = 0; t < indices.size(); t += 3) {
        for (int k = 0; k < 3; ++k)
            if (indices[t + k] >= positions.size())
                throw std::invalid_argument(
                    fmt::format("mesh '{}': index {} is past its {} vertices", mesh->name,
                                indices[t + k], positions.size()));
        const Vec3 a = positions[indices[t]], b = positions[indices[t + 1]],
                   c = positions[indices[t + 2]];
        // The normal follows the winding given, which is kept as it is. A triangle without area
        // gets straight up, since normalizing a zero vector would divide by zero.
        Vec3 n = glm::cross(b - a, c - a);
        n = glm::length(n) > 0 ? glm::normalize(n) : Vec3{0, 1, 0};
        for (const Vec3& p : {a, b, c}) {
            v.push_back({p, n, {p.x, p.y}});
            out.push_back(static_cast<uint32_t>(v.size() - 1));
        }
    }
    mesh->Set(std::move(v), std::move(out));
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Build(PrimitiveType type) {
    Builder b;
    const char* name = "";
    switch (type) {
        case PrimitiveType::Cube:
            name = "Cube";
            Cube(b);
            break;
        case PrimitiveType::Sphere:
            name = "Sphere";
            Sphere(b, 0.5f, 0, 0, 12, 20);
            break;
        case PrimitiveType::Cylinder:
            name = "Cylinder";
            // Two rings make the wall with purely outward normals, and the caps close it at y = 1
            // and y = -1.
            Revolve(b, {{0.5f, -1, 0, 1}, {0.5f, 1, 0, 1}}, 20);
            Cap(b, 1, 0.5f, 1, 20);
            Cap(b, -1, 0.5f, -1, 20);
            break;
        case PrimitiveType::Capsule:
            name = "Capsule";
            // The poles land at y = -1 and 1, with the straight part between -0.5 and 0.5.
            Sphere(b, 0.5f, 0.5f, -0.5f, 12, 20);
            break;
        case PrimitiveType::Plane: {
            name = "Plane";
            const Vec3 n{0, 1, 0};
            b.Quad(b.Add({-5, 0, -5}, n, {0, 0}), b.Add({5, 0, -5}, n, {1, 0}),
                   b.Add({5, 0, 5}, n, {1, 1}), b.Add({-5, 0, 5}, n, {0, 1}));
            break;
        }
        case PrimitiveType::Quad: {
            name = "Quad";
            const Vec3 n{0, 0, -1};
            // These corners wind towards +z, against the normal, so Tri swaps two of them in each
            // triangle.
            b.Quad(b.Add({-0.5f, -0.5f, 0}, n, {0, 0}), b.Add({0.5f, -0.5f, 0}, n, {1, 0}),
                   b.Add({0.5f, 0.5f, 0}, n, {1, 1}), b.Add({-0.5f, 0.5f, 0}, n, {0, 1}));
            break;
        }
    }
    return std::make_shared<Mesh>(name, std::move(b.v), std::move(b.i));
}

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
    // Each shape is built on first request and then shared, so changing a returned mesh changes it
    // for every holder. The enum value is the index and must stay below 6.
    static std::array<std::shared_ptr<Mesh>, 6> cache;
    auto& slot = cache[static_cast<size_t>(type)];
    if (!slot) slot = Build(type);
    return slot;
}

}  // namespace rr
