/*
 * Loads the notification state at start, moves the message index on if that is switched on, and
 * reports a start that came from a notification. The platform services are looked up at each use,
 * and a missing one turns the call into a no-op, so the component also works where they are not
 * installed.
 */
#include "services/NotificationAdaptor.h"

#include <string>

#include "platform/services/Analytics.h"
#include "platform/services/Notifications.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"
#include "services/ZRVManager.h"

namespace Zorvad {

namespace {
// The level counter's stored setting, reported with a tapped notification.
constexpr std::string_view kLevelSetting = "level";
constexpr std::string_view kTappedEvent = "notification_tapped";
}  // namespace

void NotificationAdaptor::OnStart() {
    // Must come first: loading after the step below would overwrite the index it has just moved.
    Load();
    if (sendAutomaticallyRandom) ScheduleNotification();
    ReportLaunchNotification();
}

void NotificationAdaptor::Load() {
    const Map section = ZRVManager::Store().Load(KEY);
    isRequested = section.GetBool(std::string("isRequested"));
    isGranted = section.GetBool(std::string("isGranted"));
    msgIndex = section.GetInt(std::string("msgIndex"));
}

void NotificationAdaptor::Save() const {
    Map section;
    section.Set(std::string("isRequested"), isRequested);
    section.Set(std::string("isGranted"), isGranted);
    section.Set(std::string("msgIndex"), msgIndex);
    ZRVManager::Store().Save(KEY, section);
}

void NotificationAdaptor::NotificationRequest() {
    if (auto* service = engine().Get<rr::Notifications>()) service->RequestPermission();
}

void NotificationAdaptor::ScheduleNotification() {
    const int count = static_cast<int>(messages.size());
    // Also keeps the remainders below from dividing by zero.
    if (count == 0) return;
    // A stored index from a longer list (or a damaged one) still lands in the list.
    const int from = ((msgIndex % count) + count) % count;
    // With 3 messages, a stored 2 wraps to 0; a stored -2 is first brought to 1 and then moves to
    // 2.
    msgIndex = (from + 1) % count;
}

void NotificationAdaptor::ScheduleNotification(std::string_view text) {
    if (auto* service = engine().Get<rr::Notifications>()) service->Schedule(text);
}

void NotificationAdaptor::ReportLaunchNotification() {
    auto* service = engine().Get<rr::Notifications>();
    if (!service || !service->launchNotification()) return;
    const rr::LaunchNotification& n = *service->launchNotification();
    auto* analytics = engine().Get<rr::Analytics>();
    if (!analytics) return;
    const auto* settings = engine().Get<rr::SettingsStore>();
    // Without a settings store the event is still sent, with level 0.
    const int level = settings ? settings->GetInt(kLevelSetting, 0) : 0;
    analytics->CustomEvent(kTappedEvent, 0,
                           {{"type", std::string(kTappedEvent)},
                            {"level", level},
                            {"notifTxt", n.text},
                            {"notifTitle", n.title},
                            {"time", n.time}});
}

}  // namespace Zorvad
