/*
 * Checks the form of attribution tokens and passes every non-empty one to Analytics::Record, which
 * writes and keeps it.
 */
#include "platform/services/Attribution.h"

#include "platform/core/Log.h"
#include "platform/services/Analytics.h"

namespace rr {

// Length and characters must both fit: "abc123" passes, while "ABC123" and "abc12" do not.
bool Attribution::IsValidToken(std::string_view token) {
    if (token.size() != 6) return false;
    for (char c : token)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

void Attribution::TrackEvent(std::string_view token) {
    if (token.empty()) {
        Log::Warn("attribution: an event without a token was not sent");
        return;
    }
    if (!IsValidToken(token))
        Log::Warnf("attribution: \"{}\" is not a six-character event token", token);
    analytics_.Record({"attribution", std::string(token), "", 0, nlohmann::json::object()});
}

}  // namespace rr
