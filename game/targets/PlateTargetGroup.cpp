/*
 * Runs a wheel of plates from start to stage end. At start it collects the plates, sets the
 * countdown to their number and turns the first plate's parent. Each hit then arrives in two calls
 * from the plate, first for the points and then for the countdown; at zero a delayed call hands
 * the sum to GroupStageEnd. The stand three levels up supplies the popup, and scoring without a
 * stand throws.
 */
#include "game/targets/PlateTargetGroup.h"

#include <fmt/format.h>

#include <algorithm>

#include <string>

#include "game/targets/GroupStageEnd.h"
#include "game/targets/OpponentStands.h"
#include "game/targets/PlateTarget.h"
#include "game/targets/ScorePopup.h"
#include "game/targets/Target.h"
#include "game/targets/TargetsManager.h"
#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/services/Trace.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tweens.h"

namespace rr {

namespace {
constexpr Vec3 kWheelAxis{1, 0, 0};

struct WheelTurn {
    float degrees;
    float seconds;
    Ease ease;
    LoopType loop;
};
// By animation index: a full turn forwards, a full turn backwards, a half swing.
constexpr WheelTurn kTurns[] = {
    {360.0f, 4.0f, Ease::Linear, LoopType::Restart},
    {-360.0f, 4.0f, Ease::Linear, LoopType::Restart},
    {-180.0f, 3.0f, Ease::InOutQuad, LoopType::Yoyo},
};
}  // namespace

void PlateTargetGroup::DeclareOperations(OperationTable<PlateTargetGroup>& ops) {
    ops.Add("AddAnimation", &PlateTargetGroup::AddAnimation);
    ops.Add("AddPoints", &PlateTargetGroup::AddPoints);
    ops.Add("CheckPlates", &PlateTargetGroup::CheckPlates);
    // Schedule and CancelCalls below refer to the stage end by this name, so the strings must stay
    // the same.
    ops.Add("NextStageFromPlateTargets", &PlateTargetGroup::NextStageFromPlateTargets);
    ops.Add("ResetPlateGroup", &PlateTargetGroup::ResetPlateGroup);
}

Target& PlateTargetGroup::Stand() const {
    // Holder, plates variant, stand.
    Transform* stand = transform().Ancestor(3);
    Target* target = stand ? stand->gameObject()->GetComponent<Target>() : nullptr;
    if (!target)
        throw ContentError(
            fmt::format("PlateTargetGroup on '{}': no stand with a Target three levels up",
                        gameObject()->name));
    return *target;
}

void PlateTargetGroup::OnStart() {
    OpponentStands::KeepOff(*gameObject(), transform().Ancestor(3));
    plates.clear();
    for (PlateTarget* plate : gameObject()->GetComponentsInChildren<PlateTarget>())
        plates.push_back(plate->gameObject());
    platesLeftIndex = static_cast<int>(plates.size());
    // With no plates there is no wheel, and AddAnimation returns without starting a tween.
    Transform* parent = plates.empty() ? nullptr : plates.front()->transform().parent();
    wheel_ = parent ? parent->gameObject() : nullptr;
    AddAnimation();
}

GameObject* PlateTargetGroup::wheel() const {
    return wheel_.get();
}

void PlateTargetGroup::AddAnimation() {
    GameObject* w = wheel();
    if (!w || animationIndex < 0 || animationIndex >= static_cast<int>(std::size(kTurns))) return;
    const WheelTurn& turn = kTurns[animationIndex];
    // A full turn ends in the pose it began in, so Restart loops without a jump; the half swing
    // needs Yoyo to come back.
    Tweens::Spin(w->transform(), kWheelAxis, turn.degrees, turn.seconds, TweenSpace::Local)
        .SetEase(turn.ease)
        .SetLoops(kInfiniteLoops, turn.loop);
}

void PlateTargetGroup::AddPoints(int point) {
    sumOfPoints += point;
    Target& stand = Stand();
    if (stand.plusScore) {
        // The popup is put back at its fixed place on every hit and shows the running sum, not
        // this hit's points.
        stand.plusScore->transform().SetLocalPosition(kPopupAt);
        ScorePopup::Show(*stand.plusScore, std::to_string(sumOfPoints));
    }
    // The countdown has not dropped yet when a plate reports its points, hence the minus one: the
    // first hit on five plates logs 4 left.
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("groupHit", {{"group", "plates"},
                                  {"object", gameObject()->name},
                                  {"point", point},
                                  {"sum", sumOfPoints},
                                  {"left", platesLeftIndex - 1}});
}

void PlateTargetGroup::CheckPlates(int) {
    --platesLeftIndex;
    // With three plates the third hit brings the count to 0 and starts the 0.4 second wait.
    if (platesLeftIndex <= 0) Schedule("NextStageFromPlateTargets", kStageEndDelay);
}

void PlateTargetGroup::NextStageFromPlateTargets() {
    Target& stand = Stand();
    CancelCalls("NextStageFromPlateTargets");
    if (stand.plusScore) stand.plusScore->SetActive(false);
    GroupStageEnd::Finish(engine(), *gameObject(), stand, "plates", sumOfPoints);
    platesLeftIndex = 0;
    sumOfPoints = 0;
}

void PlateTargetGroup::ResetPlateGroup() {
    scene().Destroy(gameObject());
}

}  // namespace rr
