// The section store's file work for the game's three sections: encoding,
// decoding, and a whole load and save of the file (the save includes the
// flush to disk that makes it durable).
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>

#include "services/Database.h"
#include "services/NrbfReader.h"
#include "services/NrbfWriter.h"

namespace {

using namespace Zorvad;

Map GameStore() {
    Map askCount, askIndex, unlocked;
    askCount.Set(RewardedType::Gun, 0);
    askIndex.Set(RewardedType::Gun, 4);
    BoolArray guns(17, false);
    guns[0] = guns[3] = true;
    unlocked.Set(RewardedType::Gun, guns);
    Map unlock;
    unlock.Set("askCount", askCount);
    unlock.Set("askIndex", askIndex);
    unlock.Set("unlocked", unlocked);
    unlock.Set("lastUnlocked", RewardedType::None);
    Map claim;
    claim.Set("index", 1);
    claim.Set("isTaken", BoolArray{true, false, false});
    claim.Set("count", 3);
    Map notification;
    notification.Set("isRequested", true);
    notification.Set("isGranted", false);
    notification.Set("msgIndex", 2);
    Map store;
    store.Set("UNLOCK", unlock);
    store.Set("CLAIM", claim);
    store.Set("NOTIFICATION", notification);
    return store;
}

void BM_EncodeStore(benchmark::State& state) {
    const Map store = GameStore();
    for (auto _ : state) benchmark::DoNotOptimize(NrbfWriter::Encode(store));
    state.counters["bytes"] = static_cast<double>(NrbfWriter::Encode(store).size());
}
BENCHMARK(BM_EncodeStore);

void BM_DecodeStore(benchmark::State& state) {
    const std::string bytes = NrbfWriter::Encode(GameStore());
    for (auto _ : state) benchmark::DoNotOptimize(NrbfReader::DecodeMap(bytes));
}
BENCHMARK(BM_DecodeStore);

struct Folder {
    Folder()
        : path(std::filesystem::temp_directory_path() /
               fmt::format("zorvad-bench-{}", ::getpid())) {
        std::filesystem::create_directories(path);
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

void BM_DatabaseLoadSection(benchmark::State& state) {
    Folder folder;
    Database db(folder.path);
    const Map store = GameStore();
    for (const MapEntry& e : store) db.Save(std::get<std::string>(e.key), *e.value.As<Map>());
    for (auto _ : state) benchmark::DoNotOptimize(db.Load("UNLOCK"));
}
BENCHMARK(BM_DatabaseLoadSection);

void BM_DatabaseSaveSection(benchmark::State& state) {
    Folder folder;
    Database db(folder.path);
    const Map store = GameStore();
    for (const MapEntry& e : store) db.Save(std::get<std::string>(e.key), *e.value.As<Map>());
    const Map claim = store.GetMap("CLAIM");
    for (auto _ : state) benchmark::DoNotOptimize(db.Save("CLAIM", claim));
}
BENCHMARK(BM_DatabaseSaveSection)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
