/*
 * Keeps an object's layer, activation and component list, and tells the scene when activation or
 * components change. Whether an object is active in the hierarchy is cached, and a change is
 * pushed down the tree from the object where it happened.
 */
#include "platform/core/GameObject.h"

#include <fmt/format.h>

#include "platform/core/ContentError.h"
#include "platform/core/Scene.h"

namespace rr {

GameObject::GameObject(Scene* scene, std::string n)
    : name(std::move(n)), scene_(scene), transform_(this) {}

GameObject::~GameObject() {
    life_->alive = false;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw ContentError(fmt::format("object '{}': layer {} is outside 0..31", name, layer));
    layer_ = layer;
}

void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    // A bad layer throws in the call above, before any object has changed.
    for (Transform* c : transform_.children()) c->gameObject()->SetLayerRecursively(layer);
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* p = transform_.parent();
    const bool now = activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
    if (now == activeInHierarchy_) return;  // nothing below changes either
    activeInHierarchy_ = now;
    for (Transform* c : transform_.children()) c->gameObject()->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Read before the refresh overwrites the cached value; the scene is handed the old state.
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    scene_->StructureChanged();
    scene_->HierarchyActivityChanged(this, was);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->object_ = this;
    components_.push_back(std::move(c));
    scene_->ComponentAttached(raw);
}

}  // namespace rr
