#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class ArcheryGroup;
class GameObject;

// The scoring piece of one archery target. Every hit scores `point` and wears
// the target's health down; when it is gone the target bursts: the intact
// look hides and the loose pieces fly. Hits after that are ignored.
class ArcheryTarget : public Component {
  public:
    static constexpr const char* kPieceTag = "archeryTargetObj";
    // The burst: an impulse from one unit above the target, reaching three units.
    static constexpr float kBurstImpulse = 10.0f;
    static constexpr float kBurstAbove = 1.0f;
    static constexpr float kBurstRadius = 3.0f;
    static constexpr float kBurstUpwards = 1.0f;

    int point = 10;
    bool executed = false;

    static void DeclareOperations(OperationTable<ArcheryTarget>& ops);

    void OnDestroy() override;

    // A projectile hit this piece.
    void CountPoints();
    void ExecuteTarget();

  private:
    ArcheryGroup& Group() const;
    GameObject& ArcheryTargetObject() const;

    // Pieces that left the target at the burst; they go when the group goes.
    std::vector<Ref<GameObject>> loosePieces_;
};

}  // namespace rr
