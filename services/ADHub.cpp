/*
 * At start ShowBanner is scheduled by name, and when the delay has passed it asks the service
 * hub's ads adaptor to load the banner.
 */
#include "services/ADHub.h"

#include "platform/core/Log.h"
#include "services/OstrelAdaptor.h"
#include "services/ZRVManager.h"

namespace Zorvad {

// This string must match the one OnStart gives to Schedule.
void ADHub::DeclareOperations(rr::OperationTable<ADHub>& ops) {
    ops.Add("ShowBanner", &ADHub::ShowBanner);
}

void ADHub::OnStart() {
    Schedule("ShowBanner", kBannerDelaySeconds);
}

void ADHub::ShowBanner() {
    rr::Log::Info("ad hub: asking for the banner");
    OstrelAdaptor* ad = ZRVManager::instance ? ZRVManager::instance->ad.get() : nullptr;
    if (!ad) {
        rr::Log::Warn("ad hub: no ads adaptor on the service hub; no banner");
        return;
    }
    ad->LoadBanner();
}

}  // namespace Zorvad
