#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace Zorvad {

// Local notifications: the permission and message state, kept in section
// "NOTIFICATION" of the store and read at start, and the analytics report of
// a start from a tapped notification. Asking for the permission and
// scheduling go to the platform's notification service, which records them.
class NotificationAdaptor : public rr::Component {
  public:
    static constexpr std::string_view KEY = "NOTIFICATION";

    // Move on to the next message at every start.
    bool sendAutomaticallyRandom = false;
    std::vector<std::string> messages;

    bool isRequested = false;
    bool isGranted = false;
    int msgIndex = 0;

    void OnStart() override;

    void NotificationRequest();
    // Moves `msgIndex` to the next message (not saved); nothing without messages.
    void ScheduleNotification();
    void ScheduleNotification(std::string_view text);

    // Reads the section; a missing or wrongly typed key reads as false, false, 0.
    void Load();
    // Writes the whole section.
    void Save() const;

  private:
    void ReportLaunchNotification();
};

}  // namespace Zorvad
