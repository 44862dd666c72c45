#pragma once
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

namespace rr {

// Where the engine's systems hook into the frame.
enum class Phase { Input, Physics, Tweens, Constraints, Layout, Render };

// One engine: the clock, the scene, delayed calls, the random generator and
// the frame loop that runs the phases in order:
// input -> physics -> starts -> per-frame hooks -> delayed calls -> tweens ->
// constraints ->
// layout -> end-of-frame waits -> deferred destroys -> render.
class Engine {
  public:
    using System = std::function<void(Engine&)>;

    explicit Engine(uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of the running game or test.
    static Engine* Current();

    Clock clock;
    Scheduler scheduler{clock};
    Random random;
    // Set for a run that must repeat to the byte (--seed): the times it
    // reports come from the game clock instead of the system clock.
    bool reproducible = false;

    // Whole seconds since the Unix epoch as the game reports them: the
    // system clock, or in a reproducible run a fixed start plus the game's
    // real time.
    int64_t UnixSeconds() const;
    static constexpr int64_t kReproducibleEpoch = 1767225600;  // 2026-01-01 00:00 UTC

    Scene& scene() { return *scene_; }

    // Engine-wide systems (tweens, physics, input, renderer, services), one
    // of each type, created by the app or a test. They outlive the scene.
    template <class T, class... A>
    T& Add(A&&... args) {
        auto p = std::make_shared<T>(std::forward<A>(args)...);
        T& ref = *p;
        services_[typeid(T)] = p;
        serviceOrder_.push_back(std::move(p));
        return ref;
    }
    template <class T>
    T* Get() const {
        auto it = services_.find(typeid(T));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Systems run in registration order within their phase.
    int AddSystem(Phase phase, System system);
    void RemoveSystem(int id);

    // Runs `f` at the end of the current frame, after layout (or of the next
    // frame when called after that point). Dropped when `owner` is gone.
    void AtEndOfFrame(Component& owner, std::function<void()> f);

    // One frame of `unscaledDelta` real seconds (to the nearest tick).
    void Step(float unscaledDelta);
    // One frame of exactly `unscaledDelta` ticks of real time.
    void StepTicks(Ticks unscaledDelta);
    // Headless: `frames` frames of a fixed step.
    void RunFrames(uint64_t frames, float step = 1.0f / 60.0f);
    // Headless: enough fixed frames to cover `seconds` of real time.
    void RunSeconds(double seconds, float step = 1.0f / 60.0f);

    uint64_t framesRun() const { return framesRun_; }

  private:
    struct Hooked {
        int id;
        Phase phase;
        System run;
    };
    struct EndWait {
        Ref<Component> owner;
        std::function<void()> f;
    };
    void RunPhase(Phase p);

    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::shared_ptr<void>> serviceOrder_;  // destroyed last to first
    std::unique_ptr<Scene> scene_;
    std::vector<Hooked> systems_;
    std::vector<EndWait> endWaits_;
    std::vector<EndWait> endWork_;
    int nextSystemId_ = 1;
    uint64_t framesRun_ = 0;
    Engine* previous_ = nullptr;
};

}  // namespace rr
