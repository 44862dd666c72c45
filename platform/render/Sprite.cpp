/*
 * Works out a sprite's pixel size and texture coordinates from its rectangle, with the whole
 * texture as the fallback.
 */
#include "platform/render/Sprite.h"

namespace rr {

Vec2 Sprite::pixelSize() const {
    if (rect.z > 0 && rect.w > 0) return {rect.z, rect.w};
    if (!texture) return {0, 0};
    return {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

Vec4 Sprite::uv() const {
    if (!texture || rect.z <= 0 || rect.w <= 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // A 50x50 rect at (100, 0) in a 200x100 texture gives (0.5, 0, 0.75, 0.5).
    return {rect.x / w, rect.y / h, (rect.x + rect.z) / w, (rect.y + rect.w) / h};
}

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Texture> texture, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->name = name.empty() && texture ? texture->name : std::move(name);
    s->texture = std::move(texture);
    return s;
}

}  // namespace rr
