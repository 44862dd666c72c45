/*
 * Stores pixels as four bytes each in one array, row after row, and converts to and from float
 * colours on access. SetPixel and Fill raise the version, so a holder of an older copy can tell
 * that it is stale.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include <fmt/format.h>

namespace rr {

namespace {
// Counting from 1 keeps built textures apart from the id 0 of a default-constructed one.
std::atomic<uint64_t> g_nextTextureId{1};
constexpr int kMaxSide = 8192;

uint8_t ToByte(float v) {
    // Adding a half rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

Texture::Texture(std::string n, int width, int height) : name(std::move(n)) {
    // Checked before allocating; the largest size allowed takes 8192 * 8192 * 4 bytes, or 256 MiB.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        throw std::invalid_argument(
            fmt::format("texture '{}': size {}x{} is not in 1..{}", name, width, height, kMaxSide));
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255);
    id_ = g_nextTextureId++;
}

void Texture::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // In a texture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
    ++version_;
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::Fill(const Color& c) {
    const uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    for (size_t i = 0; i < pixels_.size(); i += 4) std::copy(px, px + 4, &pixels_[i]);
    ++version_;
}

std::shared_ptr<Texture> Texture::Solid(const Color& c, std::string name) {
    auto t = std::make_shared<Texture>(std::move(name), 1, 1);
    t->Fill(c);
    return t;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = Solid(Color::White(), "white");
    return white;
}

}  // namespace rr
