/*
 * Sizes a flat sprite in world units and transforms its box by the object's matrix.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/GameObject.h"

namespace rr {

Vec2 SpriteRenderer::worldSize() const {
    if (size.x > 0 && size.y > 0) return size;
    if (!sprite || sprite->pixelsPerUnit <= 0) return {1, 1};
    const Vec2 px = sprite->pixelSize();
    if (px.x <= 0 || px.y <= 0) return {1, 1};
    return px / sprite->pixelsPerUnit;
}

Bounds SpriteRenderer::worldBounds() const {
    if (!gameObject()) return {};
    const Vec2 s = worldSize();
    const Vec2 pivot = sprite ? sprite->pivot : Vec2{0.5f, 0.5f};
    // The pivot lands on the local origin: size 2x4 with pivot (0.5, 0) spans x -1 to 1 and y 0 to
    // 4.
    const Vec3 lo{-pivot.x * s.x, -pivot.y * s.y, 0};
    const Bounds local = Bounds::FromMinMax(lo, lo + Vec3{s.x, s.y, 0});
    return local.Transformed(gameObject()->transform().localToWorld());
}

}  // namespace rr
