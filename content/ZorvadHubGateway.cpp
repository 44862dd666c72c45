/*
 * Passes each request either to the hub's adaptor or to the platform fallback, never to both. The
 * hub and adaptor are looked up anew at every call, so the gateway keeps no pointer that could
 * outlive them.
 */
#include "content/ZorvadHubGateway.h"

#include "services/NotificationAdaptor.h"
#include "services/OstrelAdaptor.h"
#include "services/RateAdaptor.h"
#include "services/ZRVManager.h"

namespace rr {

void ZorvadHubGateway::ShowInterstitial() {
    Zorvad::ZRVManager* hub = Zorvad::ZRVManager::instance;
    // The pointer is null both without a hub and with a hub that has no ads adaptor, so one test
    // covers both.
    if (Zorvad::OstrelAdaptor* ad = hub ? hub->ad.get() : nullptr) {
        ad->ShowInterstitial();
        return;
    }
    fallback_.ShowInterstitial();
}

void ZorvadHubGateway::NotificationRequest() {
    Zorvad::ZRVManager* hub = Zorvad::ZRVManager::instance;
    if (Zorvad::NotificationAdaptor* n = hub ? hub->notification.get() : nullptr) {
        n->NotificationRequest();
        return;
    }
    fallback_.NotificationRequest();
}

void ZorvadHubGateway::RequestReview() {
    // The rate adaptor is gone for the run once its pop-up has closed.
    Zorvad::ZRVManager* hub = Zorvad::ZRVManager::instance;
    if (Zorvad::RateAdaptor* rate = hub ? hub->rate.get() : nullptr) {
        rate->RequestReview();
        return;
    }
    fallback_.RequestReview();
}

}  // namespace rr
