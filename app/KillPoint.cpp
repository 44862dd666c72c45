/*
 * Turns the text of --test-kill-at into a KillPoint by cutting optional parts off the right end
 * until only the kind is left. The caller's value is written only on success, so a rejected text
 * leaves it as it was.
 */
#include "app/KillPoint.h"

#include <charconv>

namespace rr {

namespace {

// The end check refuses trailing characters, so "12x" fails although from_chars reads 12.
bool Whole(const std::string& s, uint64_t& out) {
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

std::string KillPoint::Parse(const std::string& text, KillPoint& out) {
    const std::string bad =
        "--test-kill-at needs frame:N or KIND[:FIELD=VALUE][#COUNT], not '" + text + "'";
    KillPoint k;
    std::string rest = text;
    if (rest.rfind("frame:", 0) == 0) {
        if (!Whole(rest.substr(6), k.frame)) return bad;
        k.atFrame = true;
        out = k;
        return "";
    }
    // Must come before the colon split: in "gameState:state=LEVEL_END#2" the "#2" would otherwise
    // end up in the value.
    if (const size_t hash = rest.rfind('#'); hash != std::string::npos) {
        uint64_t n = 0;
        if (!Whole(rest.substr(hash + 1), n) || n == 0 || n > 1000000) return bad;
        k.count = static_cast<int>(n);
        rest.resize(hash);
    }
    if (const size_t colon = rest.find(':'); colon != std::string::npos) {
        const std::string match = rest.substr(colon + 1);
        const size_t eq = match.find('=');
        if (eq == std::string::npos || eq == 0) return bad;
        k.field = match.substr(0, eq);
        k.value = match.substr(eq + 1);
        rest.resize(colon);
    }
    if (rest.empty()) return bad;
    k.kind = rest;
    out = k;
    return "";
}

}  // namespace rr
