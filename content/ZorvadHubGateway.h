#pragma once
#include "game/flow/HubGateway.h"
#include "game/flow/PlatformHubGateway.h"

namespace rr {

// The game flow's requests served by the service hub: the between-level
// interstitial through the ads adaptor and its pacing rule, the review
// request through the rate adaptor's pop-up, the notification request
// through the notification adaptor. Anything asked while there is no hub or
// no such adaptor (the rate adaptor goes once its pop-up has closed) falls
// back to the platform services.
class ZorvadHubGateway : public HubGateway {
  public:
    explicit ZorvadHubGateway(Engine& engine) : fallback_(engine) {}

    void ShowInterstitial() override;
    void NotificationRequest() override;
    void RequestReview() override;

  private:
    PlatformHubGateway fallback_;
};

}  // namespace rr
