/*
 * Arms a single trigger, either a frame check in the input phase or a trace line listener, and
 * sends the process SIGKILL when it is met.
 */
#include "app/TestKill.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>

#include "platform/services/Trace.h"
#include "platform/time/Engine.h"

namespace rr {

TestKill::TestKill(Engine& engine, KillPoint point) : engine_(engine), point_(std::move(point)) {
    if (point_.atFrame) {
        system_ = engine_.AddSystem(Phase::Input, [this](Engine& e) {
            // A frame number that has already passed still kills, at the next input phase.
            if (e.clock.frame >= point_.frame) Die();
        });
        return;
    }
    trace_ = engine_.Get<Trace>();
    if (!trace_) return;
    listener_ = trace_->AddLineListener([this](std::string_view kind, const nlohmann::json& f) {
        if (kind != point_.kind) return;
        if (!point_.field.empty()) {
            const auto it = f.is_object() ? f.find(point_.field) : f.end();
            if (it == f.end()) return;
            // Strings compare without their quotes and other values as JSON text, so the number 3
            // matches "3".
            const std::string value = it->is_string() ? it->get<std::string>() : it->dump();
            if (value != point_.value) return;
        }
        if (++seen_ >= point_.count) Die();
    });
}

TestKill::~TestKill() {
    if (system_) engine_.RemoveSystem(system_);
    if (trace_ && listener_) trace_->RemoveLineListener(listener_);
}

void TestKill::Die() {
    // What is on disk is what a real kill leaves: flush nothing more.
    ::kill(::getpid(), SIGKILL);
    // Keeps the function from returning until the signal takes effect.
    for (;;) ::pause();
}

}  // namespace rr
