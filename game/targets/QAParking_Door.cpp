#include "game/targets/QAParking_Door.h"

#include "platform/anim/ClipPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace rr {

void QAParking_Door::OnStart() {
    anim_ = GetComponent<ClipPlayer>();
}

void QAParking_Door::OnTriggerEnter(Collider& other) {
    if (!anim_ || other.gameObject()->tag != kOpenerTag) return;
    anim_->speed = AnimSpeed;
    anim_->Rewind();
    anim_->Play();
}

void QAParking_Door::OnTriggerExit(Collider& other) {
    if (!anim_ || other.gameObject()->tag != kOpenerTag) return;
    anim_->speed = -AnimSpeed;
    // Closing a door that has not moved yet starts from its open end.
    if (anim_->normalizedTime() <= 0) anim_->SetNormalizedTime(1);
    anim_->Play();
}

}  // namespace rr
