/*
 * Plays an ads network from a script: requests queue events, and an ad is a timer that ends with
 * the scripted outcome. Calls such as ShowRewarded and Close add to pending_; Advance delivers
 * that queue to the listeners and the result handler, then ages the ad on screen. When its time is
 * up, Finish reports the outcome directly from inside Advance. onScreen_ holds one ad at a time
 * across both formats. Initialize has to succeed before banners or ads are used, or those calls
 * throw AdsError.
 */
#include "platform/services/AdsNetwork.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/services/AdsError.h"
#include "platform/services/Trace.h"

namespace rr {

AdsNetwork::AdsNetwork(Trace& trace, AdsScript script)
    : trace_(trace), script_(std::move(script)) {}

const char* AdsNetwork::Name(AdEvent e) {
    // With no default case, compilers that check enum switches can warn when a new event lacks a
    // name. The fallback below covers values outside the enum.
    switch (e) {
        case AdEvent::BannerLoaded:
            return "banner_loaded";
        case AdEvent::BannerFailed:
            return "banner_failed";
        case AdEvent::BannerClicked:
            return "banner_clicked";
        case AdEvent::InterstitialShown:
            return "interstitial_shown";
        case AdEvent::InterstitialExpired:
            return "interstitial_expired";
        case AdEvent::InterstitialFailed:
            return "interstitial_failed";
        case AdEvent::InterstitialDismissed:
            return "interstitial_dismissed";
        case AdEvent::InterstitialClicked:
            return "interstitial_clicked";
        case AdEvent::RewardedShown:
            return "rewarded_shown";
        case AdEvent::RewardedClosed:
            return "rewarded_closed";
        case AdEvent::RewardedLoaded:
            return "rewarded_loaded";
        case AdEvent::RewardedFailed:
            return "rewarded_failed";
        case AdEvent::RewardedFailedToPlay:
            return "rewarded_failed_to_play";
        case AdEvent::RewardedClicked:
            return "rewarded_clicked";
        case AdEvent::RewardReceived:
            return "reward_received";
        case AdEvent::ImpressionTracked:
            return "impression_tracked";
    }
    return "?";
}

const char* AdsNetwork::Name(RewardedResult r) {
    switch (r) {
        case RewardedResult::Failed:
            return "failed";
        case RewardedResult::Skipped:
            return "skipped";
        case RewardedResult::Finished:
            return "finished";
    }
    return "?";
}

const char* AdsNetwork::Name(AdsOutcome o) {
    switch (o) {
        case AdsOutcome::Finished:
            return "finished";
        case AdsOutcome::Skipped:
            return "skipped";
        case AdsOutcome::Failed:
            return "failed";
        case AdsOutcome::Unavailable:
            return "unavailable";
    }
    return "?";
}

std::optional<AdsOutcome> AdsNetwork::ParseOutcome(std::string_view text) {
    // Matching goes through Name, so both directions share one spelling. A new outcome must be
    // added to this list as well, or its name will not parse.
    for (auto o :
         {AdsOutcome::Finished, AdsOutcome::Skipped, AdsOutcome::Failed, AdsOutcome::Unavailable})
        if (text == Name(o)) return o;
    return std::nullopt;
}

void AdsNetwork::Request(const char* what) {
    if (trace_.enabled()) trace_.Write("ad_request", {{"request", what}});
}

void AdsNetwork::RequireUsable(const char* what) const {
    if (!initialized_)
        throw AdsError(fmt::format("ads network: {} before it was initialised", what));
    // Scripted failure applies even after a successful Initialize, which does not pass through
    // this check itself.
    if (script_.callsThrow) throw AdsError(fmt::format("ads network: {} failed", what));
}

void AdsNetwork::Initialize(std::vector<std::string> rewardedIds,
                            std::vector<std::string> bannerIds,
                            std::vector<std::string> interstitialIds, AdsLogLevel) {
    Request("initialize");
    // Thrown before any member changes, so a first attempt that fails leaves the network
    // uninitialised and queues no event.
    if (script_.failInitialize) throw AdsError("ads network: initialisation failed");
    rewardedIds_ = std::move(rewardedIds);
    bannerIds_ = std::move(bannerIds);
    interstitialIds_ = std::move(interstitialIds);
    initialized_ = true;
    // initialized_ has to be set by now, because IsRewardedAvailable is false without it and would
    // turn this into RewardedFailed.
    Post(IsRewardedAvailable() ? AdEvent::RewardedLoaded : AdEvent::RewardedFailed);
}

int AdsNetwork::AddEventListener(EventListener listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void AdsNetwork::RemoveEventListener(int id) {
    // An id that is not registered removes nothing.
    std::erase_if(listeners_, [id](const auto& p) { return p.first == id; });
}

void AdsNetwork::LoadBanner() {
    // Traced before the check, so a request that throws still appears in the trace. The other
    // requests keep the same order.
    Request("load_banner");
    RequireUsable("loading a banner");
    // bannerLoaded_ stays as it is until Advance dispatches this event.
    Post(AdEvent::BannerLoaded);
}

void AdsNetwork::ShowBanner() {
    Request("show_banner");
    RequireUsable("showing the banner");
    // Takes effect at once, posts no event and does not ask whether a banner has loaded.
    bannerVisible_ = true;
}

void AdsNetwork::HideBanner() {
    Request("hide_banner");
    RequireUsable("hiding the banner");
    bannerVisible_ = false;
}

bool AdsNetwork::IsInterstitialReady() const {
    return initialized_ && script_.interstitialReady;
}

bool AdsNetwork::IsRewardedAvailable() const {
    // A scripted Failed outcome still counts as available: the ad is reported as loaded, and fails
    // only when shown.
    return initialized_ && script_.rewarded != AdsOutcome::Unavailable;
}

void AdsNetwork::ShowInterstitial() {
    Request("show_interstitial");
    RequireUsable("showing an interstitial");
    if (onScreen_ || !IsInterstitialReady()) {
        if (onScreen_) Log::Warn("ads network: an interstitial was asked for while an ad shows");
        Post(AdEvent::InterstitialFailed);
        return;
    }
    // A negative length becomes 0, so an ad started between frames ends in the next Advance, right
    // after its shown event is delivered.
    onScreen_ =
        AdOnScreen{AdFormat::Interstitial, std::max(script_.interstitialSeconds, 0.0f), 0, false};
    ++shown_[static_cast<size_t>(AdFormat::Interstitial)];
    Post(AdEvent::InterstitialShown);
    Post(AdEvent::ImpressionTracked, ImpressionJson(AdFormat::Interstitial));
}

void AdsNetwork::ShowRewarded() {
    Request("show_rewarded");
    RequireUsable("showing a rewarded ad");
    if (onScreen_) {
        // The one on screen still reports its own result; this request fails.
        Log::Warn("ads network: a rewarded ad was asked for while an ad shows");
        Post(AdEvent::RewardedFailedToPlay);
        PostResult(RewardedResult::Failed);
        return;
    }
    // Each call that does not throw leads to one result: queued here on failure, otherwise from
    // Finish or Close once the ad ends.
    if (!IsRewardedAvailable() || script_.rewarded == AdsOutcome::Failed) {
        Post(AdEvent::RewardedFailedToPlay);
        PostResult(RewardedResult::Failed);
        return;
    }
    onScreen_ = AdOnScreen{AdFormat::Rewarded, std::max(script_.rewardedSeconds, 0.0f), 0, true};
    ++shown_[static_cast<size_t>(AdFormat::Rewarded)];
    Post(AdEvent::RewardedShown);
    Post(AdEvent::ImpressionTracked, ImpressionJson(AdFormat::Rewarded));
}

bool AdsNetwork::Close() {
    if (!CanClose()) return false;
    Request("close");
    // Emptying the slot keeps Finish from reporting a second result for this ad.
    onScreen_.reset();
    Post(AdEvent::RewardedClosed);
    PostResult(RewardedResult::Skipped);
    if (IsRewardedAvailable()) Post(AdEvent::RewardedLoaded);
    return true;
}

void AdsNetwork::Post(AdEvent e, std::string payload) {
    // Events and results share one queue, which keeps their relative order. The first field tells
    // them apart, and the result given here is a filler that Advance ignores.
    pending_.push_back({false, e, RewardedResult::Failed, std::move(payload)});
}

void AdsNetwork::PostResult(RewardedResult r) {
    // The event is a filler too; it is not dispatched, so it does not mark a banner as loaded.
    pending_.push_back({true, AdEvent::BannerLoaded, r, {}});
}

void AdsNetwork::Advance(float unscaledSeconds) {
    // A negative or non-finite step counts as zero time, yet the queue is still delivered.
    if (!std::isfinite(unscaledSeconds) || unscaledSeconds < 0) unscaledSeconds = 0;
    // Work posted by the handlers below waits for the next frame.
    delivering_.swap(pending_);
    for (auto& p : delivering_) {
        if (p.isResult)
            Deliver(p.result);
        else
            Dispatch(p.event, p.payload);
    }
    delivering_.clear();
    if (onScreen_) {
        // Time is added after delivery, so an ad started by a handler above already receives this
        // frame's step. A 5 second ad with 2 second steps ends on the third, at 6.
        onScreen_->elapsed += unscaledSeconds;
        if (onScreen_->elapsed >= onScreen_->duration) Finish();
    }
}

void AdsNetwork::Finish() {
    // The format is copied and the slot emptied before anyone is told, so a handler can start the
    // next ad from inside its callback.
    AdFormat format = onScreen_->format;
    onScreen_.reset();
    if (format == AdFormat::Interstitial) {
        Dispatch(AdEvent::InterstitialDismissed, {});
        return;
    }
    switch (script_.rewarded) {
        case AdsOutcome::Finished:
            // Listeners hear of the reward first, then of the closing, and the result handler
            // comes last.
            Dispatch(AdEvent::RewardReceived, {});
            Dispatch(AdEvent::RewardedClosed, {});
            Deliver(RewardedResult::Finished);
            break;
        case AdsOutcome::Skipped:
            Dispatch(AdEvent::RewardedClosed, {});
            Deliver(RewardedResult::Skipped);
            break;
        case AdsOutcome::Failed:
        case AdsOutcome::Unavailable:
            Dispatch(AdEvent::RewardedFailedToPlay, {});
            Deliver(RewardedResult::Failed);
            break;
    }
    // Queued rather than dispatched, so it arrives with the next Advance.
    if (IsRewardedAvailable()) Post(AdEvent::RewardedLoaded);
}

void AdsNetwork::Dispatch(AdEvent e, const std::string& payload) {
    // Set before the listeners run, so they already find the banner marked as loaded.
    if (e == AdEvent::BannerLoaded) bannerLoaded_ = true;
    if (trace_.enabled()) {
        nlohmann::json fields = {{"event", Name(e)}};
        // Exceptions are turned off for the parse, so a malformed payload gives a discarded value
        // instead of throwing.
        if (!payload.empty())
            fields["report"] = nlohmann::json::parse(payload, nullptr, false, false);
        trace_.Write("ad_event", fields);
    }
    // A listener may unsubscribe itself or another one while being told.
    std::vector<int> ids;
    ids.reserve(listeners_.size());
    for (auto& l : listeners_) ids.push_back(l.first);
    // Each id is looked up again before its call. If listeners 1, 2 and 3 exist and 1 removes 2,
    // only 1 and 3 are called; one added meanwhile waits for the next event.
    for (int id : ids) {
        for (auto& l : listeners_) {
            if (l.first != id) continue;
            // The copy keeps the callable alive when the listener removes itself or the list
            // reallocates during the call.
            EventListener call = l.second;
            call(e, payload);
            break;
        }
    }
}

void AdsNetwork::Deliver(RewardedResult r) {
    // Counted whether or not a handler is registered.
    ++results_[static_cast<size_t>(r)];
    if (trace_.enabled()) trace_.Write("ad_result", {{"result", Name(r)}});
    if (resultHandler_) {
        // Called through a copy, so the handler may replace resultHandler_ while it runs.
        ResultHandler handler = resultHandler_;
        handler(r);
    } else {
        Log::Warnf("ads network: rewarded result {} with no handler registered", Name(r));
    }
}

std::string AdsNetwork::ImpressionJson(AdFormat format) {
    const bool rewarded = format == AdFormat::Rewarded;
    const auto& ids = rewarded ? rewardedIds_ : interstitialIds_;
    // The first configured id stands for the format; with none configured the unit is empty.
    const std::string unit = ids.empty() ? "" : ids.front();
    // Both formats draw on this counter, so their impression ids do not collide.
    ++impressions_;
    nlohmann::json j = {
        {"adunit_id", unit},
        {"adunit_name", rewarded ? "Rewarded" : "Interstitial"},
        {"adunit_format", rewarded ? "REWARDED" : "INTERSTITIAL"},
        {"app_version", script_.appVersion},
        {"id", fmt::format("impression-{}", impressions_)},
        {"currency", "USD"},
        {"publisher_revenue", rewarded ? "0.0125" : "0.008"},
        {"network_name", "stand-in"},
        {"network_placement_id", unit},
        {"adgroup_id", "stand-in-group"},
        {"adgroup_name", "Stand-in"},
        {"adgroup_type", "network"},
        {"adgroup_priority", "1"},
        {"country", "ZZ"},
        {"precision", "estimated"},
    };
    // Invalid UTF-8 in a unit id or the app version is replaced, where the default handling would
    // throw.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace rr
