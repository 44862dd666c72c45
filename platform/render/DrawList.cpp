/*
 * Gathers triangles into one vertex and one index array and splits the indices into commands, each
 * a run that shares a texture. Shapes go through Begin, which extends the last command or opens a
 * new one, then append their indices and raise that command's count. Layers only record where in
 * the command list they start, so that the list can be drawn in slices.
 */
#include "platform/render/DrawList.h"

#include <cmath>

namespace rr {

namespace {
Vec4 ToVec4(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}
}  // namespace

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    layers_.clear();
    newCommand_ = false;
}

void DrawList::BeginLayer(int order) {
    layers_.push_back({order, commands_.size()});
    // The layer's first command does not exist yet; without this flag the next shape could join
    // the previous layer's last command.
    newCommand_ = true;
}

// Stopping at the first match relies on rising orders: with order 0 at command 0 and order 10 at
// command 4, asking for 5 gives 4.
size_t DrawList::CommandsBelow(int order) const {
    for (const Layer& l : layers_)
        if (l.order >= order) return l.firstCommand;
    return commands_.size();
}

void DrawList::Begin(const std::shared_ptr<Texture>& texture) {
    const auto& tex = texture ? texture : Texture::White();
    if (newCommand_ || commands_.empty() || commands_.back().texture != tex)
        commands_.push_back({tex, static_cast<uint32_t>(indices_.size()), 0});
    newCommand_ = false;
}

void DrawList::AddQuad(const Vec3 (&c)[4], const Vec4& uv, const Color& color,
                       const std::shared_ptr<Texture>& texture) {
    Begin(texture);
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    const Vec4 col = ToVec4(color);
    vertices_.push_back({c[0], {uv.x, uv.y}, col});
    vertices_.push_back({c[1], {uv.z, uv.y}, col});
    vertices_.push_back({c[2], {uv.z, uv.w}, col});
    vertices_.push_back({c[3], {uv.x, uv.w}, col});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    commands_.back().indexCount += 6;
}

void DrawList::AddRect(const Vec2& lo, const Vec2& hi, const Vec4& uv, const Color& color,
                       const std::shared_ptr<Texture>& texture) {
    const Vec3 c[4] = {{lo.x, lo.y, 0}, {hi.x, lo.y, 0}, {hi.x, hi.y, 0}, {lo.x, hi.y, 0}};
    AddQuad(c, uv, color, texture);
}

void DrawList::AddPolygon(const std::vector<Vec3>& points, const std::vector<Vec2>& uvs,
                          const Color& color, const std::shared_ptr<Texture>& texture) {
    // Checked before Begin, so a rejected polygon leaves no empty command behind.
    if (points.size() < 3 || uvs.size() != points.size()) return;
    Begin(texture);
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    const Vec4 col = ToVec4(color);
    for (size_t i = 0; i < points.size(); ++i) vertices_.push_back({points[i], uvs[i], col});
    // Five points give the triangles (0,1,2), (0,2,3) and (0,3,4).
    for (uint32_t i = 1; i + 1 < points.size(); ++i) {
        indices_.insert(indices_.end(), {base, base + i, base + i + 1});
        commands_.back().indexCount += 3;
    }
}

float DrawList::CoveredArea() const {
    float area = 0;
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const Vertex& a = vertices_[indices_[i]];
        const Vertex& b = vertices_[indices_[i + 1]];
        const Vertex& c = vertices_[indices_[i + 2]];
        if (a.color.a <= 0) continue;
        // Half the cross product of two edges; overlapping triangles are counted each time.
        const Vec2 ab = Vec2(b.position) - Vec2(a.position);
        const Vec2 ac = Vec2(c.position) - Vec2(a.position);
        area += std::abs(ab.x * ac.y - ab.y * ac.x) * 0.5f;
    }
    return area;
}

}  // namespace rr
