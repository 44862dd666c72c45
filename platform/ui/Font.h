#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace rr {

// A TrueType font rasterised into glyph atlases, one per pixel size step.
// Uses SDL_ttf only (no video), so text measures the same headless.
class Font {
  public:
    struct Glyph {
        Vec4 uv{0, 0, 0, 0};  // u0, v0, u1, v1 in the atlas
        Vec2 size{0, 0};      // cell size in atlas pixels (top at the line's ascent)
        float advance = 0;    // in atlas pixels
        bool visible = false;
    };
    // One rasterised size.
    struct Face {
        int pixelSize = 0;
        float ascent = 0, lineHeight = 0;  // atlas pixels
        std::shared_ptr<Texture> atlas;
        std::unordered_map<char32_t, Glyph> glyphs;
        int penX = 0, penY = 0, rowHeight = 0;  // packing cursor
        void* ttf = nullptr;
    };

    // Throws std::runtime_error naming the file when it cannot be opened.
    explicit Font(std::string path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // DejaVu Sans, found at its Debian path or by searching the usual font
    // folders (and $RR_FONT first). Throws std::runtime_error saying which
    // package to install when it is nowhere.
    static Font& Default();
    static std::string FindDefaultPath();
    // The bold rounded face of headings, numbers and buttons: Comfortaa Bold
    // (fonts-comfortaa), or $RR_DISPLAY_FONT first. Without it the display
    // text falls back to Default() and says so once.
    static Font& Display();
    static std::string FindDisplayPath();

    const std::string& path() const { return path_; }

    // The face to draw text of `pixelSize` screen pixels with.
    Face& FaceFor(float pixelSize);
    const Glyph& GetGlyph(Face& face, char32_t c);
    // Whether the font draws `c` itself; others show as its replacement mark.
    bool Provides(char32_t c);

    // Width of one line of plain text at `size` units (no tags, no wrapping).
    float MeasureLine(std::u32string_view text, float size);
    // Line height and ascent as fractions of the font size.
    float lineHeightRatio();
    float ascentRatio();

    static std::u32string DecodeUtf8(std::string_view s);

  private:
    std::string path_;
    std::vector<std::unique_ptr<Face>> faces_;
};

}  // namespace rr
