#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/CompetitionContent.h"
#include "content/SceneKit.h"
#include "game/competition/EnemyAI.h"
#include "game/competition/OpponentsManager.h"
#include "game/competition/ScoreboardManager.h"
#include "game/flow/GameManager.h"
#include "game/targets/TargetsManager.h"
#include "game/targets/ThemeManager.h"
#include "platform/core/GameObject.h"
#include "platform/services/PlatformInfo.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/Trace.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Text.h"
#include "tests/platform/storage/TempFolder.h"

namespace rr::test {

// The race on its own: the game state, the scoreboard with its widgets, the
// two opponents on their lanes with their stands, and the target and theme
// managers they call; settings, remote config and a trace in a scratch folder.
class RaceTest : public ::testing::Test {
  protected:
    static constexpr float kStep = 1.0f / 64.0f;

    RaceTest() { trace.Open(folder / "trace.jsonl"); }
    ~RaceTest() override { ScoreboardManager::millisecondsSource = nullptr; }

    // Builds the scene; `before` may change it before it loads.
    template <class F>
    void Build(F&& before) {
        Scene& scene = engine.scene();
        SceneKit kit(scene);
        GameObject* managers = scene.CreateObject("managers");
        themes = managers->AddComponent<ThemeManager>();
        themes->startOrder = -40;
        game = managers->AddComponent<GameManager>();
        game->startOrder = -30;
        targets = managers->AddComponent<TargetsManager>();
        board = managers->AddComponent<ScoreboardManager>();
        opponents = managers->AddComponent<OpponentsManager>();
        BuildCompetitionBoard(kit, *board);
        const auto built = BuildCompetitionOpponents(kit, *opponents, targets);
        ai = {built[0], built[1]};
        before();
        scene.Load();
        Frames(1);
    }
    void Build() {
        Build([] {});
    }

    void Frames(int n) { engine.RunFrames(static_cast<uint64_t>(n), kStep); }
    void Seconds(double s) { engine.RunSeconds(s, kStep); }
    template <class F>
    bool RunUntil(F&& done, double limit = 60.0) {
        for (double t = 0; t < limit; t += kStep) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    // The theme kind the race is run in (the scene has no theme list of its own).
    void PlayTheme(int kind) {
        themes->themeOrder = {kind};
        themes->currentTheme = 0;
    }

    // Both opponents wait exactly `extra` seconds per cycle.
    void FixRandomWait(float extra) {
        for (EnemyAI* e : ai) e->randomMin = e->randomMax = extra;
    }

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

    TempFolder folder;
    Engine engine;
    TweenSystem& tweens = engine.Add<TweenSystem>(engine);
    Trace& trace = engine.Add<Trace>(&engine);
    SettingsStore& store = engine.Add<SettingsStore>(folder / "settings.db");
    RemoteConfig& remote = engine.Add<RemoteConfig>(&trace);
    PlatformInfo& platform = engine.Add<PlatformInfo>();

    ThemeManager* themes = nullptr;
    GameManager* game = nullptr;
    TargetsManager* targets = nullptr;
    ScoreboardManager* board = nullptr;
    OpponentsManager* opponents = nullptr;
    std::vector<EnemyAI*> ai;
};

inline ::testing::AssertionResult NearVec(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    if (glm::length(a - b) <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ", " << a.z << ") is not near (" << b.x << ", " << b.y
           << ", " << b.z << ")";
}

}  // namespace rr::test
