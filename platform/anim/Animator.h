#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Component.h"

namespace rr {

// A character's state machine: named states (each optionally playing a clip),
// transitions fired by triggers, and states played by name at once.
class Animator : public Component {
  public:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;  // may be empty: a pose-less state
        float speed = 1.0f;
        std::string next;  // state entered when a non-looping clip ends ("" stays)
    };
    struct Transition {
        std::string from;  // "" means any state
        std::string trigger;
        std::string to;
    };

    float speed = 1.0f;
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::string defaultState;

    Animator& AddState(State s);
    Animator& AddTransition(std::string from, std::string trigger, std::string to);

    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;
    // Enters the state now; an unknown name is logged and changes nothing.
    void Play(std::string_view state);

    const std::string& currentState() const { return current_; }
    float stateTime() const { return time_; }

    void OnStart() override;
    void OnFrame() override;

  private:
    const State* Find(std::string_view name) const;
    void Enter(const State& s);
    void ConsumeTriggers();

    std::vector<std::string> triggers_;
    std::string current_;
    float time_ = 0;
};

}  // namespace rr
