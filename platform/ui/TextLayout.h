#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"
#include "platform/ui/TextAlign.h"

namespace rr {

class Font;

// Lays out a string with the inline tag <sprite=N> into glyph and sprite
// quads in a rectangle's local space (units), shared by screen and world text.
class TextLayout {
  public:
    struct Item {
        Vec2 min, max;  // local units
        Vec4 uv;
        std::shared_ptr<Texture> texture;
        bool isSprite = false;
    };
    struct Params {
        float fontSize = 36;
        float pixelScale = 1;  // screen pixels per unit, picks the raster size
        TextAlign align = TextAlign::UpperLeft;
        bool wrap = true;
        float lineSpacing = 1.0f;
        const std::vector<std::shared_ptr<Sprite>>* sprites = nullptr;
    };

    // `box` is (x, y, width, height); a width of 0 never wraps.
    static std::vector<Item> Layout(Font& font, std::string_view text, const Vec4& box,
                                    const Params& p);
    // Size of the laid-out text without a box: widest line and total height.
    static Vec2 Measure(Font& font, std::string_view text, const Params& p);

    // Pieces of the string: a character or an inline sprite index.
    struct Token {
        char32_t ch = 0;
        int sprite = -1;
    };
    static std::vector<Token> Tokenize(std::string_view text);
};

}  // namespace rr
