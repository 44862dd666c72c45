/*
 * Paints flat pictures pixel by pixel and hands them out as shared sprites. Portrait and SignFace
 * look in a static cache first and paint on a miss, so a repeated request gets the same sprite.
 * Painting goes through a Canvas: shapes are blended over what is already there, so the order of
 * calls is the order of layers, and Done turns the result into a sprite. Larger y is higher in the
 * picture.
 */
#include "content/BossArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include <fmt/format.h>

#include "content/BonusDesign.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace rr::boss_art {

namespace {
using namespace design::bonus;

// Paints soft-edged shapes given as signed distances (negative inside), each
// only over its own bounding box.
class Canvas {
  public:
    Canvas(const std::string& name, int size) : tex_(std::make_shared<Texture>(name, size, size)) {
        tex_->Fill(Color::Clear());
    }
    int size() const { return tex_->width(); }

    // The shape is sampled at pixel centres and its distance, in pixels, becomes coverage: -0.5 or
    // less is full, 0 is half, 0.5 or more is none. That gives an edge about one pixel wide
    // without supersampling.
    template <class F>
    void Fill(Vec2 lo, Vec2 hi, F&& shape, const Color& color) {
        // One pixel wider than the shape to hold the soft edge, then clipped to the texture. The
        // shoulders of a portrait need the clip, as they reach 18 units below the lower border.
        const int x0 = std::max(0, static_cast<int>(lo.x) - 1);
        const int y0 = std::max(0, static_cast<int>(lo.y) - 1);
        const int x1 = std::min(size() - 1, static_cast<int>(hi.x) + 1);
        const int y1 = std::min(size() - 1, static_cast<int>(hi.y) + 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float d =
                    shape(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
                const float a = std::clamp(0.5f - d, 0.0f, 1.0f) * color.a;
                // Besides saving work, this keeps outA above zero for the division in mix.
                if (a <= 0) continue;
                const Color dst = tex_->GetPixel(x, y);
                // Source-over blending with colours not multiplied by alpha. Half coverage over an
                // opaque pixel gives outA 1 and the average of both colours; over a clear pixel
                // the shape's colour stays whole and just alpha drops, so rims don't darken.
                const float outA = a + dst.a * (1 - a);
                auto mix = [&](float s, float t) { return (s * a + t * dst.a * (1 - a)) / outA; };
                tex_->SetPixel(
                    x, y, {mix(color.r, dst.r), mix(color.g, dst.g), mix(color.b, dst.b), outA});
            }
    }
    // An ellipse of half-axes `r` round `c`.
    void Ellipse(Vec2 c, Vec2 r, const Color& color) {
        // Turns the unitless ellipse distance into roughly pixels, exact for a circle. With
        // half-axes 30 and 18, one pixel at the tip of the long axis counts as 0.6, so the edge is
        // a little softer there. Both half-axes must be above zero.
        const float k = std::min(r.x, r.y);
        Fill(
            c - r, c + r, [&](Vec2 p) { return (glm::length((p - c) / r) - 1.0f) * k; }, color);
    }
    void Box(Vec2 c, Vec2 half, float round, const Color& color) {
        Fill(
            c - half, c + half,
            [&](Vec2 p) {
                // The box is shrunk by `round` and the distance grown back by it, so `half`
                // remains the outer size. With half.x 20 and round 2, a point 20 to the right of
                // the centre has q.x = 2 and distance 2 - 2 = 0.
                const Vec2 q = glm::abs(p - c) - half + Vec2(round);
                return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) -
                       round;
            },
            color);
    }
    void Line(Vec2 a, Vec2 b, float r, const Color& color) {
        Fill(
            glm::min(a, b) - Vec2(r), glm::max(a, b) + Vec2(r),
            [&](Vec2 p) {
                const Vec2 pa = p - a, ba = b - a;
                // Fraction of the way from a to b nearest the pixel; the clamp gives the line
                // round ends. The two points must differ, or the division is by zero.
                const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
                return glm::length(pa - ba * h) - r;
            },
            color);
    }
    std::shared_ptr<Sprite> Done() {
        tex_->MarkChanged();
        return Sprite::Whole(tex_, tex_->name);
    }

  private:
    std::shared_ptr<Texture> tex_;
};

// Factors below 1 darken; larger ones brighten up to the cap at 1. Alpha is kept.
Color Shade(const Color& c, float f) {
    return {std::min(1.0f, c.r * f), std::min(1.0f, c.g * f), std::min(1.0f, c.b * f), c.a};
}

void PaintHat(Canvas& p, const BossLook& b, float u, Vec2 head) {
    const Color& h = b.hatColor;
    const Color& a = b.accent;
    // The skull reaches 29 units above its centre, so shapes placed at `top` overlap its crown
    // instead of floating over it.
    const Vec2 top = head + Vec2(0, 26 * u);
    switch (b.hat) {
        case Hat::HardHat:
            p.Ellipse(top, {30 * u, 18 * u}, h);
            p.Box(top - Vec2(0, 2 * u), {38 * u, 4 * u}, 3 * u, Shade(h, 0.85f));
            break;
        case Hat::TopHat:
            p.Box(top + Vec2(0, 22 * u), {20 * u, 22 * u}, 2 * u, h);
            // The band covers 0 to 8 units above `top`; the brim, painted next, hides its lower
            // half and leaves 4 to 8 showing.
            p.Box(top + Vec2(0, 4 * u), {21 * u, 4 * u}, 0, a);
            p.Box(top, {36 * u, 4 * u}, 3 * u, h);
            break;
        case Hat::Ranger:
            p.Box(top + Vec2(0, 8 * u), {22 * u, 10 * u}, 6 * u, h);
            p.Box(top - Vec2(0, 2 * u), {44 * u, 4 * u}, 3 * u, Shade(h, 0.85f));
            // A beard from 10 to 42 units below the head's centre. It covers the mouth because
            // this hat is painted after the face.
            p.Ellipse(head - Vec2(0, 26 * u), {26 * u, 16 * u}, a);
            break;
        case Hat::Cap:
            p.Ellipse(top - Vec2(0, 2 * u), {30 * u, 16 * u}, h);
            p.Box(top - Vec2(14 * u, 6 * u), {22 * u, 3 * u}, 2 * u, Shade(h, 0.8f));
            break;
        case Hat::Cowboy:
            p.Box(top + Vec2(0, 10 * u), {20 * u, 13 * u}, 8 * u, h);
            p.Box(top + Vec2(0, 2 * u), {21 * u, 3 * u}, 0, a);
            p.Ellipse(top - Vec2(0, 2 * u), {48 * u, 7 * u}, Shade(h, 0.9f));
            break;
        case Hat::Tricorn:
            p.Ellipse(top + Vec2(0, 6 * u), {40 * u, 14 * u}, h);
            p.Line(top + Vec2(18 * u, 8 * u), top + Vec2(30 * u, 36 * u), 3 * u, a);
            break;
        case Hat::Horns:
            p.Line(head + Vec2(-24 * u, 18 * u), head + Vec2(-40 * u, 44 * u), 6 * u, a);
            p.Line(head + Vec2(24 * u, 18 * u), head + Vec2(40 * u, 44 * u), 6 * u, a);
            break;
        case Hat::Goggles:
            p.Ellipse(top - Vec2(0, 6 * u), {30 * u, 12 * u}, {0.94f, 0.94f, 0.98f, 1});
            p.Box(head + Vec2(0, 8 * u), {30 * u, 4 * u}, 2 * u, a);
            p.Ellipse(head + Vec2(-11 * u, 8 * u), {9 * u, 8 * u}, h);
            p.Ellipse(head + Vec2(11 * u, 8 * u), {9 * u, 8 * u}, h);
            break;
        case Hat::Headdress:
            p.Box(head + Vec2(0, -4 * u), {36 * u, 34 * u}, 10 * u, h);
            // Stripes at 20, 6, -8 and -22 units, one unit wider than the cloth on either side.
            // The head goes on afterwards, so they show just beside the face.
            for (int i = 0; i < 4; ++i)
                p.Box(head + Vec2(0, (20 - 14 * i) * u), {37 * u, 3 * u}, 0, a);
            break;
        case Hat::Hood:
            p.Ellipse(head + Vec2(0, 4 * u), {36 * u, 38 * u}, h);
            break;
    }
}

std::shared_ptr<Sprite> Paint(int index, bool big) {
    // An index outside the table throws here, before a texture is made.
    const BossLook& b = kBosses.at(static_cast<size_t>(index));
    const int size = big ? 256 : 128;
    // The layout is written for 128 units a side. The big picture has u = 2, so a head with
    // half-axes 26 and 29 is painted 52 by 58 pixels.
    const float u = static_cast<float>(size) / 128.0f;
    Canvas p(fmt::format("boss{}{}", index + 1, big ? "Big" : "Small"), size);
    const Vec2 c{64 * u, 64 * u};
    const bool hooded = b.hat == Hat::Hood || b.hat == Hat::Headdress;
    // The badge: a gold rim round a disc in the boss's colour.
    p.Ellipse(c, {63 * u, 63 * u}, {0.98f, 0.78f, 0.20f, 1});
    p.Ellipse(c, {58 * u, 58 * u}, Shade(b.accent, 0.45f));
    p.Ellipse(c + Vec2(-10 * u, 14 * u), {40 * u, 36 * u}, Shade(b.accent, 0.6f));
    // Shoulders, then the head (hooded heads sit inside their hood).
    p.Ellipse(c - Vec2(0, 52 * u), {46 * u * b.bulk, 30 * u}, b.shirt);
    const Vec2 head = c + Vec2(0, 4 * u);
    // A hood has to lie behind the face and other hats over it, so exactly one of the two PaintHat
    // calls runs.
    if (hooded) PaintHat(p, b, u, head);
    p.Ellipse(head, {26 * u, 29 * u}, b.skin);
    const Color dark{0.08f, 0.08f, 0.10f, 1};
    for (float side : {-1.0f, 1.0f}) {
        p.Ellipse(head + Vec2(side * 10 * u, 4 * u), {6 * u, 6 * u}, {0.98f, 0.98f, 0.98f, 1});
        p.Ellipse(head + Vec2(side * 9 * u, 3 * u), {3 * u, 3 * u}, dark);
        p.Line(head + Vec2(side * 4 * u, 10 * u), head + Vec2(side * 16 * u, 14 * u), 2 * u, dark);
    }
    p.Line(head + Vec2(-8 * u, -14 * u), head + Vec2(8 * u, -14 * u), 2.2f * u,
           {0.45f, 0.12f, 0.12f, 1});
    if (!hooded) PaintHat(p, b, u, head);
    return p.Done();
}
}  // namespace

std::shared_ptr<Sprite> SignFace(int point) {
    static std::map<int, std::shared_ptr<Sprite>> painted;
    auto& slot = painted[point];
    if (slot) return slot;
    Canvas p(fmt::format("bonusSign{}", point), 64);
    const Vec2 c{32, 32};
    p.Box(c, {31, 31}, 6, {0.98f, 0.94f, 0.82f, 1});
    // Integer division: 14 points or fewer give 2 rings, 15 give 3, and 25 or more give 5.
    const int rings = std::clamp(point / 5, 2, 5);
    for (int i = 0; i < rings; ++i) {
        // Largest ring first, so that the smaller ones stay visible on top. Three rings get radii
        // 28, 18.7 and 9.3, red outermost.
        const float r = 28.0f * static_cast<float>(rings - i) / static_cast<float>(rings);
        p.Ellipse(c, {r, r}, i % 2 ? Color{0.98f, 0.96f, 0.9f, 1} : Color{0.85f, 0.16f, 0.14f, 1});
    }
    slot = p.Done();
    return slot;
}

std::shared_ptr<Sprite> Portrait(int boss, bool big) {
    static std::array<std::shared_ptr<Sprite>, kLevelCount * 2> painted;
    // Two slots for a boss, small then big: boss 3 uses 6 and 7. An index past the end throws.
    auto& slot = painted.at(static_cast<size_t>(boss * 2 + (big ? 1 : 0)));
    if (!slot) slot = Paint(boss, big);
    return slot;
}

}  // namespace rr::boss_art
