#include "platform/time/Engine.h"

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
    if (g_current == this) g_current = previous_;
}

Engine* Engine::Current() {
    return g_current;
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
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0) unscaledDelta = 0;
    if (framesRun_ > 0) {
        clock.unscaledDeltaTime = unscaledDelta;
        clock.deltaTime = unscaledDelta * clock.timeScale;
        clock.unscaledTime += unscaledDelta;
        clock.time += static_cast<double>(clock.deltaTime);
        ++clock.frame;
    } else {
        // The first frame runs at time 0 with the step as its delta.
        clock.unscaledDeltaTime = unscaledDelta;
        clock.deltaTime = unscaledDelta * clock.timeScale;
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
        endWork_.swap(endWaits_);
        for (auto& w : endWork_)
            if (w.owner) w.f();
        endWork_.clear();
    }
    s.RunDestroys();
    RunPhase(Phase::Render);
}

void Engine::RunFrames(uint64_t frames, float step) {
    for (uint64_t i = 0; i < frames; ++i) Step(step);
}

void Engine::RunSeconds(double seconds, float step) {
    const auto frames = static_cast<uint64_t>(std::ceil(seconds / step - 1e-9));
    RunFrames(frames, step);
}

}  // namespace rr
