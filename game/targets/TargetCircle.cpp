#include "game/targets/TargetCircle.h"

#include <string>

#include "game/targets/ScorePopup.h"
#include "game/targets/TargetsManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiTweens.h"

namespace rr {

namespace {
// The ring flashes green three times and stays green until the level reset.
constexpr Color kHitTint{0, 1, 0, 1};
constexpr float kHitTintSeconds = 0.2f;
constexpr int kHitTintLoops = 3;
}  // namespace

void TargetCircle::DeclareOperations(OperationTable<TargetCircle>& ops) {
    ops.Add("SetScore", &TargetCircle::SetScore);
    ops.Add("ResetTargetCircle", &TargetCircle::ResetTargetCircle);
}

void TargetCircle::SetScore() {
    if (plusScore) ScorePopup::Show(*plusScore, "+" + std::to_string(point));
}

int TargetCircle::GetPointFromTarget() {
    SetScore();
    if (exp) {
        exp->transform().SetPosition(transform().position());
        exp->Play();
    }
    if (auto* sprite = GetComponent<SpriteRenderer>())
        UiTweens::ColorTo(*sprite, kHitTint, kHitTintSeconds)
            .SetLoops(kHitTintLoops, LoopType::Yoyo);
    Ref<GameObject> stand(targetParent);
    auto lower = [stand] {
        if (stand && TargetsManager::Instance) TargetsManager::Instance->GetDownTarget(stand.get());
    };
    // Without a popup the stage still ends, at once.
    if (plusScore)
        ScorePopup::Animate(*plusScore, lower);
    else
        lower();
    return point;
}

void TargetCircle::ResetTargetCircle() {
    auto* sprite = GetComponent<SpriteRenderer>();
    if (!sprite) return;
    // A flash still running would tint the ring again after the reset.
    Tweens::KillTarget(sprite);
    sprite->color = Color::White();
}

}  // namespace rr
