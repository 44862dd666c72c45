/*
 * Connects a component to the object, scene and engine around it. The accessors start from
 * object_, which GameObject::AttachComponent fills in after the constructor has run, so they and
 * the delayed calls need an attached component. Delayed calls go to the engine's scheduler
 * together with this component and an operation name.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/time/Engine.h"

namespace rr {

Component::~Component() {
    // Copies of the token can outlive the component.
    life_->alive = false;
}

Transform& Component::transform() const {
    return object_->transform();
}
Scene& Component::scene() const {
    return *object_->scene();
}
Engine& Component::engine() const {
    return *object_->scene()->engine();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Before attachment there is no scene to tell, so only the flag changes.
    if (object_) object_->scene()->ComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && object_->activeInHierarchy();
}

void Component::Schedule(std::string_view op, float delay) {
    engine().scheduler.Schedule(*this, op, delay);
}
void Component::ScheduleRepeating(std::string_view op, float first, float period) {
    engine().scheduler.ScheduleRepeating(*this, op, first, period);
}
void Component::CancelCalls() {
    engine().scheduler.CancelAll(*this);
}
void Component::CancelCalls(std::string_view op) {
    engine().scheduler.Cancel(*this, op);
}
bool Component::IsCallPending(std::string_view op) const {
    return engine().scheduler.IsPending(*this, op);
}
bool Component::IsCallPending() const {
    return engine().scheduler.IsPending(*this);
}

}  // namespace rr
