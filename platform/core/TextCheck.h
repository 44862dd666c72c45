#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace rr {

// Texts from outside (stored settings, remote values) before the game shows
// or parses them: valid UTF-8 (no overlong forms, surrogates or code points
// past U+10FFFF), no control characters (C0, DEL, C1) and at most a number of
// characters.
class TextCheck {
  public:
    // Why `text` is not such a text, or nullptr when it is. `spacing` lets
    // tabs and line breaks through (lists that are split and trimmed).
    static const char* Problem(std::string_view text, size_t maxChars, bool spacing = false);
    // Characters of valid UTF-8 text, or npos when it is not valid.
    static size_t Length(std::string_view text);
    // `text` with every byte that starts no valid sequence replaced by U+FFFD.
    static std::string Mend(std::string_view text);
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
};

}  // namespace rr
