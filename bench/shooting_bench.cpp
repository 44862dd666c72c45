// Continuous fire in a headless scene: a submachine gun held down for 1,000
// shots (one every 0.1 s) at a stand 12 units down the range, with the
// game's projectiles, pool and catcher from the scene content. One benchmark
// iteration is one 1/60 s frame. After the warm-up the steady state must not
// touch the heap nor create a scene object: new objects or a shot without a
// projectile fail the run; heap allocations are counted and mark the result
// "ALLOCATES". Allocations count operator new and Bullet's own allocator.
#include <benchmark/benchmark.h>

#include <LinearMath/btAlignedAllocator.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "AllocationCounter.h"
#include "content/ShootingContent.h"
#include "game/flow/GameManager.h"
#include "game/flow/GunManager.h"
#include "game/shooting/Gun.h"
#include "game/shooting/ObjectPooler.h"
#include "game/targets/Target.h"
#include "game/targets/ThemeManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/Haptics.h"
#include "platform/services/Trace.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"

namespace {

using namespace rr;

// Bullet allocates through its own hook, not operator new: count those too.
std::atomic<long long> g_bulletAllocations{0};
void* CountedBulletAlloc(size_t size) {
    g_bulletAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void BulletFree(void* p) {
    std::free(p);
}
// Before any Bullet object exists.
[[maybe_unused]] const bool kBulletCounted =
    (btAlignedAllocSetCustom(&CountedBulletAlloc, &BulletFree), true);

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kRateOfFire = 0.1f;
constexpr int kShots = 1000;
constexpr int kWarmUpShots = 50;
constexpr int FramesFor(int shots) {
    return static_cast<int>(shots * kRateOfFire / kFrame);
}

struct Range {
    Engine engine;
    Trace& trace = engine.Add<Trace>(&engine);
    Haptics& haptics = engine.Add<Haptics>(trace);
    Gun* gun = nullptr;

    Range() {
        engine.Add<PhysicsWorld>(engine);
        engine.Add<TweenSystem>(engine);
        Input& input = engine.Add<Input>(engine);
        Scene& s = engine.scene();
        GameObject* managers = s.CreateObject("managers");
        auto* game = managers->AddComponent<GameManager>();
        auto* guns = managers->AddComponent<GunManager>();
        managers->AddComponent<ThemeManager>();

        GameObject* cam = s.CreateObject("camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        cam->transform().SetEulerAngles({0, 90, 0});
        game->cam = &cam->transform();

        GameObject* g = s.CreateObject("gun");
        g->transform().SetPosition({1, -0.3f, 0});
        g->transform().SetEulerAngles({0, 90, 0});
        gun = g->AddComponent<Gun>();
        gun->rateOfFire = kRateOfFire;
        gun->bulletTag = "smgBullet";
        gun->cam = game->cam;
        gun->audioSource = g->AddComponent<AudioSource>();
        GameObject* muzzle = s.CreateObject("muzzle", g);
        muzzle->transform().SetLocalPosition({0, 0, 0.5f});
        gun->shootingBullet = &muzzle->transform();
        for (const char* name : {"flash", "smoke"}) {
            GameObject* fx = s.CreateObject(name, muzzle);
            fx->AddComponent<ParticleSystem>()->burstCount = 12;
            gun->shootingParticles.push_back(&fx->transform());
        }
        guns->allGunScript.push_back(gun);

        GameObject* stand = s.CreateObject("stand");
        stand->tag = "zeroPoint";
        stand->transform().SetPosition({12, 0, 0});
        stand->AddComponent<BoxCollider>(Vec3(0.1f, 6, 6));
        stand->AddComponent<Target>()->targetParent = stand;
        game->targets = {stand, stand, stand};

        BuildShootingContent(s, *guns, nullptr);
        s.Load();
        engine.RunFrames(1, kFrame);
        game->SetMechanicState(MechanicState::SPRAY);
        game->SetGameState(GameState::SHOOTING_START);
        input.Push(PointerEvent{PointerEvent::Type::Down, {270, 480}, 0});
    }
};

// What one run of steady fire did after the warm-up.
struct Fire {
    int shots = 0;
    int withoutProjectile = 0;
    long long newObjects = 0;
    long long heapAllocations = 0;
    long long bulletAllocations = 0;
    long long allocations() const { return heapAllocations + bulletAllocations; }
};

Fire RunFire(benchmark::State& state) {
    Range range;
    range.engine.RunFrames(FramesFor(kWarmUpShots), kFrame);
    const int firedBefore = range.gun->shotsFired();
    const size_t objectsBefore = range.engine.scene().objectCount();
    const long long heapBefore = rr::bench::g_allocations.load();
    const long long bulletBefore = g_bulletAllocations.load();
    for (auto _ : state) range.engine.Step(kFrame);
    Fire fire;
    fire.heapAllocations = rr::bench::g_allocations.load() - heapBefore;
    fire.bulletAllocations = g_bulletAllocations.load() - bulletBefore;
    fire.shots = range.gun->shotsFired() - firedBefore;
    fire.withoutProjectile = range.gun->shotsWithoutProjectile();
    fire.newObjects = static_cast<long long>(range.engine.scene().objectCount()) -
                      static_cast<long long>(objectsBefore);
    state.counters["shots"] = fire.shots;
    state.counters["allocations"] = static_cast<double>(fire.allocations());
    state.counters["heapAllocations"] = static_cast<double>(fire.heapAllocations);
    state.counters["bulletAllocations"] = static_cast<double>(fire.bulletAllocations);
    state.counters["newObjects"] = static_cast<double>(fire.newObjects);
    state.counters["withoutProjectile"] = fire.withoutProjectile;
    state.counters["allocationsPerShot"] =
        fire.shots > 0 ? static_cast<double>(fire.allocations()) / fire.shots : 0.0;
    return fire;
}

// The goal: a full run, no new object, a projectile for every shot, no allocation.
void BM_ContinuousFire(benchmark::State& state) {
    const Fire fire = RunFire(state);
    static char why[160];
    if (fire.shots < kShots - kWarmUpShots) {
        std::snprintf(why, sizeof why, "only %d shots after the warm-up", fire.shots);
        state.SkipWithError(why);
    } else if (fire.newObjects != 0 || fire.withoutProjectile != 0) {
        std::snprintf(why, sizeof why, "steady fire made %lld objects; %d shots had no projectile",
                      fire.newObjects, fire.withoutProjectile);
        state.SkipWithError(why);
    } else if (fire.allocations() != 0) {
        // Still timed, but marked: the goal is no allocation at all.
        state.SetLabel("ALLOCATES");
    }
}

// The same run, only reported: its frame time and counters always show, so
// that two builds can be compared even while one of them misses the goal.
void BM_ContinuousFireReport(benchmark::State& state) {
    RunFire(state);
}

// One second more than the shots need, so that frame rounding never leaves the count short.
BENCHMARK(BM_ContinuousFire)
    ->Iterations(FramesFor(kShots - kWarmUpShots) + 60)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ContinuousFireReport)
    ->Iterations(FramesFor(kShots - kWarmUpShots) + 60)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
