#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace rr {

// An RGBA8 image held on the CPU; the renderer uploads it when `version` changes.
// Rows run bottom to top, as GL expects.
class Texture {
  public:
    Texture() = default;
    // Throws std::invalid_argument for a size that is not positive or too large.
    Texture(std::string name, int width, int height);

    std::string name;
    bool smooth = true;  // linear filtering; false for crisp pixel art

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }

    void SetPixel(int x, int y, const Color& c);
    Color GetPixel(int x, int y) const;
    void Fill(const Color& c);
    // Writable bytes; call MarkChanged() after editing them.
    uint8_t* data() { return pixels_.data(); }
    void MarkChanged() { ++version_; }

    // A 1x1 texture of one colour.
    static std::shared_ptr<Texture> Solid(const Color& c, std::string name = "solid");
    // Plain white, shared: what untextured quads sample.
    static const std::shared_ptr<Texture>& White();

  private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
    uint64_t id_ = 0;
    uint64_t version_ = 1;
};

}  // namespace rr
