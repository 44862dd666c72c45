#include "content/OverlayArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace rr::overlay_art {

namespace {

// Coverage of a shape sampled 4 x 4 times a pixel, so edges come out smooth
// for shapes that are easier to test than to measure.
template <class Inside>
float Coverage(int x, int y, Inside&& inside) {
    int hits = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
            if (inside(Vec2(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f,
                            static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f)))
                ++hits;
    return static_cast<float>(hits) / 16.0f;
}

void Over(Texture& tex, int x, int y, const Color& c, float a) {
    if (a <= 0) return;
    const Color d = tex.GetPixel(x, y);
    const float outA = a + d.a * (1 - a);
    auto mix = [&](float s, float t) { return (s * a + t * d.a * (1 - a)) / outA; };
    tex.SetPixel(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA});
}

// Inside a star of five points around `c` (y up), outer radius `r`.
bool InStar(Vec2 p, Vec2 c, float r) {
    const float inner = r * 0.42f;
    const Vec2 d = p - c;
    const float len = glm::length(d);
    if (len > r) return false;
    // The angle from the top point, folded into one half of one point.
    constexpr float kPi = std::numbers::pi_v<float>;
    float a = std::atan2(d.x, d.y);
    const float sector = 2 * kPi / 5;
    a = std::fmod(std::abs(a), sector);
    if (a > sector / 2) a = sector - a;
    // The edge from the point (angle 0, r) to the notch (sector / 2, inner).
    const Vec2 tip{0, r};
    const Vec2 notch{inner * std::sin(sector / 2), inner * std::cos(sector / 2)};
    const Vec2 q{len * std::sin(a), len * std::cos(a)};
    const Vec2 e = notch - tip;
    return (e.x * (q.y - tip.y) - e.y * (q.x - tip.x)) <= 0;
}

bool InCapsule(Vec2 p, Vec2 a, Vec2 b, float r) {
    const Vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) <= r;
}

bool InRoundBox(Vec2 p, Vec2 lo, Vec2 hi, float r) {
    const Vec2 c = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
    const Vec2 q = glm::abs(p - c) - half + Vec2(r);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r <= 0;
}

}  // namespace

std::shared_ptr<Sprite> Star() {
    static std::shared_ptr<Sprite> made;
    if (made) return made;
    constexpr int kSize = 96;
    auto tex = std::make_shared<Texture>("rateStar", kSize, kSize);
    tex->Fill(Color::Clear());
    const Vec2 c{kSize * 0.5f, kSize * 0.47f};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            Over(*tex, x, y, {1, 1, 1, 1},
                 Coverage(x, y, [&](Vec2 p) { return InStar(p, c, kSize * 0.48f); }));
    tex->MarkChanged();
    made = Sprite::Whole(tex, tex->name);
    return made;
}

std::shared_ptr<Sprite> Finger() {
    static std::shared_ptr<Sprite> made;
    if (made) return made;
    constexpr int kW = 64, kH = static_cast<int>(kW * kFingerAspect);
    auto tex = std::make_shared<Texture>("pointingFinger", kW, kH);
    tex->Fill(Color::Clear());
    const float w = kW, h = kH;
    // y up: the index finger reaches the top edge, the fist fills the lower half.
    auto hand = [&](Vec2 p, float grow) {
        return InCapsule(p, {w * 0.5f, h * 0.40f}, {w * 0.5f, h - w * 0.15f - 1},
                         w * 0.15f + grow) ||
               InRoundBox(p, {w * 0.16f - grow, h * 0.06f - grow},
                          {w * 0.86f + grow, h * 0.50f + grow}, w * 0.16f + grow) ||
               InCapsule(p, {w * 0.14f, h * 0.36f}, {w * 0.26f, h * 0.46f}, w * 0.10f + grow);
    };
    const Color outline{0.25f, 0.16f, 0.10f, 1};
    const Color skin{1.0f, 0.82f, 0.66f, 1};
    const Color crease{0.82f, 0.60f, 0.46f, 1};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            Over(*tex, x, y, outline, Coverage(x, y, [&](Vec2 p) { return hand(p, 0); }));
            Over(*tex, x, y, skin, Coverage(x, y, [&](Vec2 p) { return hand(p, -2.0f); }));
            // The knuckles of the curled fingers.
            Over(*tex, x, y, crease, Coverage(x, y, [&](Vec2 p) {
                const float fy = p.y;
                return p.x > w * 0.3f && p.x < w * 0.84f &&
                       (std::abs(fy - h * 0.20f) < 0.8f || std::abs(fy - h * 0.32f) < 0.8f);
            }));
        }
    tex->MarkChanged();
    made = Sprite::Whole(tex, tex->name);
    return made;
}

}  // namespace rr::overlay_art
