#pragma once
#include <memory>

namespace rr {

class Engine;

// What the game flow asks of the service hub: the between-level interstitial
// and the one-time notification-permission and review requests. The scene
// installs one per engine; until the hub's adaptors are bound it is the
// platform stand-in (PlatformHubGateway).
class HubGateway {
  public:
    virtual ~HubGateway() = default;

    virtual void ShowInterstitial() = 0;
    virtual void NotificationRequest() = 0;
    virtual void RequestReview() = 0;

    // The gateway of `engine`, or nullptr when none is installed.
    static HubGateway* Of(Engine& engine);
    // Replaces the gateway of `engine`.
    static void Install(Engine& engine, std::shared_ptr<HubGateway> gateway);
};

}  // namespace rr
