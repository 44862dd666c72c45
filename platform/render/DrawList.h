#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace rr {

// Flat, textured, coloured triangles built on the CPU each frame: the UI,
// sprites, world labels and particles. Built headless too, so what would be
// drawn can be checked without GL.
class DrawList {
  public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec4 color;
    };
    struct Command {
        std::shared_ptr<Texture> texture;  // never null: white for flat colour
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    void Clear();
    bool empty() const { return indices_.empty(); }

    // What follows belongs to a screen of sorting order `order` (screens come
    // in rising order), so that a close-up camera can draw between two.
    void BeginLayer(int order);
    // Commands before the first layer of order `order` or above.
    size_t CommandsBelow(int order) const;

    // Corners counter-clockwise from the bottom-left; uv is (u0, v0, u1, v1).
    void AddQuad(const Vec3 (&corners)[4], const Vec4& uv, const Color& color,
                 const std::shared_ptr<Texture>& texture);
    // Axis-aligned rectangle in the z = 0 plane.
    void AddRect(const Vec2& min, const Vec2& max, const Vec4& uv, const Color& color,
                 const std::shared_ptr<Texture>& texture);
    // A convex polygon as a fan from its first point.
    void AddPolygon(const std::vector<Vec3>& points, const std::vector<Vec2>& uvs,
                    const Color& color, const std::shared_ptr<Texture>& texture);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<Command>& commands() const { return commands_; }

    // Area covered in the x-y plane by the triangles of commands drawn with a
    // given colour's alpha above zero: used by tests to check fills.
    float CoveredArea() const;

  private:
    void Begin(const std::shared_ptr<Texture>& texture);

    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Command> commands_;
    struct Layer {
        int order;
        size_t firstCommand;
    };
    std::vector<Layer> layers_;
    bool newCommand_ = false;  // a layer began: do not run on into the last command
};

}  // namespace rr
