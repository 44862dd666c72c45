/*
 * Connects the game to the ad service that the engine holds. OnEnable subscribes to the service's
 * events; OnStart reads the pacing settings, prepares the banner layer, registers the rewarded
 * result handler and then initialises the service. A rewarded request lives in one set of fields,
 * and HandleRewardedResult answers it at most once by invoking the operation its caller named.
 * Interstitial attempts and rewarded results both reset `timer`, so either one pushes the next
 * interstitial back. Exceptions from the service are caught and logged here, and a rewarded caller
 * then hears a failure.
 */
#include "services/OstrelAdaptor.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/services/AdsError.h"
#include "platform/services/PlatformInfo.h"
#include "platform/services/RemoteConfig.h"
#include "platform/time/Clock.h"
#include "platform/time/Engine.h"
#include "platform/time/OperationRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "services/ImpressionObject.h"
#include "services/Logger.h"
#include "services/ZRVManager.h"

namespace Zorvad {

namespace {

constexpr const char* kTag = "ADS";
// One above the rating pop-up's canvas (98), so the banner layer draws over it.
constexpr int kBannerSortingOrder = 99;
// Portrait screens no taller than 3:2 (tablets) get no banner.
constexpr float kBannerMinRatio = 1.5f;
constexpr const char* kImpressionBanner =
    "========================== IMPRESSTION DATA ==========================";

}  // namespace

// There is no default case, so the empty view after the switch is reached only by a number cast
// into the enum that matches none of its values.
std::string_view OstrelAdaptor::PlacementName(Placement p) {
    switch (p) {
        case Placement::BeforeLC:
            return "BeforeLC";
        case Placement::AfterLC:
            return "AfterLC";
        case Placement::Stage:
            return "Stage";
    }
    return {};
}

OstrelAdaptor::OstrelAdaptor() : clockBase_(rr::Clock::UnixSeconds()) {}

// A clock that has been set wins outright. Otherwise the result is the Unix second fixed at
// construction plus the engine's elapsed time rounded down: a base of 1000 and 12.9 elapsed
// seconds give 1012. Pacing compares results of this method with each other, so changing `clock`
// in the middle of a run would mix two scales in `timer`.
int64_t OstrelAdaptor::Now() const {
    if (clock) return clock();
    return clockBase_ + static_cast<int64_t>(std::floor(engine().clock.unscaledTime));
}

// Without a PlatformInfo the run counts as a normal one, so requests go to the ad service.
bool OstrelAdaptor::developmentRun() const {
    const auto* info = engine().Get<rr::PlatformInfo>();
    return info && info->developmentRun;
}

// Each call below sits inside a try block, so a missing service takes the same path as one that
// throws.
rr::AdsNetwork& OstrelAdaptor::Network() const {
    auto* ads = engine().Get<rr::AdsNetwork>();
    if (!ads) throw rr::AdsError("no ad service is installed");
    return *ads;
}

// The index picks from `titles` without a range check: 0 is the loading text, 1 the failure text.
// Without a hub nothing is shown.
void OstrelAdaptor::ShowNotice(int titleIndex, bool autoClose) {
    if (ZRVManager* hub = ZRVManager::instance)
        hub->ToggleUI(true, titles[static_cast<size_t>(titleIndex)], autoClose);
}

void OstrelAdaptor::HideNotice() {
    if (ZRVManager* hub = ZRVManager::instance) hub->HideUI();
}

void OstrelAdaptor::OnEnable() {
    auto* ads = engine().Get<rr::AdsNetwork>();
    if (!ads) {
        rr::Log::Warn("ads adaptor: no ad service to listen to");
        return;
    }
    // The lambda holds a Ref and tests it on each event, so an event that arrives after the
    // adaptor is gone is dropped instead of reaching a dead object.
    listener_ = ads->AddEventListener(
        [self = rr::Ref<OstrelAdaptor>(this)](rr::AdEvent e, const std::string& payload) {
            if (OstrelAdaptor* a = self.get()) a->OnAdEvent(e, payload);
        });
}

// A zero id means not subscribed, which covers a repeated call and an OnEnable that found no
// service.
void OstrelAdaptor::OnDisable() {
    if (listener_ == 0) return;
    if (auto* ads = engine().Get<rr::AdsNetwork>()) ads->RemoveEventListener(listener_);
    listener_ = 0;
}

void OstrelAdaptor::OnAdEvent(rr::AdEvent event, const std::string& payload) {
    switch (event) {
        case rr::AdEvent::BannerLoaded:
            if (rr::RectTransform* layer = rtBannerLayer.get())
                layer->gameObject()->SetActive(true);
            break;
        // Failure and expiry take the notice down just as showing and closing do, so a loading
        // text does not outlast the ad it announced.
        case rr::AdEvent::InterstitialShown:
        case rr::AdEvent::InterstitialExpired:
        case rr::AdEvent::InterstitialFailed:
        case rr::AdEvent::InterstitialDismissed:
        case rr::AdEvent::RewardedShown:
        case rr::AdEvent::RewardedClosed:
            HideNotice();
            break;
        case rr::AdEvent::ImpressionTracked:
            ReportImpression(payload);
            break;
        default:
            break;
    }
}

void OstrelAdaptor::OnStart() {
    // The defaults go in before the remote read, so if a lookup throws, whichever value was not
    // yet fetched still holds a usable number.
    InterAdTime = 30;
    FirstInterAdShowLevel = 3;
    try {
        if (const auto* remote = engine().Get<rr::RemoteConfig>()) {
            InterAdTime = remote->GetInt("InterAdTime", 30);
            FirstInterAdShowLevel = remote->GetInt("AfterThisLevelShowInter", 3);
        }
    } catch (const std::exception& e) {
        Logger::Error(kTag, e.what());
    }
    // `answered_` starts true because no request is stored yet: a result that arrives before the
    // first ShowRewarded has nobody to answer.
    callbackClass.reset();
    callbackMethod.clear();
    item = -1;
    answered_ = true;
    // No interstitial during the first InterAdTime seconds of a run.
    timer = Now();
    titles = {"LOADING AD...", "AD FAILED TO LOAD"};
    SetUpBannerLayer();
    InitializeNetwork();
    // An unknown width leaves the ratio at 0, which fails the test in bannersEnabled. A screen
    // 1080 wide and 1920 high gives about 1.78 and gets banners; 1536 by 2048 gives about 1.33 and
    // gets none. Banner calls made before this point still see the initial 0 and do nothing.
    ratio = rr::Screen::width > 0
                ? static_cast<float>(rr::Screen::height) / static_cast<float>(rr::Screen::width)
                : 0.0f;
}

void OstrelAdaptor::SetUpBannerLayer() {
    const float dpi = rr::Screen::dpi;
    const int height = rr::Screen::height;
    // A density of 160 dpi is scale 1, so 480 dpi gives 3. Two screen heights at 326 dpi take a
    // fixed 2.8625 in place of the computed 2.0375.
    float scale = dpi / 160.0f;
    if (dpi == 326.0f && (height == 2436 || height == 2688)) scale = 2.8625f;
    if (rr::Canvas* canvas = csBanner.get()) canvas->constantScaleFactor = scale;
    Logger::Log(fmt::format("[ZRV] SCALE FACTOR: {} = {} = {} / {}", scale, dpi, height,
                            rr::Screen::width));

    const auto* info = engine().Get<rr::PlatformInfo>();
    const bool ios = info && info->platform == rr::Platform::IOS;
    // The fixed 2.8625 rounds to 3, so on iOS those screens count as tall here. A 1792-high screen
    // at 326 dpi scales to only 2.0375 and needs its own test, which applies on every platform.
    const bool tallBar = (ios && std::nearbyint(scale) == 3.0f && height != 2208) ||
                         (dpi == 326.0f && height == 1792);
    const float h = tallBar ? 44.0f : 25.0f;
    if (rr::RectTransform* layer = rtBannerLayer.get()) {
        // The layer is twice `h` high and offset by `h`: 88 and 44 for the tall bar, 50 and 25
        // otherwise. Its horizontal position is kept.
        layer->SetHeight(2 * h);
        layer->SetAnchoredPosition({layer->anchoredPosition().x, h});
    }
    if (rr::Canvas* canvas = csBanner.get()) canvas->sortingOrder = kBannerSortingOrder;
    // Hidden until a banner loads or ShowBanner is called, so no empty strip is seen at start.
    if (rr::RectTransform* layer = rtBannerLayer.get()) layer->gameObject()->SetActive(false);
}

void OstrelAdaptor::InitializeNetwork() {
    try {
        rr::AdsNetwork& ads = Network();
        // Registered first, so that results reach the adaptor even when the
        // service is initialised again later.
        ads.SetRewardedResultHandler([self = rr::Ref<OstrelAdaptor>(this)](rr::RewardedResult r) {
            if (OstrelAdaptor* a = self.get()) a->HandleRewardedResult(r);
        });
        const auto* info = engine().Get<rr::PlatformInfo>();
        // Only a known iOS platform selects the iOS ids; a missing PlatformInfo falls through to
        // the Android ones.
        if (info && info->platform == rr::Platform::IOS)
            ads.Initialize(iOSRewardedId, iOSBannerId, iOSInterstitialId, rr::AdsLogLevel::None);
        else
            ads.Initialize(AndroidRewardedId, AndroidBannerId, AndroidInterstitialId,
                           rr::AdsLogLevel::None);
        Logger::Log(kTag, "Ad Network is initialized.");
    } catch (const std::exception& e) {
        Logger::Error(kTag, e.what());
    }
}

// The comparison is strict, so a ratio of exactly 1.5 gets no banner.
bool OstrelAdaptor::bannersEnabled() const {
    return !developmentRun() && ratio > kBannerMinRatio;
}

void OstrelAdaptor::LoadBanner() {
    if (!bannersEnabled()) return;
    try {
        Network().LoadBanner();
        Logger::Log(kTag, "Banner is loading...");
    } catch (const std::exception& e) {
        Logger::Error(kTag, e.what());
    }
}

void OstrelAdaptor::ShowBanner() {
    if (!bannersEnabled()) return;
    try {
        if (rr::RectTransform* layer = rtBannerLayer.get()) layer->gameObject()->SetActive(true);
        Network().ShowBanner();
        Logger::Log(kTag, "Banner is visible now");
    } catch (const std::exception& e) {
        Logger::Error(kTag, e.what());
    }
}

void OstrelAdaptor::HideBanner() {
    if (!bannersEnabled()) return;
    try {
        // The layer goes first, so the strip disappears even if the service then throws.
        if (rr::RectTransform* layer = rtBannerLayer.get()) layer->gameObject()->SetActive(false);
        Network().HideBanner();
        Logger::Log(kTag, "Banner is hide now");
    } catch (const std::exception& e) {
        Logger::Error(kTag, e.what());
    }
}

void OstrelAdaptor::ShowInterstitial() {
    const int64_t now = Now();
    // With a window of 30 and a last reset at 1000, a call at 1029 stops here and one at 1030 goes
    // on.
    if (now - timer < InterAdTime) return;
    if (!currentLevelProvider && !warnedNoLevel_) {
        warnedNoLevel_ = true;
        rr::Log::Warn("ads adaptor: the game has not told it the level; no interstitial shows");
    }
    const int level = currentLevelProvider ? currentLevelProvider() : 0;
    // Levels count from 0, so the default of 3 first allows the fourth level. A refusal here
    // leaves `timer` alone, so the first call on a qualifying level need not wait out another
    // window.
    if (level < FirstInterAdShowLevel) {
        Logger::Log(kTag, fmt::format("Interstitial time has not expired. It is {}", now - timer));
        return;
    }
    // The pacing window restarts whether or not an ad shows.
    timer = now;
    if (developmentRun()) {
        Logger::Log(kTag, "Interstitial Loaded");
        return;
    }
    try {
        rr::AdsNetwork& ads = Network();
        if (ads.IsInterstitialReady()) {
            ShowNotice(0, true);
            ads.ShowInterstitial();
            Logger::Log(kTag, "Interstitial Loaded");
        }
    } catch (const std::exception& e) {
        Logger::Error(kTag, e.what());
    }
}

// Stores the request, then gets it answered by HandleRewardedResult: before returning when the ad
// is simulated or fails, or later through the handler set in InitializeNetwork. A request still
// open is overwritten, and its caller hears nothing.
void OstrelAdaptor::ShowRewarded(RewardedType rewardedType, rr::Component* caller,
                                 std::string_view method, int itemIndex) {
    type = rewardedType;
    callbackClass = caller;
    callbackMethod = std::string(method);
    item = itemIndex;
    // Must be cleared before any path below can deliver a result, or HandleRewardedResult would
    // treat the new request as already answered.
    answered_ = false;
    const std::string typeName(RewardedTypeName(rewardedType));

    if (developmentRun()) {
        Logger::Log(kTag, typeName + "Rewarded is simulated.");
        // The caller's operation runs before ShowRewarded returns, so callers must have their own
        // state ready beforehand.
        HandleRewardedResult(rr::RewardedResult::Finished);
        return;
    }
    try {
        rr::AdsNetwork& ads = Network();
        if (ads.IsRewardedAvailable()) {
            // Stays up until the ad shows, closes or reports its result.
            ShowNotice(0, false);
            // Set only when an ad is available, so failed and simulated requests leave the
            // previous label in place.
            lastRewardedPlacement = rewardedType;
            ads.ShowRewarded();
            Logger::Log(kTag, typeName + "Rewarded is loaded.");
            WriteRewardedDiagnostics();
            return;
        }
    } catch (const std::exception& e) {
        ShowNotice(1, true);
        HandleRewardedResult(rr::RewardedResult::Failed);
        Logger::Error(kTag, e.what());
        return;
    }
    ShowNotice(1, true);
    HandleRewardedResult(rr::RewardedResult::Failed);
}

void OstrelAdaptor::WriteRewardedDiagnostics() {
    // Only log lines: no attribution or analytics event leaves the adaptor.
    try {
        const auto v = static_cast<int32_t>(type);
        // None is -1 and would turn into a huge index once cast to size_t. Types beyond the end of
        // a list simply write no line.
        if (v < 0) return;
        const auto i = static_cast<size_t>(v);
        const std::string_view name = RewardedTypeName(type);
        if (i < attributionTokens.size() && !attributionTokens[i].empty())
            Logger::Log(kTag, fmt::format("Attribution event {} fired for {}.",
                                          attributionTokens[i], name));
        if (i < analyticsKeys.size() && !analyticsKeys[i].empty())
            Logger::Log(kTag,
                        fmt::format("Analytics event {} fired for {}.", analyticsKeys[i], name));
    } catch (const std::exception& e) {
        Logger::Error(kTag, e.what());
    }
}

void OstrelAdaptor::HandleRewardedResult(rr::RewardedResult result) {
    HideNotice();
    // No interstitial straight after a rewarded ad.
    timer = Now();
    rr::Component* caller = callbackClass.get();
    if (!caller || callbackMethod.empty() || answered_) return;
    // HideNotice above has taken down whatever was showing, so the failure text has to be raised
    // after it.
    if (result == rr::RewardedResult::Failed) ShowNotice(1, true);
    Logger::Log(kTag, "Rewarded callback is called.");
    // Marked first: the callback may well ask for the next rewarded ad.
    answered_ = true;
    // Only Finished becomes true; any other result passes false. Nothing may follow this call that
    // relies on the request fields, since the operation can replace them.
    rr::OperationRegistry::Invoke(*caller, callbackMethod,
                                  rr::OperationArg{result == rr::RewardedResult::Finished});
}

void OstrelAdaptor::ReportImpression(std::string_view json) {
    if (!Logger::Enabled()) return;  // the report only ever goes to the framework log
    std::string why;
    std::optional<ImpressionObject> report = ImpressionObject::Parse(json, &why);
    if (!report) {
        Logger::Error(kTag, fmt::format("impression report not read: {}", why));
        return;
    }
    const ImpressionObject& r = *report;
    // Empty when the amount does not parse; the log then shows the received value with "not a
    // number" beside it.
    const std::optional<float> revenue = r.Revenue();
    Logger::Log(kTag, kImpressionBanner);
    Logger::Log(kTag, "adunit_id: " + r.adunit_id);
    Logger::Log(kTag, "adunit_name: " + r.adunit_name);
    Logger::Log(kTag, "adunit_format: " + r.adunit_format);
    Logger::Log(kTag, "app_version: " + r.app_version);
    Logger::Log(kTag, "currency: " + r.currency);
    Logger::Log(kTag, fmt::format("publisher_revenue: {} ({})", r.publisher_revenue,
                                  revenue ? fmt::format("{}", *revenue) : "not a number"));
    Logger::Log(kTag, "network_name: " + r.network_name);
    Logger::Log(kTag, "precision: " + r.precision);
    Logger::Log(kTag, kImpressionBanner);
}

// Gives "None" until a rewarded ad has first been available.
std::string OstrelAdaptor::GetRewardedPlacement() const {
    return std::string(RewardedTypeName(lastRewardedPlacement));
}

std::string OstrelAdaptor::GetInterstitalPlacement() const {
    return std::string(PlacementName(lastInterstitalPlacement));
}

}  // namespace Zorvad
