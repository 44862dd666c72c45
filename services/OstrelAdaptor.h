#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/AdsNetwork.h"
#include "services/RewardedType.h"

namespace rr {
class Canvas;
class RectTransform;
}  // namespace rr

namespace Zorvad {

// The game's one way to advertising: starts the ad service, keeps the banner
// layer, paces interstitials by time and level, and runs the rewarded
// contract: the caller names one of its operations taking a bool, and that
// operation alone hears whether the ad was watched to the end.
class OstrelAdaptor : public rr::Component {
  public:
    // Declared for the adaptor; it keeps nothing in the store.
    static constexpr std::string_view KEY = "ADS";
    // Entries of the per-type lists, for rewarded types 0 to 18.
    static constexpr size_t kPerTypeEntries = 19;

    enum class Placement { BeforeLC = 0, AfterLC = 1, Stage = 2 };
    static std::string_view PlacementName(Placement p);

    // Ad-unit ids handed to the ad service at start, per platform.
    std::vector<std::string> AndroidBannerId, AndroidInterstitialId, AndroidRewardedId;
    std::vector<std::string> iOSBannerId, iOSInterstitialId, iOSRewardedId;
    // Indexed by rewarded type; a non-empty entry writes a diagnostic line
    // when a rewarded ad of that type shows.
    std::vector<std::string> attributionTokens;
    std::vector<std::string> analyticsKeys;

    // The one rewarded request: a new one replaces it.
    rr::Ref<rr::Component> callbackClass;
    std::string callbackMethod;
    RewardedType type = RewardedType::None;
    int item = -1;

    std::array<std::string, 2> titles{"LOADING AD...", "AD FAILED TO LOAD"};
    // Whole seconds of the last pacing reset (start, interstitial attempt,
    // rewarded result).
    int64_t timer = 0;

    // The strip behind the banner and the canvas that holds it.
    rr::Ref<rr::RectTransform> rtBannerLayer;
    rr::Ref<rr::Canvas> csBanner;
    // Screen height over width, measured at start.
    float ratio = 0;

    RewardedType lastRewardedPlacement = RewardedType::None;
    Placement lastInterstitalPlacement = Placement::BeforeLC;
    // Seconds between interstitials and the first level that may show one
    // (remote "InterAdTime" and "AfterThisLevelShowInter").
    int InterAdTime = 30;
    int FirstInterAdShowLevel = 3;

    // Set by the game: the level counter (from 0) the pacing rule reads.
    // Until it is set every level counts as 0, so no interstitial shows.
    std::function<int()> currentLevelProvider;
    // Whole seconds for the pacing rule. Unset: the engine's real time on
    // top of the Unix time the adaptor was made at, so that headless runs
    // pace by the time they simulate.
    std::function<int64_t()> clock;

    OstrelAdaptor();

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void LoadBanner();
    void ShowBanner();
    void HideBanner();

    // Shows an interstitial when the pacing rule allows and one is ready.
    void ShowInterstitial();

    // The rewarded contract. `callbackMethod` names an operation of the
    // caller taking one bool, called with true only for an ad watched to the
    // end; nothing is called once the caller is gone or with an empty name.
    void ShowRewarded(RewardedType type, rr::Component* callbackClass,
                      std::string_view callbackMethod, int item);

    std::string GetRewardedPlacement() const;
    std::string GetInterstitalPlacement() const;

    // What the ad service's result handler runs.
    void HandleRewardedResult(rr::RewardedResult result);
    // Writes an impression report to the log.
    void ReportImpression(std::string_view json);

    int64_t Now() const;
    bool bannersEnabled() const;

  private:
    void OnAdEvent(rr::AdEvent event, const std::string& payload);
    void SetUpBannerLayer();
    void InitializeNetwork();
    void ShowNotice(int titleIndex, bool autoClose);
    void HideNotice();
    void WriteRewardedDiagnostics();
    bool developmentRun() const;
    // The engine's ad service; throws rr::AdsError when none is installed.
    rr::AdsNetwork& Network() const;

    int listener_ = 0;
    // The stored request has had its answer; a stray second result for it
    // must not grant the reward again.
    bool answered_ = true;
    bool warnedNoLevel_ = false;
    int64_t clockBase_ = 0;
};

}  // namespace Zorvad
