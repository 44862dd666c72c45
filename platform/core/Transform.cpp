/*
 * Keeps an object's local pose and works out its world matrix, rotation and scale from the parent
 * chain when they are asked for. Setters store local values through Assign, which marks the
 * subtree stale; World, WorldRotation and WorldScale each refresh one value and clear its bit.
 * They ask the parent first, so a fresh value here means a fresh one in every ancestor. Moving in
 * the hierarchy is DetachRaw followed by AttachRaw, which also keep the scene's list of top-level
 * objects in step.
 */
#include "platform/core/Transform.h"

#include <fmt/format.h>
#include <algorithm>

#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace rr {

void Transform::MarkStale() {
    // Already all stale here means all stale below as well.
    if (stale_ == kAll) return;
    stale_ = kAll;
    for (Transform* c : children_) c->MarkStale();
}

const Mat4& Transform::World() const {
    if (stale_ & kWorld) {
        // Scale applies first, then rotation, then translation: with scale 2, no rotation and
        // position (5,0,0), the local point (1,0,0) lands at (7,0,0) in the parent's space.
        const Mat4 m = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                       glm::scale(Mat4(1.0f), localScale_);
        world_ = parent_ ? parent_->World() * m : m;
        inverseValid_ = false;
        stale_ &= static_cast<uint8_t>(~kWorld);
    }
    return world_;
}

const Mat4& Transform::WorldInverse() const {
    // World() has to run before the flag is tested: it clears inverseValid_ when it rebuilds the
    // matrix, while MarkStale leaves that flag alone.
    const Mat4& w = World();
    if (!inverseValid_) {
        inverse_ = glm::inverse(w);
        inverseValid_ = true;
    }
    return inverse_;
}

const Quat& Transform::WorldRotation() const {
    if (stale_ & kRotation) {
        // Normalizing at each level keeps rounding errors from building up down a deep chain.
        worldRotation_ =
            parent_ ? glm::normalize(parent_->WorldRotation() * localRotation_) : localRotation_;
        stale_ &= static_cast<uint8_t>(~kRotation);
    }
    return worldRotation_;
}

// Multiplies the scales axis by axis and ignores rotation, so under a rotated parent with uneven
// scale it only approximates what the matrix does.
const Vec3& Transform::WorldScale() const {
    if (stale_ & kScale) {
        worldScale_ = parent_ ? parent_->WorldScale() * localScale_ : localScale_;
        stale_ &= static_cast<uint8_t>(~kScale);
    }
    return worldScale_;
}

void Transform::SetLocalRotation(const Quat& q) {
    Assign(localRotation_, glm::normalize(q));
}

Vec3 Transform::localEulerAngles() const {
    return math::QuatToEuler(localRotation_);
}

void Transform::SetLocalEulerAngles(const Vec3& d) {
    Assign(localRotation_, math::EulerToQuat(d));
}

Mat4 Transform::localToWorld() const {
    return World();
}

Mat4 Transform::worldToLocal() const {
    return WorldInverse();
}

Vec3 Transform::position() const {
    // Needs only the parent's matrix, because this object's own rotation and scale do not move its
    // origin.
    return parent_ ? Vec3(parent_->World() * Vec4(localPosition_, 1.0f)) : localPosition_;
}

void Transform::SetPosition(const Vec3& p) {
    Assign(localPosition_, parent_ ? Vec3(parent_->WorldInverse() * Vec4(p, 1.0f)) : p);
}

Quat Transform::rotation() const {
    return WorldRotation();
}

void Transform::SetRotation(const Quat& q) {
    // Takes the parent's turn out of the target: with the parent at 90 degrees about Y and a
    // target of 120 about Y, 30 degrees are stored.
    Assign(localRotation_, glm::normalize(parent_ ? glm::inverse(parent_->WorldRotation()) * q
                                                  : glm::normalize(q)));
}

Vec3 Transform::eulerAngles() const {
    return math::QuatToEuler(rotation());
}

void Transform::SetEulerAngles(const Vec3& d) {
    SetRotation(math::EulerToQuat(d));
}

Vec3 Transform::lossyScale() const {
    return WorldScale();
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
}

Vec3 Transform::forward() const {
    return rotation() * math::kForward;
}
Vec3 Transform::right() const {
    return rotation() * math::kRight;
}
Vec3 Transform::up() const {
    return rotation() * math::kUp;
}

Vec3 Transform::TransformPoint(const Vec3& l) const {
    return Vec3(World() * Vec4(l, 1.0f));
}
Vec3 Transform::InverseTransformPoint(const Vec3& w) const {
    return Vec3(WorldInverse() * Vec4(w, 1.0f));
}
// Only rotates, so the length is kept and neither position nor scale plays a part.
Vec3 Transform::TransformDirection(const Vec3& l) const {
    return rotation() * l;
}
Vec3 Transform::InverseTransformDirection(const Vec3& w) const {
    return glm::inverse(rotation()) * w;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw ContentError(fmt::format("object '{}' has no child {} (it has {})", owner_->name,
                                       index, childCount()));
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return owner_->scene()->RootIndex(owner_);
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        owner_->scene()->SetRootIndex(owner_, index);
        return;
    }
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // The index counts the siblings without this one, as it has just been taken out. Moving A to 2
    // in A, B, C gives B, C, A, and larger values end up in the same place.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    owner_->scene()->StructureChanged();
}

bool Transform::IsChildOf(const Transform* a) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == a) return true;
    return false;
}

// Zero or a negative number of levels returns this transform itself.
Transform* Transform::Ancestor(int levels) const {
    const Transform* t = this;
    for (int i = 0; i < levels && t; ++i) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent_) return;
    // IsChildOf also counts the transform itself, so this refuses making an object its own parent
    // too.
    if (newParent && newParent->IsChildOf(this))
        throw ContentError(fmt::format("object '{}' cannot be parented under its own child '{}'",
                                       owner_->name, newParent->owner_->name));
    // The world pose and the active state must be read before the move, since both can change with
    // the new parent.
    const Vec3 p = position();
    const Quat r = rotation();
    const Vec3 s = lossyScale();
    const bool wasActive = owner_->activeInHierarchy();
    DetachRaw();
    AttachRaw(newParent);
    if (keepWorldPose) {
        SetPosition(p);
        SetRotation(r);
        const Vec3 ps = newParent ? newParent->lossyScale() : Vec3(1.0f);
        // Divides out the new parent's scale: a world scale of 6 under a parent scale of 2 becomes
        // 3. An axis where the parent's scale is zero cannot be divided and takes the world value
        // unchanged.
        Assign(localScale_, Vec3(ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y,
                                 ps.z != 0 ? s.z / ps.z : s.z));
    }
    owner_->scene()->HierarchyActivityChanged(owner_, wasActive);
}

void Transform::AttachRaw(Transform* p, int index) {
    parent_ = p;
    if (p) {
        if (index < 0 || index > p->childCount())
            p->children_.push_back(this);
        else
            p->children_.insert(p->children_.begin() + index, this);
    } else {
        owner_->scene()->AddRoot(owner_, index);
    }
    // Needed even when no local value changes: Assign would then see equal bits and skip the
    // marking, though the new parent gives other world values.
    MarkStale();
    owner_->RefreshActiveInHierarchy();
    owner_->scene()->StructureChanged();
}

// Leaves the object in neither a child list nor the list of roots, with its cached world values
// untouched. SetParent relies on AttachRaw to complete the move.
void Transform::DetachRaw() {
    if (parent_) {
        auto& s = parent_->children_;
        s.erase(std::find(s.begin(), s.end(), this));
        parent_ = nullptr;
    } else {
        owner_->scene()->RemoveRoot(owner_);
    }
    owner_->scene()->StructureChanged();
}

}  // namespace rr
