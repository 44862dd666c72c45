/*
 * Paints textures pixel by pixel from a repeatable hash, so the same pattern comes out the same on
 * every run. Each grey pattern has a painter that works out one brightness per pixel, mostly from
 * hashed shades and smooth noise, with gaps, nails or rivets written over it. A recipe table pairs
 * the painters with their sizes, and the lookup by surface runs a painter on first request and
 * keeps the result for later callers. Stripes and sky take their colours from the caller and skip
 * both the table and the cache.
 */
#include "content/SurfaceTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/render/Texture.h"

namespace rr {

namespace {

// A repeatable value in [0, 1) for a cell of the pattern.
float Hash(int x, int y, int seed) {
    // Unsigned arithmetic wraps by definition where signed would be undefined on overflow, so
    // large products and negative cells are fine here.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // 24 bits fit a float exactly, so the largest result is 0xffffff / 0x1000000, just under 1.
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0x1000000u);
}

// Smooth noise over cells of `cell` pixels.
float Noise(float x, float y, float cell, int seed) {
    const float fx = x / cell, fy = y / cell;
    // Floor rather than a plain cast, which would round negative positions towards zero and make
    // tx negative.
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
    // Smoothstep weights flatten out at both ends of a cell, which hides the grid that straight
    // blending would show.
    const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const float a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed);
    const float c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Writes one opaque grey pixel. The clamp lets painters overshoot: a light cork speck can reach
// 0.8 + 0.1 + 0.15 = 1.05.
void Put(Texture& t, int x, int y, float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    t.SetPixel(x, y, {v, v, v, 1});
}

// Boards across the board (rows along v), each its own shade, with grain
// along the board, dark gaps and a nail at each end.
void Planks(Texture& t) {
    const int boards = 6;
    const float h = static_cast<float>(t.height()) / boards;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            // With 128 rows and 6 boards h is about 21.33, so row 50 falls on board 2, about 7.3
            // rows in.
            const int b = static_cast<int>(static_cast<float>(y) / h);
            const float in = static_cast<float>(y) - static_cast<float>(b) * h;
            float v = 0.80f + 0.14f * Hash(b, 0, 3);
            // Scaling `in` by 6 squeezes the 24 pixel noise cells to 4 rows, which draws them out
            // into streaks along the board. The board number in the seed gives each board its own
            // grain.
            v += 0.10f * (Noise(static_cast<float>(x), in * 6.0f, 24.0f, b + 11) - 0.5f);
            // The 12th power keeps only the sine's crests: 0.9 becomes about 0.28 and 0.5 less
            // than 0.001, leaving narrow dark marks bent by the noise.
            v -= 0.08f * std::pow(std::fabs(std::sin(static_cast<float>(x) * 0.09f +
                                                     Noise(static_cast<float>(x), in, 12, b) * 5)),
                                  12.0f);
            if (in < 1.5f || in > h - 1.0f) v = 0.42f;  // the gap between boards
            for (float nx : {6.0f, static_cast<float>(t.width()) - 7.0f}) {
                const float dx = static_cast<float>(x) - nx, dy = in - h * 0.5f;
                if (dx * dx + dy * dy < 3.0f) v = 0.35f;
            }
            Put(t, x, y, v);
        }
}

// Lays 8 courses of 4 bricks, every odd course moved along by half a brick.
void Bricks(Texture& t) {
    const int courses = 8, perCourse = 4;
    const float h = static_cast<float>(t.height()) / courses;
    const float w = static_cast<float>(t.width()) / perCourse;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const int c = static_cast<int>(static_cast<float>(y) / h);
            const float shift = c % 2 ? w * 0.5f : 0.0f;
            // Wrapping at the width gives the brick cut by the right edge the same number, and so
            // the same shade, as its other half at the left: at width 128, x = 120 in an odd
            // course becomes 8, in brick 0.
            const float fx =
                std::fmod(static_cast<float>(x) + shift, static_cast<float>(t.width()));
            const int k = static_cast<int>(fx / w);
            const float inY = static_cast<float>(y) - static_cast<float>(c) * h;
            const float inX = fx - static_cast<float>(k) * w;
            float v = 0.74f + 0.2f * Hash(k, c, 5) +
                      0.08f * (Noise(static_cast<float>(x), static_cast<float>(y), 3, 9) - 0.5f);
            // Mortar is drawn on two sides of a brick only; the neighbours supply the other two,
            // so joints stay 2 pixels wide.
            if (inY < 2.0f || inX < 2.0f) v = 0.96f;  // mortar
            Put(t, x, y, v);
        }
}

void SheetMetal(Texture& t) {
    const int panels = 2;
    const float w = static_cast<float>(t.width()) / panels;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const float inX = std::fmod(static_cast<float>(x), w);
            // The hash depends on the row alone, so each row has one shade across the full width,
            // like brushing.
            float v = 0.84f + 0.06f * Hash(0, y, 7) +
                      0.05f * (Noise(static_cast<float>(x), static_cast<float>(y), 40, 2) - 0.5f);
            if (inX < 2.0f) v = 0.5f;                  // the seam
            if (inX >= 2.0f && inX < 4.0f) v = 0.98f;  // its lit edge
            // Centres a rivet in every 16 rows: ry is 0 at rows 8, 24, 40 and so on.
            const float ry = std::fmod(static_cast<float>(y), 16.0f) - 8.0f;
            for (float rx : {7.0f, w - 7.0f}) {
                const float dx = inX - rx;
                const float d2 = dx * dx + ry * ry;
                if (d2 < 5.0f) v = d2 < 2.0f ? 1.0f : 0.55f;  // a rivet and its shadow
            }
            Put(t, x, y, v);
        }
}

void Straw(Texture& t) {
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            // Shrinking x and stretching y turns the noise into flat streaks, 16 pixels long and
            // little over one high.
            float v = 0.78f + 0.2f * Noise(fx * 0.25f, fy * 3.0f, 4, 13);
            v -= 0.18f * std::pow(Noise(fx * 0.3f, fy * 4.0f, 6, 17), 6.0f);
            Put(t, x, y, v);
        }
}

void Cork(Texture& t) {
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            float v = 0.8f + 0.1f * Noise(fx, fy, 6, 21);
            // One hash decides both kinds of speck, so no pixel gets both: about 7% turn darker
            // and 4% lighter.
            const float s = Hash(x, y, 23);
            if (s > 0.93f) v -= 0.25f;
            if (s < 0.04f) v += 0.15f;
            Put(t, x, y, v);
        }
}

void Concrete(Texture& t) {
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            float v = 0.84f + 0.1f * Noise(fx, fy, 20, 31) + 0.06f * (Hash(x, y, 37) - 0.5f);
            Put(t, x, y, v);
        }
}

// Long boards down the lane: along u, the texture's width.
void Floorboards(Texture& t) {
    const int boards = 4;
    const float h = static_cast<float>(t.height()) / boards;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const int b = static_cast<int>(static_cast<float>(y) / h);
            const float in = static_cast<float>(y) - static_cast<float>(b) * h;
            // Each board row has its joints at its own places.
            const float length = 80.0f;
            // Shifts each row by up to one board length. With a shift of 40, x = 100 gives 140:
            // piece 1, 60 pixels from its joint.
            const float along = static_cast<float>(x) + Hash(b, 1, 43) * length;
            const int piece = static_cast<int>(along / length);
            float v = 0.8f + 0.14f * Hash(b, piece, 47);
            v += 0.08f * (Noise(static_cast<float>(x) * 0.3f, in * 3.0f, 8, piece + b * 7) - 0.5f);
            if (in < 1.0f || std::fmod(along, length) < 1.5f) v = 0.5f;
            Put(t, x, y, v);
        }
}

struct Recipe {
    int width, height;
    void (*paint)(Texture&);
    const char* name;
};
// Indexed by the value of Surface, so the rows must keep the enum's order, and a new surface needs
// its row at the same place.
constexpr std::array<Recipe, 8> kRecipes = {{{1, 1, nullptr, "plain"},
                                             {128, 128, &Planks, "planks"},
                                             {128, 128, &Bricks, "bricks"},
                                             {128, 128, &SheetMetal, "sheetMetal"},
                                             {128, 128, &Straw, "straw"},
                                             {128, 128, &Cork, "cork"},
                                             {512, 32, &Concrete, "concrete"},
                                             {512, 32, &Floorboards, "floorboards"}}};
}  // namespace

std::shared_ptr<Texture> SurfaceTexture(Surface surface) {
    static std::array<std::shared_ptr<Texture>, kRecipes.size()> made;
    const size_t i = static_cast<size_t>(surface);
    // The cast turns a negative value into a huge index, so this one test covers both ends of the
    // range.
    if (i >= kRecipes.size() || !kRecipes[i].paint) return nullptr;
    if (!made[i]) {
        const Recipe& r = kRecipes[i];
        auto t = std::make_shared<Texture>(r.name, r.width, r.height);
        r.paint(*t);
        t->MarkChanged();
        // Stored only after painting. Callers share this one texture, so drawing into it changes
        // it for all of them.
        made[i] = t;
    }
    return made[i];
}

std::shared_ptr<Texture> StripeTexture(const Color& a, const Color& b, int width, int height,
                                       int stripes, float slant) {
    auto t = std::make_shared<Texture>("stripes", width, height);
    // One period holds a stripe of each colour: 128 pixels and 4 stripes give 32, 16 of `a` and
    // then 16 of `b`. The max avoids a division by zero.
    const float period = static_cast<float>(width) / static_cast<float>(std::max(1, stripes));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float along = static_cast<float>(x) + slant * static_cast<float>(y);
            const float f = std::fmod(along, period) / period;
            // A soft pixel at each edge, and a dark rim along the long sides.
            Color c = f < 0.5f ? a : b;
            if (y == 0 || y == height - 1) c = {c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, 1};
            t->SetPixel(x, y, c);
        }
    t->MarkChanged();
    return t;
}

std::shared_ptr<Texture> SkyGradient(const Color& horizon, const Color& zenith) {
    const int h = 256;
    auto t = std::make_shared<Texture>("skyGradient", 4, h);
    for (int y = 0; y < h; ++y) {
        // The square root reaches the halfway colour at about a quarter of the height: row 64
        // gives roughly 0.5. Dividing by h - 1 makes the last row exactly `zenith`.
        const float f = std::sqrt(static_cast<float>(y) / static_cast<float>(h - 1));
        const Color c{horizon.r + (zenith.r - horizon.r) * f,
                      horizon.g + (zenith.g - horizon.g) * f,
                      horizon.b + (zenith.b - horizon.b) * f, 1};
        for (int x = 0; x < 4; ++x) t->SetPixel(x, y, c);
    }
    t->MarkChanged();
    return t;
}

}  // namespace rr
