#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class AudioClip;
class GameObject;

// The revolver's moving parts: the cylinder turns as rounds go in and after
// each shot, the hammer cocks and falls. Bound to the gun's scene events; the
// clicks play through the audio source on this object. Poses are in the
// model's local units.
class SM250 : public Component {
  public:
    GameObject* cylinder = nullptr;
    GameObject* hammer = nullptr;
    std::shared_ptr<AudioClip> _hammer;          // hammer click
    std::shared_ptr<AudioClip> _cylinderRotate;  // cylinder turn after a shot
    std::shared_ptr<AudioClip> _hammerReverse;   // hammer return

    Vec3 hammerCocked{0.0085f, 0.0014f, -0.016f};
    Vec3 hammerDown{0.0085f, 0.0138f, 0.0017f};

    static void DeclareOperations(OperationTable<SM250>& ops);

    void RotateCylinder();
    void RotateCylinderAfterShoot();
    void HammerTrigger();
    void HammerTriggerReverse();

  private:
    void Play(const std::shared_ptr<AudioClip>& clip) const;
    void TurnCylinder(float degrees, float seconds);
    void MoveHammer(const Vec3& to);
};

}  // namespace rr
