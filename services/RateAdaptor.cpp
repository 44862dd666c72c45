/*
 * Runs the star-rating pop-up from showing it to removing it. RequestReview makes it visible, the
 * first valid star press lights the stars, may open the store page and schedules OnClickClose,
 * which destroys the adaptor's object. `submitted_` is not cleared here, so each component takes
 * one rating.
 */
#include "services/RateAdaptor.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/PlatformInfo.h"
#include "platform/services/Trace.h"
#include "platform/services/UrlOpener.h"
#include "platform/time/Engine.h"
#include "platform/ui/Canvas.h"

namespace Zorvad {

// Schedule and CancelCalls below refer to "OnClickClose" by this text, so a rename has to change
// all of them together.
void RateAdaptor::DeclareOperations(rr::OperationTable<RateAdaptor>& ops) {
    ops.Add("OnClickClose", &RateAdaptor::OnClickClose);
    ops.Add("OnClickStar", &RateAdaptor::OnClickStar);
}

void RateAdaptor::OnStart() {
    if (rr::GameObject* p = popup.get()) {
        if (auto* canvas = p->GetComponent<rr::Canvas>()) canvas->sortingOrder = kPopupSortingOrder;
        p->SetActive(false);
    }
    selectedStar = 0;
    LightStars(0);
}

// A count of 3 with five stars switches on indexes 0 to 2 and switches off 3 and 4.
void RateAdaptor::LightStars(int count) {
    for (size_t i = 0; i < goStar.size(); ++i)
        if (rr::GameObject* star = goStar[i].get()) star->SetActive(static_cast<int>(i) < count);
}

void RateAdaptor::RequestReview() {
    if (rr::GameObject* p = popup.get()) p->SetActive(true);
    if (auto* trace = engine().Get<rr::Trace>(); trace && trace->enabled())
        trace->Write("rate", {{"op", "shown"}});
}

bool RateAdaptor::popupShown() const {
    const rr::GameObject* p = popup.get();
    return p && p->activeInHierarchy();
}

void RateAdaptor::OnClickStar(int id) {
    // The rating is given once: a second press before the close opens nothing more.
    if (submitted_) return;
    const int stars = static_cast<int>(goStar.size());
    // Refused before `submitted_` is set, so a wrongly wired button does not use up the rating.
    if (id < 1 || id > stars) {
        rr::Log::Warnf("rate pop-up: no star {} (it has {})", id, stars);
        return;
    }
    selectedStar = id;
    LightStars(id);
    submitted_ = true;
    // With `minStar` at 4, ratings of 1 to 3 only close the pop-up.
    const bool toStore = selectedStar >= minStar;
    if (auto* trace = engine().Get<rr::Trace>(); trace && trace->enabled())
        trace->Write("rate", {{"op", "star"}, {"stars", selectedStar}, {"store", toStore}});
    if (toStore) {
        const auto* info = engine().Get<rr::PlatformInfo>();
        const std::string link = info ? info->StorePageLink() : rr::PlatformInfo{}.StorePageLink();
        if (auto* opener = engine().Get<rr::UrlOpener>())
            opener->Open(link);
        else
            rr::Log::Infof("rate pop-up: no link opener for {}", link);
    }
    Schedule("OnClickClose", kCloseDelay);
}

void RateAdaptor::OnClickClose() {
    // A press on close during the delay would otherwise leave the scheduled call pending.
    CancelCalls("OnClickClose");
    if (auto* trace = engine().Get<rr::Trace>(); trace && trace->enabled())
        trace->Write("rate", {{"op", "closed"}, {"stars", selectedStar}});
    // Only the adaptor's own object (with the pop-up under it) goes.
    if (rr::GameObject* p = popup.get()) p->SetActive(false);
    scene().Destroy(gameObject());
}

}  // namespace Zorvad
