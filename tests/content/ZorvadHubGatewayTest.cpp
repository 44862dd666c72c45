/*
 * Checks where review and notification requests end up when a hub with adaptors is present, when
 * its rate adaptor has gone, and when there is no hub. The fixture makes the engine, the
 * notification service and the gateway; a test that needs adaptors calls WithAdaptors before its
 * first request. Outcomes are read from the popup, the captured log and the count of permission
 * requests.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/ZorvadHubGateway.h"
#include "platform/core/Log.h"
#include "platform/services/Notifications.h"
#include "services/NotificationAdaptor.h"
#include "services/RateAdaptor.h"
#include "tests/services/HubFixture.h"

namespace Zorvad {
namespace {

// The game flow's review and notification requests, routed by the hub's
// gateway to the adaptors, or to the platform when an adaptor is absent.
class ZorvadHubGatewayTest : public HubFixture {
  protected:
    ZorvadHubGatewayTest() {
        NewEngine();
        notifications = &engine().Add<rr::Notifications>(*trace);
        gateway = std::make_unique<rr::ZorvadHubGateway>(engine());
    }
    void WithAdaptors() {
        parts = MakeHub();
        rr::GameObject* holder = scene().CreateObject("RateAdaptor", parts.root);
        rate = holder->AddComponent<RateAdaptor>();
        rate->popup = scene().CreateObject("RatePopup", holder);
        // The adaptors are linked to the hub before Start, so they are in place when the scene
        // begins to run.
        parts.hub->rate = rate;
        notification = parts.root->AddComponent<NotificationAdaptor>();
        parts.hub->notification = notification;
        Start();
    }

    rr::Notifications* notifications = nullptr;
    std::unique_ptr<rr::ZorvadHubGateway> gateway;
    HubParts parts;
    RateAdaptor* rate = nullptr;
    NotificationAdaptor* notification = nullptr;
};

TEST_F(ZorvadHubGatewayTest,
       TheReviewRequestOpensThePopupAndTheNotificationRequestAsksThePlatform) {
    WithAdaptors();
    rr::LogCapture log;
    gateway->RequestReview();
    EXPECT_TRUE(rate->popupShown());
    // This log line marks the platform's fallback, so its absence shows that the popup alone took
    // the request.
    EXPECT_FALSE(log.Contains(rr::LogLevel::Info, "review requested"));
    gateway->NotificationRequest();
    EXPECT_EQ(notifications->permissionRequests(), 1);
}

TEST_F(ZorvadHubGatewayTest, OnceThePopupHasClosedAReviewRequestFallsBackToThePlatform) {
    WithAdaptors();
    rate->OnClickClose();
    // The close shows in the hub's link after a frame; the assert below confirms that it is empty,
    // so the fallback is tested for the right reason.
    Frames(1);
    ASSERT_FALSE(parts.hub->rate);
    rr::LogCapture log;
    gateway->RequestReview();
    EXPECT_TRUE(log.Contains(rr::LogLevel::Info, "review requested"));
    EXPECT_EQ(log.Count(rr::LogLevel::Error), 0);
}

TEST_F(ZorvadHubGatewayTest, WithoutAHubBothRequestsFallBack) {
    rr::LogCapture log;
    gateway->RequestReview();
    gateway->NotificationRequest();
    EXPECT_TRUE(log.Contains(rr::LogLevel::Info, "review requested"));
    EXPECT_EQ(notifications->permissionRequests(), 1);
}

}  // namespace
}  // namespace Zorvad
