/*
 * Runs a timing bar on tweens: the needle moves between two x limits in an endless yoyo, while the
 * panel and the zone get short tweens of their own. Pausing, resuming and stopping reach the sweep
 * through its tween id alone, so no tween handle is stored. The queries read the needle's current
 * position and can be asked at any moment of the sweep.
 */
#include "game/shooting/Indicator.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace rr {

namespace {
constexpr float kPanelSeconds = 0.3f;
constexpr float kPanelShownY = 0;
constexpr float kPanelHiddenY = 300;
constexpr float kShrinkSeconds = 0.2f;
}  // namespace

void Indicator::DeclareOperations(OperationTable<Indicator>& ops) {
    ops.Add("StartIndicator", &Indicator::StartIndicator);
    ops.Add("PauseIndicator", &Indicator::PauseIndicator);
    ops.Add("ResumeIndicator", &Indicator::ResumeIndicator);
    ops.Add("StopIndicator", &Indicator::StopIndicator);
    ops.Add("ShowIndicator", &Indicator::ShowIndicator);
    ops.Add("HideIndicator", &Indicator::HideIndicator);
    ops.Add("ResetGreenArea", &Indicator::ResetGreenArea);
}

void Indicator::OnCreate() {
    // Shrinking before the first sweep works from the zone as laid out.
    if (greenArea) firstWidth_ = greenArea->transform().localScale().x;
}

void Indicator::StartIndicator() {
    // Measured again at each start, so the scale the zone has now becomes the full width that
    // later shrinks are computed from.
    if (greenArea) firstWidth_ = greenArea->transform().localScale().x;
    if (!indicator) return;
    // The tween sets out from where the needle stands; without this step the yoyo would swing
    // between its old position and the right limit.
    indicator->SetAnchoredX(maxLimitLeft);
    UiTweens::AnchorPosX(*indicator, maxLimitRight, duration)
        .SetEase(ease)
        .SetLoops(kInfiniteLoops, LoopType::Yoyo)
        .SetId(kTweenId);
}

void Indicator::PauseIndicator() {
    Tweens::Pause(kTweenId);
}

void Indicator::ResumeIndicator() {
    Tweens::Play(kTweenId);
}

void Indicator::StopIndicator(bool complete) {
    Tweens::Kill(kTweenId, complete);
}

void Indicator::ShowIndicator() {
    if (indicatorPanel) UiTweens::AnchorPosY(*indicatorPanel, kPanelShownY, kPanelSeconds);
}

void Indicator::HideIndicator() {
    if (indicatorPanel)
        UiTweens::AnchorPosY(*indicatorPanel, kPanelHiddenY, kPanelSeconds).SetEase(Ease::InQuad);
}

float Indicator::GetIndicatorValueAsPercent() const {
    // With limits of -200 and 200 the span is 400, so a needle at x = 100 gives (100 + 200) / 400
    // = 0.75.
    const float span = std::abs(maxLimitLeft) + std::abs(maxLimitRight);
    if (!indicator || span == 0) return 0;
    return (indicator->anchoredPosition().x - maxLimitLeft) / span;
}

void Indicator::ReduceGreenArea(float percent, bool autoReduce) {
    if (!greenArea) return;
    // Computed from firstWidth_ and not from the current scale, so the steps do not compound. With
    // firstWidth_ 1 and percent 20, successive calls with autoReduce aim at 0.8, 0.6 and 0.4.
    const float width = firstWidth_ * (1 - static_cast<float>(reducement_) * percent / 100.0f);
    Tweens::ScaleX(greenArea->transform(), width, kShrinkSeconds);
    if (autoReduce) ++reducement_;
}

void Indicator::ResetGreenArea() {
    if (greenArea) greenArea->transform().SetLocalScale({1, 1, 1});
}

bool Indicator::isInGreenArea() const {
    if (!indicator || !greenArea) return false;
    const float half = greenArea->rect().width * 0.5f;
    const float x = indicator->anchoredPosition().x;
    return x > -half && x < half;
}

}  // namespace rr
