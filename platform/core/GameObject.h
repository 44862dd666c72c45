/*
 * Defines the scene node that owns a transform and a list of components, with the templates that
 * add and look up components by type. AddComponent builds and tags the component, then
 * AttachComponent stores it and informs the scene. Lookups test a component with Is<T>(), convert
 * it with As<T>() and pass over those queued for destruction. The searches down the tree share
 * VisitDown, while the upward one follows parent links; both leave out inactive objects unless
 * asked otherwise.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class Scene;

// A node of the scene graph: name, tag, layer, activation and its components.
class GameObject : public PooledBlocks {
  public:
    using ComponentList =
        std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>>;

    GameObject(Scene* scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    int layer() const { return layer_; }
    void SetLayer(int layer);  // 0..31
    void SetLayerRecursively(int layer);

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date as objects are shown, hidden and re-parented.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Survives scene changes (the framework hub's root).
    bool keepAcrossScenes = false;
    bool destroyQueued() const { return destroyQueued_; }

    template <class T, class... A>
    T* AddComponent(A&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Appends to a list the caller keeps, so a repeated search reuses it.
    template <class T>
    void AppendComponents(std::vector<T*>& out) const;
    // Self, then ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    // Self and descendants, depth-first pre-order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    void AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

    const ComponentList& components() const { return components_; }
    const std::shared_ptr<LifeToken>& life() const { return life_; }

  private:
    friend class Scene;
    friend class Transform;
    void AttachComponent(std::unique_ptr<Component> c);
    template <class T, class F>
    static void VisitDown(const GameObject* o, bool includeInactive, F&& f);
    // Recomputes activeInHierarchy here and below after a change above.
    void RefreshActiveInHierarchy();
    template <class T>
    static T* As(Component* c);

    Scene* scene_;
    Transform transform_;
    // Declared after transform_, so the components are destroyed first and the transform still
    // exists while their destructors run.
    ComponentList components_;
    std::shared_ptr<LifeToken> life_ = MakeLifeToken();
    int layer_ = 0;
    bool activeSelf_ = true;
    // Caches activeSelf_ combined with the parent's cached value, so a change to either has to be
    // followed by RefreshActiveInHierarchy.
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    bool building_ = false;  // made inside a build that has not ended yet
    size_t sceneIndex_ = 0;
};

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    EnsureOperationsDeclared<T>();
    // Set before attaching, because Is<T>() matches on typeId_ and the scene hears of the
    // component inside AttachComponent.
    c->typeId_ = TypeIdOf<T>();
    AttachComponent(std::move(c));
    return raw;
}

template <class T>
T* GameObject::As(Component* c) {
    // T may be an interface that does not derive from Component, which only a dynamic_cast can
    // reach. For a Component type the callers' Is<T>() has already settled the match, so the
    // static cast costs no second check.
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(c);
    else
        return dynamic_cast<T*>(c);
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (!c->destroyQueued_ && c->Is<T>()) return As<T>(c.get());
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (!c->destroyQueued_ && c->Is<T>()) out.push_back(As<T>(c.get()));
    return out;
}

template <class T>
void GameObject::AppendComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
        if (!c->destroyQueued_ && c->Is<T>()) out.push_back(As<T>(c.get()));
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        const GameObject* o = t->gameObject();
        // Skips this object but keeps climbing, since an ancestor of a hidden object can still be
        // active.
        if (!includeInactive && !o->activeInHierarchy()) continue;
        if (auto* c = o->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T, class F>
void GameObject::VisitDown(const GameObject* o, bool includeInactive, F&& f) {
    // An inactive object cuts off its whole subtree, as nothing below it can be active in the
    // hierarchy.
    if (!includeInactive && !o->activeInHierarchy()) return;
    // A false result skips only this object's children; siblings are still visited.
    if (!f(o)) return;
    for (Transform* c : o->transform_.children()) VisitDown<T>(c->gameObject(), includeInactive, f);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitDown<T>(this, includeInactive, [&](const GameObject* o) {
        // Needed because VisitDown cannot stop early: with children A and B and a match in A, B is
        // still visited, and without this test its result would overwrite A's.
        if (found) return false;
        found = o->GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    AppendComponentsInChildren(out, includeInactive);
    return out;
}

template <class T>
void GameObject::AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    VisitDown<T>(this, includeInactive, [&](const GameObject* o) {
        // Adds to what the list already holds, an object's own matches before those of its
        // children.
        o->AppendComponents(out);
        return true;
    });
}

template <class T>
T* Component::GetComponent() const {
    // A component not yet attached finds nothing.
    return object_ ? object_->GetComponent<T>() : nullptr;
}

}  // namespace rr
