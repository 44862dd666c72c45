#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

// A list of actions set up by the content and raised by game code: calls of
// named operations (with an optional constant argument), animation triggers
// and plain actions (playing a sound). Raising an empty event does nothing;
// actions whose target is gone are skipped.
class SceneEvent {
  public:
    struct Action {
        Ref<Component> target;
        std::string operation;
        OperationArg argument;
        Ref<Animator> animator;
        std::string trigger;
        std::function<void()> run;
    };

    SceneEvent& AddCall(Component* target, std::string operation, OperationArg argument = {});
    SceneEvent& AddTrigger(Animator* animator, std::string trigger);
    SceneEvent& AddAction(std::function<void()> run);

    void Raise() const;
    bool empty() const { return actions_.empty(); }
    size_t size() const { return actions_.size(); }
    void Clear() { actions_.clear(); }

  private:
    std::vector<Action> actions_;
};

}  // namespace rr
