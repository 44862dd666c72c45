#include "platform/ui/Text.h"

#include <cmath>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"

namespace rr {

namespace {
// The font is only missing on a broken install: say so once, draw no text.
Font* UiFont() {
    static bool failed = false;
    if (failed) return nullptr;
    try {
        return &Font::Default();
    } catch (const std::exception& e) {
        failed = true;
        Log::Errorf("text cannot be drawn: {}", e.what());
        return nullptr;
    }
}
}  // namespace

Vec2 Text::PreferredSize() const {
    Font* font = UiFont();
    if (!font) return {0, 0};
    TextLayout::Params p;
    p.fontSize = fontSize;
    p.lineSpacing = lineSpacing;
    p.sprites = &sprites;
    return TextLayout::Measure(*font, text, p);
}

void Text::Populate(DrawList& out) {
    RectTransform* rt = rectTransform();
    const Color c = drawColor();
    if (!rt || text.empty() || c.a <= 0) return;
    Font* font = UiFont();
    if (!font) return;
    const UiRect r = rt->rect();
    const Mat4 m = rt->transform().localToWorld();
    TextLayout::Params p;
    p.fontSize = fontSize;
    p.pixelScale = std::abs(rt->transform().lossyScale().y);
    p.align = alignment;
    p.wrap = wrap;
    p.lineSpacing = lineSpacing;
    p.sprites = &sprites;
    for (const auto& it : TextLayout::Layout(*font, text, {r.x, r.y, r.width, r.height}, p)) {
        const Vec3 q[4] = {
            Vec3(m * Vec4(it.min.x, it.min.y, 0, 1)), Vec3(m * Vec4(it.max.x, it.min.y, 0, 1)),
            Vec3(m * Vec4(it.max.x, it.max.y, 0, 1)), Vec3(m * Vec4(it.min.x, it.max.y, 0, 1))};
        // Inline sprites keep their own colours, only taking the text's alpha.
        const Color col = it.isSprite ? Color{1, 1, 1, c.a} : c;
        out.AddQuad(q, it.uv, col, it.texture);
    }
}

}  // namespace rr
