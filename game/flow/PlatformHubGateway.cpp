/*
 * Looks the platform service up in the engine on each request, so a service added after
 * construction is found by the next call. A request whose service is absent ends quietly or with a
 * log line.
 */
#include "game/flow/PlatformHubGateway.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/services/AdsNetwork.h"
#include "platform/services/Notifications.h"
#include "platform/services/Trace.h"
#include "platform/time/Engine.h"

namespace rr {

void PlatformHubGateway::ShowInterstitial() {
    auto* ads = engine_.Get<AdsNetwork>();
    if (!ads || !ads->initialized()) {
        Log::Info("interstitial skipped: the ad service is not started");
        return;
    }
    try {
        if (ads->IsInterstitialReady())
            ads->ShowInterstitial();
        else
            Log::Info("interstitial skipped: none is ready");
    } catch (const std::exception& e) {
        // A standard exception from the ad service stops here, so the caller, such as the path map
        // closing, carries on as if no ad had been shown.
        Log::Errorf("interstitial failed: {}", e.what());
    }
}

void PlatformHubGateway::NotificationRequest() {
    if (auto* notifications = engine_.Get<Notifications>()) notifications->RequestPermission();
}

void PlatformHubGateway::RequestReview() {
    // The rating pop-up belongs to the rate adaptor; without it the request is only recorded.
    if (auto* trace = engine_.Get<Trace>(); trace && trace->enabled())
        trace->Write("reviewRequest");
    Log::Info("review requested");
}

}  // namespace rr
