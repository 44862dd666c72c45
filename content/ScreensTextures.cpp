/*
 * Draws the shapes and icons of the screens in code, with no image files. A sprite function sets
 * up a Painter, lays down colour layers from back to front, each cut out by a signed-distance
 * shape, and gets a Sprite from Done. Shapes are combined by plain arithmetic on distances: min
 * joins two, max keeps their overlap, Sub cuts one out of the other. Coordinates are texture
 * pixels with y up, so larger y is nearer the top of the picture. Sprites are built on first
 * request and kept in function statics, so later calls return the same shared object.
 */
#include "content/ScreensTextures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace rr::screens_art {

namespace {

// Shapes as signed distances in pixels (negative inside); edges are soft over
// one pixel, so every icon is anti-aliased at the size it is drawn.
namespace sdf {
float Circle(Vec2 p, Vec2 c, float r) {
    return glm::length(p - c) - r;
}
// `half` is the full half-extent with the rounding included, so a larger `r` rounds the corners
// without growing the box. With half (18, 26) and r 4, a point 18 to the right of the centre gives
// q = (4, -22) and a distance of 4 + 0 - 4 = 0, exactly on the edge.
float Box(Vec2 p, Vec2 c, Vec2 half, float r) {
    const Vec2 q = glm::abs(p - c) - half + Vec2(r);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
// A line with round ends: `h` is the position of the nearest point along a-b, clamped so that
// points past an end measure to that end. `a` and `b` must differ, since the squared length is a
// divisor.
float Segment(Vec2 p, Vec2 a, Vec2 b, float r) {
    const Vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}
// The band is 2 * halfWidth wide and centred on the circle of radius `r`: r 30 with halfWidth 7
// covers radii 23 to 37.
float Ring(Vec2 p, Vec2 c, float r, float halfWidth) {
    return std::abs(glm::length(p - c) - r) - halfWidth;
}
// A convex polygon given counter-clockwise (close to exact near the edges).
float Polygon(Vec2 p, const std::vector<Vec2>& pts) {
    // Each edge gives the distance to its line, positive on the outer side, and the largest one
    // decides, so a point is inside only if it is behind all edges. The start value is low enough
    // for the first edge to replace it. Neighbouring points must differ, or normalize has no
    // direction to work with.
    float d = -1e9f;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
        const Vec2 e = glm::normalize(b - a);
        const Vec2 outward{e.y, -e.x};
        d = std::max(d, glm::dot(p - a, outward));
    }
    return d;
}
// Inside the wedge of +-`degrees` around the direction `towards` (degrees
// from +x, counter-clockwise) seen from `c`.
float Wedge(Vec2 p, Vec2 c, float towards, float degrees) {
    const float a = glm::radians(degrees);
    const float t = glm::radians(towards);
    const Vec2 d = p - c;
    // Turns the offset so that `towards` lies along +x. The wedge is then symmetric about that
    // axis, and the larger of the two side distances below is negative only between both sides.
    // This holds for half-angles under 90 degrees.
    const Vec2 q{d.x * std::cos(t) + d.y * std::sin(t), -d.x * std::sin(t) + d.y * std::cos(t)};
    return std::max(glm::dot(q, Vec2(-std::sin(a), std::cos(a))),
                    glm::dot(q, Vec2(-std::sin(a), -std::cos(a))));
}
// Keeps the part of `a` outside `b`. The sign is right everywhere, but near the cut the value is
// only a bound on the true distance.
float Sub(float a, float b) {
    return std::max(a, -b);
}
}  // namespace sdf

// Owns the texture while it is being drawn. Fills stack in call order, so a later one covers an
// earlier one, and Done comes after the last of them.
class Painter {
  public:
    Painter(const std::string& name, int width, int height)
        : tex_(std::make_shared<Texture>(name, width, height)) {
        tex_->Fill(Color::Clear());
    }

    // Paints `color` over everything where `shape` is inside.
    template <class F>
    void Fill(F&& shape, const Color& color) {
        // Visits the whole texture whatever the size of the shape: on a 256x256 icon that is
        // 65,536 evaluations per layer, which is why finished sprites are kept.
        for (int y = 0; y < tex_->height(); ++y)
            for (int x = 0; x < tex_->width(); ++x) {
                const float d =
                    shape(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
                // Coverage from the distance at the pixel's centre: 1 from half a pixel inside,
                // 0.5 on the edge, 0 from half a pixel outside. The colour's own alpha then scales
                // it.
                const float a = std::clamp(0.5f - d, 0.0f, 1.0f) * color.a;
                if (a <= 0) continue;
                const Color dst = tex_->GetPixel(x, y);
                // Source-over blending with colours not premultiplied, hence the division by outA
                // in `mix`. The early `continue` guarantees outA is above zero. Over a fully
                // transparent pixel `mix` gives back the new colour unchanged, so soft edges don't
                // pick up a dark fringe.
                const float outA = a + dst.a * (1 - a);
                auto mix = [&](float s, float t) { return (s * a + t * dst.a * (1 - a)) / outA; };
                tex_->SetPixel(
                    x, y, {mix(color.r, dst.r), mix(color.g, dst.g), mix(color.b, dst.b), outA});
            }
    }

    std::shared_ptr<Sprite> Done() {
        // Marked once here, after all the SetPixel calls and before the sprite is made from the
        // texture.
        tex_->MarkChanged();
        return Sprite::Whole(tex_, tex_->name);
    }

  private:
    std::shared_ptr<Texture> tex_;
};

constexpr Color kWhite{1, 1, 1, 1};

// Runs `make` on every call. That a sprite is built a single time comes from the `static` local
// each caller initialises with the result, so a new icon function needs that `static` too.
template <class F>
std::shared_ptr<Sprite> Once(F&& make) {
    return make();
}
}  // namespace

std::shared_ptr<Sprite> RoundedRect(int width, int height, int radius) {
    // Goes through the same cache, so white asked for here and white passed explicitly share one
    // sprite.
    return RoundedRect(width, height, radius, kWhite);
}

std::shared_ptr<Sprite> RoundedRect(int width, int height, int radius, const Color& color) {
    using Key = std::tuple<int, int, int, float, float, float, float>;
    static std::map<Key, std::shared_ptr<Sprite>> made;
    // Creates an empty slot on a miss, which is filled at the end. References into a std::map stay
    // valid when other entries are added. The key holds the sizes as requested, before halving.
    auto& slot = made[{width, height, radius, color.r, color.g, color.b, color.a}];
    if (slot) return slot;
    // The texture has half the requested size, and the radius is halved with it: 560x140 with
    // radius 40 becomes 280x70 with radius 20. At least 4 pixels remain per side, and the radius
    // is held to half the shorter side, so an oversized one gives a pill.
    const int w = std::max(4, width / 2), h = std::max(4, height / 2);
    const float r = std::clamp(static_cast<float>(radius) * 0.5f, 0.0f,
                               static_cast<float>(std::min(w, h)) * 0.5f);
    Painter p(fmt::format("roundRect{}x{}r{}", width, height, radius), w, h);
    const Vec2 c{static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f};
    // Pulls the box in by half a pixel, so its edge runs through the centres of the outermost
    // pixels, which get half coverage, and the softening fits inside the texture.
    const Vec2 half = c - Vec2(0.5f);
    p.Fill([&](Vec2 q) { return sdf::Box(q, c, half, r); }, color);
    slot = p.Done();
    return slot;
}

std::shared_ptr<Sprite> Disc() {
    static const auto sprite = Once([] {
        Painter p("disc", 128, 128);
        // Radius 63 in a 128 texture leaves a clear border one pixel wide, so the soft edge isn't
        // cut off.
        p.Fill([](Vec2 q) { return sdf::Circle(q, {64, 64}, 63); }, kWhite);
        return p.Done();
    });
    return sprite;
}

std::shared_ptr<Sprite> Coin() {
    static const auto sprite = Once([] {
        Painter p("coin", 128, 128);
        const Vec2 c{64, 64};
        // Discs of shrinking radius leave rings of the layer below showing: 62 over 55 gives a rim
        // 7 wide, and the groove covers radii 40.5 to 45.5, between the face's edge and the inner
        // disc at 36.
        p.Fill([&](Vec2 q) { return sdf::Circle(q, c, 62); }, {0.80f, 0.52f, 0.08f, 1});
        p.Fill([&](Vec2 q) { return sdf::Circle(q, c, 55); }, {1.0f, 0.78f, 0.18f, 1});
        p.Fill([&](Vec2 q) { return sdf::Ring(q, c, 43, 2.5f); }, {0.86f, 0.58f, 0.10f, 1});
        p.Fill([&](Vec2 q) { return sdf::Circle(q, c, 36); }, {1.0f, 0.86f, 0.32f, 1});
        // A raised star in the middle.
        std::vector<Vec2> star;
        for (int k = 0; k < 5; ++k) {
            const float a = glm::radians(90.0f + 72.0f * static_cast<float>(k));
            star.push_back(c + Vec2(std::cos(a), std::sin(a)) * 24.0f);
        }
        for (int k = 0; k < 5; ++k) {
            const Vec2 tip = star[static_cast<size_t>(k)];
            const float a0 = glm::radians(90.0f + 72.0f * static_cast<float>(k) - 36.0f);
            const float a1 = glm::radians(90.0f + 72.0f * static_cast<float>(k) + 36.0f);
            const Vec2 l = c + Vec2(std::cos(a0), std::sin(a0)) * 10.0f;
            const Vec2 r = c + Vec2(std::cos(a1), std::sin(a1)) * 10.0f;
            p.Fill(
                [&](Vec2 q) {
                    return sdf::Polygon(q, {c, r, tip, l});
                },
                {0.90f, 0.62f, 0.12f, 1});
        }
        // Shine on the upper left.
        p.Fill(
            [&](Vec2 q) { return std::max(sdf::Ring(q, c, 49, 3.0f), sdf::Wedge(q, c, 135, 35)); },
            {1, 1, 0.85f, 0.6f});
        return p.Done();
    });
    return sprite;
}

std::shared_ptr<Sprite> Gear() {
    static const auto sprite = Once([] {
        Painter p("gear", 256, 256);
        const Vec2 c{128, 128};
        p.Fill(
            [&](Vec2 q) {
                const Vec2 d = q - c;
                const float angle = std::atan2(d.y, d.x);
                // Eight teeth from the eight periods of the cosine. Scaling and clamping flatten
                // the wave into level tops and gaps with short flanks: at angle 0, 1.15 * 2.2
                // clamps to 1 and the radius is 120; at 22.5 degrees the cosine is -1, the result
                // clamps to 0 and the radius is 94.
                const float tooth = std::clamp((std::cos(8.0f * angle) + 0.15f) * 2.2f, 0.0f, 1.0f);
                const float outer = glm::length(d) - (94.0f + 26.0f * tooth);
                return sdf::Sub(outer, sdf::Circle(q, c, 40));
            },
            kWhite);
        return p.Done();
    });
    return sprite;
}

std::shared_ptr<Sprite> SoundIcon() {
    static const auto sprite = Once([] {
        Painter p("soundIcon", 256, 256);
        const Vec2 c{128, 128};
        p.Fill([&](Vec2 q) { return sdf::Circle(q, c, 124); }, {0.16f, 0.50f, 0.93f, 1});
        p.Fill([&](Vec2 q) { return sdf::Circle(q, c, 112); }, {0.22f, 0.60f, 1.0f, 1});
        p.Fill([](Vec2 q) { return sdf::Box(q, {78, 128}, {18, 26}, 4); }, kWhite);
        p.Fill(
            [](Vec2 q) {
                return sdf::Polygon(q, {{86, 102}, {132, 64}, {132, 192}, {86, 154}});
            },
            kWhite);
        // Both sound waves are arcs around this point just right of the cone: a ring limited by a
        // wedge of 48 degrees to either side of +x.
        const Vec2 w{136, 128};
        p.Fill([&](Vec2 q) { return std::max(sdf::Ring(q, w, 30, 7), sdf::Wedge(q, w, 0, 48)); },
               kWhite);
        p.Fill([&](Vec2 q) { return std::max(sdf::Ring(q, w, 60, 7), sdf::Wedge(q, w, 0, 48)); },
               kWhite);
        return p.Done();
    });
    return sprite;
}

std::shared_ptr<Sprite> HapticIcon() {
    static const auto sprite = Once([] {
        Painter p("hapticIcon", 256, 256);
        const Vec2 c{128, 128};
        p.Fill([&](Vec2 q) { return sdf::Circle(q, c, 124); }, {0.50f, 0.28f, 0.88f, 1});
        p.Fill([&](Vec2 q) { return sdf::Circle(q, c, 112); }, {0.60f, 0.38f, 0.98f, 1});
        // Taking the absolute distance turns the filled box into its outline, 6 pixels to each
        // side of the border, 12 in all.
        p.Fill([&](Vec2 q) { return std::abs(sdf::Box(q, c, {32, 56}, 10)) - 6; }, kWhite);
        p.Fill([&](Vec2 q) { return sdf::Box(q, {128, 76}, {8, 4}, 3); }, kWhite);
        for (float side : {-1.0f, 1.0f}) {
            // `side` mirrors the zigzag about the centre at x 128: its points alternate between x
            // 68 and 54 on the left, 188 and 202 on the right. The round segment ends close the
            // corners.
            const float x0 = 128 + side * 60, x1 = 128 + side * 74;
            const std::vector<Vec2> zig = {{x0, 88}, {x1, 108}, {x0, 128}, {x1, 148}, {x0, 168}};
            for (size_t i = 0; i + 1 < zig.size(); ++i)
                p.Fill([&](Vec2 q) { return sdf::Segment(q, zig[i], zig[i + 1], 4.5f); }, kWhite);
        }
        return p.Done();
    });
    return sprite;
}

std::shared_ptr<Sprite> SadFace() {
    static const auto sprite = Once([] {
        Painter p("sadFace", 256, 256);
        const Vec2 c{128, 128};
        p.Fill([&](Vec2 q) { return sdf::Circle(q, c, 124); }, {0.90f, 0.58f, 0.10f, 1});
        p.Fill([&](Vec2 q) { return sdf::Circle(q, c, 116); }, {1.0f, 0.80f, 0.22f, 1});
        // The highlight stays within the face: its centre is about 28.4 off and its radius 86,
        // which reaches 114.4 of the 116.
        p.Fill([&](Vec2 q) { return sdf::Circle(q, c + Vec2(-18, 22), 86); },
               {1.0f, 0.87f, 0.40f, 0.6f});
        const Color dark{0.36f, 0.20f, 0.08f, 1};
        p.Fill([](Vec2 q) { return sdf::Box(q, {86, 146}, {14, 20}, 13); }, dark);
        p.Fill([](Vec2 q) { return sdf::Box(q, {170, 146}, {14, 20}, 13); }, dark);
        // Brows high in the middle: sad, not cross.
        p.Fill([](Vec2 q) { return sdf::Segment(q, {62, 174}, {102, 190}, 6); }, dark);
        p.Fill([](Vec2 q) { return sdf::Segment(q, {154, 190}, {194, 174}, 6); }, dark);
        // The frown: the top of a circle below the mouth.
        p.Fill([](Vec2 q) { return std::max(sdf::Ring(q, {128, 44}, 52, 7), 78.0f - q.y); }, dark);
        // A tear under the right eye.
        const Color tear{0.35f, 0.72f, 1.0f, 1};
        // A round drop with a pointed top: the triangle's base sits just above the circle's
        // centre, and min joins the two.
        p.Fill(
            [](Vec2 q) {
                return std::min(sdf::Circle(q, {184, 104}, 13),
                                sdf::Polygon(q, {{172, 106}, {196, 106}, {184, 128}}));
            },
            tear);
        return p.Done();
    });
    return sprite;
}

namespace {
// Draws the crate on a 256x256 painter. The silhouette uses the same outer box as the frame, so
// both pictures have the same outline and can lie exactly over each other; change the two boxes
// together.
void PaintCrate(Painter& p, bool silhouette) {
    const Vec2 c{128, 128};
    if (silhouette) {
        p.Fill([&](Vec2 q) { return sdf::Box(q, c, {112, 112}, 12); }, kWhite);
        return;
    }
    const Color frame{0.42f, 0.26f, 0.11f, 1};
    const Color plank{0.72f, 0.50f, 0.26f, 1};
    const Color line{0.48f, 0.31f, 0.14f, 1};
    p.Fill([&](Vec2 q) { return sdf::Box(q, c, {112, 112}, 12); }, frame);
    p.Fill([&](Vec2 q) { return sdf::Box(q, c, {88, 88}, 4); }, plank);
    for (float y : {84.0f, 128.0f, 172.0f})
        p.Fill([&](Vec2 q) { return sdf::Box(q, {128, y}, {88, 2.5f}, 1); }, line);
    // The brace comes after the plank lines so that it covers them. The lighter, narrower stroke
    // that follows leaves a dark border 6 wide on each side.
    p.Fill([](Vec2 q) { return sdf::Segment(q, {52, 52}, {204, 204}, 13); }, frame);
    p.Fill(
        [](Vec2 q) {
            return sdf::Segment(q, {52, 52}, {204, 204}, 7);
        },
        {0.60f, 0.40f, 0.19f, 1});
    for (float x : {36.0f, 220.0f})
        for (float y : {36.0f, 220.0f})
            p.Fill([&](Vec2 q) { return sdf::Circle(q, {x, y}, 8); }, {0.80f, 0.80f, 0.78f, 1});
}
}  // namespace

std::shared_ptr<Sprite> Crate() {
    static const auto sprite = Once([] {
        Painter p("crate", 256, 256);
        PaintCrate(p, false);
        return p.Done();
    });
    return sprite;
}

std::shared_ptr<Sprite> CrateSilhouette() {
    static const auto sprite = Once([] {
        Painter p("crateSilhouette", 256, 256);
        PaintCrate(p, true);
        return p.Done();
    });
    return sprite;
}

std::shared_ptr<Sprite> GunSilhouette() {
    static const auto sprite = Once([] {
        Painter p("gunSilhouette", 256, 160);
        p.Fill(
            [](Vec2 q) {
                // All parts are merged into one distance and painted in a single pass, so the soft
                // edges of overlapping parts aren't blended on top of each other.
                float d = sdf::Box(q, {146, 116}, {96, 20}, 6);       // slide
                d = std::min(d, sdf::Box(q, {150, 91}, {74, 8}, 3));  // frame
                d = std::min(d, sdf::Polygon(q, {{50, 14}, {102, 14}, {118, 96}, {70, 96}}));
                d = std::min(d, sdf::Box(q, {232, 140}, {6, 6}, 2));                  // front sight
                d = std::min(d, sdf::Box(q, {64, 140}, {8, 6}, 2));                   // rear sight
                d = std::min(d, sdf::Segment(q, {128, 88}, {124, 66}, 3.5f));         // trigger
                // The guard is a ring cut off above y 86, a height inside the frame part (83 to
                // 99), so the cut ends are hidden.
                d = std::min(d, std::max(sdf::Ring(q, {130, 72}, 20, 5), q.y - 86));  // guard
                return d;
            },
            kWhite);
        return p.Done();
    });
    return sprite;
}

std::shared_ptr<Sprite> CartIcon() {
    static const auto sprite = Once([] {
        Painter p("cartIcon", 256, 256);
        p.Fill(
            [](Vec2 q) {
                float d = sdf::Polygon(q, {{70, 100}, {206, 100}, {226, 184}, {56, 184}});
                d = std::min(d, sdf::Segment(q, {56, 184}, {40, 212}, 9));
                d = std::min(d, sdf::Segment(q, {40, 212}, {14, 212}, 9));
                d = std::min(d, sdf::Segment(q, {70, 100}, {64, 80}, 8));
                d = std::min(d, sdf::Segment(q, {64, 80}, {204, 80}, 8));
                // The wheels reach up to y 68 and the lower bar down to y 72, so a gap of 4 keeps
                // them apart as separate dots.
                d = std::min(d, sdf::Circle(q, {88, 50}, 18));
                d = std::min(d, sdf::Circle(q, {188, 50}, 18));
                return d;
            },
            kWhite);
        return p.Done();
    });
    return sprite;
}

std::shared_ptr<Sprite> HomeIcon() {
    static const auto sprite = Once([] {
        Painter p("homeIcon", 256, 256);
        p.Fill(
            [](Vec2 q) {
                float d = sdf::Polygon(q, {{24, 128}, {232, 128}, {128, 226}});
                d = std::min(d, sdf::Box(q, {128, 84}, {74, 56}, 6));
                // The door is cut after roof and walls are joined. It starts at y 26, below the
                // walls' bottom at 28, so the opening runs through the lower edge with no strip
                // left under it.
                return sdf::Sub(d, sdf::Box(q, {128, 62}, {20, 36}, 4));
            },
            kWhite);
        return p.Done();
    });
    return sprite;
}

std::shared_ptr<Sprite> CupIcon() {
    static const auto sprite = Once([] {
        Painter p("cupIcon", 256, 256);
        p.Fill(
            [](Vec2 q) {
                // The bowl is an upper band joined to the part of a circle below y 190; the two
                // overlap from y 178, so no gap shows between them.
                float bowl = std::min(sdf::Box(q, {128, 200}, {78, 22}, 4),
                                      std::max(sdf::Circle(q, {128, 168}, 78), q.y - 190));
                bowl = std::max(bowl, q.y - 222);
                float d = bowl;
                // The handles are rings cut at x 60 and x 196. Both cuts lie within the bowl,
                // which spans x 50 to 206 at its widest, so the handles seem to come out of its
                // sides.
                d = std::min(d, std::max(sdf::Ring(q, {52, 170}, 30, 8), q.x - 60));
                d = std::min(d, std::max(sdf::Ring(q, {204, 170}, 30, 8), 196 - q.x));
                d = std::min(d, sdf::Box(q, {128, 82}, {13, 26}, 3));
                d = std::min(d, sdf::Box(q, {128, 60}, {34, 9}, 3));
                d = std::min(d, sdf::Box(q, {128, 38}, {58, 14}, 5));
                return d;
            },
            kWhite);
        return p.Done();
    });
    return sprite;
}

std::shared_ptr<Sprite> Ribbon() {
    static const auto sprite = Once([] {
        Painter p("ribbon", 512, 160);
        const Color tail{0.72f, 0.72f, 0.72f, 1};
        const Color fold{0.50f, 0.50f, 0.50f, 1};
        for (float side : {-1.0f, 1.0f}) {
            // Maps a distance from the middle at x 256 to the current side: 236 becomes 20 on the
            // left and 492 on the right.
            auto x = [side](float dx) { return 256 + side * dx; };
            std::vector<Vec2> body = {{x(236), 34}, {x(150), 34}, {x(150), 106}, {x(236), 106}};
            std::vector<Vec2> notch = {{x(250), 34}, {x(206), 70}, {x(250), 106}};
            // Mirroring to the right turns the point order clockwise, while Polygon needs it
            // counter-clockwise, so the lists are reversed. The crease below needs the same.
            if (side > 0) {
                std::reverse(body.begin(), body.end());
                std::reverse(notch.begin(), notch.end());
            }
            p.Fill([&](Vec2 q) { return sdf::Sub(sdf::Polygon(q, body), sdf::Polygon(q, notch)); },
                   tail);
            std::vector<Vec2> crease = {{x(190), 34}, {x(164), 18}, {x(164), 34}};
            if (side > 0) std::reverse(crease.begin(), crease.end());
            p.Fill([&](Vec2 q) { return sdf::Polygon(q, crease); }, fold);
        }
        // Painted last to cover the inner ends of the tails: the front starts at x 60, while the
        // left tail runs on beneath it to x 106. The notch's tip at x 50 stays clear of it.
        p.Fill([](Vec2 q) { return sdf::Box(q, {256, 88}, {196, 54}, 10); }, kWhite);
        return p.Done();
    });
    return sprite;
}

std::shared_ptr<Sprite> PlayMark() {
    static const auto sprite = Once([] {
        Painter p("playMark", 128, 128);
        p.Fill([](Vec2 q) { return sdf::Ring(q, {64, 64}, 54, 6); }, kWhite);
        // The triangle is centred by weight: its corners average to x 64.7, close to the ring's
        // centre at 64, although its extent from 50 to 94 lies to the right.
        p.Fill([](Vec2 q) { return sdf::Polygon(q, {{50, 36}, {94, 64}, {50, 92}}); }, kWhite);
        return p.Done();
    });
    return sprite;
}

}  // namespace rr::screens_art
