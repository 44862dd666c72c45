#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rr {

class Trace;

// The notification the game was launched from.
struct LaunchNotification {
    std::string title;
    std::string text;
    std::string time;  // its scheduled time, as text
};

// Local notifications. Only the launch notification (--launch-notification)
// exists here; asking for permission and scheduling are recorded no-ops.
class Notifications {
  public:
    explicit Notifications(Trace& trace) : trace_(trace) {}

    // {"title": text, "text": text, "time": text or number}; every key is
    // optional, anything else is an error, and so is a text longer than a
    // notification could carry (it would end up in every analytics line).
    static constexpr size_t kMaxFieldBytes = 4096;
    static constexpr size_t kMaxJsonBytes = 16384;
    static std::optional<LaunchNotification> Parse(std::string_view json, std::string& error);

    // A bad text logs an error and leaves no launch notification.
    bool SetLaunchNotificationJson(std::string_view json);
    void SetLaunchNotification(std::optional<LaunchNotification> n) { launch_ = std::move(n); }
    const std::optional<LaunchNotification>& launchNotification() const { return launch_; }

    void RequestPermission();
    void Schedule(std::string_view text);
    int permissionRequests() const { return permissionRequests_; }
    int scheduled() const { return scheduled_; }

  private:
    Trace& trace_;
    std::optional<LaunchNotification> launch_;
    int permissionRequests_ = 0;
    int scheduled_ = 0;
};

}  // namespace rr
