#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/core/TypeId.h"

namespace rr {

class GameObject;
class Transform;
class Scene;
class Engine;

// A behaviour attached to one scene object. Hooks, in the order the engine
// calls them: OnCreate once when the object is first active; OnEnable and
// OnDisable on every activation change; OnStart once before the first frame,
// after every creation hook of the scene; OnFrame every frame while active and
// enabled; OnDestroy when the object or the component goes away.
class Component : public PooledBlocks {
  public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return object_; }
    Transform& transform() const;
    Scene& scene() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }
    bool created() const { return created_; }
    bool destroyQueued() const { return destroyQueued_; }

    // Lower values start first within one batch of starts; ties keep creation order.
    int startOrder = 0;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnStart() {}
    // A component that does not override this has no per-frame work: the
    // frame loop notes that on the first call and stops asking.
    virtual void OnFrame() { noFrameHook_ = true; }
    virtual void OnDestroy() {}

    // Delayed calls by operation name (see OperationRegistry), in scaled time.
    void Schedule(std::string_view operation, float delay);
    void ScheduleRepeating(std::string_view operation, float firstDelay, float period);
    void CancelCalls();
    void CancelCalls(std::string_view operation);
    bool IsCallPending(std::string_view operation) const;
    bool IsCallPending() const;

    template <class T>
    T* GetComponent() const;

    // The exact type this component was made as (see AddComponent).
    TypeId typeId() const { return typeId_; }
    // Whether this component is a T (what a dynamic_cast would say), from a
    // table settled once per pair of types.
    template <class T>
    bool Is() const;

    const std::shared_ptr<LifeToken>& life() const { return life_; }

  private:
    friend class GameObject;
    friend class Scene;
    GameObject* object_ = nullptr;
    std::shared_ptr<LifeToken> life_ = MakeLifeToken();
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableCalled_ = false;  // OnEnable ran and no OnDisable since
    bool destroyQueued_ = false;
    uint64_t order_ = 0;  // creation order
    TypeId typeId_ = 0;
    bool noFrameHook_ = false;
    size_t frameIndex_ = 0;  // place in the per-frame list
};

template <class T>
bool Component::Is() const {
    return type_id_detail::Is(
        typeId_, TypeIdOf<T>(),
        [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }, this);
}

}  // namespace rr
