#pragma once
#include <cstddef>
#include <variant>
#include <vector>

#include "platform/input/KeyEvent.h"
#include "platform/input/PointerEvent.h"

namespace rr {

class Input;

// A timed list of pointer and key events, fed to Input through the same queue
// as a window's events. Times are seconds of real (unscaled) time from the
// moment the script is played; events at equal times keep the order they were
// added in. Input::Play takes a script; tests and the autoplay bot build them.
class ScriptedInput {
  public:
    using Event = std::variant<PointerEvent, KeyEvent>;
    struct Entry {
        double time;
        Event event;
    };

    // Throw std::invalid_argument for a time that is negative or not finite.
    ScriptedInput& Add(double time, const PointerEvent& e);
    ScriptedInput& Add(double time, const KeyEvent& e);

    ScriptedInput& Down(double time, Vec2 position);
    ScriptedInput& Move(double time, Vec2 position);
    ScriptedInput& Up(double time, Vec2 position);
    // Down at `time`, up `hold` seconds later at the same place.
    ScriptedInput& Tap(double time, Vec2 position, double hold = 0.05);
    // Down at `from`, `steps` moves spread over `duration` ending at `to`, then
    // up there `hold` seconds later.
    ScriptedInput& Drag(double time, Vec2 from, Vec2 to, double duration, int steps = 10,
                        double hold = 0.0);
    ScriptedInput& KeyDown(double time, Key key);
    ScriptedInput& KeyUp(double time, Key key);
    ScriptedInput& KeyPress(double time, Key key, double hold = 0.05);

    const std::vector<Entry>& entries() const { return entries_; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // Time of the last event.
    double duration() const;

    // Pushes every event not yet fed whose time is <= `elapsed`.
    void FeedUntil(double elapsed, Input& input);
    bool finished() const { return next_ >= entries_.size(); }
    void Rewind() { next_ = 0; }

  private:
    ScriptedInput& Insert(double time, Event e);
    std::vector<Entry> entries_;  // by time, stable
    size_t next_ = 0;
};

}  // namespace rr
