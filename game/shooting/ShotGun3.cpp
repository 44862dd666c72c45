/*
 * Moves the slide back in one tween and, when that completes, plays the sound and sends the slide
 * forward in a second one.
 */
#include "game/shooting/ShotGun3.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace rr {

namespace {
constexpr float kStrokeSeconds = 0.2f;
}

void ShotGun3::DeclareOperations(OperationTable<ShotGun3>& ops) {
    ops.Add("ReloadTrigger", &ShotGun3::ReloadTrigger);
}

void ShotGun3::ReloadTrigger() {
    if (!reloadedGO) return;
    // The callback runs after this method has returned, when either object may be gone, so it
    // captures Refs and tests both before use.
    Ref<ShotGun3> self(this);
    Ref<GameObject> slide(reloadedGO);
    Tweens::LocalMove(reloadedGO->transform(), slideBack, kStrokeSeconds).OnComplete([self, slide] {
        if (!self || !slide) return;
        if (self->siksik)
            if (auto* source = self->GetComponent<AudioSource>()) source->PlayOneShot(self->siksik);
        Tweens::LocalMove(slide->transform(), self->slideForward, kStrokeSeconds);
    });
}

}  // namespace rr
