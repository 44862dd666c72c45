/*
 * Animates a revolver's cylinder and hammer with short tweens and plays the matching one-shot
 * sounds. Each public operation pairs a motion with a clip, except the loading turn, which is
 * silent. The private helpers skip a part, clip or audio source that is not there, so a partly
 * equipped model still runs the rest.
 */
#include "game/shooting/SM250.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace rr {

namespace {
const Vec3 kCylinderAxis{0, 0, 1};
constexpr float kLoadTurn = 50;
constexpr float kLoadTurnSeconds = 0.5f;
constexpr float kShotTurn = 10;
constexpr float kShotTurnSeconds = 0.3f;
constexpr float kHammerSeconds = 0.1f;
}  // namespace

void SM250::DeclareOperations(OperationTable<SM250>& ops) {
    ops.Add("RotateCylinder", &SM250::RotateCylinder);
    ops.Add("RotateCylinderAfterShoot", &SM250::RotateCylinderAfterShoot);
    ops.Add("HammerTrigger", &SM250::HammerTrigger);
    ops.Add("HammerTriggerReverse", &SM250::HammerTriggerReverse);
}

void SM250::Play(const std::shared_ptr<AudioClip>& clip) const {
    if (!clip) return;
    if (auto* source = GetComponent<AudioSource>()) source->PlayOneShot(clip);
}

void SM250::TurnCylinder(float degrees, float seconds) {
    // Turns add up, so two quick calls turn it twice as far.
    if (cylinder)
        Tweens::Spin(cylinder->transform(), kCylinderAxis, degrees, seconds, TweenSpace::Local);
}

void SM250::MoveHammer(const Vec3& to) {
    // The pose is absolute, so unlike the cylinder's turns a repeated call does not carry the
    // hammer any further.
    if (hammer) Tweens::LocalMove(hammer->transform(), to, kHammerSeconds);
}

void SM250::RotateCylinder() {
    TurnCylinder(kLoadTurn, kLoadTurnSeconds);
}

void SM250::RotateCylinderAfterShoot() {
    TurnCylinder(kShotTurn, kShotTurnSeconds);
    Play(_cylinderRotate);
}

void SM250::HammerTrigger() {
    MoveHammer(hammerCocked);
    Play(_hammer);
}

void SM250::HammerTriggerReverse() {
    MoveHammer(hammerDown);
    Play(_hammerReverse);
}

}  // namespace rr
