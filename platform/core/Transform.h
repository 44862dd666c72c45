#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/BlockPool.h"
#include "platform/core/Math.h"

namespace rr {

class GameObject;

// Pose and place in the hierarchy of one scene object. World values are
// derived from the parent chain and kept until a pose above or here
// changes: a change marks this transform and everything below it stale.
class Transform {
  public:
    // In pooled blocks: stands and breaks attach many children at once.
    using ChildList = std::vector<Transform*, PoolAllocator<Transform*>>;

    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }

    // Local pose.
    const Vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vec3& p) { Assign(localPosition_, p); }
    const Quat& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& q);
    const Vec3& localScale() const { return localScale_; }
    void SetLocalScale(const Vec3& s) { Assign(localScale_, s); }
    Vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vec3& degrees);

    // World pose.
    Vec3 position() const;
    void SetPosition(const Vec3& p);
    Quat rotation() const;
    void SetRotation(const Quat& q);
    Vec3 eulerAngles() const;
    void SetEulerAngles(const Vec3& degrees);
    Vec3 lossyScale() const;
    void SetPositionAndRotation(const Vec3& p, const Quat& q);

    Vec3 forward() const;
    Vec3 right() const;
    Vec3 up() const;

    Mat4 localToWorld() const;
    Mat4 worldToLocal() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const;
    Vec3 InverseTransformDirection(const Vec3& world) const;

    // Hierarchy.
    Transform* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    // Throws ContentError naming this object when the index is out of range.
    Transform* GetChild(int index) const;
    const ChildList& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform* ancestor) const;
    // Ancestor `levels` up (1 = parent); nullptr past the root.
    Transform* Ancestor(int levels) const;
    Transform* root();

    // Re-parents; by default the world pose is kept. nullptr makes it top level.
    void SetParent(Transform* parent, bool keepWorldPose = true);

  private:
    friend class Scene;
    friend class GameObject;
    void AttachRaw(Transform* parent, int index = -1);
    void DetachRaw();

    // Stores a local value; what is derived from it goes stale only when
    // its bits change.
    template <class V>
    void Assign(V& field, const V& value) {
        if (std::memcmp(&field, &value, sizeof(V)) == 0) return;
        field = value;
        MarkStale();
    }
    void MarkStale();
    const Mat4& World() const;
    const Quat& WorldRotation() const;
    const Vec3& WorldScale() const;
    const Mat4& WorldInverse() const;

    // What is stale, one bit each; a stale bit here is stale below too.
    enum : uint8_t { kWorld = 1, kRotation = 2, kScale = 4, kAll = 7 };

    GameObject* owner_;
    Transform* parent_ = nullptr;
    ChildList children_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    mutable uint8_t stale_ = kAll;
    mutable bool inverseValid_ = false;
    mutable Mat4 world_{1.0f};
    mutable Mat4 inverse_{1.0f};
    mutable Quat worldRotation_{1, 0, 0, 0};
    mutable Vec3 worldScale_{1, 1, 1};
};

}  // namespace rr
