#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "content/GameScene.h"
#include "game/competition/ScoreboardManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/PlayerData.h"
#include "game/ui/UIManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/Haptics.h"
#include "platform/services/Notifications.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/Trace.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace rr::test {

// A fresh folder for one test's saved settings and trace.
class ScreensScratch {
  public:
    ScreensScratch() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "rr-screens-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) == nullptr) ADD_FAILURE() << "cannot create a temp folder";
        path_ = tmpl;
    }
    ~ScreensScratch() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScreensScratch(const ScreensScratch&) = delete;
    ScreensScratch& operator=(const ScreensScratch&) = delete;
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// The game's own scene on a headless 540x960 engine with the UI layer, the
// mixer and the platform services the screens talk to. Buttons are tapped
// where they are drawn, through the UI layer's pointer handling.
class ScreensTest : public ::testing::Test {
  public:
    static constexpr float kStep = 1.0f / 64.0f;

    ScreensTest() {
        Screen::width = 540;
        Screen::height = 960;
        engine.Add<TweenSystem>(engine);
        engine.Add<UiSystem>(engine);
        trace.Open(folder / "trace.jsonl");
    }

    // Builds the scene; `before` may change it before it loads.
    template <class F>
    void Build(F&& before) {
        BuildGameScene(engine);
        before();
        engine.scene().Load();
        Frames(1);  // starts and the first layout
    }
    void Build() {
        Build([] {});
    }
    // A player who has entered a name already (no name panel at launch).
    void BuildNamed(const std::string& name = "ACE") {
        store.SetString(UIManager::kNameKey, name);
        store.SetInt(UIManager::kInputNameKey, 1);
        Build();
    }

    void Frames(int n) { engine.RunFrames(static_cast<uint64_t>(n), kStep); }
    void Seconds(double s) { engine.RunSeconds(s, kStep); }

    UIManager& ui() const { return *UIManager::Instance; }
    GameManager& game() const { return *GameManager::Instance; }
    LevelManager& levels() const { return *LevelManager::Instance; }
    ScoreboardManager& board() const { return *ScoreboardManager::Instance; }

    GameObject& Object(const std::string& name) {
        GameObject* o = engine.scene().FindIncludingInactive(name);
        if (!o) throw std::runtime_error("the scene has no object named " + name);
        return *o;
    }
    // Where an element is drawn: the centre of its rectangle, in screen pixels.
    Vec2 CentreOf(const std::string& name) {
        auto* rt = Object(name).GetComponent<RectTransform>();
        if (!rt) throw std::runtime_error(name + " has no rectangle");
        Vec3 c[4];
        rt->GetWorldCorners(c);
        return Vec2((c[0] + c[2]) * 0.5f);
    }
    bool OnScreen(const std::string& name) {
        const Vec2 p = CentreOf(name);
        return Object(name).activeInHierarchy() && p.x >= 0 && p.y >= 0 &&
               p.x <= static_cast<float>(Screen::width) &&
               p.y <= static_cast<float>(Screen::height);
    }
    // The element is what a finger there would touch: on screen and not covered.
    bool OnTop(const std::string& name) {
        if (!OnScreen(name)) return false;
        Graphic* hit = engine.Get<UiSystem>()->Raycast(CentreOf(name));
        const Transform& element = Object(name).transform();
        for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
            if (t == &element) return true;
        return false;
    }
    // A finger press and release on the element's centre, as the player would tap it.
    void Tap(const std::string& name) {
        const Vec2 p = CentreOf(name);
        auto& layer = *engine.Get<UiSystem>();
        layer.ProcessPointer({true, true, false, p});
        layer.ProcessPointer({false, false, true, p});
    }
    bool Interactable(RectTransform* rt) const {
        return rt && rt->GetComponent<Button>() && rt->GetComponent<Button>()->interactable();
    }

    int Events(const std::string& event) const { return analytics.Count("analytics", event); }
    // The level carried by the last event of that name.
    int LastEventLevel(const std::string& event) const {
        for (auto it = analytics.recent().rbegin(); it != analytics.recent().rend(); ++it)
            if (it->event == event || it->name == event) return it->level;
        return -1;
    }

    // Every trace line so far, in order.
    std::vector<nlohmann::json> TraceLines() {
        trace.Close();
        std::vector<nlohmann::json> out;
        std::ifstream in(folder / "trace.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded()) out.push_back(j);
        }
        return out;
    }

    // The settings as a launch after a kill would find them on disk now.
    std::unique_ptr<SettingsStore> OnDisk() const {
        return std::make_unique<SettingsStore>(folder / "settings.db");
    }

    ScreensScratch folder;
    Engine engine;
    Trace& trace = engine.Add<Trace>(&engine);
    SettingsStore& store = engine.Add<SettingsStore>(folder / "settings.db");
    RemoteConfig& remote = engine.Add<RemoteConfig>(&trace);
    Analytics& analytics = engine.Add<Analytics>(trace);
    Attribution& attribution = engine.Add<Attribution>(analytics);
    Haptics& haptics = engine.Add<Haptics>(trace);
    Notifications& notifications = engine.Add<Notifications>(trace);
    AudioSystem& audio = engine.Add<AudioSystem>(engine);
};

inline ::testing::AssertionResult NearF(float a, float b, float eps = 1e-3f) {
    if (std::fabs(a - b) <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " is not near " << b;
}

}  // namespace rr::test
