// One physics step while 300 dynamic bodies fall onto a floor and settle
// (boxes, spheres and barrels, with listeners), with 20 projectiles in flight
// at 60 u/s across the gallery through a row of thin trigger boards.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/time/Engine.h"

namespace {

using namespace rr;

class Counter : public Component, public ContactListener {
  public:
    void OnContactBegin(const Contact& c) override { speed += c.relativeSpeed; }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnTriggerEnter(Collider&) override { ++enters; }
    float speed = 0;
    int stays = 0;
    int enters = 0;
};

struct Gallery {
    Engine engine;
    PhysicsWorld& world = engine.Add<PhysicsWorld>(engine);
    std::vector<GameObject*> shots;

    Gallery() {
        Scene& s = engine.scene();
        GameObject* floor = s.CreateObject("floor");
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>(Vec3{60, 1, 60});
        for (int i = 0; i < 300; ++i) {
            GameObject* o = s.CreateObject("target");
            const int x = i % 10, z = (i / 10) % 10, y = i / 100;
            o->transform().SetPosition({x * 1.1f - 5, 0.6f + y * 1.2f, z * 1.1f - 5});
            o->transform().SetEulerAngles({0, static_cast<float>(i * 37 % 90), 5});
            switch (i % 3) {
                case 0:
                    o->AddComponent<BoxCollider>(Vec3{0.8f, 0.8f, 0.8f});
                    break;
                case 1:
                    o->AddComponent<SphereCollider>(0.4f);
                    break;
                default:
                    o->AddComponent<CylinderCollider>(0.35f, 0.8f);
                    break;
            }
            o->AddComponent<Rigidbody>()->SetMass(1 + static_cast<float>(i % 4));
            o->AddComponent<Counter>();
        }
        for (int i = 0; i < 10; ++i) {
            GameObject* board = s.CreateObject("board");
            board->transform().SetPosition({-20.0f + i * 4, 8, 0});
            board->AddComponent<BoxCollider>(Vec3{0.05f, 6, 30})->SetTrigger(true);
        }
        for (int i = 0; i < 20; ++i) {
            GameObject* shot = s.CreateObject("shot");
            shot->AddComponent<SphereCollider>(0.05f);
            auto* b = shot->AddComponent<Rigidbody>();
            b->SetMass(0.1f);
            b->SetUseGravity(false);
            b->SetCollisionDetection(CollisionDetection::Continuous);
            shot->AddComponent<Counter>();
            shots.push_back(shot);
        }
        s.Load();
        Launch();
    }

    // Projectiles back to the start, flying +x above the pile.
    void Launch() {
        for (size_t i = 0; i < shots.size(); ++i) {
            shots[i]->transform().SetPosition({-25.0f - static_cast<float>(i % 5),
                                               6.0f + static_cast<float>(i % 4),
                                               -10.0f + static_cast<float>(i)});
            shots[i]->GetComponent<Rigidbody>()->SetVelocity({60, 0, 0});
        }
    }
};

// A fresh pile is dropped every 150 steps (3 s: the fall and the settling);
// the time is the mean step over those 3 s.
void BM_PhysicsStepSettlingPile(benchmark::State& state) {
    auto gallery = std::make_unique<Gallery>();
    gallery->world.SyncTransforms();
    int step = 0;
    for (auto _ : state) {
        gallery->world.Simulate();
        ++step;
        if (step % 50 == 0) gallery->Launch();
        if (step % 150 == 0) {
            state.PauseTiming();
            gallery = std::make_unique<Gallery>();
            gallery->world.SyncTransforms();  // building the bodies is not a step
            state.ResumeTiming();
        }
    }
    state.counters["bodies"] = static_cast<double>(gallery->world.bodyCount());
}
BENCHMARK(BM_PhysicsStepSettlingPile)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1500)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same gallery 6 s after the drop: the boxes rest, but spheres and barrels
// still roll about the spread pile (they keep rolling on a flat floor, as they
// should), so most of it stays awake.
void BM_PhysicsStepPileAfterSixSeconds(benchmark::State& state) {
    Gallery gallery;
    for (int i = 0; i < 300; ++i) gallery.world.Simulate();
    int step = 0;
    for (auto _ : state) {
        gallery.world.Simulate();
        if (++step % 50 == 0) gallery.Launch();
    }
}
BENCHMARK(BM_PhysicsStepPileAfterSixSeconds)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
