/*
 * Keeps code handlers and scene-bound operations in one list and runs them from a copy.
 */
#include "platform/ui/UiEvent.h"

#include "platform/core/Component.h"

namespace rr {

void UiEvent::AddListener(std::function<void()> f) {
    // An empty function is not added, so Set with one leaves no bindings.
    if (f) bindings_.push_back({std::move(f), {}, {}, {}});
}

void UiEvent::AddOperation(Component& target, std::string operation, OperationArg arg) {
    bindings_.push_back({nullptr, Ref<Component>(&target), std::move(operation), std::move(arg)});
}

void UiEvent::Invoke() const {
    // Handlers may add or clear bindings without disturbing this loop.
    const std::vector<Binding> snapshot = bindings_;
    for (const Binding& b : snapshot) {
        if (b.call) {
            b.call();
        } else if (Component* c = b.target.get()) {
            OperationRegistry::Invoke(*c, b.operation, b.arg);
        }
    }
}

}  // namespace rr
