/*
 * Paints the shop's pictures pixel by pixel, with no random state, so a given call gives the same
 * image on each run. Skin patterns come from hashed noise and stripe formulas, marks and frames
 * from signed distances turned into edge alpha, and a gun's picture from its parts' projected
 * bounds. The patterns, the base skin picture and the three marks are kept in function-local
 * statics filled on first use, while Frame and GunPicture paint a new texture on each call. Row 0
 * is the bottom of a picture.
 */
#include "content/ShopArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace rr::shop_art {

namespace {
constexpr int kSkinSize = 64;

// A repeatable hash noise in 0..1 for pixel (x, y) of pattern `seed`.
float Hash(int x, int y, int seed) {
    // Unsigned arithmetic wraps on overflow by definition, so the large products are intended and
    // give the same value everywhere.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Keeps 16 bits and divides by 65535, so both 0 and 1 can come out.
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

// Smooth value noise that wraps every `cells` cells, so the skin tiles.
float Noise(float u, float v, int cells, int seed) {
    const float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto at = [&](int i, int j) {
        // The double modulo keeps lattice indices in 0..cells-1 even for negatives: with 4 cells,
        // 4 becomes 0 and -1 becomes 3. This is what makes the right edge meet the left.
        return Hash(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed);
    };
    // Smoothstep weights have zero slope at the cell borders, which hides the lattice; fx = 0.25
    // gives about 0.156.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = math::Lerp(at(x0, y0), at(x0 + 1, y0), sx);
    const float b = math::Lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), sx);
    return math::Lerp(a, b, sy);
}

// Camouflage: three colours by thresholds of two octaves of noise.
Color Camo(float u, float v, int seed, const Color& a, const Color& b, const Color& c) {
    // The weights add up to 1, so n stays in 0..1 and the thresholds keep their meaning. The
    // shifted seed keeps the finer octave from repeating the coarse one's values.
    const float n = Noise(u, v, 4, seed) * 0.65f + Noise(u, v, 8, seed + 7) * 0.35f;
    return n < 0.42f ? a : (n < 0.58f ? b : c);
}

std::shared_ptr<Texture> Pattern(int skin) {
    auto t = std::make_shared<Texture>("skin" + std::to_string(skin), kSkinSize, kSkinSize);
    for (int y = 0; y < kSkinSize; ++y)
        for (int x = 0; x < kSkinSize; ++x) {
            // Sampled at pixel centres: u runs from about 0.008 to 0.992 and does not reach 1.
            const float u = (static_cast<float>(x) + 0.5f) / kSkinSize;
            const float v = (static_cast<float>(y) + 0.5f) / kSkinSize;
            // Skin 0 and numbers without a case stay white.
            Color c = Color::White();
            switch (skin) {
                case 1:  // woodland
                    c = Camo(u, v, 11, {0.36f, 0.5f, 0.22f, 1}, {0.58f, 0.46f, 0.28f, 1},
                             {0.2f, 0.26f, 0.16f, 1});
                    break;
                case 2:  // desert
                    c = Camo(u, v, 23, {0.93f, 0.8f, 0.58f, 1}, {0.78f, 0.6f, 0.4f, 1},
                             {0.6f, 0.44f, 0.3f, 1});
                    break;
                case 3:  // arctic
                    c = Camo(u, v, 37, {0.97f, 0.98f, 1, 1}, {0.72f, 0.8f, 0.88f, 1},
                             {0.45f, 0.5f, 0.58f, 1});
                    break;
                case 4: {  // tiger
                    // Six stripes cross the width (3 * 2 periods), bent by the noise. The 0.55
                    // threshold makes the dark stripes cover roughly a third of each period.
                    const float s = std::sin((u * 3 + Noise(u, v, 4, 5) * 0.8f) * 6.2832f * 2);
                    c = s > 0.55f ? Color{0.12f, 0.08f, 0.05f, 1} : Color{1, 0.55f, 0.1f, 1};
                    break;
                }
                case 5: {  // gold, with a sheen
                    // Two full periods along either axis, so the sheen joins up when the texture
                    // repeats.
                    const float s = 0.5f + 0.5f * std::sin((u + v) * 6.2832f * 2);
                    c = Color::Lerp({0.75f, 0.55f, 0.15f, 1}, {1, 0.9f, 0.5f, 1}, s);
                    break;
                }
                case 6: {  // digital
                    // Integer division gives all pixels of an 8 x 8 block the same hash, hence 8
                    // blocks across the 64 pixels.
                    const float n = Hash(x / 8, y / 8, 61);
                    c = n < 0.35f
                            ? Color{0.2f, 0.35f, 0.7f, 1}
                            : (n < 0.7f ? Color{0.45f, 0.65f, 0.95f, 1} : Color{0.85f, 0.9f, 1, 1});
                    break;
                }
                case 7:  // zebra
                    // The factors of u and v are whole numbers and the noise wraps too, so the
                    // stripes meet at the edges. The sum is not negative, which keeps fmod within
                    // 0..1.
                    c = std::fmod(u * 4 + v * 2 + Noise(u, v, 4, 3) * 0.6f, 1.0f) < 0.5f
                            ? Color{0.08f, 0.08f, 0.08f, 1}
                            : Color::White();
                    break;
                case 8:  // carbon weave
                    c = ((x / 4 + y / 4) % 2 == 0) ? Color{0.3f, 0.3f, 0.33f, 1}
                                                   : Color{0.55f, 0.55f, 0.6f, 1};
                    break;
                case 9:  // candy
                    c = std::fmod((u + v) * 4, 1.0f) < 0.5f ? Color{1, 0.45f, 0.7f, 1}
                                                            : Color{0.4f, 0.9f, 0.95f, 1};
                    break;
                default:
                    break;
            }
            t->SetPixel(x, y, c);
        }
    return t;
}

// `shape` gets a point in 0..1 and the size in pixels, and must return its distance multiplied by
// that size. It is a plain function pointer, so a lambda passed here cannot capture anything.
std::shared_ptr<Sprite> Icon(const char* name, int size, float (*shape)(Vec2, float)) {
    auto t = std::make_shared<Texture>(name, size, size);
    const float s = static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Vec2 p{(static_cast<float>(x) + 0.5f) / s, (static_cast<float>(y) + 0.5f) / s};
            const float d = shape(p, s);  // in pixels, negative inside
            // Softens the edge over one pixel: d = -0.5 is opaque, 0 is half covered, 0.5 is
            // clear.
            const float a = std::clamp(0.5f - d, 0.0f, 1.0f);
            t->SetPixel(x, y, {1, 1, 1, a});
        }
    return Sprite::Whole(t, name);
}

// Signed distance from `p` to a box with centre `c` and half extents `half`. Outside, the first
// term measures to the nearest side or corner (q = (3, 4) gives 5); inside, the second gives the
// nearest side as a negative (q = (-3, -1) gives -1).
float BoxDist(Vec2 p, Vec2 c, Vec2 half) {
    const Vec2 q = glm::abs(p - c) - half;
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f);
}
}  // namespace

const std::vector<std::shared_ptr<Texture>>& SkinPatterns() {
    static const std::vector<std::shared_ptr<Texture>> skins = [] {
        std::vector<std::shared_ptr<Texture>> out;
        // A pattern's place in the list is its skin number, so new patterns need both a case in
        // Pattern and a higher limit here.
        for (int s = 0; s < 10; ++s) out.push_back(Pattern(s));
        return out;
    }();
    return skins;
}

std::shared_ptr<Sprite> BaseSkinPicture() {
    static const auto sprite = [] {
        auto t = std::make_shared<Texture>("baseSkin", kSkinSize, kSkinSize);
        for (int y = 0; y < kSkinSize; ++y)
            for (int x = 0; x < kSkinSize; ++x) {
                const float v = static_cast<float>(y) / kSkinSize;
                // The hash changes every pixel across but every third row, giving short upright
                // streaks of at most 0.04 either way. With the gradient, g stays between 0.38 and
                // about 0.76, so nothing clips.
                const float grain = (Hash(x, y / 3, 71) - 0.5f) * 0.08f;
                const float g = 0.42f + 0.3f * v + grain;
                t->SetPixel(x, y, {g, g, g * 1.04f, 1});
            }
        return Sprite::Whole(t, "baseSkin");
    }();
    return sprite;
}

// Works in two passes: collect each part's world bounds and colour, then paint them as flat
// rectangles. Bounds are axis-aligned in world space, so the model must stand unturned; its
// position and overall scale cancel out. A model with no drawable part gives a clear picture.
std::shared_ptr<Sprite> GunPicture(const GameObject& model, int width, int height) {
    struct Part {
        Bounds b;
        Color c;
    };
    std::vector<Part> parts;
    Bounds all;
    bool first = true;
    for (MeshRenderer* r : model.GetComponentsInChildren<MeshRenderer>(true)) {
        if (!r->mesh || !r->sharedMaterial()) continue;
        const Bounds b = r->worldBounds();
        parts.push_back({b, r->sharedMaterial()->color});
        // The first part seeds the union, so the default Bounds does not stretch it.
        if (first)
            all = b;
        else
            all.Encapsulate(b);
        first = false;
    }
    auto t = std::make_shared<Texture>(model.name + "Picture", width, height);
    t->Fill(Color::Clear());
    if (!parts.empty()) {
        // Seen from the gun's right side: world z to the right, y up.
        const float margin = 0.08f;
        // A flat extent is replaced by 1 to avoid dividing by zero.
        const float sz = all.size.z > 0 ? all.size.z : 1, sy = all.size.y > 0 ? all.size.y : 1;
        // The tighter direction decides, which keeps the proportions. For a 200 x 100 picture and
        // a gun 0.8 long and 0.5 high, the candidates are 168 / 0.8 = 210 and 84 / 0.5 = 168, so
        // 168 pixels per unit is used.
        const float scale = std::min(static_cast<float>(width) * (1 - 2 * margin) / sz,
                                     static_cast<float>(height) * (1 - 2 * margin) / sy);
        const float ox = static_cast<float>(width) * 0.5f - all.center.z * scale;
        const float oy = static_cast<float>(height) * 0.5f - all.center.y * scale;
        // Far side first.
        std::sort(parts.begin(), parts.end(),
                  [](const Part& a, const Part& b) { return a.b.center.x < b.b.center.x; });
        // There is no depth test: later parts overwrite earlier ones, so the sort order alone
        // decides what is seen.
        for (const Part& p : parts) {
            const int x0 = std::max(0, static_cast<int>(std::floor(p.b.min().z * scale + ox)));
            const int x1 =
                std::min(width - 1, static_cast<int>(std::ceil(p.b.max().z * scale + ox)));
            const int y0 = std::max(0, static_cast<int>(std::floor(p.b.min().y * scale + oy)));
            const int y1 =
                std::min(height - 1, static_cast<int>(std::ceil(p.b.max().y * scale + oy)));
            // Lifted a little so dark metal reads on the dark row.
            const Color fill = Color::Lerp(p.c, Color::White(), 0.25f);
            const Color edge = Color::Lerp(p.c, Color::Black(), 0.5f);
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    // A part at most two pixels across is all border and shows in the edge colour.
                    const bool border = x == x0 || x == x1 || y == y0 || y == y1;
                    Color c = border ? edge : fill;
                    // Keeps the part opaque even if its material's colour is translucent.
                    c.a = 1;
                    t->SetPixel(x, y, c);
                }
        }
    }
    return Sprite::Whole(t, model.name + "Picture");
}

std::shared_ptr<Sprite> Frame(int width, int height, int thickness) {
    auto t = std::make_shared<Texture>("frame", width, height);
    const Vec2 half{static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f};
    // The corner radius is twice the thickness, so both sides should be at least four times the
    // thickness for the inner box to keep a valid size.
    const float r = static_cast<float>(thickness) * 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float outer = BoxDist(p, half, half - Vec2(r)) - r;
            // Turns the filled shape into a band just inside its outline. With thickness 8, outer
            // = 0 and -8 give 0 (the two edges), -4 gives -4 (the middle) and -20 gives 12
            // (clear).
            const float d = std::abs(outer + static_cast<float>(thickness) * 0.5f) -
                            static_cast<float>(thickness) * 0.5f;
            t->SetPixel(x, y, {1, 1, 1, std::clamp(0.5f - d, 0.0f, 1.0f)});
        }
    return Sprite::Whole(t, "frame");
}

std::shared_ptr<Sprite> Padlock() {
    static const auto sprite = Icon("padlock", 96, [](Vec2 p, float s) {
        // min joins shapes and max with a negated distance cuts one out. The body reaches up to y
        // = 0.58, where the shackle takes over.
        const float body = BoxDist(p, {0.5f, 0.36f}, {0.3f, 0.22f});
        const float ring = std::abs(glm::length(p - Vec2(0.5f, 0.6f)) - 0.17f) - 0.055f;
        // Below the body's top the ring is replaced by a far distance, leaving just its upper arc.
        const float shackle = p.y > 0.58f ? ring : 1.0f;
        // The legs stand at 0.5 ± 0.17, the ring's radius, with its half thickness, and carry the
        // arc down into the body.
        const float legs = std::min(BoxDist(p, {0.33f, 0.6f}, {0.055f, 0.06f}),
                                    BoxDist(p, {0.67f, 0.6f}, {0.055f, 0.06f}));
        const float keyhole = glm::length(p - Vec2(0.5f, 0.38f)) - 0.06f;
        return std::max(std::min({body, shackle, legs}), -keyhole) * s;
    });
    return sprite;
}

std::shared_ptr<Sprite> NoSaleMark() {
    static const auto sprite = Icon("noSale", 64, [](Vec2 p, float s) {
        const float ring = std::abs(glm::length(p - Vec2(0.5f)) - 0.36f) - 0.07f;
        const Vec2 d = p - Vec2(0.5f);
        // |d.x - d.y| * 0.7071 is the distance from the diagonal. The bar is cut at radius 0.4,
        // inside the ring's outer edge at 0.43.
        const float bar = std::max(std::abs(d.x - d.y) * 0.7071f - 0.06f, glm::length(d) - 0.4f);
        return std::min(ring, bar) * s;
    });
    return sprite;
}

std::shared_ptr<Sprite> WatchMark() {
    static const auto sprite = Icon("watch", 64, [](Vec2 p, float s) {
        const float disc = glm::length(p - Vec2(0.5f)) - 0.45f;
        // The triangle cut out of the disc.
        const Vec2 q = p - Vec2(0.46f, 0.5f);
        // The first term is the upright left side, the second both slanted sides through abs(q.y).
        // The tip lies where q.x * 0.5 = 0.12, at q.x = 0.24, which makes the triangle
        // equilateral.
        const float tri = std::max({-q.x - 0.14f, q.x * 0.5f + std::abs(q.y) * 0.866f - 0.12f});
        return std::max(disc, -tri) * s;
    });
    return sprite;
}

}  // namespace rr::shop_art
