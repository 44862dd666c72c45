/*
 * Finds and opens font files, rasterises their characters on demand and packs them into one atlas
 * per size step. A caller picks a face with FaceFor, then asks GetGlyph for characters of that
 * face; the first request renders and stores a character, later ones come from the face's map.
 * GetGlyph may enlarge the atlas through GrowAtlas, which replaces the texture and rewrites the
 * stored coordinates. Measurements read one fixed face and scale its numbers, so a width is
 * proportional to the requested size.
 */
#include "platform/ui/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace rr {

namespace {

constexpr int kAtlasWidth = 1024;
constexpr int kMaxAtlasHeight = 4096;
// Ascending order matters: FaceFor takes the first step that is large enough and falls back to the
// last.
constexpr std::array<int, 8> kSteps = {12, 16, 24, 32, 48, 64, 96, 128};
constexpr int kMeasureSize = 64;  // the face metrics are read from

void EnsureTtf() {
    static const bool ok = [] {
        if (TTF_WasInit() == 0 && TTF_Init() != 0)
            throw std::runtime_error(
                fmt::format("cannot start the font library: {}", TTF_GetError()));
        return true;
    }();
    (void)ok;
}

// Doubles the height until neededHeight fits or the limit is reached, so the caller must check the
// height again afterwards. The width is fixed, so only the v coordinates change.
void GrowAtlas(Font::Face& f, int neededHeight) {
    int h = f.atlas->height();
    while (h < neededHeight && h < kMaxAtlasHeight) h *= 2;
    if (h == f.atlas->height()) return;
    auto bigger = std::make_shared<Texture>(f.atlas->name, kAtlasWidth, h);
    bigger->Fill(Color::Clear());
    // Rows run bottom to top: keep the old rows at the top of the new atlas.
    const size_t stride = kAtlasWidth * 4;
    const int shift = h - f.atlas->height();
    std::copy(f.atlas->pixels().begin(), f.atlas->pixels().end(),
              bigger->data() + static_cast<size_t>(shift) * stride);
    bigger->MarkChanged();
    const float oldH = static_cast<float>(f.atlas->height()), newH = static_cast<float>(h);
    for (auto& [c, g] : f.glyphs) {
        // With 256 rows growing to 512, shift is 256 and a v of 0.5 becomes (128 + 256) / 512 =
        // 0.75, the same pixel row as before.
        g.uv.y = (g.uv.y * oldH + static_cast<float>(shift)) / newH;
        g.uv.w = (g.uv.w * oldH + static_cast<float>(shift)) / newH;
    }
    f.atlas = bigger;
}

}  // namespace

Font::Font(std::string path) : path_(std::move(path)) {
    EnsureTtf();
    // Opens the file once just to fail early; FaceFor opens it again for each size it needs.
    TTF_Font* probe = TTF_OpenFont(path_.c_str(), kMeasureSize);
    if (!probe)
        throw std::runtime_error(fmt::format("cannot open font {}: {}", path_, TTF_GetError()));
    TTF_CloseFont(probe);
}

Font::~Font() {
    for (auto& f : faces_)
        if (f->ttf) TTF_CloseFont(static_cast<TTF_Font*>(f->ttf));
}

namespace {
// `env` first, then the Debian path, then any font folder holding `file`.
std::string FindFont(const char* env, const char* direct, const char* file) {
    if (const char* e = std::getenv(env); e && *e && std::filesystem::exists(e)) return e;
    if (std::filesystem::exists(direct)) return direct;
    for (const char* root :
         {"/usr/share/fonts", "/usr/local/share/fonts", "/usr/share/fonts/TTF"}) {
        // With an error code, an unreadable folder ends the search of that root instead of
        // throwing, and the next root is tried.
        std::error_code ec;
        if (!std::filesystem::is_directory(root, ec)) continue;
        for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (ec) break;
            if (it->path().filename() == file) return it->path().string();
        }
    }
    return {};
}
}  // namespace

std::string Font::FindDefaultPath() {
    return FindFont("RR_FONT", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVuSans.ttf");
}

std::string Font::FindDisplayPath() {
    return FindFont("RR_DISPLAY_FONT", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                    "Comfortaa-Bold.ttf");
}

Font& Font::Display() {
    // A plain pointer, because it refers either to own or to the font that Default() owns. Once
    // set, neither the search nor the warning runs again.
    static Font* font = nullptr;
    if (!font) {
        static std::unique_ptr<Font> own;
        const std::string path = FindDisplayPath();
        if (!path.empty()) {
            own = std::make_unique<Font>(path);
            font = own.get();
        } else {
            Log::Warnf(
                "display font Comfortaa-Bold.ttf not found (install fonts-comfortaa, or set "
                "RR_DISPLAY_FONT): headings use the text font");
            font = &Default();
        }
    }
    return *font;
}

Font& Font::Default() {
    static std::unique_ptr<Font> font;
    if (!font) {
        const std::string path = FindDefaultPath();
        if (path.empty())
            throw std::runtime_error(
                "font DejaVuSans.ttf not found (install the fonts-dejavu-core package, or set "
                "RR_FONT to a .ttf file)");
        font = std::make_unique<Font>(path);
    }
    return *font;
}

Font::Face& Font::FaceFor(float pixelSize) {
    int step = kSteps.back();
    // A step may be up to a tenth smaller than asked: 35 pixels needs 31.5 and takes 32, while 36
    // needs 32.4 and takes 48. Requests above about 142 get 128.
    for (int s : kSteps)
        if (static_cast<float>(s) >= pixelSize * 0.9f) {
            step = s;
            break;
        }
    for (auto& f : faces_)
        if (f->pixelSize == step) return *f;
    auto f = std::make_unique<Face>();
    f->pixelSize = step;
    TTF_Font* ttf = TTF_OpenFont(path_.c_str(), step);
    if (!ttf)
        throw std::runtime_error(fmt::format("cannot open font {}: {}", path_, TTF_GetError()));
    f->ttf = ttf;
    f->ascent = static_cast<float>(TTF_FontAscent(ttf));
    f->lineHeight = static_cast<float>(TTF_FontLineSkip(ttf));
    f->atlas = std::make_shared<Texture>(fmt::format("font{}", step), kAtlasWidth, 256);
    f->atlas->Fill(Color::Clear());
    // Faces sit behind unique_ptr, so a returned reference stays valid while the vector grows.
    faces_.push_back(std::move(f));
    return *faces_.back();
}

bool Font::Provides(char32_t c) {
    Face& f = faces_.empty() ? FaceFor(static_cast<float>(kSteps.front())) : *faces_.front();
    return TTF_GlyphIsProvided32(static_cast<TTF_Font*>(f.ttf), c) != 0;
}

// The returned reference survives later insertions, but a later call that grows the atlas rewrites
// its uv and replaces f.atlas. Read uv and atlas together, after fetching the glyphs you need.
const Font::Glyph& Font::GetGlyph(Face& f, char32_t c) {
    if (auto it = f.glyphs.find(c); it != f.glyphs.end()) return it->second;
    TTF_Font* ttf = static_cast<TTF_Font*>(f.ttf);
    Glyph g;
    int minx, maxx, miny, maxy, advance = 0;
    const bool known = TTF_GlyphIsProvided32(ttf, c) != 0 &&
                       TTF_GlyphMetrics32(ttf, c, &minx, &maxx, &miny, &maxy, &advance) == 0;
    // The '?' glyph is copied under c, so the next request finds it in the map. '?' and U+FFFD do
    // not recurse, which ends the recursion when the font lacks them; they are then stored as
    // invisible.
    if (!known) {
        // Unknown characters show as the font's replacement box.
        if (c != U'\uFFFD' && c != U'?') return f.glyphs[c] = GetGlyph(f, U'?');
    }
    g.advance = static_cast<float>(advance);
    SDL_Surface* s = c == U' ' || !known
                         ? nullptr
                         : TTF_RenderGlyph32_Blended(ttf, c, SDL_Color{255, 255, 255, 255});
    if (s) {
        // On a little-endian machine this format stores the bytes as R, G, B, A, which is why
        // alpha is read at offset 3 below.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(s);
        if (rgba) {
            const int w = rgba->w, h = rgba->h;
            // One spare pixel separates neighbours. With penX at 1000, a cell 30 pixels wide would
            // need 1031 columns, so it starts a new row below the tallest cell of this one.
            if (f.penX + w + 1 > kAtlasWidth) {
                f.penX = 0;
                f.penY += f.rowHeight + 1;
                f.rowHeight = 0;
            }
            if (f.penY + h + 1 > f.atlas->height()) GrowAtlas(f, f.penY + h + 1);
            // A cell that still does not fit is not drawn: the glyph keeps its advance and stays
            // invisible, so the text spacing holds.
            if (w <= kAtlasWidth && f.penY + h <= f.atlas->height()) {
                const int H = f.atlas->height();
                uint8_t* dst = f.atlas->data();
                SDL_LockSurface(rgba);
                for (int y = 0; y < h; ++y) {
                    const uint8_t* row =
                        static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
                    // Atlas rows run bottom-up; glyph rows top-down.
                    const int ay = H - 1 - (f.penY + y);
                    for (int x = 0; x < w; ++x) {
                        uint8_t* p = dst + (static_cast<size_t>(ay) * kAtlasWidth + f.penX + x) * 4;
                        p[0] = p[1] = p[2] = 255;
                        p[3] = row[x * 4 + 3];
                    }
                }
                SDL_UnlockSurface(rgba);
                f.atlas->MarkChanged();
                const float W = kAtlasWidth, Hf = static_cast<float>(H);
                g.uv = {static_cast<float>(f.penX) / W, (Hf - static_cast<float>(f.penY + h)) / Hf,
                        static_cast<float>(f.penX + w) / W, (Hf - static_cast<float>(f.penY)) / Hf};
                g.size = {static_cast<float>(w), static_cast<float>(h)};
                g.visible = true;
                f.penX += w + 1;
                f.rowHeight = std::max(f.rowHeight, h);
            }
            SDL_FreeSurface(rgba);
        }
    }
    return f.glyphs[c] = g;
}

float Font::MeasureLine(std::u32string_view text, float size) {
    Face& f = FaceFor(kMeasureSize);
    float w = 0;
    for (char32_t c : text) w += GetGlyph(f, c).advance;
    // No kerning is applied: advances that sum to 320 on the 64 pixel face give 160 at size 32.
    return w * size / static_cast<float>(f.pixelSize);
}

float Font::lineHeightRatio() {
    Face& f = FaceFor(kMeasureSize);
    return f.lineHeight / static_cast<float>(f.pixelSize);
}

float Font::ascentRatio() {
    Face& f = FaceFor(kMeasureSize);
    return f.ascent / static_cast<float>(f.pixelSize);
}

std::u32string Font::DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // A byte that starts no complete sequence becomes U+FFFD and is skipped alone, so the loop
        // still advances. A string ending in E2 82 yields two of them.
        char32_t c = 0xFFFD;
        size_t n = 1;
        if (b < 0x80) {
            c = b;
        } else if ((b >> 5) == 6 && i + 1 < s.size()) {
            // C3 A9 gives (3 << 6) | 0x29 = 0xE9.
            c = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
            n = 2;
        } else if ((b >> 4) == 14 && i + 2 < s.size()) {
            c = ((b & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
                (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
            n = 3;
        } else if ((b >> 3) == 30 && i + 3 < s.size()) {
            c = ((b & 0x07u) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12) |
                ((static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6) |
                (static_cast<unsigned char>(s[i + 3]) & 0x3Fu);
            n = 4;
        }
        out.push_back(c);
        i += n;
    }
    return out;
}

}  // namespace rr
