// The section store's file work for the game's three sections: encoding,
// decoding, and a whole load and save of the file (the save includes the
// flush to disk that makes it durable).
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/AdsNetwork.h"
#include "platform/services/PlatformInfo.h"
#include "platform/services/Trace.h"
#include "platform/storage/Files.h"
#include "platform/time/Engine.h"
#include "platform/time/OperationRegistry.h"
#include "services/AdScreenOverlay.h"
#include "services/ClaimAdaptor.h"
#include "services/Database.h"
#include "services/NrbfReader.h"
#include "services/NrbfWriter.h"
#include "services/OstrelAdaptor.h"
#include "services/UnlockAdaptor.h"
#include "services/ZRVManager.h"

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

// The hub with its adaptors on a headless engine, the store in `folder`.
struct HubRun {
    explicit HubRun(const std::filesystem::path& folder, bool developmentRun = false) {
        rr::SetDataFolder(folder);
        rr::Trace& trace = engine.Add<rr::Trace>(&engine);
        engine.Add<rr::PlatformInfo>().developmentRun = developmentRun;
        engine.Add<rr::AdsNetwork>(trace);
        engine.AddSystem(rr::Phase::Input, [](rr::Engine& e) {
            e.Get<rr::AdsNetwork>()->Advance(e.clock.unscaledDeltaTime);
        });
        rr::GameObject* root = engine.scene().CreateObject("ZRVManager");
        hub = root->AddComponent<ZRVManager>();
        unlock = root->AddComponent<UnlockAdaptor>();
        claim = root->AddComponent<ClaimAdaptor>();
        ad = root->AddComponent<OstrelAdaptor>();
        hub->ad = ad;
        rr::GameObject* screen = engine.scene().CreateObject("AdScreen");
        screen->AddComponent<AdScreenOverlay>()->panel =
            engine.scene().CreateObject("Panel", screen);
        engine.scene().Load();
        engine.Step(1.0f / 60.0f);
    }
    ~HubRun() { rr::SetDataFolder({}); }

    rr::LogCapture quiet;
    rr::Engine engine;
    ZRVManager* hub = nullptr;
    UnlockAdaptor* unlock = nullptr;
    ClaimAdaptor* claim = nullptr;
    OstrelAdaptor* ad = nullptr;
};

class Rewarded : public rr::Component {
  public:
    int granted = 0;
    static void DeclareOperations(rr::OperationTable<Rewarded>& ops) {
        ops.Add("Callback", &Rewarded::Callback);
    }
    void Callback(bool isRewarded) { granted += isRewarded ? 1 : 0; }
};

// A frame of a run with the hub, the ads adaptor and the ad screen and no ad
// showing: what the framework adds to every frame.
void BM_FrameWithHub(benchmark::State& state) {
    Folder folder;
    HubRun run(folder.path);
    for (auto _ : state) run.engine.Step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWithHub);

// One rewarded request answered at once (a development run): the contract's
// own work, name lookup and callback included.
void BM_RewardedContract(benchmark::State& state) {
    Folder folder;
    HubRun run(folder.path, /*developmentRun=*/true);
    auto* caller = run.engine.scene().CreateObject("Caller")->AddComponent<Rewarded>();
    for (auto _ : state) run.ad->ShowRewarded(RewardedType::ClaimMultiply, caller, "Callback", -1);
    if (caller->granted != static_cast<int>(state.iterations())) state.SkipWithError("lost");
}
BENCHMARK(BM_RewardedContract);

// A walk of the gun ledger: read-free, but each walk rewrites the store file.
void BM_UnlockWalkAndSave(benchmark::State& state) {
    Folder folder;
    HubRun run(folder.path);
    run.unlock->init({{RewardedType::Gun, 17}}, {RewardedType::Jersey}, {0});
    for (int i = 0; i < 17; i += 2) run.unlock->UnlockItem(RewardedType::Gun, i, false);
    for (auto _ : state) benchmark::DoNotOptimize(run.unlock->GetNextLockedItem(RewardedType::Gun));
}
BENCHMARK(BM_UnlockWalkAndSave)->Unit(benchmark::kMicrosecond);

// A claim offer once the walk stays on the last offer (one save each).
void BM_ClaimOffer(benchmark::State& state) {
    Folder folder;
    HubRun run(folder.path);
    run.claim->init({RewardedType::Claim3x, RewardedType::Claim4x, RewardedType::Claim5x});
    for (auto _ : state) benchmark::DoNotOptimize(run.claim->GetClaim(50, 100));
}
BENCHMARK(BM_ClaimOffer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
