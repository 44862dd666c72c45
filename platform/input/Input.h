#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <unordered_set>
#include <variant>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/input/KeyEvent.h"
#include "platform/input/ObjectPointerEvent.h"
#include "platform/input/PointerEvent.h"
#include "platform/input/ScriptedInput.h"

namespace rr {

class Collider;
class Engine;
class GameObject;

// The engine-wide input: engine.Add<Input>(engine), found with
// engine.Get<Input>(). The window and scripted input push events; the frame's
// input phase turns the queue into this frame's state and then delivers
// pointer events to objects (see PointerHandler).
//
// One pointer: the first finger down (or the mouse) is the pointer until it
// comes up; other fingers are ignored. "Down" and "up" are true only in the
// frame of the change, "held" in every frame while down, the down frame
// included. A frame takes at most one change per pointer and per key: a press
// and release queued for the same frame come out in two frames, so that
// every press is seen as held at least once.
class Input {
  public:
    explicit Input(Engine& engine);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    using Queued = std::variant<PointerEvent, KeyEvent>;

    void Push(const PointerEvent& e);
    void Push(const KeyEvent& e);
    size_t queued() const { return queue_.size(); }

    // How many times the queue has been taken (once a frame). An event pushed
    // now is first met by the taking numbered drains().
    uint64_t drains() const { return drains_; }
    // Sees every event the queue accepts, with the taking that first meets it
    // (a session recording keeps them).
    std::function<void(const Queued&, uint64_t drain)> onPush;
    // Called at the start of each frame's input phase, before scripts and the
    // queue: a replayed session pushes the frame's events from here.
    std::function<void(Input&)> feed;

    bool PointerDown() const { return down_; }
    bool PointerHeld() const { return held_; }
    bool PointerUp() const { return up_; }
    // (x, y, 0) in pixels from the bottom-left; kept after the pointer lifts.
    Vec3 pointerPosition() const { return {position_.x, position_.y, 0}; }

    bool KeyDown(Key key) const { return keysDown_.count(key) != 0; }
    bool KeyHeld(Key key) const { return keysHeld_.count(key) != 0; }
    bool KeyUp(Key key) const { return keysUp_.count(key) != 0; }

    // Plays a script from now on, replacing any script still playing.
    void Play(ScriptedInput script);
    bool scriptPlaying() const { return script_.has_value() && !script_->finished(); }
    void StopScript() { script_.reset(); }

    // Pointer events for objects under the main camera's pointer ray.
    bool objectEvents = true;
    // The object pressed and not yet released, if any.
    GameObject* pressedObject() const;

    // The input phase; the engine calls it once a frame.
    void Update();

  private:
    void Accept(const Queued& q);
    bool Apply(const Queued& q);  // false: a second change this frame, keep for later
    void PressObjects();
    template <class F>
    void ForHandlers(F&& f);

    Engine& engine_;
    int systemId_ = 0;
    std::deque<Queued> queue_;
    uint64_t drains_ = 0;
    bool down_ = false, held_ = false, up_ = false;
    int activePointer_ = -1;
    Vec2 position_{0, 0};
    std::unordered_set<Key> keysDown_, keysHeld_, keysUp_;
    std::optional<ScriptedInput> script_;
    double scriptStart_ = 0;
    // The object press in progress.
    Ref<GameObject> pressed_;
    Ref<GameObject> pressedBody_;  // the body's object when it is another one
    Ref<Collider> pressedCollider_;
    ObjectPointerEvent press_;
};

}  // namespace rr
