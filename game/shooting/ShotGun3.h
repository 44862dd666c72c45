#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class AudioClip;
class GameObject;

// The pump shotgun's slide: back, then forward again with the pump sound.
// Bound to the gun's scene events; the sound plays through the audio source
// on this object. Poses are in the model's local units.
class ShotGun3 : public Component {
  public:
    GameObject* reloadedGO = nullptr;   // the pump slide
    std::shared_ptr<AudioClip> siksik;  // the pump sound

    Vec3 slideBack{-0.011f, 0.08f, 1.328f};
    Vec3 slideForward{-0.005f, 0.081f, 2.24f};

    static void DeclareOperations(OperationTable<ShotGun3>& ops);

    void ReloadTrigger();
};

}  // namespace rr
