#include "content/ZorvadHubGateway.h"

#include "services/OstrelAdaptor.h"
#include "services/ZRVManager.h"

namespace rr {

void ZorvadHubGateway::ShowInterstitial() {
    Zorvad::ZRVManager* hub = Zorvad::ZRVManager::instance;
    if (Zorvad::OstrelAdaptor* ad = hub ? hub->ad.get() : nullptr) {
        ad->ShowInterstitial();
        return;
    }
    fallback_.ShowInterstitial();
}

void ZorvadHubGateway::NotificationRequest() {
    fallback_.NotificationRequest();
}

void ZorvadHubGateway::RequestReview() {
    fallback_.RequestReview();
}

}  // namespace rr
