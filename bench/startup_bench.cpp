// Start-up with the stores of a player who has played a while: a settings.db
// holding a few dozen keys and the section file the adaptors wrote, from
// launch (services, scene build, load) to the end of the first frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/EngineSetup.h"
#include "content/GameScene.h"
#include "platform/services/Services.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"

namespace {

std::unique_ptr<rr::Engine> Launch(const std::filesystem::path& folder) {
    auto engine = std::make_unique<rr::Engine>(1);
    rr::ServiceOptions options;
    options.dataDir = folder;
    rr::InstallServices(*engine, options);
    rr::InstallEngineSystems(*engine);
    rr::BuildGameScene(*engine);
    engine->scene().Load();
    engine->Step(1.0f / 60.0f);
    return engine;
}

// A data folder as a played game leaves it; made once per run.
const std::filesystem::path& PlayedFolder() {
    static const std::filesystem::path folder = [] {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "rr-startup-bench-XXXXXX").string();
        std::filesystem::path f = ::mkdtemp(tmpl.data()) ? tmpl : "";
        {
            auto engine = Launch(f);  // the first launch writes the section file
            auto* store = engine->Get<rr::SettingsStore>();
            store->SetInt("level", 37);
            store->SetInt("dollar", 12'345);
            store->SetInt("theme", 7);
            store->SetInt("bonusI", 3);
            store->SetInt("currentObstacleIndex", 2);
            for (int p = 1; p <= 10; ++p) store->SetInt("theme" + std::to_string(p) + "Index", p);
            for (int c = 0; c < 4; ++c) store->SetInt("cup" + std::to_string(c), 1);
            for (int g = 0; g < 6; ++g) store->SetInt("currentSkin" + std::to_string(g), 1);
            store->SetString("name", "Robin");
            store->SetInt("inputName", 1);
            store->SetInt("0", 1);
            store->SetInt("1", 1);
            store->Save();
        }
        return f;
    }();
    return folder;
}

void BM_StartUpWithPlayedStores(benchmark::State& state) {
    const auto& folder = PlayedFolder();
    for (auto _ : state) {
        auto engine = Launch(folder);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpWithPlayedStores)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(20)
    ->ComputeStatistics("p99", [](const std::vector<double>& v) {
        std::vector<double> sorted = v;
        std::sort(sorted.begin(), sorted.end());
        return sorted[static_cast<size_t>(0.99 * static_cast<double>(sorted.size() - 1))];
    });

}  // namespace

BENCHMARK_MAIN();
