/*
 * Decodes UTF-8 one code point at a time and uses that decoder to count, mend and judge text. Next
 * moves its index only on success, so each caller chooses what follows a failure: Length and
 * Problem stop there, while Mend steps on by one byte.
 */
#include "platform/core/TextCheck.h"

#include <cstdint>

namespace rr {
namespace {

// The code point starting at `i`, advancing `i`; -1 for no valid sequence.
int32_t Next(std::string_view s, size_t& i) {
    const auto b0 = static_cast<uint8_t>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = 0;
    uint32_t cp = 0;
    // The smallest value that needs this many bytes. C0 80 decodes to 0, which is below 0x80, so
    // it is refused as overlong.
    uint32_t least = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
        least = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
        least = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
        least = 0x10000;
    } else {
        return -1;
    }
    if (i + static_cast<size_t>(extra) >= s.size()) return -1;  // cut short
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<uint8_t>(s[i + static_cast<size_t>(k)]);
        if ((b & 0xC0) != 0x80) return -1;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
    i += static_cast<size_t>(extra) + 1;
    return static_cast<int32_t>(cp);
}

bool IsControl(int32_t cp) {
    return cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F);
}

}  // namespace

size_t TextCheck::Length(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++n)
        if (Next(text, i) < 0) return std::string_view::npos;
    return n;
}

std::string TextCheck::Mend(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t from = i;
        if (Next(text, i) < 0) {
            out += kReplacement;
            // The failed call left i at the bad byte. Going on by one byte keeps any good text
            // right after it; a cut-off E2 82 gives two replacements.
            i = from + 1;
        } else {
            out.append(text.substr(from, i - from));
        }
    }
    return out;
}

const char* TextCheck::Problem(std::string_view text, size_t maxChars, bool spacing) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++n) {
        const int32_t cp = Next(text, i);
        if (cp < 0) return "not valid UTF-8";
        const bool space = cp == '\t' || cp == '\n' || cp == '\r';
        if (IsControl(cp) && !(spacing && space)) return "holding a control character";
    }
    // Length is judged after the loop, so a bad sequence or control character is reported first,
    // even in a text that is also too long.
    return n > maxChars ? "too long" : nullptr;
}

}  // namespace rr
