#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class Component;

// What a button runs when clicked: operations bound in the scene (a
// component and an operation name, with an optional constant argument) and
// handlers added by code. Handlers run in the order they were added.
class UiEvent {
  public:
    void AddListener(std::function<void()> f);
    void AddOperation(Component& target, std::string operation, OperationArg arg = {});
    // Drops every binding, scene-bound ones included.
    void RemoveAllListeners() { bindings_.clear(); }
    // Replaces every binding with `f` (a spinner element rebinding its button).
    void Set(std::function<void()> f) {
        RemoveAllListeners();
        AddListener(std::move(f));
    }
    size_t count() const { return bindings_.size(); }

    // Runs the bindings; one whose target is gone is skipped. A binding may
    // change the list while it runs: the change counts from the next click.
    void Invoke() const;

  private:
    struct Binding {
        std::function<void()> call;
        Ref<Component> target;
        std::string operation;
        OperationArg arg;
    };
    std::vector<Binding> bindings_;
};

}  // namespace rr
