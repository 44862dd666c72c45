/*
 * Starts the ad service with this component's Android ad-unit ids and logs a failure instead of
 * passing it on.
 */
#include "services/VeskOstrelAdsAdaptor.h"

#include <exception>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/services/AdsNetwork.h"
#include "platform/time/Engine.h"

namespace Zorvad {

void VeskOstrelAdsAdaptor::OnCreate() {
    if (!Instance) Instance = this;
    try {
        auto* ads = engine().Get<rr::AdsNetwork>();
        if (!ads) throw std::runtime_error("no ad service is installed");
        ads->Initialize(AndroidRewardedId, AndroidBannerId, AndroidInterstitialId,
                        rr::AdsLogLevel::None);
    } catch (const std::exception& e) {
        rr::Log::Errorf("ads adaptor: {}", e.what());
    }
}

void VeskOstrelAdsAdaptor::OnDestroy() {
    // Only the holder clears the slot; destroying a later copy leaves the first one registered.
    if (Instance == this) Instance = nullptr;
}

}  // namespace Zorvad
