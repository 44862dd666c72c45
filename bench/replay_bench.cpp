// What recording a session costs: the same minute of bot play (three levels
// from a fresh install, the same seed) run plain and recorded, twice each in
// turn, every frame timed on its own (and once more with only the trace on,
// to tell its lines' cost from the recorder's). Reports the median and p99
// frame of each, the recording's share of the median frame (goal: under 2 %),
// and the replay file's size per minute of play.
#include <benchmark/benchmark.h>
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
#include "app/ReplayFile.h"
#include "app/ReplayRecorder.h"
#include "content/GameScene.h"
#include "platform/services/Services.h"
#include "platform/services/Trace.h"
#include "platform/time/Engine.h"

namespace {

using namespace rr;

constexpr float kStep = 1.0f / 60.0f;
constexpr int kFrames = 3600;  // one minute of play

struct Minute {
    std::vector<double> us;  // each frame's time
    uint64_t bytes = 0;      // the recording's size
};

enum class Kind { Plain, TraceOnly, Recorded };

Minute PlayMinute(Kind kind) {
    const bool recorded = kind == Kind::Recorded;
    std::string tmpl = (std::filesystem::temp_directory_path() / "rr-replay-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(tmpl.data()) ? tmpl : "";
    Minute out;
    {
        Engine engine(1);
        std::unique_ptr<ReplayRecorder> recorder;
        if (recorded) {
            recorder = std::make_unique<ReplayRecorder>(engine);
            recorder->ListenToTrace(engine.Add<Trace>(&engine));
            recorder->ListenToClock();
            recorder->AddRunPath(folder.string(), "<data>");
        } else if (kind == Kind::TraceOnly) {
            // The trace on with nobody reading it: what building its lines costs.
            engine.Add<Trace>(&engine).SetLineTap([](std::string_view, std::string_view) {});
        }
        ServiceOptions options;
        options.dataDir = folder;
        InstallServices(engine, options);
        InstallEngineSystems(engine);
        if (recorder) {
            recorder->ListenToInput();
            ReplayFile header;
            std::string error;
            recorder->Open(folder / "replay.jsonl", header, error);
        }
        BuildGameScene(engine);
        engine.scene().Load();
        AutoplayBot bot(engine, 3, 0.8f, 7919 + 17);
        out.us.reserve(kFrames);
        for (int i = 0; i < kFrames; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            if (recorder)
                recorder->Step(kStep);
            else
                engine.Step(kStep);
            const auto t1 = std::chrono::steady_clock::now();
            out.us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        }
        if (recorder) {
            recorder->Close();
            out.bytes = recorder->bytesWritten();
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return out;
}

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

void BM_RecordingOverhead(benchmark::State& state) {
    std::vector<double> plain, traced, recorded;
    uint64_t bytes = 0;
    for (auto _ : state) {
        // In turn, so that the machine's load falls on both alike.
        for (int round = 0; round < 2; ++round) {
            Minute p = PlayMinute(Kind::Plain);
            Minute t = PlayMinute(Kind::TraceOnly);
            Minute r = PlayMinute(Kind::Recorded);
            plain.insert(plain.end(), p.us.begin(), p.us.end());
            traced.insert(traced.end(), t.us.begin(), t.us.end());
            recorded.insert(recorded.end(), r.us.begin(), r.us.end());
            bytes = r.bytes;
        }
    }
    const double pm = Percentile(plain, 0.5), rm = Percentile(recorded, 0.5);
    state.counters["plain_median_us"] = pm;
    state.counters["plain_p99_us"] = Percentile(plain, 0.99);
    state.counters["traced_median_us"] = Percentile(traced, 0.5);
    state.counters["recorded_median_us"] = rm;
    state.counters["recorded_p99_us"] = Percentile(recorded, 0.99);
    state.counters["overhead_pct"] = pm > 0 ? (rm - pm) / pm * 100.0 : 0;
    state.counters["KiB_per_minute"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_RecordingOverhead)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
