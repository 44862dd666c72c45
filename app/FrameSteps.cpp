/*
 * Reads the --frame-time text and hands out the length of each headless frame. ParseFrameTime
 * checks the text and fills both ends of a FrameTime; FrameSteps::Next then gives that one length
 * or draws from the range.
 */
#include "app/FrameSteps.h"

#include <cmath>
#include <exception>

namespace rr {

namespace {

// A number of seconds, or a fraction of two numbers.
bool ParseStep(const std::string& text, float& out) {
    try {
        const size_t slash = text.find('/');
        size_t used = 0;
        if (slash == std::string::npos) {
            const double v = std::stod(text, &used);
            if (used != text.size()) return false;
            out = static_cast<float>(v);
        } else {
            const std::string top = text.substr(0, slash), bottom = text.substr(slash + 1);
            const double a = std::stod(top, &used);
            if (used != top.size()) return false;
            const double b = std::stod(bottom, &used);
            // Trailing text such as "1/60s" and a zero divisor are both refused.
            if (used != bottom.size() || b == 0) return false;
            out = static_cast<float>(a / b);
        }
    } catch (const std::exception&) {
        return false;
    }
    // Compared as floats, like the limits themselves, so "1/240" and "1/4" just pass.
    return std::isfinite(out) && out >= kShortestFrame && out <= kLongestFrame;
}

}  // namespace

std::string ParseFrameTime(const std::string& text, FrameTime& out) {
    const std::string bad =
        "--frame-time needs S or MIN:MAX in seconds (from 1/240 to 1/4, e.g. "
        "1/60:1/8), not '" +
        text + "'";
    const size_t colon = text.find(':');
    // Filled apart from out, which therefore stays as it was when the text is refused.
    FrameTime t;
    if (colon == std::string::npos) {
        if (!ParseStep(text, t.min)) return bad;
        t.max = t.min;
    } else if (!ParseStep(text.substr(0, colon), t.min) ||
               !ParseStep(text.substr(colon + 1), t.max) || t.max < t.min) {
        return bad;
    }
    out = t;
    return "";
}

float FrameSteps::Next() {
    // A fixed step draws nothing from the generator.
    if (time_.fixed()) return time_.min;
    return random_.Range(time_.min, time_.max);
}

}  // namespace rr
