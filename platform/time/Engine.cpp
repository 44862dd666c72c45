/*
 * Drives the game one frame at a time: a step moves the clock first, then runs the registered
 * systems phase by phase, with scene starts, hooks, delayed calls, end-of-frame waits and destroys
 * between them. Step, RunFrames and RunSeconds turn seconds into ticks and all end in StepTicks,
 * where the clock is advanced. A file-level pointer names the newest engine, and each engine
 * remembers the one it replaced.
 */
#include "platform/time/Engine.h"

#include <algorithm>
#include <cmath>

namespace rr {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(uint64_t seed) : random(seed), scene_(std::make_unique<Scene>(this)) {
    previous_ = g_current;
    g_current = this;
    endWaits_.reserve(16);
    endWork_.reserve(16);
}

Engine::~Engine() {
    // Scene hooks may still reach the engine while the scene is torn down.
    scene_.reset();
    scheduler.Clear();
    systems_.clear();
    services_.clear();
    while (!serviceOrder_.empty()) serviceOrder_.pop_back();
    // Engines nest: the pointer goes back to the engine before this one, which relies on the inner
    // engine being destroyed first.
    if (g_current == this) g_current = previous_;
}

Engine* Engine::Current() {
    return g_current;
}

int64_t Engine::UnixSeconds() const {
    if (!reproducible) return Clock::UnixSeconds();
    return kReproducibleEpoch + clock.unscaledTicks / kTicksPerSecond;
}

int Engine::AddSystem(Phase phase, System system) {
    systems_.push_back({nextSystemId_, phase, std::move(system)});
    return nextSystemId_++;
}

void Engine::RemoveSystem(int id) {
    std::erase_if(systems_, [id](const Hooked& h) { return h.id == id; });
}

void Engine::AtEndOfFrame(Component& owner, std::function<void()> f) {
    endWaits_.push_back({Ref<Component>(&owner), std::move(f)});
}

void Engine::RunPhase(Phase p) {
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i].phase == p) systems_[i].run(*this);
}

void Engine::Step(float unscaledDelta) {
    StepTicks(ToTicks(unscaledDelta));
}

void Engine::StepTicks(Ticks unscaledDelta) {
    unscaledDelta = std::max<Ticks>(0, unscaledDelta);
    // An infinite or not-a-number scale counts as 1 and a negative one as 0, so scaled time never
    // runs backwards.
    const float scale = std::isfinite(clock.timeScale) ? std::max(0.0f, clock.timeScale) : 1.0f;
    const Ticks scaledDelta = scale == 1.0f
                                  ? unscaledDelta
                                  : ToTicks(ToSeconds(unscaledDelta) * static_cast<double>(scale));
    clock.unscaledDeltaTicks = unscaledDelta;
    clock.deltaTicks = scaledDelta;
    clock.unscaledDeltaTime = static_cast<float>(ToSeconds(unscaledDelta));
    clock.deltaTime = static_cast<float>(ToSeconds(scaledDelta));
    // The first frame runs at time 0 with the step as its delta.
    if (framesRun_ > 0) {
        clock.unscaledTicks += unscaledDelta;
        clock.ticks += scaledDelta;
        clock.unscaledTime = ToSeconds(clock.unscaledTicks);
        clock.time = ToSeconds(clock.ticks);
        ++clock.frame;
    }
    ++framesRun_;
    Scene& s = *scene_;
    RunPhase(Phase::Input);
    RunPhase(Phase::Physics);
    s.RunStarts();
    s.RunFrameHooks();
    scheduler.RunDue();
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Constraints);
    RunPhase(Phase::Layout);
    if (!endWaits_.empty()) {
        endWork_.clear();
        // The swap sends waits added by these callbacks to the next frame and keeps the list being
        // walked from growing under the loop.
        endWork_.swap(endWaits_);
        for (auto& w : endWork_)
            if (w.owner) w.f();
        endWork_.clear();
    }
    s.RunDestroys();
    RunPhase(Phase::Render);
}

void Engine::RunFrames(uint64_t frames, float step) {
    const Ticks t = ToTicks(step);
    for (uint64_t i = 0; i < frames; ++i) StepTicks(t);
}

void Engine::RunSeconds(double seconds, float step) {
    const Ticks t = ToTicks(step), total = ToTicks(seconds);
    if (t <= 0) return;
    // Rounds up to cover the whole span: 1 s in steps of 0.3 s is 720720000 / 216216000, about
    // 3.33, so 4 frames run.
    RunFrames(static_cast<uint64_t>((total + t - 1) / t), step);
}

}  // namespace rr
