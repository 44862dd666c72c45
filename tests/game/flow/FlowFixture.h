#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "content/GameScene.h"
#include "game/flow/GameManager.h"
#include "game/flow/GunManager.h"
#include "game/flow/HubGateway.h"
#include "game/flow/LevelManager.h"
#include "game/shooting/Gun.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/Haptics.h"
#include "platform/services/Notifications.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/Trace.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"

namespace rr::test {

// A fresh folder for one test's saved settings and trace.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "rr-flow-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) == nullptr) ADD_FAILURE() << "cannot create a temp folder";
        path_ = tmpl;
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// Remembers what the flow asked of the service hub, with the level counter at that moment.
class RecordingHub : public HubGateway {
  public:
    struct Call {
        std::string what;
        int level;
    };
    void ShowInterstitial() override { Add("interstitial"); }
    void NotificationRequest() override { Add("notification"); }
    void RequestReview() override { Add("review"); }
    int Count(const std::string& what) const {
        int n = 0;
        for (const Call& c : calls)
            if (c.what == what) ++n;
        return n;
    }
    std::vector<Call> calls;

  private:
    void Add(const char* what) {
        calls.push_back({what, LevelManager::Instance ? LevelManager::Instance->currentLevel : -1});
    }
};

// The game's own scene on a headless engine with the platform services it
// talks to: settings in a scratch folder, a trace file, remote config,
// analytics, attribution, haptics and notifications, and a recording hub.
class FlowTest : public ::testing::Test {
  protected:
    static constexpr float kStep = 1.0f / 64.0f;

    FlowTest() {
        engine.Add<PhysicsWorld>(engine);
        engine.Add<TweenSystem>(engine);
        trace.Open(folder / "trace.jsonl");
    }

    // Builds the scene; `before` may change it before it loads.
    template <class F>
    void Build(F&& before) {
        BuildGameScene(engine);
        // The scene binds the service hub; the test listens in its place.
        HubGateway::Install(engine, hub);
        before();
        engine.scene().Load();
        Frames(1);  // starts
    }
    void Build() {
        Build([] {});
    }

    void Frames(int n) { engine.RunFrames(static_cast<uint64_t>(n), kStep); }
    void Seconds(double s) { engine.RunSeconds(s, kStep); }
    // Runs frames until `done` holds, at most `limit` seconds; false when it never did.
    template <class F>
    bool RunUntil(F&& done, double limit = 30.0) {
        for (double t = 0; t < limit; t += kStep) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    // A component of the built scene, also before it loads (when no Instance is set yet).
    template <class T>
    T& Find() {
        T* c = engine.scene().FindComponent<T>(true);
        if (!c) throw std::runtime_error("the scene has no such component");
        return *c;
    }

    GameManager& game() const { return *GameManager::Instance; }
    LevelManager& levels() const { return *LevelManager::Instance; }
    Gun& gun() const { return *GunManager::Instance->GetCurrentGun(); }

    // Plays from the main menu to the moment the player may fire at stage 1.
    void PlayToFirstStage() {
        game().StartLevel();
        ASSERT_TRUE(RunUntil([&] { return !engine.Get<TweenSystem>()->IsTweening(game().cam); }));
        gun().LoadAtOnce();
        ASSERT_TRUE(RunUntil([&] { return game().gameState == GameState::SHOOTING_START; }));
    }

    // Fires at the stage's stand once it has risen, as a player would.
    void FireAtStand() {
        Seconds(0.35);
        gun().FireStraight();
    }

    // Trace lines of one kind.
    std::vector<nlohmann::json> TraceLines(const std::string& kind) {
        trace.Close();
        std::vector<nlohmann::json> out;
        std::ifstream in(folder / "trace.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded() && j.value("kind", "") == kind) out.push_back(j);
        }
        return out;
    }

    // The settings as a launch after a kill would find them on disk now.
    std::unique_ptr<SettingsStore> OnDisk() const {
        return std::make_unique<SettingsStore>(folder / "settings.db");
    }

    ScratchFolder folder;
    Engine engine;
    Trace& trace = engine.Add<Trace>(&engine);
    SettingsStore& store = engine.Add<SettingsStore>(folder / "settings.db");
    RemoteConfig& remote = engine.Add<RemoteConfig>(&trace);
    Analytics& analytics = engine.Add<Analytics>(trace);
    Attribution& attribution = engine.Add<Attribution>(analytics);
    Haptics& haptics = engine.Add<Haptics>(trace);
    Notifications& notifications = engine.Add<Notifications>(trace);
    std::shared_ptr<RecordingHub> hub = std::make_shared<RecordingHub>();
};

inline ::testing::AssertionResult Near(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    if (glm::length(a - b) <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ", " << a.z << ") is not near (" << b.x << ", " << b.y
           << ", " << b.z << ")";
}

}  // namespace rr::test
