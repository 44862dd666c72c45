#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/core/Ref.h"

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
class Component {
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

    // Lower values start first within one batch of starts; ties keep creation order.
    int startOrder = 0;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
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

    const std::shared_ptr<LifeToken>& life() const { return life_; }

  private:
    friend class GameObject;
    friend class Scene;
    GameObject* object_ = nullptr;
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableCalled_ = false;  // OnEnable ran and no OnDisable since
    bool destroyQueued_ = false;
    uint64_t order_ = 0;     // creation order
    size_t frameIndex_ = 0;  // place in the per-frame list
};

}  // namespace rr
