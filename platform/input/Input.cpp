/*
 * Queues pointer and key events, turns them into the state of one frame and passes presses on to
 * objects. Both Push overloads filter an event and hand it to Accept. Update lets feed and the
 * script add theirs, clears the last frame's changes, then applies events from the front until
 * Apply refuses one. The refused event stays at the front and holds back everything behind it, so
 * pointer and key events keep their order.
 */
#include "platform/input/Input.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/input/PointerHandler.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/time/Engine.h"

namespace rr {

Input::Input(Engine& engine) : engine_(engine) {
    systemId_ = engine.AddSystem(Phase::Input, [this](Engine&) { Update(); });
}

Input::~Input() {
    // The registered callback captures this, so it must not outlive the object.
    engine_.RemoveSystem(systemId_);
}

void Input::Push(const PointerEvent& e) {
    // A window may hand over anything; a position that is not a number is dropped.
    if (!std::isfinite(e.position.x) || !std::isfinite(e.position.y)) return;
    Accept(e);
}

void Input::Push(const KeyEvent& e) {
    if (e.key == Key::Unknown) return;
    Accept(e);
}

void Input::Accept(const Queued& q) {
    queue_.push_back(q);
    if (onPush) onPush(q, drains_);
}

void Input::Play(ScriptedInput script) {
    script.Rewind();
    script_ = std::move(script);
    scriptStart_ = engine_.clock.unscaledTime;
}

GameObject* Input::pressedObject() const {
    return pressed_.get();
}

// True means the event is used up, even if it was ignored. With Down, Up, Down queued, the first
// frame takes the press, the second the release and the third the new press.
bool Input::Apply(const Queued& q) {
    if (const auto* p = std::get_if<PointerEvent>(&q)) {
        switch (p->type) {
            case PointerEvent::Type::Down:
                if (held_) return true;  // another finger while one is down: ignored
                if (down_ || up_) return false;
                held_ = down_ = true;
                activePointer_ = p->pointer;
                position_ = p->position;
                return true;
            case PointerEvent::Type::Move:
                // Moves after this frame's press wait for the next frame, so the
                // press finds what lay under the finger where it came down.
                if (down_) return false;
                // With nothing held, any pointer may move the position; during a press only the
                // active one may.
                if (!held_ || p->pointer == activePointer_) position_ = p->position;
                return true;
            case PointerEvent::Type::Up:
                if (!held_ || p->pointer != activePointer_) return true;
                if (down_ || up_) return false;
                held_ = false;
                up_ = true;
                activePointer_ = -1;
                position_ = p->position;
                return true;
        }
        return true;
    }
    const auto& k = std::get<KeyEvent>(q);
    if (k.down == (keysHeld_.count(k.key) != 0)) return true;  // a repeat, or up while up
    if (keysDown_.count(k.key) || keysUp_.count(k.key)) return false;
    if (k.down) {
        keysHeld_.insert(k.key);
        keysDown_.insert(k.key);
    } else {
        keysHeld_.erase(k.key);
        keysUp_.insert(k.key);
    }
    return true;
}

void Input::Update() {
    if (feed) feed(*this);
    // The small margin absorbs rounding in the subtraction, so an event due right now does not
    // slip to the next frame.
    if (script_) script_->FeedUntil(engine_.clock.unscaledTime - scriptStart_ + 1e-9, *this);
    // Must come before the queue is read, because Apply takes these as changes already made this
    // frame.
    down_ = up_ = false;
    keysDown_.clear();
    keysUp_.clear();
    while (!queue_.empty() && Apply(queue_.front())) queue_.pop_front();
    // Counted after the loop, so events pushed by feed or the script above were reported to onPush
    // with the number of this taking.
    ++drains_;
    if (objectEvents) PressObjects();
}

template <class F>
void Input::ForHandlers(F&& f) {
    GameObject* targets[2] = {pressed_.get(), pressedBody_.get()};
    for (GameObject* o : targets) {
        if (!o) continue;
        // The size is read again at each step, since a handler may change the component list.
        for (size_t i = 0; i < o->components().size(); ++i) {
            Component* c = o->components()[i].get();
            auto* h = dynamic_cast<PointerHandler*>(c);
            if (h && c->isActiveAndEnabled()) f(*h);
        }
    }
}

void Input::PressObjects() {
    if (down_) {
        // The old press is dropped before the ray is cast, so a miss leaves nothing pressed and
        // sends no drags or release.
        pressed_.reset();
        pressedBody_.reset();
        pressedCollider_.reset();
        Camera* camera = Camera::Main();
        PhysicsWorld* world = engine_.Get<PhysicsWorld>();
        if (!camera || !world) return;
        const Ray ray = camera->ScreenPointToRay(pointerPosition());
        RaycastHit hit;
        const float reach = camera->farClip - camera->nearClip;
        if (!world->RayCast(ray.origin, ray.direction, reach, &hit, camera->cullingMask)) return;
        pressed_ = hit.object;
        pressedCollider_ = hit.collider;
        // A body on the hit object itself is left out, or its handlers would be called twice.
        if (hit.rigidbody && hit.rigidbody->gameObject() != hit.object)
            pressedBody_ = hit.rigidbody->gameObject();
        press_ = ObjectPointerEvent{
            hit.object, hit.collider, position_,
            position_,  hit.point,    glm::length(hit.point - camera->transform().position())};
        ForHandlers([&](PointerHandler& h) { h.OnPointerPressed(press_); });
        return;
    }
    if (!pressed_) return;
    // Keeps where the press began; only the current position and the object and collider, read
    // again from their refs, are replaced.
    ObjectPointerEvent e = press_;
    e.object = pressed_.get();
    e.collider = pressedCollider_.get();
    e.position = position_;
    if (up_) {
        ForHandlers([&](PointerHandler& h) { h.OnPointerReleased(e); });
        pressed_.reset();
        pressedBody_.reset();
        pressedCollider_.reset();
    } else if (held_) {
        ForHandlers([&](PointerHandler& h) { h.OnPointerDragged(e); });
    }
}

}  // namespace rr
