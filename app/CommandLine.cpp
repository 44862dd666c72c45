/*
 * Turns the argument list into Options, or into one error line at the first thing it cannot
 * accept. ParseCommandLine walks the arguments once: plain flags set a field, and options with a
 * value go to a table of handlers or to the service and window parsers, where an empty error text
 * means success. On the way it copies the options that make up the game into gameArgs, which a
 * recording stores and a replay sends through this same parser again. Checks that involve several
 * options come after the walk, so the order on the command line does not matter to them.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace rr {

namespace {

// The whole text must be digits: from_chars takes no leading space or plus sign, "12x" stops short
// of the end, and a number over 64 bits gives an error code. A refused text may still have changed
// out ("12x" leaves 12), so callers use it only after true.
bool ParseUnsigned(const std::string& s, uint64_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

bool IsWindowOption(const std::string& name) {
    return name == "--window" || name == "--screenshot";
}

// Options that shape the run rather than the game: a recording leaves them out
// and a replay takes them from its own command line.
bool ShapesTheRun(const std::string& name) {
    // The seed and the remote values are here because a recording stores them in fields of its
    // own. An option missing from this list ends up in the recording and is parsed again on
    // replay.
    return name == "--record" || name == "--replay" || name == "--report-bundle" ||
           name == "--trace" || name == "--data-dir" || name == "--window" ||
           name == "--screenshot" || name == "--screenshot-at" || name == "--headless" ||
           name == "--seed" || name == "--remote-config" || name == "--frames" ||
           name == "--seconds" || name == "--verbose" || name == "--test-kill-at";
}

// Also reads the shares from 0 to 1. stod throws on text without a number and on overflow, hence
// the catch; it does accept "inf" and "nan", which isfinite refuses, and "5s", which the count of
// used characters refuses.
bool ParseSeconds(const std::string& s, double& out) {
    try {
        size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size() && std::isfinite(out) && out >= 0;
    } catch (...) {
        return false;
    }
}

}  // namespace

// The defaults quoted in this text (0.8, 0.3, 1/60 s) are plain words, so they must be changed
// together with the initial values in Options and FrameTime.
std::string HelpText() {
    return std::string(R"(Usage: range-rivals [options]

A portrait 3D shooting-gallery game: press, drag to aim, release to fire.

Options:
  --help                 show this text and exit
  --headless             run without a window, at a fixed step of 1/60 s
                         (also used when no window can be opened)
  --verbose              every log line on standard error (default: warnings and
                         errors only; the trace keeps every line either way)
  --seconds S            stop after S seconds of game time
  --frames N             stop after N frames
  --seed N               seed of the game's random generator; the run repeats to the
                         byte (default: a seed from the clock, shown in the trace)
  --autoplay N           a bot plays N levels from the main menu through pointer events
  --autoplay-skill K     how well the bot aims, 0 to 1 (default 0.8)
  --autoplay-shop        the bot buys the first gun it can pay in the shop, looks at
                         a skin (buying it when it can) and plays on with that gun
  --autoplay-ads P       share of won levels the bot claims multiplied through the
                         rewarded ad, 0 to 1 (default 0.3)
  --frame-time S|MIN:MAX headless frames of S seconds, or of seeded random lengths
                         from MIN to MAX (e.g. 1/60:1/8, like a slow window)
  --set-pref KEY=VALUE   seed a stored setting before the game starts (repeatable;
                         whole numbers are stored as integers, other numbers as floats)
  --record FILE          record the session (window or headless) to play it again
  --replay FILE          play a recorded session back headless (or with --window) in a
                         fresh data folder and check its trace against the recording
  --screenshot-at N FILE write a PNG of frame N (in a window)
  --report-bundle DIR    record the session, its trace and log into DIR and copy the
                         stored settings and section file there (for a bug report)
  --test-kill-at POINT   for tests: the game kills itself (SIGKILL) at frame:N, or just
                         after the trace's COUNT-th line of KIND[:FIELD=VALUE][#COUNT]
                         (needs --trace)
)") + WindowOptionsHelp() +
           ServiceOptionsHelp();
}

// When error is set, options holds whatever was read up to that point, so the caller has to look
// at error first. A repeated option from the table below replaces its earlier value, except
// --set-pref, which adds one more entry.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    using Handler = std::function<std::string(const std::string&)>;
    // The handlers write through a reference to r.options, so the map must not outlive this call.
    const std::map<std::string, Handler> withValue = {
        {"--seconds",
         [&](const std::string& v) -> std::string {
             double s;
             if (!ParseSeconds(v, s)) return "--seconds needs a number of seconds, not '" + v + "'";
             o.seconds = s;
             return "";
         }},
        {"--frames",
         [&](const std::string& v) -> std::string {
             uint64_t n;
             if (!ParseUnsigned(v, n)) return "--frames needs a whole number, not '" + v + "'";
             o.frames = n;
             return "";
         }},
        {"--seed",
         [&](const std::string& v) -> std::string {
             uint64_t n;
             if (!ParseUnsigned(v, n)) return "--seed needs a whole number, not '" + v + "'";
             o.seed = n;
             return "";
         }},
        {"--autoplay",
         [&](const std::string& v) -> std::string {
             uint64_t n;
             // The upper bound also keeps the cast to int below in range.
             if (!ParseUnsigned(v, n) || n > 100000)
                 return "--autoplay needs a number of levels, not '" + v + "'";
             o.autoplay = static_cast<int>(n);
             return "";
         }},
        {"--autoplay-skill",
         [&](const std::string& v) -> std::string {
             double s;
             // ParseSeconds has already refused negative numbers, so only the upper end is left to
             // check.
             if (!ParseSeconds(v, s) || s > 1)
                 return "--autoplay-skill needs a number from 0 to 1, not '" + v + "'";
             o.autoplaySkill = static_cast<float>(s);
             return "";
         }},
        {"--autoplay-ads",
         [&](const std::string& v) -> std::string {
             double s;
             if (!ParseSeconds(v, s) || s > 1)
                 return "--autoplay-ads needs a share from 0 to 1, not '" + v + "'";
             o.autoplayAds = static_cast<float>(s);
             return "";
         }},
        {"--frame-time", [&](const std::string& v) { return ParseFrameTime(v, o.frameTime); }},
        {"--record",
         [&](const std::string& v) -> std::string {
             if (v.empty()) return "--record needs a file name";
             o.recordFile = v;
             return "";
         }},
        {"--replay",
         [&](const std::string& v) -> std::string {
             if (v.empty()) return "--replay needs a file name";
             o.replayFile = v;
             return "";
         }},
        {"--report-bundle",
         [&](const std::string& v) -> std::string {
             if (v.empty()) return "--report-bundle needs a folder";
             o.reportBundle = v;
             return "";
         }},
        {"--test-kill-at",
         [&](const std::string& v) -> std::string {
             // Parsed into a local first, so that a refused text leaves killAt unset.
             KillPoint k;
             std::string e = KillPoint::Parse(v, k);
             if (e.empty()) o.killAt = k;
             return e;
         }},
        {"--set-pref",
         [&](const std::string& v) -> std::string {
             // Only the first '=' splits, so "a=b=c" stores "b=c" under "a". An empty value is
             // allowed, an empty key is not.
             const auto eq = v.find('=');
             if (eq == std::string::npos || eq == 0)
                 return "--set-pref needs KEY=VALUE, not '" + v + "'";
             o.prefs.emplace_back(v.substr(0, eq), v.substr(eq + 1));
             return "";
         }},
    };
    std::vector<std::string> given;  // option names, for the replay's checks
    for (size_t i = 0; i < args.size(); ++i) {
        // Remembers where the option began, since i moves on over its values; the whole stretch is
        // copied to gameArgs at the end of the turn.
        const size_t first = i;
        std::string a = args[i];
        std::string value;
        bool inlineValue = false;
        // Splits "--seed=5" into name and value. A value given as its own argument never gets
        // here, because the branches below step over it, so the '=' in "--set-pref a=b" stays
        // whole.
        if (auto eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = a.substr(eq + 1);
            a = a.substr(0, eq);
            inlineValue = true;
        }
        if (a.rfind("--", 0) == 0) given.push_back(a);
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--screenshot-at") {
            // Two values: the frame and the file.
            std::string frame = value;
            // With "--screenshot-at=12 shot.png" the frame is already in value and only the file
            // follows. At the end of the list the frame becomes empty, which ParseUnsigned
            // refuses.
            if (!inlineValue) frame = i + 1 < args.size() ? args[++i] : "";
            uint64_t n = 0;
            if (!ParseUnsigned(frame, n) || i + 1 >= args.size() || args[i + 1].empty()) {
                r.error = "--screenshot-at needs a frame number and a file name";
                return r;
            }
            o.screenshotAtFrame = n;
            o.screenshotAtFile = args[++i];
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay-shop") {
            o.autoplayShop = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (auto h = withValue.find(a);
                   h != withValue.end() || IsServiceOption(a) || IsWindowOption(a)) {
            // The next argument is taken as it stands, even when it starts with a dash, so
            // "--seconds -1" gets the handler's own message.
            if (!inlineValue) {
                if (i + 1 >= args.size()) {
                    r.error = a + " needs a value";
                    return r;
                }
                value = args[++i];
            }
            std::string e;
            if (h != withValue.end())
                e = h->second(value);
            else if (IsServiceOption(a))
                ParseServiceOption(a, value, o.services, e);
            else
                ParseWindowOption(a, value, o.window, e);
            if (!e.empty()) {
                r.error = e;
                return r;
            }
        } else {
            r.error = "unknown option '" + args[i] + "' (see --help)";
            return r;
        }
        if (a == "--window") o.windowGiven = true;
        // Copied as typed: "--autoplay 5" adds two entries and "--autoplay=5" one, and both parse
        // again in the same way.
        if (!ShapesTheRun(a))
            o.gameArgs.insert(o.gameArgs.end(), args.begin() + static_cast<long>(first),
                              args.begin() + static_cast<long>(i) + 1);
    }
    // Done after the walk because --replay may come last on the line.
    if (!o.replayFile.empty()) {
        // The recording is the game; only how it is shown and kept may be chosen.
        for (const std::string& name : given) {
            if (name == "--replay" || name == "--window" || name == "--headless" ||
                name == "--trace" || name == "--data-dir" || name == "--screenshot" ||
                name == "--screenshot-at" || name == "--report-bundle" || name == "--help" ||
                name == "--verbose")
                continue;
            r.error = name +
                      " cannot be given with --replay: the recording holds the game's "
                      "options (a replay takes --window, --headless, --trace, --data-dir, "
                      "--screenshot, --screenshot-at and --report-bundle)";
            return r;
        }
        // A replay runs headless unless --window is given, so without it there would be no picture
        // to write.
        if (o.screenshotAtFrame && !o.windowGiven) {
            r.error = "--screenshot-at needs a window: add --window WxH";
            return r;
        }
    }
    // A kill point at a frame needs no trace; the other kind counts trace lines and could not fire
    // without them.
    if (o.killAt && !o.killAt->atFrame && o.services.traceFile.empty())
        r.error = "--test-kill-at " + o.killAt->kind + " watches the trace: give --trace too";
    return r;
}

}  // namespace rr
