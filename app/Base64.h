#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace rr {

// Standard base64 with padding: the stored files a replay carries.
std::string Base64Encode(std::string_view bytes);
// Nullopt for text that is not base64.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace rr
