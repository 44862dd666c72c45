#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace rr {

class Engine;

// Base of the components that pose their object from other objects after the
// tweens of the frame have run.
class Constraint : public Component {
  public:
    struct Source {
        Ref<GameObject> object;
        float weight = 1.0f;
    };

    bool constraintActive = true;
    std::vector<Source> sources;

    // Sets or appends source `index`.
    void SetSource(size_t index, Source source);
    virtual void Apply() = 0;

    void OnEnable() override;
    void OnDisable() override;
};

// Follows its sources as if it were their child, at a fixed offset per source
// (translation in the source's rotated frame, rotation after the source's).
class ParentConstraint : public Constraint {
  public:
    std::vector<Vec3> translationOffsets;
    std::vector<Quat> rotationOffsets;
    bool affectRotation = true;

    void SetTranslationOffset(size_t index, const Vec3& offset);
    void SetRotationOffset(size_t index, const Quat& offset);
    void Apply() override;
};

// Copies the weighted rotation of its sources, then the offset.
class RotationConstraint : public Constraint {
  public:
    Quat rotationOffset{1, 0, 0, 0};
    void Apply() override;
};

// Runs every enabled constraint in the constraints phase, in the order they
// were enabled. Created on first use.
class ConstraintSystem {
  public:
    explicit ConstraintSystem(Engine& engine);
    static ConstraintSystem& Of(Engine& engine);
    void Add(Constraint* c);
    void Remove(Constraint* c);
    void Run();

  private:
    std::vector<Constraint*> active_;
};

}  // namespace rr
