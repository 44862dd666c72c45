/*
 * Draws a label by handing its string to TextLayout and turning the returned items into quads in
 * the draw list. Populate first asks Fit which string and font size suit the rectangle, then lays
 * that result out and moves each corner through the element's transform. Fit and PreferredSize
 * share TextLayout::Measure, which ignores wrapping. Both faces come through UiFont, whose null
 * result means an empty size, an unfitted text or nothing drawn.
 */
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
Font* UiFont(bool display) {
    // One flag serves both faces: after either throws, later calls return null without another
    // attempt.
    static bool failed = false;
    if (failed) return nullptr;
    try {
        return display ? &Font::Display() : &Font::Default();
    } catch (const std::exception& e) {
        failed = true;
        Log::Errorf("text cannot be drawn: {}", e.what());
        return nullptr;
    }
}
// Turns code points back into bytes after Fit has cut the string by whole characters. The dots
// character U+2026 takes the three-byte branch and gives E2 80 A6.
std::string EncodeUtf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}
}  // namespace

Vec2 Text::PreferredSize() const {
    Font* font = UiFont(display);
    if (!font) return {0, 0};
    TextLayout::Params p;
    p.fontSize = fontSize;
    p.lineSpacing = lineSpacing;
    p.sprites = &sprites;
    return TextLayout::Measure(*font, text, p);
}

Text::Fitted Text::Fit() const {
    Fitted f{text, fontSize};
    RectTransform* rt = rectTransform();
    Font* font = UiFont(display);
    // Wrapped text goes back unfitted, since its lines are broken to the width during layout.
    if (overflow == Overflow::Visible || wrap || !rt || !font || text.empty()) return f;
    const float room = rt->rect().width;
    if (room == fitRoom_ && fontSize == fitSize_ && text == fitFor_) return fit_;
    fitFor_ = text;
    fitSize_ = fontSize;
    fitRoom_ = room;
    // Storing the unfitted text first lets the "already fits" exit below be remembered too.
    fit_ = f;
    TextLayout::Params p;
    p.fontSize = fontSize;
    p.lineSpacing = lineSpacing;
    p.sprites = &sprites;
    const float width = TextLayout::Measure(*font, text, p).x;
    if (room <= 0 || width <= room) return fit_;
    if (overflow == Overflow::Shrink) {
        // Width grows in proportion to size: at size 36, a text 200 wide in a room of 150 becomes
        // 27.
        fit_.fontSize = fontSize * room / width;
        return fit_;
    }
    // Drop whole characters (and the spaces they leave) until the rest and the dots fit.
    static constexpr const char* kDots = "\u2026";
    std::u32string chars = Font::DecodeUtf8(text);
    std::string cut;
    // Each round measures the cut together with the dots. If no character fits, the loop ends on
    // an empty cut and the dots stand alone, whatever their width.
    while (!chars.empty()) {
        chars.pop_back();
        while (!chars.empty() && chars.back() == U' ') chars.pop_back();
        cut = EncodeUtf8(chars);
        if (TextLayout::Measure(*font, cut + kDots, p).x <= room) break;
    }
    fit_.text = cut + kDots;
    return fit_;
}

void Text::Populate(DrawList& out) {
    RectTransform* rt = rectTransform();
    const Color c = drawColor();
    if (!rt || text.empty() || c.a <= 0) return;
    Font* font = UiFont(display);
    if (!font) return;
    const UiRect r = rt->rect();
    const Mat4 m = rt->transform().localToWorld();
    const Fitted fitted = Fit();
    TextLayout::Params p;
    p.fontSize = fitted.fontSize;
    // A mirrored element has a negative scale, but the raster size needs a positive one. At scale
    // 1.5, size 36 asks for a 54 pixel face.
    p.pixelScale = std::abs(rt->transform().lossyScale().y);
    p.align = alignment;
    p.wrap = wrap;
    p.lineSpacing = lineSpacing;
    p.sprites = &sprites;
    for (const auto& it :
         TextLayout::Layout(*font, fitted.text, {r.x, r.y, r.width, r.height}, p)) {
        const Vec3 q[4] = {
            Vec3(m * Vec4(it.min.x, it.min.y, 0, 1)), Vec3(m * Vec4(it.max.x, it.min.y, 0, 1)),
            Vec3(m * Vec4(it.max.x, it.max.y, 0, 1)), Vec3(m * Vec4(it.min.x, it.max.y, 0, 1))};
        // Inline sprites keep their own colours, only taking the text's alpha.
        const Color col = it.isSprite ? Color{1, 1, 1, c.a} : c;
        out.AddQuad(q, it.uv, col, it.texture);
    }
}

}  // namespace rr
