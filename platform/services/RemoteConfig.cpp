/*
 * Holds a JSON object of settings and answers typed reads from it, falling back to the caller's
 * default. A load clears the old state and then stores the parsed object. Each getter goes through
 * Lookup, which counts the read and may throw, then checks the type; numbers continue to InRange
 * and texts to TextCheck. The set of warned keys is shared by the range and text checks and lasts
 * until Clear, or until SetValue replaces that key.
 */
#include "platform/services/RemoteConfig.h"

#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/TextCheck.h"
#include "platform/services/RemoteConfigError.h"
#include "platform/services/RemoteKeys.h"
#include "platform/services/Trace.h"
#include "platform/storage/Files.h"

namespace rr {
namespace {

// The integer test must precede the general number test, because is_number() is also true for
// integers.
const char* JsonTypeName(const nlohmann::json& v) {
    if (v.is_boolean()) return "a boolean";
    if (v.is_number_integer()) return "an integer";
    if (v.is_number()) return "a number";
    if (v.is_string()) return "a text";
    if (v.is_null()) return "null";
    if (v.is_array()) return "a list";
    return "an object";
}

}  // namespace

// A failed read clears too, so values from an earlier load do not survive it. On success LoadText
// does the clearing.
bool RemoteConfig::LoadFile(const std::filesystem::path& file) {
    std::string error;
    auto text = ReadWholeFile(file, &error, kMaxFileBytes);
    if (!text) {
        Clear();
        Log::Errorf("remote config not loaded, every value keeps its default: {}", error);
        if (trace_) trace_->Write("remote_config", {{"file", file.string()}, {"error", error}});
        return false;
    }
    return LoadText(*text, file.string());
}

bool RemoteConfig::LoadText(std::string_view json, std::string_view source) {
    Clear();
    // Bytes that are not UTF-8 cost the texts that hold them, not the file.
    std::string mended;
    // The mended copy is declared outside this block because json is made to view it, and the view
    // is still needed when parsing.
    if (TextCheck::Length(json) == std::string_view::npos) {
        mended = TextCheck::Mend(json);
        json = mended;
        mended_ = true;
        Log::Warnf(
            "remote config {} holds bytes that are not UTF-8; the texts holding them keep "
            "their defaults",
            source);
    }
    nlohmann::json parsed = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    std::string error;
    if (parsed.is_discarded())
        error = "it is not valid JSON";
    else if (!parsed.is_object())
        error = "it is not a JSON object";
    if (!error.empty()) {
        Log::Errorf("remote config {} not loaded, every value keeps its default: {}", source,
                    error);
        if (trace_) trace_->Write("remote_config", {{"file", source}, {"error", error}});
        return false;
    }
    // Reached only with a valid object, which the key lookups and size() rely on.
    values_ = std::move(parsed);
    if (trace_) trace_->Write("remote_config", {{"file", source}, {"keys", values_.size()}});
    return true;
}

void RemoteConfig::SetValue(std::string_view key, nlohmann::json value) {
    // Forgetting the earlier warning lets a new bad value under the same key be reported once
    // more.
    if (auto it = warnedKeys_.find(key); it != warnedKeys_.end()) warnedKeys_.erase(it);
    values_[std::string(key)] = std::move(value);
}

bool RemoteConfig::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

// Lookup raises the counter before comparing, so after 5 reads a k of 1 sets the limit to 6 and
// the very next read throws. Values below 1 count as 1.
void RemoteConfig::FailFromRead(int k) {
    failFrom_ = reads_ + std::max(k, 1);
}

// Returns null for a missing key, which the getters answer with the default and no warning. The
// pointer refers into values_, so it must not be kept across a load or SetValue.
const nlohmann::json* RemoteConfig::Lookup(std::string_view key, const char* wanted) const {
    ++reads_;
    if (failFrom_ > 0 && reads_ >= failFrom_)
        throw RemoteConfigError(
            fmt::format("remote config unavailable while reading {} \"{}\"", wanted, key));
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

// Warns on every read, unlike the range and text checks, which warn once a key.
template <class T>
T RemoteConfig::WrongType(std::string_view key, const nlohmann::json& v, const char* wanted,
                          T def) const {
    Log::Warnf("remote config \"{}\" is {}, not {}; using the default", key, JsonTypeName(v),
               wanted);
    return def;
}

// Both bounds are allowed values, and a key without an entry in the range table accepts any
// number.
bool RemoteConfig::InRange(std::string_view key, double value) const {
    const RemoteKeyRange* range = FindRemoteKeyRange(key);
    if (!range || (value >= range->min && value <= range->max)) return true;
    // One warning a key: the same value read again says nothing new.
    if (!warnedKeys_.contains(key)) {
        warnedKeys_.emplace(key);
        Log::Warnf("remote config \"{}\" is {}, outside {}..{}; using the default", key, value,
                   range->min, range->max);
    }
    return false;
}

int RemoteConfig::GetInt(std::string_view key, int def) const {
    const nlohmann::json* v = Lookup(key, "integer");
    if (!v) return def;
    if (v->is_number_integer()) {
        // The parser stores non-negative integers as unsigned, so they are compared as uint64_t;
        // converting a huge one to a signed type first could make it look negative. 2147483647
        // passes this check, 2147483648 gives the default. A value written as 5.0 is not an
        // integer and ends in WrongType.
        if (v->is_number_unsigned()) {
            auto u = v->get<uint64_t>();
            if (u <= static_cast<uint64_t>(std::numeric_limits<int>::max()))
                return InRange(key, static_cast<double>(u)) ? static_cast<int>(u) : def;
        } else {
            auto i = v->get<int64_t>();
            if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
                return InRange(key, static_cast<double>(i)) ? static_cast<int>(i) : def;
        }
        Log::Warnf("remote config \"{}\" is out of the integer range; using the default", key);
        return def;
    }
    return WrongType(key, *v, "an integer", def);
}

float RemoteConfig::GetFloat(std::string_view key, float def) const {
    const nlohmann::json* v = Lookup(key, "float");
    if (!v) return def;
    // Integers are accepted here as well. The size is checked as a double before narrowing: 1e39
    // is finite as a double but exceeds the largest float, about 3.4e38.
    if (v->is_number()) {
        double d = v->get<double>();
        if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max())
            return InRange(key, d) ? static_cast<float>(d) : def;
        Log::Warnf("remote config \"{}\" is out of the float range; using the default", key);
        return def;
    }
    return WrongType(key, *v, "a number", def);
}

bool RemoteConfig::GetBool(std::string_view key, bool def) const {
    const nlohmann::json* v = Lookup(key, "boolean");
    if (!v) return def;
    if (v->is_boolean()) return v->get<bool>();
    return WrongType(key, *v, "a boolean", def);
}

std::string RemoteConfig::GetString(std::string_view key, std::string_view def) const {
    const nlohmann::json* v = Lookup(key, "text");
    if (!v) return std::string(def);
    if (!v->is_string()) return WrongType(key, *v, "a text", std::string(def));
    const auto& text = v->get_ref<const std::string&>();
    const size_t most = MaxRemoteTextChars(key);
    const char* problem = TextCheck::Problem(text, most, true);
    // After mending, the replacement mark is the only trace of the damaged bytes, so a text
    // holding it is refused. In a file that needed no mending, this check lets the mark through as
    // ordinary content.
    if (!problem && mended_ && text.find(TextCheck::kReplacement) != std::string::npos)
        problem = "not valid UTF-8";
    if (problem) {
        // Only the warning is limited to once a key; the default is returned on every read.
        if (!warnedKeys_.contains(key)) {
            warnedKeys_.emplace(key);
            Log::Warnf(
                "remote config \"{}\" is a text {} (at most {} characters of UTF-8 "
                "without control characters); using the default",
                key, problem, most);
        }
        return std::string(def);
    }
    return text;
}

}  // namespace rr
