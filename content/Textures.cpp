#include "content/Textures.h"

#include <cmath>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace rr {

namespace {
constexpr int kCrossHairPixels = 128;
constexpr int kScopePixels = 1024;
// Fraction of the scope sprite's width that stays clear (9:16 screen drawn at 2x height).
constexpr float kScopeClearDiameter = 0.28f;

float Coverage(float distanceOutside) {
    // One pixel of soft edge.
    return std::fmin(1.0f, std::fmax(0.0f, 0.5f - distanceOutside));
}
}  // namespace

std::shared_ptr<Sprite> CrossHairSprite() {
    static const std::shared_ptr<Sprite> sprite = [] {
        const int n = kCrossHairPixels;
        auto tex = std::make_shared<Texture>("crossHair", n, n);
        tex->Fill(Color::Clear());
        const float c = (n - 1) * 0.5f;
        const float ringR = n * 0.36f, ringHalf = n * 0.035f;
        const float dotR = n * 0.05f;
        const float tickHalf = n * 0.02f, tickIn = ringR - n * 0.12f, tickOut = ringR + n * 0.1f;
        // A dark rim round the light mark: the tint colours the mark, the rim stays dark,
        // so the reticle reads on a red target as on the sky.
        const float rim = n * 0.03f;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float dx = x - c, dy = y - c;
                const float d = std::sqrt(dx * dx + dy * dy);
                // Signed distance to the mark: ring, centre dot and the four ticks.
                const float along = std::fmax(tickIn - d, d - tickOut);
                float sd = std::fmin(std::fabs(d - ringR) - ringHalf, d - dotR);
                sd = std::fmin(sd, std::fmax(std::fabs(dx) - tickHalf, along));
                sd = std::fmin(sd, std::fmax(std::fabs(dy) - tickHalf, along));
                const float mark = Coverage(sd);
                const float edge = Coverage(sd - rim);
                if (edge <= 0) continue;
                const float light = edge > 0 ? mark / edge : 0.0f;
                const float v = 0.06f + 0.94f * light;
                tex->SetPixel(x, y, {v, v, v, edge});
            }
        tex->MarkChanged();
        return Sprite::Whole(tex, "crossHair");
    }();
    return sprite;
}

std::shared_ptr<Sprite> ScopeRingSprite() {
    static const std::shared_ptr<Sprite> sprite = [] {
        const int n = kScopePixels;
        auto tex = std::make_shared<Texture>("scopeRing", n, n);
        const float c = (n - 1) * 0.5f;
        const float r = n * kScopeClearDiameter * 0.5f;
        const float line = n * 0.0012f;
        const Color dark{0.02f, 0.02f, 0.03f, 1};
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float dx = x - c, dy = y - c;
                const float d = std::sqrt(dx * dx + dy * dy);
                float a = Coverage(r - d);  // dark outside the circle
                if (d < r && (std::fabs(dx) < line || std::fabs(dy) < line)) a = 1.0f;
                if (d < r && d > r - n * 0.006f) a = 1.0f;  // the rim
                tex->SetPixel(x, y, {dark.r, dark.g, dark.b, a});
            }
        tex->MarkChanged();
        return Sprite::Whole(tex, "scopeRing");
    }();
    return sprite;
}

}  // namespace rr
