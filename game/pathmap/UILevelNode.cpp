/*
 * Fills or empties the ring and bar of one progress-strip node, at once or over time. Every public
 * fill first kills the tweens on both images, so the latest call decides how they end up.
 */
#include "game/pathmap/UILevelNode.h"

#include <algorithm>

#include "platform/core/Ref.h"
#include "platform/services/Haptics.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

namespace rr {

namespace {
// The ring starts closing this long before the bar is full.
constexpr float kRingLead = 0.1f;
}  // namespace

void UILevelNode::DeclareOperations(OperationTable<UILevelNode>& ops) {
    ops.Add("EmptyInstant", &UILevelNode::EmptyInstant);
    ops.Add("FillInstant", &UILevelNode::FillInstant);
    ops.Add("FillWithAnimation", &UILevelNode::FillWithAnimation);
}

void UILevelNode::StopFills() {
    // A fill still running would undo an instant change on its next step.
    if (bridgeFill) Tweens::KillTarget(static_cast<const Component*>(bridgeFill));
    if (outline) Tweens::KillTarget(static_cast<const Component*>(outline));
}

void UILevelNode::EmptyInstant() {
    StopFills();
    if (bridgeFill) bridgeFill->SetFillAmount(0);
    // A theme node's ring is left as it stands, so emptying the strip does not open it.
    if (outline && !themeNode) outline->SetFillAmount(0);
}

void UILevelNode::FillInstant() {
    StopFills();
    if (bridgeFill) bridgeFill->SetFillAmount(1);
    if (outline) outline->SetFillAmount(1);
}

void UILevelNode::FillWithAnimation() {
    StopFills();
    if (bridgeFill) {
        Ref<UILevelNode> self(this);
        UiTweens::FillAmount(*bridgeFill, 1, fillTime).SetEase(Ease::Linear).OnUpdate([self] {
            if (!self) return;
            if (auto* haptics = self->engine().Get<Haptics>()) haptics->Play(HapticKind::Light);
        });
    }
    // With fillTime 0.5 the ring starts at 0.4 s and runs for another 0.5 s. The max keeps the
    // delay at zero when fillTime is shorter than the lead.
    if (outline && !themeNode)
        UiTweens::FillAmount(*outline, 1, fillTime)
            .SetDelay(std::max(0.0f, fillTime - kRingLead))
            .SetEase(Ease::Linear);
}

}  // namespace rr
