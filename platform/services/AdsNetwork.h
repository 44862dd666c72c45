#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rr {

class Trace;

// What a shown rewarded ad reports.
enum class RewardedResult { Failed, Skipped, Finished };
// How the stand-in's rewarded ads end (--ads); Unavailable means none is ever ready.
enum class AdsOutcome { Finished, Skipped, Failed, Unavailable };
enum class AdFormat { Banner, Interstitial, Rewarded };
enum class AdsLogLevel { None, Errors, Verbose };

enum class AdEvent {
    BannerLoaded,
    BannerFailed,
    BannerClicked,
    InterstitialShown,
    InterstitialExpired,
    InterstitialFailed,
    InterstitialDismissed,
    InterstitialClicked,
    RewardedShown,
    RewardedClosed,
    RewardedLoaded,
    RewardedFailed,
    RewardedFailedToPlay,
    RewardedClicked,
    RewardReceived,
    ImpressionTracked,
};

// How the stand-in behaves; change it at any time (tests script it).
struct AdsScript {
    AdsOutcome rewarded = AdsOutcome::Finished;
    bool interstitialReady = true;
    float rewardedSeconds = 5.0f;
    float interstitialSeconds = 3.0f;
    bool failInitialize = false;  // Initialize throws AdsError
    bool callsThrow = false;      // every load and show throws AdsError
    std::string appVersion = "0.1.0";
};

// The full-screen ad being shown, for the window's overlay to draw.
struct AdOnScreen {
    AdFormat format = AdFormat::Rewarded;
    float duration = 0;
    float elapsed = 0;
    bool closable = false;  // rewarded ads have a close button that skips
    float secondsLeft() const { return duration > elapsed ? duration - elapsed : 0.0f; }
};

// The ad-mediation service stand-in. Shown ads count down in unscaled (real)
// time, driven by Advance from the frame loop; every event and result is
// delivered from Advance, never inside the call that caused it, and each shown
// rewarded ad reports exactly one result.
class AdsNetwork {
  public:
    using EventListener = std::function<void(AdEvent, const std::string& payload)>;
    using ResultHandler = std::function<void(RewardedResult)>;

    explicit AdsNetwork(Trace& trace, AdsScript script = {});

    AdsScript& script() { return script_; }
    const AdsScript& script() const { return script_; }

    void Initialize(std::vector<std::string> rewardedIds, std::vector<std::string> bannerIds,
                    std::vector<std::string> interstitialIds,
                    AdsLogLevel level = AdsLogLevel::None);
    bool initialized() const { return initialized_; }

    void SetRewardedResultHandler(ResultHandler handler) { resultHandler_ = std::move(handler); }
    int AddEventListener(EventListener listener);
    void RemoveEventListener(int id);

    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    bool bannerLoaded() const { return bannerLoaded_; }
    bool bannerVisible() const { return bannerVisible_; }

    bool IsInterstitialReady() const;
    void ShowInterstitial();

    bool IsRewardedAvailable() const;
    void ShowRewarded();

    const std::optional<AdOnScreen>& onScreen() const { return onScreen_; }
    bool CanClose() const { return onScreen_ && onScreen_->closable; }
    // The overlay's close button: skips a rewarded ad. False when nothing can close.
    bool Close();

    // Called once a frame with the real seconds that passed.
    void Advance(float unscaledSeconds);

    int shownCount(AdFormat format) const { return shown_[static_cast<size_t>(format)]; }
    int resultCount(RewardedResult r) const { return results_[static_cast<size_t>(r)]; }

    static const char* Name(AdEvent e);
    static const char* Name(RewardedResult r);
    static const char* Name(AdsOutcome o);
    static std::optional<AdsOutcome> ParseOutcome(std::string_view text);

  private:
    void Request(const char* what);
    void RequireUsable(const char* what) const;
    void Post(AdEvent e, std::string payload = {});
    void PostResult(RewardedResult r);
    void Dispatch(AdEvent e, const std::string& payload);
    void Deliver(RewardedResult r);
    void Finish();
    std::string ImpressionJson(AdFormat format);

    struct Pending {
        bool isResult = false;
        AdEvent event = AdEvent::BannerLoaded;
        RewardedResult result = RewardedResult::Failed;
        std::string payload;
    };

    Trace& trace_;
    AdsScript script_;
    bool initialized_ = false;
    std::vector<std::string> rewardedIds_, bannerIds_, interstitialIds_;
    ResultHandler resultHandler_;
    std::vector<std::pair<int, EventListener>> listeners_;
    int nextListener_ = 1;
    std::vector<Pending> pending_;
    std::vector<Pending> delivering_;
    std::optional<AdOnScreen> onScreen_;
    bool bannerLoaded_ = false;
    bool bannerVisible_ = false;
    int shown_[3] = {0, 0, 0};
    int results_[3] = {0, 0, 0};
    int impressions_ = 0;
};

}  // namespace rr
