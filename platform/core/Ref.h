#pragma once
#include <memory>

#include "platform/core/BlockPool.h"

namespace rr {

// Shared by an object or component and every weak handle to it; cleared when
// the owner is destroyed so handles test as gone.
struct LifeToken {
    bool alive = true;
};

// A token in a pooled block: objects and components come and go in bursts.
inline std::shared_ptr<LifeToken> MakeLifeToken() {
    return std::allocate_shared<LifeToken>(PoolAllocator<LifeToken>{});
}

// A weak handle to a scene object or component. Empty once its target is destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) life_ = p->life();
    }
    template <class U>
    Ref(const Ref<U>& o) : life_(o.token()), ptr_(o.get()) {}

    T* get() const {
        auto l = life_.lock();
        return (l && l->alive) ? ptr_ : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }
    const std::weak_ptr<LifeToken>& token() const { return life_; }

  private:
    std::weak_ptr<LifeToken> life_;
    T* ptr_ = nullptr;
};

}  // namespace rr
