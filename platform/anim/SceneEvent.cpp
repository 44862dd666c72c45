/*
 * Collects actions and runs them in the order they were added. Each Add method fills the fields of
 * one kind of action and leaves the others empty, and Raise tests all three kinds on every entry.
 */
#include "platform/anim/SceneEvent.h"

namespace rr {

SceneEvent& SceneEvent::AddCall(Component* target, std::string operation, OperationArg argument) {
    Action a;
    a.target = target;
    a.operation = std::move(operation);
    a.argument = std::move(argument);
    actions_.push_back(std::move(a));
    return *this;
}

SceneEvent& SceneEvent::AddTrigger(Animator* animator, std::string trigger) {
    Action a;
    a.animator = animator;
    a.trigger = std::move(trigger);
    actions_.push_back(std::move(a));
    return *this;
}

SceneEvent& SceneEvent::AddAction(std::function<void()> run) {
    Action a;
    a.run = std::move(run);
    actions_.push_back(std::move(a));
    return *this;
}

void SceneEvent::Raise() const {
    // Copy: an action may change the event it belongs to.
    const std::vector<Action> actions = actions_;
    // Actions added during the raise wait for the next one, and those cleared during it still run
    // from the copy.
    for (const Action& a : actions) {
        if (Component* c = a.target.get(); c && !a.operation.empty())
            OperationRegistry::Invoke(*c, a.operation, a.argument);
        if (Animator* an = a.animator.get(); an && !a.trigger.empty()) an->SetTrigger(a.trigger);
        if (a.run) a.run();
    }
}

}  // namespace rr
