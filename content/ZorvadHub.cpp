/*
 * Assembles the service hub as one object tree: the hub, unlock, claim and ads components share
 * the root, while the notice, the banner and ADHub sit on child objects. The builder adds the
 * components first and then wires them by setting the hub's fields and the ad adaptor's ids, keys
 * and banner references. The game reaches the result through the gateway installed at the start.
 */
#include "content/ZorvadHub.h"

#include <memory>
#include <string>
#include <vector>

#include "content/RatePopupContent.h"
#include "content/ZorvadHubGateway.h"
#include "game/flow/LevelManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/time/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/ADHub.h"
#include "services/ClaimAdaptor.h"
#include "services/NotificationAdaptor.h"
#include "services/OstrelAdaptor.h"
#include "services/RateAdaptor.h"
#include "services/UnlockAdaptor.h"
#include "services/ZRVManager.h"

namespace rr {

namespace {

// The framework's ad diagnostics go to the console and the trace.
constexpr bool kDebug = true;

// Ad-unit ids of this build (the stand-in network takes any).
const std::vector<std::string> kAndroidRewarded{"rr-android-rewarded"};
const std::vector<std::string> kAndroidBanner{"rr-android-banner"};
const std::vector<std::string> kAndroidInterstitial{"rr-android-interstitial"};
const std::vector<std::string> kIosRewarded{"rr-ios-rewarded"};
const std::vector<std::string> kIosBanner{"rr-ios-banner"};
const std::vector<std::string> kIosInterstitial{"rr-ios-interstitial"};

// Event names per rewarded type 0 to 18 (Cap has none).
const std::vector<std::string> kAnalyticsKeys{
    "Getit_Jersey",        "Getit_Bat",
    "Getit_Jumper",        "Getit_Power",
    "DiamondRW_Tapped",    "stadium_upgrade_with_reward",
    "unlock_chest",        "Claimx3_Tapped",
    "Claimx4_Tapped",      "Claimx5_Tapped",
    "pitcher_upgraded",    "striker_upgraded",
    "second_Chance",       "offline_claimx2",
    "rewarded_bonus",      "",
    "unlockRandomRw_Bats", "UnlockRandomRw_Jerseys",
    "Hit_Again",
};

// The notice overlay: a dimmer over the whole screen and one title line.
constexpr Color kNoticeDim{0, 0, 0, 0.72f};
constexpr Color kNoticeText{1, 1, 1, 1};
constexpr float kNoticeFontSize = 84;
// The strip behind the banner, at the bottom of the screen.
constexpr Color kBannerStrip{0.12f, 0.12f, 0.14f, 1};
constexpr Color kBannerText{0.75f, 0.75f, 0.78f, 1};
constexpr float kBannerFontSize = 14;

// Makes the object fill its parent: the anchors span it from corner to corner, and a zero
// sizeDelta adds nothing. It adds the RectTransform itself, so pass an object that has none yet.
RectTransform* Stretch(GameObject* o) {
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    return rt;
}

// Only the notice object is returned, without separate references to the dimmer or the title, so
// keep both at the child positions marked below.
GameObject* BuildNotice(Scene& scene, GameObject* parent) {
    GameObject* notice = scene.CreateObject("ZRVNotice", parent);
    notice->AddComponent<RectTransform>();
    notice->AddComponent<Canvas>();
    GameObject* dim = scene.CreateObject("Dim", notice);  // child 0
    Stretch(dim);
    dim->AddComponent<Image>()->color = kNoticeDim;
    GameObject* title = scene.CreateObject("Title", notice);  // child 1: the title line
    Stretch(title);
    auto* text = title->AddComponent<Text>();
    text->color = kNoticeText;
    text->fontSize = kNoticeFontSize;
    text->alignment = TextAlign::MiddleCenter;
    text->text = "LOADING AD...";
    return notice;
}

// Builds the strip and gives the ad adaptor both its rectangle and its canvas; the adaptor needs
// the canvas to set the scale.
void BuildBanner(Scene& scene, GameObject* parent, Zorvad::OstrelAdaptor& ad) {
    GameObject* canvasObject = scene.CreateObject("BannerCanvas", parent);
    canvasObject->AddComponent<RectTransform>();
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;  // the adaptor sets dpi / 160
    GameObject* layer = scene.CreateObject("BannerLayer", canvasObject);
    auto* rt = layer->AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 0};
    // As wide as the screen and 50 units high. At a scale of dpi / 160, a 320 dpi screen shows it
    // 100 pixels high.
    rt->sizeDelta = {0, 50};
    // Half the height, so that with a centred pivot the strip runs from 0 to 50 and rests on the
    // bottom edge.
    rt->SetAnchoredPosition({0, 25});
    layer->AddComponent<Image>()->color = kBannerStrip;
    GameObject* label = scene.CreateObject("BannerLabel", layer);
    Stretch(label);
    auto* text = label->AddComponent<Text>();
    text->text = "BANNER AD";
    text->color = kBannerText;
    text->fontSize = kBannerFontSize;
    text->alignment = TextAlign::MiddleCenter;
    ad.rtBannerLayer = rt;
    ad.csBanner = canvas;
}

}  // namespace

GameObject* BuildZorvadHub(Engine& engine) {
    // A test may have put its own gateway in first.
    if (!HubGateway::Of(engine))
        HubGateway::Install(engine, std::make_shared<ZorvadHubGateway>(engine));
    Scene& scene = engine.scene();
    GameObject* root = scene.CreateObject("ZRVManager");
    auto* hub = root->AddComponent<Zorvad::ZRVManager>();
    hub->debug = kDebug;
    auto* unlock = root->AddComponent<Zorvad::UnlockAdaptor>();
    auto* claim = root->AddComponent<Zorvad::ClaimAdaptor>();
    auto* ad = root->AddComponent<Zorvad::OstrelAdaptor>();
    hub->unlock = unlock;
    hub->claim = claim;
    hub->ad = ad;

    // The ids of both platforms are handed over; nothing here picks between them.
    ad->AndroidRewardedId = kAndroidRewarded;
    ad->AndroidBannerId = kAndroidBanner;
    ad->AndroidInterstitialId = kAndroidInterstitial;
    ad->iOSRewardedId = kIosRewarded;
    ad->iOSBannerId = kIosBanner;
    ad->iOSInterstitialId = kIosInterstitial;
    // The position in the list is the rewarded type. The empty entry at 15 holds Cap's place;
    // without it, types 16 to 18 would each get the wrong name.
    ad->analyticsKeys = kAnalyticsKeys;
    // The attribution tokens are issued per deployment; none in this build.
    ad->attributionTokens.assign(Zorvad::OstrelAdaptor::kPerTypeEntries, "");
    // Looks the level manager up at each call instead of keeping a pointer, since the hub is built
    // before the game's managers. Until there is one, the level reads as 0.
    ad->currentLevelProvider = [] {
        return LevelManager::Instance ? LevelManager::Instance->currentLevel : 0;
    };

    hub->rate = BuildRatePopup(scene, root);
    hub->notification = BuildNotificationAdaptor(root);

    hub->ui = BuildNotice(scene, root);
    BuildBanner(scene, root, *ad);
    // Added last, when the ad adaptor already has its ids, level provider and banner layer.
    scene.CreateObject("ADHub", root)->AddComponent<Zorvad::ADHub>();
    return root;
}

}  // namespace rr
