#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace Zorvad {

// A minimal alternative ads adaptor: it only starts the ad service with its
// own ad-unit ids. Nothing in the game calls it.
class VeskOstrelAdsAdaptor : public rr::Component {
  public:
    static inline VeskOstrelAdsAdaptor* Instance = nullptr;

    std::vector<std::string> AndroidBannerId, AndroidInterstitialId, AndroidRewardedId;
    std::vector<std::string> iOSBannerId, iOSInterstitialId, iOSRewardedId;

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Zorvad
