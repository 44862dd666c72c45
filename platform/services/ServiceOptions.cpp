/*
 * Turns command-line name and value pairs into fields of a ServiceOptions, one pair per call.
 * ParseServiceOption tries the known names in turn, checks the value and writes the field only
 * once the value has passed, so a refused option leaves the earlier setting in place.
 * IsServiceOption answers from the list in ServiceOptionNames, while the parser and the help text
 * spell the names out themselves, so a new option has to be added in all three places.
 */
#include "platform/services/ServiceOptions.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

namespace rr {
namespace {

// Leaves `out` untouched unless the whole text is a number from 0 to 3600. std::stod throws on
// text with no number and on values too large for a double; the catch turns both into a plain
// false.
bool ParseSeconds(std::string_view text, float& out) {
    std::string s(text);
    try {
        size_t used = 0;
        double v = std::stod(s, &used);
        // `used` is where stod stopped reading: "5s" gives 1 against a size of 2 and is refused.
        // stod also accepts "nan" and "inf", and NaN would pass both range comparisons, hence the
        // isfinite test.
        if (used != s.size() || !std::isfinite(v) || v < 0 || v > 3600) return false;
        out = static_cast<float>(v);
        return true;
    } catch (...) {
        return false;
    }
}

// The match is exact and case-sensitive: "on" is taken, "On" is refused and `out` keeps its value.
bool ParseOnOff(std::string_view text, bool& out) {
    if (text == "on" || text == "yes" || text == "true" || text == "1") {
        out = true;
        return true;
    }
    if (text == "off" || text == "no" || text == "false" || text == "0") {
        out = false;
        return true;
    }
    return false;
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference; the
// views point at string literals.
const std::vector<std::string_view>& ServiceOptionNames() {
    static const std::vector<std::string_view> names = {"--data-dir",
                                                        "--remote-config",
                                                        "--trace",
                                                        "--ads",
                                                        "--interstitial",
                                                        "--ad-seconds",
                                                        "--launch-notification",
                                                        "--platform",
                                                        "--development-run"};
    return names;
}

bool IsServiceOption(std::string_view name) {
    for (auto n : ServiceOptionNames())
        if (n == name) return true;
    return false;
}

bool ParseServiceOption(std::string_view name, std::string_view value, ServiceOptions& o,
                        std::string& error) {
    error.clear();
    // Fills `error` and returns false, so a branch can refuse its value in one return statement.
    // For example `--ad-seconds` with "x" gives "--ad-seconds needs a number of seconds from 0 to
    // 3600, not 'x'".
    auto bad = [&](std::string_view wants) {
        error = fmt::format("{} needs {}, not '{}'", name, wants, value);
        return false;
    };
    if (name == "--data-dir" || name == "--remote-config" || name == "--trace") {
        if (value.empty()) return bad(name == "--data-dir" ? "a folder" : "a file");
        // System calls take paths as C strings, so a zero byte inside the value would silently cut
        // the path short there.
        if (value.find('\0') != std::string_view::npos) return bad("a path");
        std::filesystem::path p{std::string(value)};
        if (name == "--data-dir")
            o.dataDir = p;
        else if (name == "--remote-config")
            o.remoteConfigFile = p;
        else
            o.traceFile = p;
        return true;
    }
    if (name == "--ads") {
        auto outcome = AdsNetwork::ParseOutcome(value);
        if (!outcome) return bad("finished, skipped, failed or unavailable");
        o.adsOutcome = *outcome;
        return true;
    }
    if (name == "--interstitial") {
        if (value == "ready")
            o.interstitialReady = true;
        else if (value == "none")
            o.interstitialReady = false;
        else
            return bad("ready or none");
        return true;
    }
    if (name == "--ad-seconds") {
        if (!ParseSeconds(value, o.adSeconds)) return bad("a number of seconds from 0 to 3600");
        return true;
    }
    if (name == "--launch-notification") {
        // It stands for what the phone hands the game: a malformed one is
        // logged and ignored when the services start, and the game starts.
        o.launchNotificationJson = std::string(value);
        // Accepted whatever the text holds, even when empty.
        return true;
    }
    if (name == "--platform") {
        if (value == "android")
            o.platform = Platform::Android;
        else if (value == "ios")
            o.platform = Platform::IOS;
        else
            return bad("android or ios");
        return true;
    }
    if (name == "--development-run") {
        if (!ParseOnOff(value, o.developmentRun)) return bad("on or off");
        return true;
    }
    // Reached only when no branch above knew the name, since each of them returns.
    error = fmt::format("unknown option '{}'", name);
    return false;
}

// A raw string, so its spaces and line breaks are printed exactly as they stand. The defaults
// named in it repeat the initializers of ServiceOptions, such as 5 seconds for an ad, and must be
// changed together with them.
std::string ServiceOptionsHelp() {
    return R"(  --data-dir DIR         folder for saved progress (default:
                         $XDG_DATA_HOME/range-rivals, else ~/.local/share/range-rivals)
  --remote-config FILE   remote configuration values, a JSON object (default: none,
                         every value keeps its built-in default)
  --trace FILE           write what happens, one JSON object a line
  --ads RESULT           how rewarded ads end: finished (default), skipped, failed,
                         or unavailable (none is ever ready)
  --interstitial READY   ready (default) or none
  --ad-seconds S         how long a shown ad lasts, in real seconds (default 5)
  --launch-notification JSON
                         start as if opened from this notification, e.g.
                         '{"title":"Come back","text":"New guns","time":"09:00"}'
                         (a malformed one is logged and the game starts as usual)
  --platform NAME        android (default) or ios
  --development-run ON   on: ads are simulated, as in a development build (default off)
)";
}

}  // namespace rr
