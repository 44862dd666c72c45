#pragma once
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace rr {

// A rectangle of a texture: what images, sprite renderers and inline text
// sprites draw. Shared by pointer.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    // Texture rectangle in pixels (x, y from the bottom-left, width, height).
    Vec4 rect{0, 0, 0, 0};
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    // UV rectangle (u0, v0, u1, v1); the whole texture when rect is empty.
    Vec4 uv() const;
    // Size in pixels of the rect (the whole texture when rect is empty).
    Vec2 pixelSize() const;

    // A sprite covering all of `texture`.
    static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture> texture, std::string name = {});
};

}  // namespace rr
