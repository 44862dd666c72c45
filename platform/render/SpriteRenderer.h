#pragma once
#include <memory>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace rr {

// A flat sprite in the world, in its object's x-y plane, seen from -z.
class SpriteRenderer : public Renderer {
  public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    // Size in world units; zero takes the sprite's pixel size / pixels per unit.
    Vec2 size{0, 0};

    Vec2 worldSize() const;
    Bounds worldBounds() const override;
};

}  // namespace rr
