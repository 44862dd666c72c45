/*
 * Refresh copies the ad service's state to the panel, heading, countdown and close button, and
 * hides the panel when no ad is on screen. A click on the button runs Close, which asks the
 * service to close the ad and refreshes at once.
 */
#include "services/AdScreenOverlay.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/services/AdsNetwork.h"
#include "platform/time/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Zorvad {

void AdScreenOverlay::OnCreate() {
    // The listener holds a Ref, so a click after the overlay is gone does nothing.
    if (rr::Button* b = closeButton.get())
        b->onClick.AddListener([self = rr::Ref<AdScreenOverlay>(this)] {
            if (AdScreenOverlay* o = self.get()) o->Close();
        });
    Refresh();
}

bool AdScreenOverlay::Close() {
    auto* ads = engine().Get<rr::AdsNetwork>();
    const bool closed = ads && ads->Close();
    Refresh();
    return closed;
}

void AdScreenOverlay::Refresh() {
    const auto* ads = engine().Get<rr::AdsNetwork>();
    const auto* ad = ads && ads->onScreen() ? &*ads->onScreen() : nullptr;
    if (rr::GameObject* p = panel.get()) p->SetActive(ad != nullptr);
    if (!ad) {
        // Forgets the last number, so the next ad writes its countdown even if it starts on the
        // same one.
        shownSeconds_ = -1;
        return;
    }
    if (rr::Text* h = heading.get())
        h->SetText(ad->format == rr::AdFormat::Rewarded ? rewardedHeading : interstitialHeading);
    // Rounds up: 4.2 seconds left shows 5.
    const int seconds = static_cast<int>(std::ceil(ad->secondsLeft()));
    if (rr::Text* c = countdown.get(); c && seconds != shownSeconds_)
        c->SetText(std::to_string(seconds));
    shownSeconds_ = seconds;
    if (rr::Button* b = closeButton.get()) b->gameObject()->SetActive(ad->closable);
}

}  // namespace Zorvad
