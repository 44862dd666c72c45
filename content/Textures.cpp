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
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float dx = x - c, dy = y - c;
                const float d = std::sqrt(dx * dx + dy * dy);
                float a = Coverage(std::fabs(d - ringR) - ringHalf);
                a = std::fmax(a, Coverage(d - dotR));
                // Ticks crossing the ring on the four sides.
                const bool onAxis = std::fabs(dx) < n * 0.02f || std::fabs(dy) < n * 0.02f;
                if (onAxis && d > ringR - n * 0.12f && d < ringR + n * 0.1f) a = 1.0f;
                if (a > 0) tex->SetPixel(x, y, {1, 1, 1, a});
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
