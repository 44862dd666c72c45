#include "platform/time/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeName.h"
#include "platform/time/Clock.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

namespace {
// A delay worked out in float arithmetic (0.7f - 0.4f) may miss its decimal by
// a few ticks; a call due at 0.3 must still fire on the frame at 0.3.
constexpr Ticks kDueSlack = kTicksPerSecond / 1000000;
}  // namespace

Scheduler::Scheduler(const Clock& clock) : clock_(clock) {
    heap_.reserve(1024);
}

bool Scheduler::Later(const Call& a, const Call& b) {
    if (a.due != b.due) return a.due > b.due;
    return a.seq > b.seq;
}

bool Scheduler::Add(Component& target, std::string_view name, float delay, float period) {
    const Operation* op = OperationRegistry::Get().Find(target, name);
    const char* obj = target.gameObject() ? target.gameObject()->name.c_str() : "?";
    if (!op) {
        Log::Errorf("cannot schedule unknown operation '{}' on a {} of '{}'", name,
                    TypeName(typeid(target)), obj);
        return false;
    }
    if (op->argIndex != 0) {
        Log::Errorf("cannot schedule '{}' on '{}': it takes an argument", name, obj);
        return false;
    }
    if (!std::isfinite(delay) || (period >= 0 && !std::isfinite(period))) {
        Log::Errorf("cannot schedule '{}' on '{}': delay or period is not a number", name, obj);
        return false;
    }
    Ticks due = clock_.ticks + ToTicks(delay);
    if (inPass_) due = std::max(due, passNow_);  // never ahead of calls already due
    const Ticks every = period < 0 ? -1 : ToTicks(period);
    heap_.push_back(Call{due, nextSeq_++, every, &target, target.life(), op});
    std::push_heap(heap_.begin(), heap_.end(), Later);
    return true;
}

bool Scheduler::Schedule(Component& t, std::string_view name, float delay) {
    return Add(t, name, delay, -1.0f);
}

bool Scheduler::ScheduleRepeating(Component& t, std::string_view name, float first, float period) {
    return Add(t, name, first, std::max(0.0f, period));
}

template <class Pred>
void Scheduler::RemoveIf(Pred pred) {
    const size_t before = heap_.size();
    std::erase_if(heap_, pred);
    if (heap_.size() != before) std::make_heap(heap_.begin(), heap_.end(), Later);
}

void Scheduler::CancelAll(const Component& t) {
    RemoveIf([&](const Call& c) { return c.target == &t; });
}

void Scheduler::Cancel(const Component& t, std::string_view name) {
    RemoveIf([&](const Call& c) { return c.target == &t && c.op->name == name; });
}

bool Scheduler::IsPending(const Component& t, std::string_view name) const {
    return std::any_of(heap_.begin(), heap_.end(),
                       [&](const Call& c) { return c.target == &t && c.op->name == name; });
}

bool Scheduler::IsPending(const Component& t) const {
    return std::any_of(heap_.begin(), heap_.end(), [&](const Call& c) { return c.target == &t; });
}

void Scheduler::RunDue() {
    passStart_ = nextSeq_;
    passNow_ = clock_.ticks + kDueSlack;
    inPass_ = true;
    while (!heap_.empty()) {
        const Call& top = heap_.front();
        // Calls added during this pass sort after every older due call (see
        // Add), so reaching one means the pass is done.
        if (top.due > passNow_ || top.seq >= passStart_) break;
        std::pop_heap(heap_.begin(), heap_.end(), Later);
        Call call = std::move(heap_.back());
        heap_.pop_back();
        auto life = call.life.lock();
        if (!life || !life->alive) continue;
        if (call.period >= 0) {
            // Re-arm before the call so that the operation can cancel itself.
            Call next = call;
            next.due = std::max(call.due + call.period, passNow_);
            next.seq = nextSeq_++;
            heap_.push_back(std::move(next));
            std::push_heap(heap_.begin(), heap_.end(), Later);
        }
        try {
            call.op->call(*call.target, OperationArg{});
        } catch (const ContentError& e) {
            // A broken delayed call is dropped with its repeats; the game plays on.
            Component* target = call.target;
            CancelAll(*target);
            target->gameObject()->scene()->SwitchOff(*target, e);
        }
    }
    inPass_ = false;
}

}  // namespace rr
