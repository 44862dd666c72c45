/*
 * Turns an image's rectangle, sprite and fill settings into a quad or a polygon for the draw list.
 * Populate shrinks the rectangle if the sprite's proportions must hold, then describes the visible
 * part in fractions from 0 to 1. toWorld and toUv map the same fractions to screen and texture, so
 * a partial fill cuts the sprite instead of squeezing it.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace rr {

namespace {
constexpr float kPi = 3.14159265358979f;

// Where the ray from the centre at `angle` leaves the square [-1, 1]^2.
Vec2 OnSquare(float angle) {
    const Vec2 d{std::cos(angle), std::sin(angle)};
    // The larger component of a unit vector is at least about 0.7, so the division is defined; 45
    // degrees gives (1, 1).
    return d / std::max(std::abs(d.x), std::abs(d.y));
}
}  // namespace

void Image::SetFillAmount(float f) {
    // std::clamp would let NaN through; it and the infinities become 0.
    fillAmount_ = std::isfinite(f) ? std::clamp(f, 0.0f, 1.0f) : 0.0f;
}

void Image::Populate(DrawList& out) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Color c = drawColor();
    if (c.a <= 0) return;
    UiRect r = rt->rect();
    if (r.width <= 0 || r.height <= 0) return;
    const Vec4 uv = sprite ? sprite->uv() : Vec4{0, 0, 1, 1};
    const auto& tex = sprite && sprite->texture ? sprite->texture : Texture::White();
    if (preserveAspect && sprite) {
        const Vec2 px = sprite->pixelSize();
        if (px.x > 0 && px.y > 0) {
            const float aspect = px.x / px.y;
            // A square sprite in a 200 by 100 rectangle has aspect 1 against 2, so the width drops
            // to 100 and x moves by 50.
            if (r.width / r.height > aspect) {
                const float w = r.height * aspect;
                r.x += (r.width - w) * 0.5f;
                r.width = w;
            } else {
                const float h = r.width / aspect;
                r.y += (r.height - h) * 0.5f;
                r.height = h;
            }
        }
    }
    const Mat4 m = rt->transform().localToWorld();
    auto toWorld = [&](float fx, float fy) {
        return Vec3(m * Vec4(r.x + fx * r.width, r.y + fy * r.height, 0, 1));
    };
    auto toUv = [&](float fx, float fy) {
        return Vec2{uv.x + (uv.z - uv.x) * fx, uv.y + (uv.w - uv.y) * fy};
    };
    auto addPart = [&](float x0, float y0, float x1, float y1) {
        const Vec3 q[4] = {toWorld(x0, y0), toWorld(x1, y0), toWorld(x1, y1), toWorld(x0, y1)};
        const Vec2 a = toUv(x0, y0), b = toUv(x1, y1);
        out.AddQuad(q, {a.x, a.y, b.x, b.y}, c, tex);
    };

    // Simple images ignore the fill amount.
    if (type == Type::Simple || fillAmount_ >= 1.0f) {
        addPart(0, 0, 1, 1);
        return;
    }
    const float f = fillAmount_;
    if (f <= 0) return;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            if (fillOrigin == 1)
                addPart(1 - f, 0, 1, 1);
            else
                addPart(0, 0, f, 1);
            return;
        case FillMethod::Vertical:
            if (fillOrigin == 1)
                addPart(0, 1 - f, 1, 1);
            else
                addPart(0, 0, 1, f);
            return;
        case FillMethod::Radial360: {
            // Work on the unit square so the filled share of the area equals
            // the fill amount whatever the rectangle's shape.
            const float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};
            const float start = starts[std::clamp(fillOrigin, 0, 3)];
            // Angles grow counterclockwise with y up, so a clockwise fill sweeps negative.
            const float sweep = 2 * kPi * f * (fillClockwise ? -1.0f : 1.0f);
            std::vector<float> steps;
            for (int k = 0; k <= 8; ++k) steps.push_back(static_cast<float>(k) / 8.0f);
            // Corners of the square inside the sweep, so its edges stay straight.
            for (int k = 0; k < 4; ++k) {
                const float corner = kPi / 4 + static_cast<float>(k) * kPi / 2;
                float d = corner - start;
                const float dir = fillClockwise ? -1.0f : 1.0f;
                // Distance from start to the corner along the sweep; adding two turns keeps fmod's
                // operand positive. Filling 0.3 clockwise from the bottom sweeps 108 degrees: the
                // corner 45 degrees on gets t = 0.42 and is added, the one at 135 gets 1.25 and is
                // not.
                d = std::fmod(d * dir + 4 * kPi, 2 * kPi);
                const float t = d / std::abs(sweep);
                if (t > 0 && t < 1) steps.push_back(t);
            }
            // The outline must follow the sweep in order, or the corners appended last would fold
            // the polygon.
            std::sort(steps.begin(), steps.end());
            std::vector<Vec3> pts{toWorld(0.5f, 0.5f)};
            std::vector<Vec2> uvs{toUv(0.5f, 0.5f)};
            for (float t : steps) {
                const Vec2 p = OnSquare(start + sweep * t) * 0.5f + Vec2{0.5f, 0.5f};
                pts.push_back(toWorld(p.x, p.y));
                uvs.push_back(toUv(p.x, p.y));
            }
            out.AddPolygon(pts, uvs, c, tex);
            return;
        }
    }
}

}  // namespace rr
