// Settings store costs: the game reads settings often (every screen, every
// level) and saves on every wallet change, so reads must cost next to nothing
// and a save must stay a few milliseconds at most.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/SettingsStore.h"

namespace {

struct BenchFolder {
    std::filesystem::path path;
    BenchFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "rr-bench-XXXXXX").string();
        if (::mkdtemp(tmpl.data())) path = tmpl;
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// A store holding about as many keys as a long-played game does.
void Fill(rr::SettingsStore& s) {
    for (int i = 0; i < 200; ++i) s.SetInt("currentSkin" + std::to_string(i), i);
    s.SetInt("level", 120);
    s.SetInt("dollar", 5400);
    s.SetString("name", "Player");
    s.Save();
}

void BM_GetInt(benchmark::State& state) {
    BenchFolder dir;
    rr::SettingsStore s(dir.path / "settings.db");
    Fill(s);
    for (auto _ : state) benchmark::DoNotOptimize(s.GetInt("dollar", 0));
}
BENCHMARK(BM_GetInt);

void BM_GetStringMissing(benchmark::State& state) {
    BenchFolder dir;
    rr::SettingsStore s(dir.path / "settings.db");
    Fill(s);
    for (auto _ : state) benchmark::DoNotOptimize(s.GetString("inputName", "Player"));
}
BENCHMARK(BM_GetStringMissing);

void BM_SetInt(benchmark::State& state) {
    BenchFolder dir;
    rr::SettingsStore s(dir.path / "settings.db");
    Fill(s);
    int v = 0;
    for (auto _ : state) s.SetInt("dollar", ++v);
}
BENCHMARK(BM_SetInt);

// The wallet's pattern: one change, then a durable save.
void BM_SetAndSave(benchmark::State& state) {
    BenchFolder dir;
    rr::SettingsStore s(dir.path / "settings.db");
    Fill(s);
    int v = 0;
    for (auto _ : state) {
        s.SetInt("dollar", ++v);
        benchmark::DoNotOptimize(s.Save());
    }
}
BENCHMARK(BM_SetAndSave)->Unit(benchmark::kMicrosecond);

void BM_Open(benchmark::State& state) {
    BenchFolder dir;
    {
        rr::SettingsStore s(dir.path / "settings.db");
        Fill(s);
    }
    for (auto _ : state) {
        rr::SettingsStore s(dir.path / "settings.db");
        benchmark::DoNotOptimize(s.size());
    }
}
BENCHMARK(BM_Open)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
