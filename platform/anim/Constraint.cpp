/*
 * Poses objects from weighted source objects. Enabling a constraint registers it with the engine's
 * one ConstraintSystem and disabling removes it; the system calls Apply on the registered ones in
 * its own engine phase. A constraint that reads an object posed by another must be enabled after
 * it to see this frame's pose.
 */
#include "platform/anim/Constraint.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/time/Engine.h"

namespace rr {

void Constraint::SetSource(size_t index, Source source) {
    if (index >= sources.size()) sources.resize(index + 1);
    sources[index] = std::move(source);
}

void Constraint::OnEnable() {
    ConstraintSystem::Of(engine()).Add(this);
}

void Constraint::OnDisable() {
    // Get, unlike Of, does not create a system just to remove something from it.
    if (auto* s = engine().Get<ConstraintSystem>()) s->Remove(this);
}

void ParentConstraint::SetTranslationOffset(size_t index, const Vec3& offset) {
    // Skipped indices are filled with zero offsets, so sources and offsets can be set in any
    // order.
    if (index >= translationOffsets.size()) translationOffsets.resize(index + 1, Vec3(0));
    translationOffsets[index] = offset;
}

void ParentConstraint::SetRotationOffset(size_t index, const Quat& offset) {
    if (index >= rotationOffsets.size()) rotationOffsets.resize(index + 1, Quat(1, 0, 0, 0));
    rotationOffsets[index] = offset;
}

// Positions are summed by weight and divided at the end: x = 0 at weight 1 and x = 4 at weight 3
// give 12 / 4 = 3.
void ParentConstraint::Apply() {
    Vec3 pos(0);
    Quat rot(1, 0, 0, 0);
    float total = 0;
    for (size_t i = 0; i < sources.size(); ++i) {
        GameObject* src = sources[i].object.get();
        const float w = sources[i].weight;
        if (!src || w <= 0) continue;
        const Transform& t = src->transform();
        const Quat r = t.rotation();
        const Vec3 off = i < translationOffsets.size() ? translationOffsets[i] : Vec3(0);
        const Quat roff = i < rotationOffsets.size() ? rotationOffsets[i] : Quat(1, 0, 0, 0);
        pos += (t.position() + r * off) * w;
        const Quat q = r * roff;
        // Blends each rotation in by its share of the weight so far: three equal sources use 1/2
        // for the second and 1/3 for the third. With three or more, the source order can affect
        // the result.
        rot = total == 0 ? q : glm::slerp(rot, q, w / (total + w));
        total += w;
    }
    // With no usable source the object keeps its pose, and the division by zero is avoided.
    if (total <= 0) return;
    transform().SetPosition(pos / total);
    if (affectRotation) transform().SetRotation(rot);
}

void RotationConstraint::Apply() {
    Quat rot(1, 0, 0, 0);
    float total = 0;
    for (const Source& s : sources) {
        GameObject* src = s.object.get();
        if (!src || s.weight <= 0) continue;
        const Quat q = src->transform().rotation();
        rot = total == 0 ? q : glm::slerp(rot, q, s.weight / (total + s.weight));
        total += s.weight;
    }
    // The offset multiplies on the right, so it turns about the blended rotation's own axes.
    if (total > 0) transform().SetRotation(rot * rotationOffset);
}

ConstraintSystem::ConstraintSystem(Engine& engine) {
    // The callback holds `this`, so the system must stay at one address while the engine can run
    // it.
    engine.AddSystem(Phase::Constraints, [this](Engine&) { Run(); });
}

ConstraintSystem& ConstraintSystem::Of(Engine& engine) {
    if (auto* s = engine.Get<ConstraintSystem>()) return *s;
    return engine.Add<ConstraintSystem>(engine);
}

void ConstraintSystem::Add(Constraint* c) {
    // A constraint enabled again after being disabled goes to the end of the order.
    if (std::find(active_.begin(), active_.end(), c) == active_.end()) active_.push_back(c);
}

void ConstraintSystem::Remove(Constraint* c) {
    std::erase(active_, c);
}

void ConstraintSystem::Run() {
    for (size_t i = 0; i < active_.size(); ++i)
        if (active_[i]->constraintActive) active_[i]->Apply();
}

}  // namespace rr
