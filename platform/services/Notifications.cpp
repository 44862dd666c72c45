/*
 * Turns a JSON text into the notification the game was launched from and counts permission and
 * schedule requests. SetLaunchNotificationJson runs Parse, stores its result, and traces the three
 * fields on success.
 */
#include "platform/services/Notifications.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/services/Trace.h"

namespace rr {

std::optional<LaunchNotification> Notifications::Parse(std::string_view json, std::string& error) {
    // The size is checked before parsing, so an oversized text is refused without the cost of
    // building its JSON tree.
    if (json.size() > kMaxJsonBytes) {
        error = fmt::format("the launch notification is {} bytes, more than the {} allowed",
                            json.size(), kMaxJsonBytes);
        return std::nullopt;
    }
    // The last argument turns exceptions off; bad JSON comes back as a discarded value instead.
    nlohmann::json j = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (j.is_discarded()) {
        error = "the launch notification is not valid JSON";
        return std::nullopt;
    }
    // Must come before the loop, since it.key() is defined for objects only and throws for a list.
    if (!j.is_object()) {
        error = "the launch notification must be a JSON object with title, text and time";
        return std::nullopt;
    }
    LaunchNotification n;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const nlohmann::json& v = it.value();
        // Picks the field that the key fills; null marks an unknown key, which fails the whole
        // text rather than being ignored.
        std::string* slot = key == "title"  ? &n.title
                            : key == "text" ? &n.text
                            : key == "time" ? &n.time
                                            : nullptr;
        if (!slot) {
            error = "the launch notification has an unknown key \"" + key +
                    "\" (use title, text and time)";
            return std::nullopt;
        }
        // Only "time" may also be a number, kept as its JSON text: 1700 becomes "1700". Null,
        // booleans, lists and objects are refused for every key.
        if (v.is_string()) {
            *slot = v.get<std::string>();
            if (slot->size() > kMaxFieldBytes) {
                error = fmt::format("the launch notification's \"{}\" is longer than {} bytes", key,
                                    kMaxFieldBytes);
                return std::nullopt;
            }
        } else if (key == "time" && v.is_number()) {
            *slot = v.dump();
        } else {
            error = "the launch notification's \"" + key + "\" must be a text";
            return std::nullopt;
        }
    }
    // An empty object gets here too and gives a notification with three empty texts, which differs
    // from having none.
    return n;
}

bool Notifications::SetLaunchNotificationJson(std::string_view json) {
    std::string error;
    // Assigned even when parsing fails, so a bad text also removes a launch notification set
    // earlier.
    launch_ = Parse(json, error);
    if (!launch_) {
        Log::Errorf("no launch notification: {}", error);
        return false;
    }
    if (trace_.enabled())
        trace_.Write("launch_notification",
                     {{"title", launch_->title}, {"text", launch_->text}, {"time", launch_->time}});
    return true;
}

void Notifications::RequestPermission() {
    ++permissionRequests_;
    if (trace_.enabled()) trace_.Write("notification", {{"op", "request_permission"}});
}

void Notifications::Schedule(std::string_view text) {
    ++scheduled_;
    if (trace_.enabled())
        trace_.Write("notification", {{"op", "schedule"}, {"text", std::string(text)}});
}

}  // namespace rr
