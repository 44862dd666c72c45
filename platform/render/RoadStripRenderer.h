#pragma once
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace rr {

class Mesh;

// A flat strip (a road) along a centre line in its object's local space,
// drawn by the MeshRenderer on the same object and clipped at a fraction of
// its length: past the clip the strip folds onto the clip point. Clipping
// rewrites the strip in place, so a strip clipped every frame allocates
// nothing.
class RoadStripRenderer : public Component {
  public:
    float width = 1.0f;

    // Builds the strip through `localPoints` (at least two, +y up) and gives
    // its mesh to the object's MeshRenderer. Shown whole until clipped.
    void SetCentreLine(std::span<const Vec3> localPoints);

    // Shows the strip from its start to fraction `t` of its length (clamped).
    void SetClip(float t);
    float clip() const { return clip_; }
    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }

  private:
    std::vector<Vec3> centre_, side_;  // per point: centre and half-width offset
    std::vector<float> lengths_;       // cumulative length at each point
    std::vector<Vec3> positions_;      // the strip's vertices as last written
    std::shared_ptr<Mesh> mesh_;
    float clip_ = 1.0f;
};

}  // namespace rr
