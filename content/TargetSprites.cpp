/*
 * Paints score-ring sprites pixel by pixel and keeps each one for reuse. TargetRingSprite turns
 * the fraction and colour into a name, looks it up in a map that lives as long as the program, and
 * calls Draw only on the first request for that name.
 */
#include "content/TargetSprites.h"

#include <fmt/format.h>
#include <cmath>
#include <map>
#include <string>

#include "content/TargetDesign.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace rr {

namespace {
constexpr int kRingPixels = 256;

// Fades from 1 half a pixel inside the edge to 0 half a pixel outside.
float Coverage(float distanceOutside) {
    // One pixel of soft edge.
    return std::fmin(1.0f, std::fmax(0.0f, 0.5f - distanceOutside));
}

std::shared_ptr<Sprite> Draw(float innerFraction, const Color& color, const std::string& name) {
    using namespace design::targets;
    const int n = kRingPixels;
    auto tex = std::make_shared<Texture>(name, n, n);
    tex->Fill(Color::Clear());
    const float c = (n - 1) * 0.5f;
    const float outer = n * 0.5f - 1.0f;
    const float inner = outer * innerFraction;
    const float rim = outer * kRingRimFraction;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = static_cast<float>(x) - c, dy = static_cast<float>(y) - c;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Inside the outer edge and outside the hole.
            float a = Coverage(d - outer);
            if (inner > 0) a = std::fmin(a, Coverage(inner - d));
            if (a <= 0) continue;
            const bool onRim = d > outer - rim;
            const Color& paint = onRim ? kRingRim : color;
            tex->SetPixel(x, y, {paint.r, paint.g, paint.b, a});
        }
    tex->MarkChanged();
    return Sprite::Whole(tex, name);
}
}  // namespace

std::shared_ptr<Sprite> TargetRingSprite(float innerFraction, const Color& color) {
    static std::map<std::string, std::shared_ptr<Sprite>> drawn;
    // Three decimals decide what counts as the same ring: 0.5001 and 0.5004 both become 0.500 and
    // share one sprite. Alpha is not in the key, and Draw ignores it too.
    const std::string name =
        fmt::format("ring {:.3f} {:.3f},{:.3f},{:.3f}", innerFraction, color.r, color.g, color.b);
    auto& slot = drawn[name];
    if (!slot) slot = Draw(innerFraction, color, name);
    return slot;
}

}  // namespace rr
