#pragma once
#include "game/flow/HubGateway.h"

namespace rr {

// The hub requests served straight by the platform services of the engine
// (ads network, notifications, trace), for runs without the service hub.
// Every request is guarded: a failing service is logged and the game goes on.
class PlatformHubGateway : public HubGateway {
  public:
    explicit PlatformHubGateway(Engine& engine) : engine_(engine) {}

    void ShowInterstitial() override;
    void NotificationRequest() override;
    void RequestReview() override;

  private:
    Engine& engine_;
};

}  // namespace rr
