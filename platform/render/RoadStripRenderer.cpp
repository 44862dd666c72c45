/*
 * Turns a centre line into a flat mesh and later shortens it by moving vertices instead of
 * rebuilding. SetCentreLine fills the per-point centres, side offsets and running lengths; SetClip
 * reads them to rewrite positions_ and hands those to the same mesh. Both keep two vertices per
 * centre point, the minus side at 2i and the plus side at 2i+1, so the index list stays valid at
 * any clip.
 */
#include "platform/render/RoadStripRenderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace rr {

void RoadStripRenderer::SetCentreLine(std::span<const Vec3> localPoints) {
    if (localPoints.size() < 2)
        throw std::invalid_argument("a road strip needs at least two centre points");
    const size_t n = localPoints.size();
    centre_.assign(localPoints.begin(), localPoints.end());
    side_.assign(n, Vec3(0));
    lengths_.assign(n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) lengths_[i] = lengths_[i - 1] + glm::length(centre_[i] - centre_[i - 1]);
        // The level direction through the point, from its neighbours.
        Vec3 d = centre_[std::min(i + 1, n - 1)] - centre_[i > 0 ? i - 1 : 0];
        d.y = 0;
        // A vertical or zero-length direction has no level part to normalise, so a fixed axis
        // stands in.
        const Vec3 across =
            glm::length(d) > 1e-6f ? glm::normalize(glm::cross(math::kUp, d)) : math::kRight;
        // Width is baked in here, so a later change to it shows only after another SetCentreLine.
        side_[i] = across * (width * 0.5f);
    }
    std::vector<Vertex> vertices(n * 2);
    std::vector<uint32_t> indices;
    indices.reserve((n - 1) * 6);
    for (size_t i = 0; i < n; ++i) {
        // v grows by 1 for each width travelled: at width 2, a point 6 along gets v = 3. The floor
        // avoids dividing by zero.
        const float v = lengths_[i] / std::max(width, 1e-3f);
        vertices[i * 2] = {centre_[i] - side_[i], math::kUp, {0, v}};
        vertices[i * 2 + 1] = {centre_[i] + side_[i], math::kUp, {1, v}};
        if (i + 1 < n) {
            const auto a = static_cast<uint32_t>(i * 2);
            // Wound to face up.
            indices.insert(indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
        }
    }
    positions_.resize(n * 2);
    for (size_t i = 0; i < vertices.size(); ++i) positions_[i] = vertices[i].position;
    mesh_ = std::make_shared<Mesh>("roadStrip", std::move(vertices), std::move(indices));
    if (auto* r = gameObject()->GetComponent<MeshRenderer>()) r->mesh = mesh_;
    clip_ = 1.0f;
}

void RoadStripRenderer::SetClip(float t) {
    t = std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f;
    if (!mesh_ || t == clip_) return;
    clip_ = t;
    const float d = t * length();
    // The clip point and its half-width, between the points around it.
    const auto it = std::lower_bound(lengths_.begin(), lengths_.end(), d);
    // With lengths 0, 3, 7 and t = 0.5, d is 3.5, k is 2 and f below is 0.125.
    const size_t k = std::min(static_cast<size_t>(it - lengths_.begin()), lengths_.size() - 1);
    Vec3 at = centre_[k], side = side_[k];
    if (k > 0 && lengths_[k] > lengths_[k - 1]) {
        const float f = (d - lengths_[k - 1]) / (lengths_[k] - lengths_[k - 1]);
        at = glm::mix(centre_[k - 1], centre_[k], f);
        side = glm::mix(side_[k - 1], side_[k], f);
    }
    for (size_t i = 0; i < centre_.size(); ++i) {
        // Points past the clip all take the same two vertices, so the triangles between them have
        // no area.
        const bool shown = lengths_[i] <= d;
        const Vec3 c = shown ? centre_[i] : at;
        const Vec3 s = shown ? side_[i] : side;
        positions_[i * 2] = c - s;
        positions_[i * 2 + 1] = c + s;
    }
    mesh_->SetPositions(positions_);
}

}  // namespace rr
