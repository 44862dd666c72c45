#pragma once
#include "game/flow/HubGateway.h"
#include "game/flow/PlatformHubGateway.h"

namespace rr {

// The game flow's requests served by the service hub: the between-level
// interstitial goes through the hub's ads adaptor and its pacing rule. The
// notification and review requests, and anything asked while there is no
// hub, fall back to the platform services.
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
