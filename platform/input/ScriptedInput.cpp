/*
 * Builds a list of events in time order and pushes those that are due into Input. The builder
 * methods all end in Insert, which checks the time and finds the place. FeedUntil moves next_
 * forward through the list and Rewind sets it back. Finish building before feeding, since
 * inserting ahead of next_ shifts the entries under it.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/input/Input.h"

namespace rr {

ScriptedInput& ScriptedInput::Insert(double time, Event e) {
    if (!std::isfinite(time) || time < 0)
        throw std::invalid_argument("scripted input: event time " + std::to_string(time) +
                                    " must be finite and >= 0");
    // upper_bound places the entry after those of equal time: adding 2 to times 1, 2, 2, 3 puts it
    // at index 3.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), time,
                               [](double t, const Entry& x) { return t < x.time; });
    entries_.insert(at, Entry{time, std::move(e)});
    return *this;
}

ScriptedInput& ScriptedInput::Add(double time, const PointerEvent& e) {
    if (!std::isfinite(e.position.x) || !std::isfinite(e.position.y))
        throw std::invalid_argument("scripted input: pointer position must be finite");
    return Insert(time, e);
}

ScriptedInput& ScriptedInput::Add(double time, const KeyEvent& e) {
    return Insert(time, e);
}

ScriptedInput& ScriptedInput::Down(double time, Vec2 p) {
    return Add(time, PointerEvent{PointerEvent::Type::Down, p, 0});
}
ScriptedInput& ScriptedInput::Move(double time, Vec2 p) {
    return Add(time, PointerEvent{PointerEvent::Type::Move, p, 0});
}
ScriptedInput& ScriptedInput::Up(double time, Vec2 p) {
    return Add(time, PointerEvent{PointerEvent::Type::Up, p, 0});
}

ScriptedInput& ScriptedInput::Tap(double time, Vec2 p, double hold) {
    Down(time, p);
    // A negative hold counts as 0. The release then has the same time as the press but still
    // follows it, as it is added second.
    return Up(time + std::max(hold, 0.0), p);
}

ScriptedInput& ScriptedInput::Drag(double time, Vec2 from, Vec2 to, double duration, int steps,
                                   double hold) {
    // Both checks come before the first Down, so a bad duration or hold leaves the script
    // unchanged.
    if (!std::isfinite(duration) || duration < 0)
        throw std::invalid_argument("scripted input: drag duration must be finite and >= 0");
    if (!std::isfinite(hold) || hold < 0)
        throw std::invalid_argument("scripted input: drag hold must be finite and >= 0");
    steps = std::max(steps, 1);
    Down(time, from);
    // Starts at 1 because Down already covers the first point. From x 0 to 100 at time 1, with
    // duration 0.4 and 4 steps, moves reach 25, 50, 75 and 100 at about 1.1, 1.2, 1.3 and 1.4.
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Move(time + duration * t, from + (to - from) * t);
    }
    return Up(time + duration + hold, to);
}

ScriptedInput& ScriptedInput::KeyDown(double time, Key key) {
    return Add(time, KeyEvent{key, true});
}
ScriptedInput& ScriptedInput::KeyUp(double time, Key key) {
    return Add(time, KeyEvent{key, false});
}
ScriptedInput& ScriptedInput::KeyPress(double time, Key key, double hold) {
    KeyDown(time, key);
    return KeyUp(time + std::max(hold, 0.0), key);
}

double ScriptedInput::duration() const {
    return entries_.empty() ? 0.0 : entries_.back().time;
}

void ScriptedInput::FeedUntil(double elapsed, Input& input) {
    // A slow frame can push several entries at once; Input's queue then spreads them over later
    // frames where they conflict.
    while (next_ < entries_.size() && entries_[next_].time <= elapsed) {
        std::visit([&](const auto& e) { input.Push(e); }, entries_[next_].event);
        ++next_;
    }
}

}  // namespace rr
