/*
 * Runs a group of moving targets whose hits add up to one sum. OnStart collects the child objects
 * as targets and starts the looping movement that animationIndex selects. AddPoint adds to the sum
 * and shows it on the stand, while CheckExecution counts executions and, once the count reaches
 * the number of targets, schedules the stage end by name. NextStageFromArcheryTargets then hands
 * over the sum and zeroes both counters. The stand is found through the transform hierarchy, so
 * the group must sit three levels below an object with a Target.
 */
#include "game/targets/ArcheryGroup.h"

#include <fmt/format.h>

#include <algorithm>

#include <array>
#include <string>

#include "game/targets/GroupStageEnd.h"
#include "game/targets/OpponentStands.h"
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
// Time for one leg of a yoyo, so going out and back takes 2 seconds.
constexpr float kLoopSeconds = 1.0f;

// Movement 0: a closed loop through three points at the target's own x.
constexpr float kPathLapSeconds = 4.0f;
// The three targets set off after 0, 0.5 and 1 second, which keeps them spread out along the loop.
constexpr float kPathStagger = 0.5f;
constexpr int kPathResolution = 10;
// Movements 1 and 2: each of the three targets to its own height or depth.
constexpr std::array<float, 3> kBobHeights{-0.2f, -0.3f, 0.3f};
constexpr std::array<float, 3> kSwayDepths{-0.1f, -0.1f, 0.1f};
// Movement 3: all three down to one height, in a wave.
constexpr float kWaveHeight = -0.2f;
constexpr std::array<float, 3> kWaveDelays{0.0f, 0.15f, 0.3f};
// Movement 4: four targets meet at one point above the first, in a wave.
constexpr float kMeetHeight = 0.3f;
// The last two delays are equal, so the third and fourth targets set off together.
constexpr std::array<float, 4> kMeetDelays{0.0f, 0.15f, 0.3f, 0.3f};
}  // namespace

void ArcheryGroup::DeclareOperations(OperationTable<ArcheryGroup>& ops) {
    ops.Add("AddAnimations", &ArcheryGroup::AddAnimations);
    ops.Add("AddPoint", &ArcheryGroup::AddPoint);
    ops.Add("CheckExecution", &ArcheryGroup::CheckExecution);
    // Schedule and CancelCalls below refer to the operation by this same string, so the spellings
    // must stay alike.
    ops.Add("NextStageFromArcheryTargets", &ArcheryGroup::NextStageFromArcheryTargets);
    ops.Add("ResetArcheryGroup", &ArcheryGroup::ResetArcheryGroup);
}

int ArcheryGroup::DamageFor(float rateOfFire) {
    // The comparison is strict: a rate equal to kFastGunRate gets the slow gun's damage.
    return rateOfFire < kFastGunRate ? kFastGunDamage : kSlowGunDamage;
}

Target& ArcheryGroup::Stand() const {
    // Holder, archery variant, stand.
    Transform* stand = transform().Ancestor(3);
    Target* target = stand ? stand->gameObject()->GetComponent<Target>() : nullptr;
    // A missing stand throws instead of giving a null result, which is why callers use the
    // reference unchecked.
    if (!target)
        throw ContentError(fmt::format(
            "ArcheryGroup on '{}': no stand with a Target three levels up", gameObject()->name));
    return *target;
}

// Movements 0 to 3 ask for three targets and movement 4 for four; a group with fewer children
// throws here instead of reading past the end of the vector.
Transform& ArcheryGroup::TargetAt(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= targets.size() ||
        !targets[static_cast<size_t>(index)])
        throw ContentError(fmt::format("ArcheryGroup on '{}': movement {} needs targets[{}] ({})",
                                       gameObject()->name, animationIndex, index, targets.size()));
    return targets[static_cast<size_t>(index)]->transform();
}

void ArcheryGroup::OnStart() {
    OpponentStands::KeepOff(*gameObject(), transform().Ancestor(3));
    // The three vectors are rebuilt together with one entry per child, so one index refers to the
    // same target in each.
    targets.clear();
    targetPositions_.clear();
    healths.clear();
    for (Transform* child : transform().children()) {
        targets.push_back(child->gameObject());
        targetPositions_.push_back(child->localPosition());
        healths.push_back(kFullHealth);
    }
    // Must come last: the movements reach their targets through the vector just filled, and the
    // starting positions have to be recorded before any tween changes them.
    AddAnimations();
}

void ArcheryGroup::AddAnimations() {
    switch (animationIndex) {
        case 0:
            for (int i = 0; i < 3; ++i) {
                Transform& t = TargetAt(i);
                const float x = t.localPosition().x;
                const std::array<Vec3, 3> loop{
                    {{x, 0.05f, 0.25f}, {x, -0.2f, 0.0f}, {x, 0.05f, -0.25f}}};
                // The path is closed and ends where it began, so restarting the loop causes no
                // jump, and linear easing avoids slowing down at the seam.
                Tweens::Path(t, loop, kPathLapSeconds, true, TweenSpace::Local, kPathResolution)
                    .SetEase(Ease::Linear)
                    .SetLoops(kInfiniteLoops, LoopType::Restart)
                    .SetDelay(kPathStagger * static_cast<float>(i));
            }
            break;
        case 1:
            // The heights are absolute local values, not offsets: a first target that starts at y
            // = 0.1 swings between 0.1 and -0.2.
            for (int i = 0; i < 3; ++i)
                Tweens::LocalMoveY(TargetAt(i), kBobHeights[static_cast<size_t>(i)], kLoopSeconds)
                    .SetEase(Ease::Linear)
                    .SetLoops(kInfiniteLoops, LoopType::Yoyo);
            break;
        case 2:
            for (int i = 0; i < 3; ++i)
                Tweens::LocalMoveZ(TargetAt(i), kSwayDepths[static_cast<size_t>(i)], kLoopSeconds)
                    .SetEase(Ease::Linear)
                    .SetLoops(kInfiniteLoops, LoopType::Yoyo);
            break;
        case 3:
            for (int i = 0; i < 3; ++i)
                Tweens::LocalMoveY(TargetAt(i), kWaveHeight, kLoopSeconds)
                    .SetEase(Ease::InOutQuad)
                    .SetLoops(kInfiniteLoops, LoopType::Yoyo)
                    .SetDelay(kWaveDelays[static_cast<size_t>(i)]);
            break;
        case 4: {
            // Worked out once, before any tween is created, so all four targets head for the first
            // one's starting x.
            const Vec3 meet{TargetAt(0).localPosition().x, kMeetHeight, 0};
            for (int i = 0; i < 4; ++i)
                Tweens::LocalMove(TargetAt(i), meet, kLoopSeconds)
                    .SetEase(Ease::InOutQuad)
                    .SetLoops(kInfiniteLoops, LoopType::Yoyo)
                    .SetDelay(kMeetDelays[static_cast<size_t>(i)]);
            break;
        }
        default:  // the targets stand still
            break;
    }
}

void ArcheryGroup::AddPoint(int point) {
    // The popup shows the running sum and not the single hit: hits of 50 and 100 display 50 and
    // then 150.
    sumOfPoints_ += point;
    Target& stand = Stand();
    if (stand.plusScore) {
        stand.plusScore->transform().SetLocalPosition(kPopupAt);
        ScorePopup::Show(*stand.plusScore, std::to_string(sumOfPoints_));
    }
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("groupHit", {{"group", "archery"},
                                  {"object", gameObject()->name},
                                  {"point", point},
                                  {"sum", sumOfPoints_}});
}

void ArcheryGroup::CheckExecution(int) {
    ++targetExecutionIndex;
    // With three targets the first two calls only count, and the third schedules the stage end.
    // The delay leaves the last popup visible for a while, since the stage end hides it.
    if (targetExecutionIndex >= static_cast<int>(targets.size()))
        Schedule("NextStageFromArcheryTargets", kStageEndDelay);
}

void ArcheryGroup::NextStageFromArcheryTargets() {
    Target& stand = Stand();
    // Each call of CheckExecution past the last target schedules the end again; cancelling what is
    // still pending keeps one round from finishing twice.
    CancelCalls("NextStageFromArcheryTargets");
    if (stand.plusScore) stand.plusScore->SetActive(false);
    // The sum has to be handed over before it is zeroed for the next round.
    GroupStageEnd::Finish(engine(), *gameObject(), stand, "archery", sumOfPoints_);
    sumOfPoints_ = 0;
    targetExecutionIndex = 0;
}

void ArcheryGroup::ResetArcheryGroup() {
    // Removes the whole group object rather than putting its targets back in place.
    scene().Destroy(gameObject());
}

}  // namespace rr
