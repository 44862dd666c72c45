#pragma once
// The game as it runs headless, for benchmarks: every engine system and the
// whole scene, with its saved data in a scratch folder that goes with it.
// Include after bench/AllocationCounter.h.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "content/GameScene.h"
#include "game/flow/GameManager.h"
#include "game/flow/GunManager.h"
#include "game/shooting/Gun.h"
#include "game/targets/ThemeManager.h"
#include "platform/anim/Constraint.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/Services.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiSystem.h"

namespace rr::bench {

// The 99th percentile of frame times (reorders them).
inline double P99Microseconds(std::vector<double>& us) {
    if (us.empty()) return 0;
    const size_t k = std::min(us.size() - 1, us.size() * 99 / 100);
    std::nth_element(us.begin(), us.begin() + static_cast<long>(k), us.end());
    return us[k];
}

class HeadlessGame {
  public:
    // `themePosition` < 0 keeps the stored theme (the first, in a fresh folder);
    // `settings` are stored before the scene loads (a level, a boss).
    explicit HeadlessGame(int themePosition = -1, int warmupFrames = 30,
                          std::initializer_list<std::pair<const char*, int>> settings = {})
        : engine_(std::make_unique<Engine>()), engine(*engine_) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "rr-bench-XXXXXX").string();
        if (::mkdtemp(tmpl.data())) folder_ = tmpl;
        ServiceOptions options;
        options.dataDir = folder_;
        InstallServices(engine, options);
        if (auto* store = engine.Get<SettingsStore>(); store && themePosition >= 0)
            store->SetInt(ThemeManager::kThemeKey, themePosition);
        if (auto* store = engine.Get<SettingsStore>())
            for (const auto& [key, value] : settings) store->SetInt(key, value);
        engine.Add<PhysicsWorld>(engine);
        engine.Add<TweenSystem>(engine);
        ConstraintSystem::Of(engine);
        engine.Add<UiSystem>(engine);
        engine.Add<AudioSystem>(engine);
        engine.Add<RenderSystem>(engine);
        BuildGameScene(engine);
        engine.scene().Load();
        engine.RunFrames(warmupFrames);
    }
    ~HeadlessGame() {
        // The game saves its settings as it goes down: before its folder goes.
        engine_.reset();
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }
    // Taps play, loads the gun at once and waits for the first stand: true
    // once the course shoots at stage 1.
    bool PlayToStageOne() {
        GameManager& game = *GameManager::Instance;
        game.StartLevel();
        engine.RunSeconds(3);
        GunManager::Instance->GetCurrentGun()->LoadAtOnce();
        engine.RunSeconds(3);
        return game.gameState == GameState::SHOOTING_START;
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

  private:
    std::unique_ptr<Engine> engine_;
    std::filesystem::path folder_;

  public:
    Engine& engine;
};

// Frames stepped one at a time, each timed and its heap allocations counted;
// reports allocations per frame and the p99 frame time.
class FrameCosts {
  public:
    FrameCosts() { micros_.reserve(kKeptFrames); }
    // One frame of `dt`; the allocations it made.
    long long Step(Engine& engine, float dt) {
        const long long before = g_allocations.load();
        const auto t0 = std::chrono::steady_clock::now();
        engine.Step(dt);
        const auto t1 = std::chrono::steady_clock::now();
        const long long made = g_allocations.load() - before;
        allocs_ += made;
        ++frames_;
        if (micros_.size() < kKeptFrames)
            micros_.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        return made;
    }
    void Report(benchmark::State& state) {
        state.counters["allocs_per_frame"] =
            frames_ ? static_cast<double>(allocs_) / static_cast<double>(frames_) : 0.0;
        state.counters["p99_us"] = P99Microseconds(micros_);
    }

  private:
    static constexpr size_t kKeptFrames = 1 << 20;
    std::vector<double> micros_;
    long long allocs_ = 0, frames_ = 0;
};

// One 1/60 s frame per iteration; reports heap allocations per frame and the
// scene's object count.
inline void MeasureFrames(benchmark::State& state, Engine& engine) {
    const long long before = g_allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        engine.Step(1.0f / 60);
        ++frames;
    }
    const long long allocs = g_allocations.load() - before;
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0;
    state.counters["objects"] = static_cast<double>(engine.scene().objectCount());
}

}  // namespace rr::bench
