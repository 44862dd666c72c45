/*
 * Turns a string into positioned quads in three steps: Tokenize splits it into characters and
 * sprite indices, BreakLines groups these into lines, and Layout aligns the lines in the box and
 * emits an item for each visible piece. Measure runs the first two steps with wrapping off and
 * returns only the size. Results are in the caller's units with y pointing up, so lines move down
 * by lowering `top`.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <charconv>

#include "platform/ui/Font.h"

namespace rr {

// "<sprite=3>" becomes one token with sprite 3. "<sprite=3x>", a negative index or a number too
// large for int leaves n at -1, so the '<' is kept as a character and the scan goes on right after
// it.
std::vector<TextLayout::Token> TextLayout::Tokenize(std::string_view text) {
    std::vector<Token> out;
    const std::u32string s = Font::DecodeUtf8(text);
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == U'<') {
            // <sprite=N> or <sprite index=N>; anything else stays literal text.
            const size_t close = s.find(U'>', i);
            if (close != std::u32string::npos) {
                std::string tag;
                for (size_t k = i + 1; k < close; ++k)
                    tag.push_back(s[k] < 128 ? static_cast<char>(s[k]) : '?');
                std::string_view num;
                if (tag.rfind("sprite=", 0) == 0)
                    num = std::string_view(tag).substr(7);
                else if (tag.rfind("sprite index=", 0) == 0)
                    num = std::string_view(tag).substr(13);
                int n = -1;
                if (!num.empty()) {
                    auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), n);
                    if (ec != std::errc() || p != num.data() + num.size()) n = -1;
                }
                if (n >= 0) {
                    out.push_back({0, n});
                    // The loop's own increment then steps past the '>'.
                    i = close;
                    continue;
                }
            }
        }
        out.push_back({s[i], -1});
    }
    return out;
}

namespace {

struct Line {
    std::vector<TextLayout::Token> tokens;
    float width = 0;
};

// A sprite is as tall as the font size and keeps its proportions: 64 x 32 pixels at size 36
// advances 72. A missing sprite advances 0, so it takes no room.
float SpriteAdvance(const TextLayout::Params& p, int index) {
    if (!p.sprites || index < 0 || index >= static_cast<int>(p.sprites->size())) return 0;
    const auto& s = (*p.sprites)[static_cast<size_t>(index)];
    if (!s) return 0;
    const Vec2 px = s->pixelSize();
    return px.y > 0 ? p.fontSize * px.x / px.y : p.fontSize;
}

std::vector<Line> BreakLines(Font& font, const std::vector<TextLayout::Token>& tokens, float width,
                             const TextLayout::Params& p) {
    // Lines are measured with the same face request at any pixel scale, so a change of screen size
    // alone does not move the breaks.
    Font::Face& face = font.FaceFor(64);
    const float k = p.fontSize / static_cast<float>(face.pixelSize);
    auto advance = [&](const TextLayout::Token& t) {
        return t.sprite >= 0 ? SpriteAdvance(p, t.sprite) : font.GetGlyph(face, t.ch).advance * k;
    };
    std::vector<Line> lines(1);
    size_t lastSpace = std::string::npos;  // index in the current line
    for (const auto& t : tokens) {
        if (t.sprite < 0 && t.ch == U'\n') {
            lines.emplace_back();
            lastSpace = std::string::npos;
            continue;
        }
        Line& line = lines.back();
        const float a = advance(t);
        // A space never starts a new line; it may hang past the edge, and the next character
        // breaks instead. An empty line takes its first token however wide it is.
        if (p.wrap && width > 0 && line.width + a > width && !line.tokens.empty() &&
            !(t.sprite < 0 && t.ch == U' ')) {
            Line next;
            // With a width of 4 and characters 1 wide, "ab cd" breaks at 'd': 'c' moves to the new
            // line, the space is dropped, and the lines are "ab" and "cd". Without a space the
            // word itself is split, "abcde" into "abcd" and "e".
            if (lastSpace != std::string::npos) {
                next.tokens.assign(line.tokens.begin() + static_cast<long>(lastSpace) + 1,
                                   line.tokens.end());
                line.tokens.resize(lastSpace);
            }
            line.width = 0;
            for (const auto& x : line.tokens) line.width += advance(x);
            for (const auto& x : next.tokens) next.width += advance(x);
            lines.push_back(std::move(next));
            lastSpace = std::string::npos;
        }
        // The push_back above may move the lines in memory, so the last one is fetched again
        // instead of using `line`.
        Line& cur = lines.back();
        if (t.sprite < 0 && t.ch == U' ') lastSpace = cur.tokens.size();
        cur.tokens.push_back(t);
        cur.width += a;
    }
    return lines;
}

}  // namespace

std::vector<TextLayout::Item> TextLayout::Layout(Font& font, std::string_view text, const Vec4& box,
                                                 const Params& p) {
    std::vector<Item> items;
    if (text.empty() || p.fontSize <= 0) return items;
    const auto lines = BreakLines(font, Tokenize(text), box.z, p);
    Font::Face& face = font.FaceFor(p.fontSize * std::max(p.pixelScale, 1e-3f));
    // Converts face pixels to units, so a sharper raster does not change the size of the text.
    const float k = p.fontSize / static_cast<float>(face.pixelSize);
    const float lineH = face.lineHeight * k * p.lineSpacing;
    const float total = lineH * static_cast<float>(lines.size());
    const float ay = AlignY(p.align), ax = AlignX(p.align);
    // Top of the first line.
    float top = box.y + box.w - (box.w - total) * (1.0f - ay);
    for (const Line& line : lines) {
        // Measured again with the face that draws, so alignment uses the advances that place the
        // glyphs.
        float w = 0;
        for (const auto& t : line.tokens)
            w += t.sprite >= 0 ? SpriteAdvance(p, t.sprite) : font.GetGlyph(face, t.ch).advance * k;
        float x = box.x + (box.z - w) * ax;
        const float baseline = top - face.ascent * k;
        for (const auto& t : line.tokens) {
            if (t.sprite >= 0) {
                const float adv = SpriteAdvance(p, t.sprite);
                if (adv > 0) {
                    const auto& s = (*p.sprites)[static_cast<size_t>(t.sprite)];
                    const float h = p.fontSize;
                    // Sprites reach a fifth of the font size below the baseline, 7.2 units at size
                    // 36.
                    const float y0 = baseline - h * 0.2f;
                    items.push_back({{x, y0},
                                     {x + adv, y0 + h},
                                     s->uv(),
                                     s->texture ? s->texture : Texture::White(),
                                     true});
                }
                x += adv;
                continue;
            }
            const Font::Glyph& g = font.GetGlyph(face, t.ch);
            // An invisible glyph such as a space adds no quad but still moves x on.
            if (g.visible)
                items.push_back(
                    {{x, top - g.size.y * k}, {x + g.size.x * k, top}, g.uv, face.atlas, false});
            x += g.advance * k;
        }
        top -= lineH;
    }
    return items;
}

// The box width of 0 and wrap off leave '\n' as the only line break. An empty string still counts
// as one line, so its height is not zero.
Vec2 TextLayout::Measure(Font& font, std::string_view text, const Params& p) {
    Params q = p;
    q.wrap = false;
    const auto lines = BreakLines(font, Tokenize(text), 0, q);
    float w = 0;
    for (const auto& l : lines) w = std::max(w, l.width);
    return {w,
            font.lineHeightRatio() * p.fontSize * p.lineSpacing * static_cast<float>(lines.size())};
}

}  // namespace rr
