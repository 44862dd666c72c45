// Frames of real play: the whole game on a headless engine, as
// `range-rivals --headless --autoplay` runs it, played by the autoplay bot
// through pointer events. Each benchmark waits until the course shoots (or
// the screen is up), then times every frame on its own: median and p99 frame
// time and heap allocations, Bullet's included, of steady frames and of
// frames with events apart. A run whose steady frames allocate at all, or
// whose worst frame with events passes its bound, is reported as an error.
// RR_ALLOC_SITES=1 prints where steady frames allocate, RR_ALLOC_SITES=events
// where the worst frame with events does.
#include "bench/AllocationCounter.h"
#include "bench/FrameAllocations.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/AutoplayBot.h"
#include "app/EngineSetup.h"
#include "content/GameScene.h"
#include "game/flow/GameManager.h"
#include "game/ui/UIManager.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"

namespace {

using namespace rr;

constexpr float kStep = 1.0f / 60.0f;
// Frames measured per run: ten seconds of play.
constexpr int kFrames = 600;
// The most heap allocations a frame with an event (a stand rising, a break,
// a stage end) and the frame after it may take: copies of templates take
// their room from the scene's block pool. The worst seen is about 130 (the
// bar's shelves of bottles rising; most of what is left is the new pieces
// joining the physics world).
constexpr long long kEventBurstBound = 200;

struct Setup {
    int theme = 0;
    int level = 0;
    bool bot = true;    // the bot plays; otherwise the screen sits idle
    bool shop = false;  // the shop is opened from the main menu
    // Game seconds after the course first shoots before measuring, so that
    // the stage is busy (props in the air, a pile falling).
    double settle = 1.0;
};

// One fresh install with the theme and level stored, the whole scene, every
// system of the game and, when asked, the bot at the controls.
class Play {
  public:
    explicit Play(const Setup& s) : engine_(std::make_unique<Engine>(1)) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "rr-play-XXXXXX").string();
        if (::mkdtemp(tmpl.data())) folder_ = tmpl;
        ServiceOptions options;
        options.dataDir = folder_;
        InstallServices(*engine_, options);
        InstallEngineSystems(*engine_);
        if (auto* store = engine_->Get<SettingsStore>()) {
            store->SetInt("theme", s.theme);
            store->SetInt("level", s.level);
            store->SetString(UIManager::kNameKey, "ACE");
            store->SetInt(UIManager::kInputNameKey, 1);
            store->Save();
        }
        BuildGameScene(*engine_);
        engine_->scene().Load();
        if (s.bot) bot_ = std::make_unique<AutoplayBot>(*engine_, 1000, 0.8f, 7919 + 17);
    }
    ~Play() {
        bot_.reset();
        engine_.reset();
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }
    Play(const Play&) = delete;
    Play& operator=(const Play&) = delete;

    Engine& engine() { return *engine_; }

    // Plays until the course shoots; false when it never does.
    bool ToShooting(double withinSeconds) {
        const double until = engine_->clock.time + withinSeconds;
        while (engine_->clock.time < until) {
            engine_->Step(kStep);
            if (auto* gm = GameManager::Instance; gm && gm->gameState == GameState::SHOOTING_START)
                return true;
        }
        return false;
    }

  private:
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<AutoplayBot> bot_;
    std::filesystem::path folder_;
};

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

void Measure(benchmark::State& state, Play& play) {
    Engine& engine = play.engine();
    std::vector<double> us;
    us.reserve(kFrames + 16);
    bench::FrameAllocations allocs(engine.scene());
    for (auto _ : state) {
        allocs.BeginFrame();
        const auto t0 = std::chrono::steady_clock::now();
        engine.Step(kStep);
        const auto t1 = std::chrono::steady_clock::now();
        allocs.EndFrame();
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    const double median = Percentile(us, 0.5), p99 = Percentile(us, 0.99);
    state.counters["median_us"] = median;
    state.counters["p99_us"] = p99;
    state.counters["objects"] = static_cast<double>(engine.scene().objectCount());
    allocs.Report(state, median, p99, kEventBurstBound);
}

void PlayCourse(benchmark::State& state, const Setup& s) {
    Play play(s);
    if (!play.ToShooting(60)) {
        state.SkipWithError("the course never started shooting");
        return;
    }
    play.engine().RunSeconds(s.settle, kStep);
    Measure(state, play);
}

void BM_PlayClassic(benchmark::State& state) {
    PlayCourse(state, {0, 1});
}
// The city: props thrown into the air, the gun firing while held.
void BM_PlayCity(benchmark::State& state) {
    PlayCourse(state, {4, 41, true, false, 1.5});
}
// The cell: objects swinging on their ropes, shots through them.
void BM_PlayCell(benchmark::State& state) {
    PlayCourse(state, {6, 61});
}
// The parking lot: a hit brings the barrel pile down.
void BM_PlayBarrels(benchmark::State& state) {
    PlayCourse(state, {7, 71});
}
// The bar: bottles shattering.
void BM_PlayBottles(benchmark::State& state) {
    PlayCourse(state, {1, 11});
}
// The archery field: bursts of arrows into targets with health.
void BM_PlayArchery(benchmark::State& state) {
    PlayCourse(state, {8, 81});
}
void BM_PlayPlates(benchmark::State& state) {
    PlayCourse(state, {9, 91});
}
// The themes left: logs, the farm and the garage.
void BM_PlayLogs(benchmark::State& state) {
    PlayCourse(state, {2, 21});
}
void BM_PlayFarm(benchmark::State& state) {
    PlayCourse(state, {3, 31});
}
void BM_PlayGarage(benchmark::State& state) {
    PlayCourse(state, {5, 51});
}
// Every tenth level races the boss.
void BM_PlayBossLevel(benchmark::State& state) {
    PlayCourse(state, {0, 9});
}

// A screen with nobody touching it: the main menu, or the shop over it.
void IdleScreen(benchmark::State& state, const Setup& s) {
    Play play(s);
    play.engine().RunSeconds(1.0, kStep);
    if (s.shop) {
        UIManager* ui = UIManager::Instance;
        if (!ui) {
            state.SkipWithError("no screens to open the shop on");
            return;
        }
        ui->OpenShopMenu();
        play.engine().RunSeconds(1.0, kStep);  // the sheet slides in
    }
    Measure(state, play);
}
void BM_IdleMainMenu(benchmark::State& state) {
    IdleScreen(state, {0, 1, false});
}
void BM_IdleShop(benchmark::State& state) {
    IdleScreen(state, {0, 1, false, true});
}

#define RR_PLAY_BENCH(fn) \
    BENCHMARK(fn)->Iterations(kFrames)->Unit(benchmark::kMicrosecond)->UseRealTime()

RR_PLAY_BENCH(BM_PlayClassic);
RR_PLAY_BENCH(BM_PlayCity);
RR_PLAY_BENCH(BM_PlayCell);
RR_PLAY_BENCH(BM_PlayBarrels);
RR_PLAY_BENCH(BM_PlayBottles);
RR_PLAY_BENCH(BM_PlayArchery);
RR_PLAY_BENCH(BM_PlayPlates);
RR_PLAY_BENCH(BM_PlayLogs);
RR_PLAY_BENCH(BM_PlayFarm);
RR_PLAY_BENCH(BM_PlayGarage);
RR_PLAY_BENCH(BM_PlayBossLevel);
RR_PLAY_BENCH(BM_IdleMainMenu);
RR_PLAY_BENCH(BM_IdleShop);

}  // namespace

int main(int argc, char** argv) {
    // The game's info lines would drown the table; warnings and errors still show.
    rr::Log::SetSink([](rr::LogLevel level, std::string_view text) {
        if (level != rr::LogLevel::Info) rr::Log::StderrSink(level, text);
    });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
