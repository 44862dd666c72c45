/*
 * Runs a state machine over keyframed clips. Each frame first lets waiting triggers change the
 * state, then advances the current state's clip, fires the events it passed and poses the object.
 * The current state is kept by name and looked up in `states` when needed, so the list may grow
 * between frames. Entry goes through Enter, which resets the time and applies the first pose at
 * once.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/time/Engine.h"

namespace rr {

Animator& Animator::AddState(State s) {
    states.push_back(std::move(s));
    return *this;
}

Animator& Animator::AddTransition(std::string from, std::string trigger, std::string to) {
    transitions.push_back({std::move(from), std::move(trigger), std::move(to)});
    return *this;
}

// With duplicate names the first state wins. The pointer leads into `states`, so it lasts only
// until that vector changes.
const Animator::State* Animator::Find(std::string_view name) const {
    for (const State& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

void Animator::SetTrigger(std::string_view t) {
    // Setting a waiting trigger again adds nothing, so one transition uses it up.
    if (!IsTriggerSet(t)) triggers_.emplace_back(t);
}

void Animator::ResetTrigger(std::string_view t) {
    std::erase(triggers_, std::string(t));
}

bool Animator::IsTriggerSet(std::string_view t) const {
    return std::find(triggers_.begin(), triggers_.end(), t) != triggers_.end();
}

void Animator::Play(std::string_view name) {
    const State* s = Find(name);
    if (!s) {
        Log::Errorf("animator of '{}' has no state '{}'", gameObject()->name, name);
        return;
    }
    Enter(*s);
}

void Animator::Enter(const State& s) {
    current_ = s.name;
    time_ = 0;
    if (s.clip) s.clip->Sample(*gameObject(), 0);
}

void Animator::OnStart() {
    // A state entered before the start is kept; the default fills in only when there is none.
    if (current_.empty() && !defaultState.empty()) Play(defaultState);
}

// For each trigger the first matching transition in list order decides; if its target state does
// not exist, the trigger stays waiting.
void Animator::ConsumeTriggers() {
    // Triggers wait until a transition from the current state takes them.
    for (size_t i = 0; i < triggers_.size();) {
        const Transition* hit = nullptr;
        for (const Transition& t : transitions)
            if (t.trigger == triggers_[i] && (t.from.empty() || t.from == current_)) {
                hit = &t;
                break;
            }
        if (hit && Find(hit->to)) {
            // After the erase, index i holds the next trigger, which is matched against the state
            // just entered. Triggers already passed over wait for the next frame.
            triggers_.erase(triggers_.begin() + static_cast<std::ptrdiff_t>(i));
            Enter(*Find(hit->to));
        } else {
            ++i;
        }
    }
}

void Animator::OnFrame() {
    ConsumeTriggers();
    const State* s = Find(current_);
    // A state without a clip keeps its time at 0 and never follows `next`; only a trigger or Play
    // leaves it.
    if (!s || !s->clip) return;
    const AnimationClip& clip = *s->clip;
    const float before = time_;
    time_ += engine().clock.deltaTime * speed * s->speed;
    // The length must be positive here, or the subtraction below would never end the loop.
    if (clip.loop && clip.length > 0) {
        clip.FireEvents(*gameObject(), before, std::min(time_, clip.length));
        while (time_ > clip.length) {
            time_ -= clip.length;
            // The range excludes its start, so it begins just below 0 to include events at time 0.
            // With length 1 and time 2.5, this fires up to 1.5, then up to 0.5.
            clip.FireEvents(*gameObject(), -1e-6f, time_);
        }
        clip.Sample(*gameObject(), time_);
        return;
    }
    clip.FireEvents(*gameObject(), before, std::min(time_, clip.length));
    clip.Sample(*gameObject(), time_);
    if (time_ >= clip.length && !s->next.empty()) Play(s->next);
}

}  // namespace rr
