#pragma once
#include "platform/core/Component.h"
#include "platform/time/OperationRegistry.h"
#include "platform/tween/Ease.h"

namespace rr {

class RectTransform;

// A timing bar: a needle sweeps left and right across a panel, and the game
// asks whether it is inside the green zone, shrinks the zone, pauses or
// stops it. Scene events drive it; the sweep's tweens carry the id
// "indicatorTween".
class Indicator : public Component {
  public:
    static constexpr const char* kTweenId = "indicatorTween";

    RectTransform* indicatorPanel = nullptr;
    RectTransform* indicator = nullptr;  // the needle
    RectTransform* greenArea = nullptr;  // centred on the panel's origin
    float maxLimitLeft = 0;              // needle x at the two ends of the sweep
    float maxLimitRight = 0;
    float duration = 1;  // one sweep from left to right
    Ease ease = Ease::InOutQuad;

    static void DeclareOperations(OperationTable<Indicator>& ops);

    void OnCreate() override;

    void StartIndicator();
    void PauseIndicator();
    void ResumeIndicator();
    void StopIndicator(bool complete);
    void ShowIndicator();
    void HideIndicator();
    // 0 at the left end, 1 at the right end (for limits symmetric about 0).
    float GetIndicatorValueAsPercent() const;
    // Shrinks the zone to (1 - steps * percent / 100) of its width when the
    // sweep started; with autoReduce each call takes one more step.
    void ReduceGreenArea(float percent, bool autoReduce);
    void ResetGreenArea();
    // Strictly inside the zone's laid-out width (its scale aside).
    bool isInGreenArea() const;

    float firstWidth() const { return firstWidth_; }

  private:
    float firstWidth_ = 1;
    int reducement_ = 1;
};

}  // namespace rr
