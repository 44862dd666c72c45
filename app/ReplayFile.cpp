/*
 * Stores a recorded session as lines of JSON and loads it again: a header with the starting
 * conditions, then one line per frame. HeaderLine and AppendFrameLine produce the text; Read
 * splits a file into lines, checks the header itself and passes each later line to ParseFrame,
 * until an end line or the end of the file. Frame lines leave out whatever is empty or unchanged,
 * so the reader has to fill in the same values the writer assumed. The frame length is such a
 * value, carried from one frame to the next on both sides. A change to one side's format therefore
 * needs the matching change on the other.
 */
#include "app/ReplayFile.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/Base64.h"
#include "app/BuildId.h"
#include "platform/storage/Files.h"

namespace rr {

namespace {

using nlohmann::json;

// Recordings of hours of play stay well below this.
constexpr size_t kMaxReplayBytes = 512u << 20;

// These words are part of the file format and must stay the ones ParseTextOp accepts.
const char* TextOpName(UiSystem::TextOp op) {
    switch (op) {
        case UiSystem::TextOp::Type:
            return "type";
        case UiSystem::TextOp::Backspace:
            return "backspace";
        case UiSystem::TextOp::Submit:
            return "submit";
    }
    return "type";
}

// Exact, case-sensitive match; any other word gives nullopt, which makes ParseFrame refuse the
// entry.
std::optional<UiSystem::TextOp> ParseTextOp(const std::string& s) {
    if (s == "type") return UiSystem::TextOp::Type;
    if (s == "backspace") return UiSystem::TextOp::Backspace;
    if (s == "submit") return UiSystem::TextOp::Submit;
    return std::nullopt;
}

// The letters must match the switch in ParseInput.
char PointerLetter(PointerEvent::Type t) {
    switch (t) {
        case PointerEvent::Type::Down:
            return 'd';
        case PointerEvent::Type::Move:
            return 'm';
        case PointerEvent::Type::Up:
            return 'u';
    }
    return 'm';
}

// Indent -1 keeps the result on one line, and JSON escapes line breaks inside strings, which
// matters because Read splits the file at '\n'. The replace handler substitutes U+FFFD for invalid
// UTF-8, where the default handler would throw.
std::string Dump(const json& j) {
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

// A number in its shortest form that reads back to the same value.
template <class T>
void Append(std::string& out, T value) {
    // Holds a 64-bit integer, at most 20 characters, as well as the shortest form of a float. A
    // failed conversion appends nothing.
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, ec == std::errc() ? end : buf);
}

// Append writes 3.0f as "3", which JSON parses as an integer; get<double> converts that too, so
// callers test is_number rather than is_number_float.
float ReadFloat(const json& j) {
    return static_cast<float>(j.get<double>());
}

// One input event: ["d",x,y(,pointer)], ["m",...], ["u",...] or ["k",key,1|0].
bool ParseInput(const json& j, Input::Queued& out) {
    // Type and size are tested before each access, since get throws on the wrong type and indexing
    // a const array past its end is undefined.
    if (!j.is_array() || j.empty() || !j[0].is_string()) return false;
    const std::string kind = j[0].get<std::string>();
    if (kind == "k") {
        if (j.size() != 3 || !j[1].is_number_integer() || !j[2].is_number_integer()) return false;
        out = KeyEvent{static_cast<Key>(j[1].get<int32_t>()), j[2].get<int>() != 0};
        return true;
    }
    // The length test on kind also makes kind[0] below a real, sole letter, so "down" is refused
    // instead of being read as 'd'.
    if (kind.size() != 1 || (j.size() != 3 && j.size() != 4) || !j[1].is_number() ||
        !j[2].is_number())
        return false;
    PointerEvent e;
    switch (kind[0]) {
        case 'd':
            e.type = PointerEvent::Type::Down;
            break;
        case 'm':
            e.type = PointerEvent::Type::Move;
            break;
        case 'u':
            e.type = PointerEvent::Type::Up;
            break;
        default:
            return false;
    }
    e.position = {ReadFloat(j[1]), ReadFloat(j[2])};
    // Without a fourth entry the event keeps its default pointer, which has to be 0 because the
    // writer omits only that number.
    if (j.size() == 4) {
        if (!j[3].is_number_integer()) return false;
        e.pointer = j[3].get<int>();
    }
    out = e;
    return true;
}

// Fills f from one parsed line, or returns false with the reason in why. Lists are appended to, so
// f must be fresh, and after a failure it may be half filled and should be dropped. Keys not
// looked up here are ignored.
bool ParseFrame(const json& j, uint64_t expected, float previousDt, ReplayFile::Frame& f,
                std::string& why) {
    if (!j.is_object() || !j.contains("f") || !j["f"].is_number_unsigned()) {
        why = "not a frame line";
        return false;
    }
    // Frames must be numbered without gaps or repeats: after three frames the next line has to say
    // "f":3. This catches lost and doubled lines.
    if (j["f"].get<uint64_t>() != expected) {
        why = fmt::format("frame {} where frame {} was due", j["f"].get<uint64_t>(), expected);
        return false;
    }
    // A line without dt means the same length as the frame before.
    f.dt = previousDt;
    if (j.contains("dt")) {
        if (!j["dt"].is_number()) {
            why = "dt is not a number";
            return false;
        }
        f.dt = ReadFloat(j["dt"]);
        // Zero is accepted as a length; negative and non-finite values are not.
        if (!std::isfinite(f.dt) || f.dt < 0) {
            why = "dt is not a frame length";
            return false;
        }
    }
    if (j.contains("in")) {
        if (!j["in"].is_array()) {
            why = "in is not a list";
            return false;
        }
        for (const json& e : j["in"]) {
            Input::Queued q;
            if (!ParseInput(e, q)) {
                why = "an input event is damaged: " + Dump(e);
                return false;
            }
            f.input.push_back(q);
        }
    }
    if (j.contains("text")) {
        if (!j["text"].is_array()) {
            why = "text is not a list";
            return false;
        }
        for (const json& e : j["text"]) {
            ReplayFile::Text t;
            std::optional<UiSystem::TextOp> op;
            // The order matters: e[1] is known to be a string before ParseTextOp reads it, and op
            // is set only if the tests before it passed.
            if (!e.is_array() || e.size() < 2 || !e[0].is_string() || !e[1].is_string() ||
                !(op = ParseTextOp(e[1].get<std::string>())) ||
                (e.size() == 3 && !e[2].is_string()) || e.size() > 3) {
                why = "a text entry is damaged: " + Dump(e);
                return false;
            }
            // Any word other than "in" counts as "pre".
            t.inFrame = e[0].get<std::string>() == "in";
            t.op = *op;
            if (e.size() == 3) t.text = e[2].get<std::string>();
            f.text.push_back(std::move(t));
        }
    }
    if (j.contains("screen")) {
        const json& s = j["screen"];
        if (!s.is_array() || s.size() != 2 || !s[0].is_number_integer() ||
            !s[1].is_number_integer() || s[0].get<int>() < 1 || s[1].get<int>() < 1) {
            why = "screen is not a size";
            return false;
        }
        f.screen = std::make_pair(s[0].get<int>(), s[1].get<int>());
    }
    if (j.contains("ads")) {
        if (!j["ads"].is_array()) {
            why = "ads is not a list";
            return false;
        }
        // Entries that are not strings are skipped without failing the frame.
        for (const json& a : j["ads"])
            if (a.is_string()) f.ads.push_back(a.get<std::string>());
    }
    if (j.contains("clock")) {
        if (!j["clock"].is_array()) {
            why = "clock is not a list";
            return false;
        }
        // Readings keep their order in the file, also when both units are mixed in one frame.
        for (const json& c : j["clock"]) {
            if (!c.is_array() || c.size() != 2 || !c[0].is_string() || !c[1].is_number_integer() ||
                (c[0] != "s" && c[0] != "ms")) {
                why = "a clock reading is damaged: " + Dump(c);
                return false;
            }
            f.clock.emplace_back(
                c[0] == "s" ? Clock::WallRead::UnixSeconds : Clock::WallRead::Milliseconds,
                c[1].get<int64_t>());
        }
    }
    // The line count and digest belong together: n without h is an error, while a line without n
    // leaves both at their defaults.
    if (j.contains("n")) {
        if (!j["n"].is_number_unsigned() || !j.contains("h") || !j["h"].is_string()) {
            why = "the trace digest is damaged";
            return false;
        }
        f.traceLines = j["n"].get<uint32_t>();
        const std::string h = j["h"].get<std::string>();
        // Plain hex without a prefix; the end check refuses a digest followed by other characters.
        auto [p, ec] = std::from_chars(h.data(), h.data() + h.size(), f.traceDigest, 16);
        if (ec != std::errc() || p != h.data() + h.size()) {
            why = "the trace digest is damaged";
            return false;
        }
    }
    return true;
}

}  // namespace

// Returns the header without a line break. The caller has to add one, because Read accepts a line
// only once its '\n' is there.
std::string ReplayFile::HeaderLine() const {
    json h;
    h["replay"] = "range-rivals";
    h["version"] = version;
    h["build"] = build;
    h["seed"] = seed;
    h["seedGiven"] = seedGiven;
    h["args"] = args;
    h["screen"] = {screenWidth, screenHeight, screenDpi};
    h["window"] = window;
    // null records that there was no remote config, as distinct from an empty one. Base64 keeps
    // the bytes exact, where Dump would replace those that are not valid UTF-8.
    h["remoteConfig"] = remoteConfig ? json(Base64Encode(*remoteConfig)) : json(nullptr);
    // Starting from an object makes a session without files write {} rather than null.
    json f = json::object();
    for (const auto& [name, bytes] : files) f[name] = Base64Encode(bytes);
    h["files"] = f;
    return Dump(h);
}

// Appends one frame line, including its line break. previousDt must be the dt of the frame written
// before, and 1/60 for the first frame, since Read starts from that value.
void ReplayFile::AppendFrameLine(std::string& out, uint64_t index, const Frame& frame,
                                 float previousDt) {
    // Written every frame of a recorded session: plain appends, no formatter.
    out += "{\"f\":";
    Append(out, index);
    // The comparison is exact so that even the smallest change is written. For lengths 1/60, 1/60
    // and 0.02 only the third line carries a dt.
    if (frame.dt != previousDt) {
        out += ",\"dt\":";
        Append(out, frame.dt);
    }
    if (!frame.input.empty()) {
        out += ",\"in\":[";
        bool first = true;
        for (const auto& q : frame.input) {
            if (!first) out += ',';
            first = false;
            if (const auto* p = std::get_if<PointerEvent>(&q)) {
                out += "[\"";
                out += PointerLetter(p->type);
                out += "\",";
                Append(out, p->position.x);
                out += ',';
                Append(out, p->position.y);
                // Pointer 0 is left out: ["d",10,20] is pointer 0 and ["d",10,20,1] is pointer 1.
                if (p->pointer != 0) {
                    out += ',';
                    Append(out, p->pointer);
                }
                out += ']';
            } else {
                const auto& k = std::get<KeyEvent>(q);
                out += "[\"k\",";
                Append(out, static_cast<int32_t>(k.key));
                out += k.down ? ",1]" : ",0]";
            }
        }
        out += ']';
    }
    if (!frame.text.empty()) {
        // Text can hold quotes and control characters, so it goes through the JSON library for
        // escaping.
        json t = json::array();
        for (const auto& e : frame.text) {
            json one = {e.inFrame ? "in" : "pre", TextOpName(e.op)};
            if (e.op == UiSystem::TextOp::Type) one.push_back(e.text);
            t.push_back(one);
        }
        out += ",\"text\":";
        out += Dump(t);
    }
    if (frame.screen) {
        out += ",\"screen\":[";
        Append(out, frame.screen->first);
        out += ',';
        Append(out, frame.screen->second);
        out += ']';
    }
    if (!frame.ads.empty()) {
        out += ",\"ads\":";
        out += Dump(json(frame.ads));
    }
    if (!frame.clock.empty()) {
        out += ",\"clock\":[";
        for (size_t i = 0; i < frame.clock.size(); ++i) {
            if (i) out += ',';
            out += frame.clock[i].first == Clock::WallRead::UnixSeconds ? "[\"s\"," : "[\"ms\",";
            Append(out, frame.clock[i].second);
            out += ']';
        }
        out += ']';
    }
    if (frame.traceLines > 0) {
        out += ",\"n\":";
        Append(out, frame.traceLines);
        out += ",\"h\":\"";
        char hex[17];
        // Takes the highest four bits first and keeps leading zeros, so the digest always has 16
        // digits: 0xab becomes 00000000000000ab. The append by length needs no terminator.
        for (int i = 15; i >= 0; --i)
            hex[15 - i] = "0123456789abcdef"[(frame.traceDigest >> (i * 4)) & 15];
        out.append(hex, 16);
        out += '"';
    }
    out += "}\n";
}

// Returns false with a one-line reason in error. If the file cannot be read, out is untouched;
// after a later failure it may hold part of the replay and must not be used.
bool ReplayFile::Read(const std::filesystem::path& path, ReplayFile& out, std::string& error) {
    std::string why;
    auto bytes = ReadWholeFile(path, &why, kMaxReplayBytes);
    if (!bytes) {
        error = fmt::format("cannot read the replay {}: {}", path.string(), why);
        return false;
    }
    out = ReplayFile{};
    const std::string& text = *bytes;
    size_t at = 0;
    uint64_t lineNo = 0;
    // Stands in for the frame before the first one; the writer has to start from the same value.
    float dt = 1.0f / 60.0f;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        if (end == std::string::npos) {
            // A torn last line: the recording stopped while writing it.
            out.cut = true;
            break;
        }
        const std::string_view line(text.data() + at, end - at);
        at = end + 1;
        ++lineNo;
        // With exceptions off, bad JSON gives a discarded value, which both branches below test
        // for.
        json j = json::parse(line, nullptr, false);
        if (lineNo == 1) {
            if (j.is_discarded() || !j.is_object() || j.value("replay", "") != "range-rivals") {
                error = fmt::format("{} is not a replay (its first line is no replay header)",
                                    path.string());
                return false;
            }
            // Read ahead of the version test so that a refusal can name the build that made the
            // file.
            out.build = j.value("build", std::string("unknown"));
            if (!j.contains("version") || !j["version"].is_number_integer() ||
                j["version"].get<int>() != kVersion) {
                error = fmt::format(
                    "{} is a replay of format version {} made by build {}; this build ({}) plays "
                    "format version {} only",
                    path.string(), j.contains("version") ? Dump(j["version"]) : "(none)", out.build,
                    BuildId(), kVersion);
                return false;
            }
            // at and get throw on a missing or mistyped entry, and the Base64 failures throw as
            // well, so every damaged field here ends in the one message below.
            try {
                out.version = kVersion;
                out.seed = j.at("seed").get<uint64_t>();
                out.seedGiven = j.value("seedGiven", false);
                out.args = j.at("args").get<std::vector<std::string>>();
                const json& s = j.at("screen");
                out.screenWidth = s.at(0).get<int>();
                out.screenHeight = s.at(1).get<int>();
                out.screenDpi = s.at(2).get<float>();
                out.window = j.value("window", false);
                if (j.contains("remoteConfig") && j["remoteConfig"].is_string()) {
                    out.remoteConfig = Base64Decode(j["remoteConfig"].get<std::string>());
                    if (!out.remoteConfig) throw std::runtime_error("remoteConfig");
                }
                for (const auto& [name, b64] : j.at("files").items()) {
                    auto decoded = Base64Decode(b64.get<std::string>());
                    if (!decoded) throw std::runtime_error(name);
                    out.files[name] = std::move(*decoded);
                }
            } catch (const std::exception& e) {
                error =
                    fmt::format("{}: the replay header is damaged ({})", path.string(), e.what());
                return false;
            }
            continue;
        }
        // Reading stops here and ignores what follows. With neither ended nor cut set, the file
        // stopped after a whole line but without an end line.
        if (j.is_object() && j.contains("end")) {
            out.ended = true;
            break;
        }
        Frame f;
        if (j.is_discarded() || !ParseFrame(j, out.frames.size(), dt, f, why)) {
            error = fmt::format("{}: line {} is damaged ({})", path.string(), lineNo,
                                j.is_discarded() ? "not JSON" : why);
            return false;
        }
        dt = f.dt;
        out.frames.push_back(std::move(f));
    }
    // Reached by an empty file and by one whose only line is torn. A header without frames passes
    // and gives an empty replay.
    if (lineNo == 0) {
        error = fmt::format("{} is not a replay (it holds no whole line)", path.string());
        return false;
    }
    return true;
}

}  // namespace rr
