#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/time/Clock.h"

namespace rr {

class Component;
struct Operation;

// Delayed and repeating calls of named operations, in scaled time.
//
// Calls fire in due-time order, ties in scheduling order. A call scheduled
// while due calls are being processed waits for the next frame, so a zero
// delay means "at the next processing" and a zero period means once a frame.
// Calls of a destroyed component are dropped.
class Scheduler {
  public:
    explicit Scheduler(const Clock& clock);

    // Unknown operation names are logged and nothing is scheduled.
    bool Schedule(Component& target, std::string_view operation, float delay);
    bool ScheduleRepeating(Component& target, std::string_view operation, float firstDelay,
                           float period);
    void CancelAll(const Component& target);
    void Cancel(const Component& target, std::string_view operation);
    bool IsPending(const Component& target, std::string_view operation) const;
    bool IsPending(const Component& target) const;
    size_t pendingCount() const { return heap_.size(); }

    // The delayed-call phase of the frame.
    void RunDue();
    void Clear() { heap_.clear(); }

  private:
    struct Call {
        Ticks due;
        uint64_t seq;
        Ticks period;  // < 0: once
        Component* target;
        std::weak_ptr<LifeToken> life;
        const Operation* op;
    };
    static bool Later(const Call& a, const Call& b);
    bool Add(Component& target, std::string_view operation, float delay, float period);
    template <class Pred>
    void RemoveIf(Pred pred);

    const Clock& clock_;
    std::vector<Call> heap_;
    uint64_t nextSeq_ = 0;
    uint64_t passStart_ = 0;
    Ticks passNow_ = 0;
    bool inPass_ = false;
};

}  // namespace rr
