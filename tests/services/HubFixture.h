#pragma once
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/services/AdsNetwork.h"
#include "platform/services/PlatformInfo.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/Trace.h"
#include "platform/storage/Files.h"
#include "platform/time/Engine.h"
#include "platform/time/OperationRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/ClaimAdaptor.h"
#include "services/OstrelAdaptor.h"
#include "services/UnlockAdaptor.h"
#include "services/ZRVManager.h"

namespace Zorvad {

// A component that asks for rewarded ads and records what it is told.
class RewardCaller : public rr::Component {
  public:
    // One entry for each answer, in order, so a test can check that a caller was told exactly
    // once.
    std::vector<bool> results;
    // Also told here, so a test can see what a destroyed caller would have heard.
    std::vector<bool>* sink = nullptr;
    static void DeclareOperations(rr::OperationTable<RewardCaller>& ops) {
        // ShowRewarded is given its callback as a string, and this entry ties that name to the
        // method.
        ops.Add("RewardCallback", &RewardCaller::RewardCallback);
    }
    void RewardCallback(bool isRewarded) {
        results.push_back(isRewarded);
        if (sink) sink->push_back(isRewarded);
    }
};

// One hub as the scene would have it, with its store in a fresh folder:
// the notice overlay (a dimmer and the title line), the banner canvas and
// the three adaptors, plus the platform services the ads adaptor talks to.
struct HubParts {
    // Plain pointers that do not follow an object's life. A test that destroys something and then
    // asks about it should hold an rr::Ref instead.
    rr::GameObject* root = nullptr;
    ZRVManager* hub = nullptr;
    UnlockAdaptor* unlock = nullptr;
    ClaimAdaptor* claim = nullptr;
    OstrelAdaptor* ad = nullptr;
    rr::GameObject* overlay = nullptr;
    rr::Text* title = nullptr;
    rr::Canvas* bannerCanvas = nullptr;
    rr::RectTransform* bannerLayer = nullptr;
};

class HubFixture : public ::testing::Test {
  protected:
    HubFixture() {
        static int counter = 0;
        folder = std::filesystem::temp_directory_path() /
                 fmt::format("zorvad-hub-{}-{}", ::getpid(), ++counter);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // This has to be set before a hub starts, since the hub's store takes its path from the
        // data folder.
        rr::SetDataFolder(folder);
        rr::Screen::width = 1080;
        rr::Screen::height = 1920;
        rr::Screen::dpi = 480;
    }
    ~HubFixture() override {
        // The engine goes while the data folder still points here, so anything a component does on
        // its way out stays in this test's folder. The folder is deleted last for the same reason.
        engine_.reset();
        rr::SetDataFolder({});
        rr::Screen::width = 540;
        rr::Screen::height = 960;
        rr::Screen::dpi = 160;
        std::filesystem::remove_all(folder);
    }

    // A fresh engine with the services (the previous one, if any, goes first).
    rr::Engine& NewEngine(rr::AdsScript script = {}) {
        // Assigning the new engine directly would build it while the old one is still alive.
        // Resetting first means the two never overlap.
        engine_.reset();
        engine_ = std::make_unique<rr::Engine>();
        // Trace comes first because the remote config and the ads network are both handed it.
        trace = &engine_->Add<rr::Trace>(engine_.get());
        info = &engine_->Add<rr::PlatformInfo>();
        remote = &engine_->Add<rr::RemoteConfig>(trace);
        ads = &engine_->Add<rr::AdsNetwork>(*trace, script);
        engine_->AddSystem(rr::Phase::Input, [](rr::Engine& e) {
            // Ads move on with the frames a test runs, not with the wall clock. Unscaled time lets
            // an ad go on while the game's time scale is zero.
            if (auto* a = e.Get<rr::AdsNetwork>()) a->Advance(e.clock.unscaledDeltaTime);
        });
        return *engine_;
    }
    rr::Engine& engine() { return *engine_; }
    rr::Scene& scene() { return engine_->scene(); }

    // Builds the objects but runs nothing, so a test can still change fields before Start.
    // NewEngine must have been called. Debug is on unless a test turns it off, which lets
    // framework log lines through.
    HubParts MakeHub(const char* name = "ZRVManager", bool debug = true) {
        HubParts p;
        p.root = scene().CreateObject(name);
        p.hub = p.root->AddComponent<ZRVManager>();
        p.hub->debug = debug;
        p.unlock = p.root->AddComponent<UnlockAdaptor>();
        p.claim = p.root->AddComponent<ClaimAdaptor>();
        p.ad = p.root->AddComponent<OstrelAdaptor>();
        p.ad->AndroidRewardedId = {"rewarded-unit"};
        p.ad->AndroidBannerId = {"banner-unit"};
        p.ad->AndroidInterstitialId = {"interstitial-unit"};
        // The hub's links are set by hand, as a scene file would do it. The hub's own title is
        // left out: it finds that one when it starts.
        p.hub->unlock = p.unlock;
        p.hub->claim = p.claim;
        p.hub->ad = p.ad;

        p.overlay = scene().CreateObject("Notice", p.root);
        p.overlay->AddComponent<rr::RectTransform>();
        p.overlay->AddComponent<rr::Canvas>();
        rr::GameObject* dim = scene().CreateObject("Dim", p.overlay);
        dim->AddComponent<rr::RectTransform>();
        dim->AddComponent<rr::Image>();
        rr::GameObject* line = scene().CreateObject("Title", p.overlay);
        line->AddComponent<rr::RectTransform>();
        p.title = line->AddComponent<rr::Text>();
        p.title->text = "NOTICE";
        p.hub->ui = p.overlay;

        rr::GameObject* banner = scene().CreateObject("BannerCanvas", p.root);
        banner->AddComponent<rr::RectTransform>();
        p.bannerCanvas = banner->AddComponent<rr::Canvas>();
        p.bannerCanvas->scaleMode = rr::Canvas::ScaleMode::ConstantPixelSize;
        rr::GameObject* layer = scene().CreateObject("BannerLayer", banner);
        p.bannerLayer = layer->AddComponent<rr::RectTransform>();
        p.bannerLayer->anchorMin = {0, 0};
        p.bannerLayer->anchorMax = {1, 0};
        p.bannerLayer->sizeDelta = {0, 10};
        p.bannerLayer->SetAnchoredPosition({7, 3});
        layer->AddComponent<rr::Image>();
        p.ad->rtBannerLayer = p.bannerLayer;
        p.ad->csBanner = p.bannerCanvas;
        return p;
    }

    RewardCaller* MakeCaller(const char* name = "Caller") {
        return scene().CreateObject(name)->AddComponent<RewardCaller>();
    }

    // Loads the scene and runs its first frame (the starts).
    void Start() {
        // Loading and stepping are separate stages. After Load alone a hub is already the
        // instance, while the start work waits for the first step; tests that need the moment
        // between call the two themselves.
        scene().Load();
        engine_->Step(kFrame);
    }
    void Frames(int n) { engine_->RunFrames(static_cast<uint64_t>(n), kFrame); }
    // Time passes in steps of kFrame, so 0.5 s is about 30 frames. Checks near a deadline should
    // leave more than one frame of room.
    void Seconds(double s) { engine_->RunSeconds(s, kFrame); }

    static constexpr float kFrame = 1.0f / 60.0f;

    std::filesystem::path folder;
    // These four belong to the engine and are set anew by each NewEngine call; copies taken before
    // it dangle.
    rr::Trace* trace = nullptr;
    rr::PlatformInfo* info = nullptr;
    rr::RemoteConfig* remote = nullptr;
    rr::AdsNetwork* ads = nullptr;

  private:
    std::unique_ptr<rr::Engine> engine_;
};

}  // namespace Zorvad
