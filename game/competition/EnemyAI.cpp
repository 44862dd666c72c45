/*
 * Drives one rival through a race as a chain of delayed calls. StartEnemyAI sets off the first
 * EnemyLoop, which schedules a shot, a run and the next loop, until the run to the last stop
 * cancels what is pending. nextShootingPointIndex ties the steps together: it is one ahead of the
 * stop the rival stands at, so index - 1 finds the current stand. ResetAI restores position, index
 * and timing but leaves state alone, and StartEnemyAI acts only on IDLE, so the caller must set
 * IDLE between races.
 */
#include "game/competition/EnemyAI.h"

#include <exception>

#include <fmt/format.h>

#include "game/competition/AIBalance.h"
#include "game/competition/ScoreboardManager.h"
#include "game/flow/GunManager.h"
#include "game/shooting/Gun.h"
#include "game/targets/TargetsManager.h"
#include "game/targets/ThemeManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/Trace.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tweens.h"

namespace rr {

namespace {
// The opponent's shot: a kick of the gun, then a bullet along the lane.
constexpr Vec3 kGunKick{0, 10, 0};
constexpr float kGunKickSeconds = 0.5f;
constexpr float kBulletFlight = 17.0f;
constexpr float kBulletSeconds = 0.2f;
// The shot comes this long before the run.
constexpr float kShotBeforeRun = 0.5f;
constexpr float kResetStopAndShootTime = 3.0f;
// In the bottles theme every later cycle waits this much longer.
constexpr int kBottlesTheme = 1;
constexpr float kBottlesExtraWait = 2.0f;
constexpr float kDefaultRateOfFire = 0.3f;

const char* const kIdleState = "Pistol_Idle";
const char* const kJumpTrigger = "jump";
const char* const kResetTrigger = "reset";
const char* const kPistolTrigger = "pistol";
const char* const kRifleTrigger = "rifle";
}  // namespace

void EnemyAI::DeclareOperations(OperationTable<EnemyAI>& ops) {
    ops.Add("EnemyLoop", &EnemyAI::EnemyLoop);
    ops.Add("EnemyShooting", &EnemyAI::EnemyShooting);
    ops.Add("EnemyJumpAndRun", &EnemyAI::EnemyJumpAndRun);
    ops.Add("StartEnemyAI", &EnemyAI::StartEnemyAI);
    ops.Add("ResetAI", &EnemyAI::ResetAI);
    ops.Add("SetDiffForOpp0", &EnemyAI::SetDiffForOpp0);
}

void EnemyAI::OnCreate() {
    ReadRatings();
}

// Without a remote config the scene's ratings stay. k lives outside the try so the handler can
// name the key: a failure at k = 3 reports theme4Rt, with entries 0-2 already replaced and the
// rest as the scene set them.
void EnemyAI::ReadRatings() {
    auto* remote = engine().Get<RemoteConfig>();
    if (!remote) return;
    size_t k = 0;
    try {
        for (; k < themeRt.size(); ++k)
            themeRt[k] = remote->GetInt(fmt::format("theme{}Rt", k + 1), -1);
    } catch (const std::exception& e) {
        Log::Errorf(
            "EnemyAI '{}': remote config failed at theme{}Rt, keeping the scene ratings: {}",
            gameObject()->name, k + 1, e.what());
    }
}

void EnemyAI::OnStart() {
    state = AIState::IDLE;
    if (!animator) animator = GetComponent<Animator>();
    SetDiffForOpp0();
}

// Touches the first opponent only. The shift is added in place, so a further call adds it again.
// With diffPlus 2, ratings of 1 become 2 for theme kind 0 and 3 for the others.
void EnemyAI::SetDiffForOpp0() {
    if (oppNumber != 0) return;
    themeRt[0] += diffPlus - 1;
    for (size_t k = 1; k < themeRt.size(); ++k) themeRt[k] += diffPlus;
}

GameObject* EnemyAI::TargetAt(int index) const {
    if (index < 0 || index >= static_cast<int>(targets.size()) ||
        !targets[static_cast<size_t>(index)])
        throw ContentError(fmt::format("opponent '{}' has no target stand {} (it has {})",
                                       gameObject()->name, index, targets.size()));
    return targets[static_cast<size_t>(index)];
}

Transform* EnemyAI::ShootingPointAt(int index) const {
    if (index < 0 || index >= static_cast<int>(shootingPoints.size()) ||
        !shootingPoints[static_cast<size_t>(index)])
        throw ContentError(fmt::format("opponent '{}' has no shooting point {} (it has {})",
                                       gameObject()->name, index, shootingPoints.size()));
    return shootingPoints[static_cast<size_t>(index)];
}

Transform* EnemyAI::Muzzle() const {
    if (!currentGun)
        throw ContentError(fmt::format("opponent '{}' has no gun", gameObject()->name));
    return currentGun->GetChild(0);
}

void EnemyAI::TraceEvent(const char* event) const {
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write(
            "opponent",
            {{"opponent", oppNumber}, {"event", event}, {"stop", nextShootingPointIndex - 1}});
}

// With the default times the first loop starts at 9 - 1 = 8 s; a random delay of 0 then puts the
// shot at 8.5 s and the run at 9 s, which is startShootingTime. The pistol wins when both flags
// are set, and is also used when neither is.
void EnemyAI::StartEnemyAI() {
    if (state != AIState::IDLE) return;
    triggerString_ = hasPistol ? kPistolTrigger : hasRifle ? kRifleTrigger : kPistolTrigger;
    if (animator) animator->SetTrigger(triggerString_);
    state = AIState::SHOOTING;
    Schedule("EnemyLoop", startShootingTime - stopAndShootTime);
    TraceEvent("start");
    if (auto* tm = TargetsManager::Instance)
        tm->GetUpTargetAI(TargetAt(nextShootingPointIndex - 1));
}

// One random value r delays the three calls alike, which keeps the shot half a second ahead of the
// run and starts the next loop as the run ends. With r = 1, stopAndShootTime 1 and runningTime 2
// they come at 1.5, 2 and 4 s.
void EnemyAI::EnemyLoop() {
    const float r = engine().random.Range(randomMin, randomMax);
    randomTimerValue_ = r;
    Schedule("EnemyShooting", r + stopAndShootTime - kShotBeforeRun);
    Schedule("EnemyJumpAndRun", stopAndShootTime + r);
    Schedule("EnemyLoop", stopAndShootTime + runningTime + r);
    TraceEvent("cycle");
}

void EnemyAI::EnemyShooting() {
    state = AIState::SHOOTING;
    // Muzzle throws when there is no gun, so currentGun can be dereferenced after it.
    Transform* muzzle = Muzzle();
    Tweens::PunchRotation(*currentGun, kGunKick, kGunKickSeconds, 0, 0);
    if (!bullet) throw ContentError(fmt::format("opponent '{}' has no bullet", gameObject()->name));
    bullet->SetActive(true);
    Transform& b = bullet->transform();
    b.SetPosition(muzzle->position());
    b.SetEulerAngles(muzzle->localEulerAngles());
    Ref<EnemyAI> self(this);
    Tweens::MoveX(b, kBulletFlight, kBulletSeconds)
        .SetRelative()
        .SetEase(Ease::Linear)
        .OnComplete([self] {
            if (!self) return;
            // The bullet lands 0.2 s after a shot fired 0.5 s before the run, so EnemyJumpAndRun
            // has not yet moved the index on and index - 1 is still the stand aimed at.
            if (auto* tm = TargetsManager::Instance)
                tm->GetDownTargetAI(self->TargetAt(self->nextShootingPointIndex - 1));
            if (self->bullet) self->bullet->SetActive(false);
        });
    TraceEvent("shot");
}

void EnemyAI::EnemyJumpAndRun() {
    state = AIState::RUNNING;
    TraceEvent("run");
    // Drawn once and kept: another call could draw a different value, and trace and scoreboard
    // must agree.
    const int points = GetAIBalance();
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled()) {
        const int theme =
            ThemeManager::Instance ? ThemeManager::Instance->GetCurrentThemeIndex() : 0;
        trace->Write("opponentPoints", {{"opponent", oppNumber},
                                        {"stage", nextShootingPointIndex},
                                        {"points", points},
                                        {"theme", theme},
                                        {"rating", theme >= 0 && theme < kThemeKinds
                                                       ? themeRt[static_cast<size_t>(theme)]
                                                       : -1}});
    }
    if (auto* board = ScoreboardManager::Instance) {
        if (oppNumber == 0)
            board->Opponent1GainScore(points);
        else if (oppNumber == 1)
            board->Opponent2GainScore(points);
    }
    if (animator) {
        animator->ResetTrigger(kResetTrigger);
        animator->ResetTrigger(kPistolTrigger);
        animator->SetTrigger(kJumpTrigger);
    }
    Ref<EnemyAI> self(this);
    Tweens::MoveX(transform(), ShootingPointAt(nextShootingPointIndex)->position().x, runningTime)
        .SetEase(Ease::InQuad)
        .OnComplete([self] {
            // Back to the aiming stance at the new stop.
            if (self && self->animator) self->animator->SetTrigger(self->triggerString_);
        });
    // Moved on after the run's destination has been read. From here index - 1 is the stop being
    // run to.
    ++nextShootingPointIndex;
    // The next EnemyLoop is already scheduled with the old value, so the longer wait first shows
    // in the cycle after this one; from 1 s the wait grows to 3, then 5.
    if (ThemeManager::Instance && ThemeManager::Instance->GetCurrentThemeIndex() == kBottlesTheme)
        stopAndShootTime += kBottlesExtraWait;
    const int next = nextShootingPointIndex - 1;
    // The range check keeps TargetAt from throwing when there are fewer stands than stops.
    if (next >= 0 && next < static_cast<int>(targets.size()))
        if (auto* tm = TargetsManager::Instance) tm->GetUpTargetAI(TargetAt(next));
    // With 4 points the index goes 1, 2, 3, 4 and the third run ends the race. CancelCalls drops
    // the loop already scheduled, while the movement is a tween and carries on.
    if (nextShootingPointIndex > static_cast<int>(shootingPoints.size()) - 1) {
        // The last run still plays out; the race clock stops for this opponent.
        CancelCalls();
        state = AIState::FINISHED;
        TraceEvent("finished");
    }
}

// Without a gun the default rate of 0.3 is used, which the logs theme takes as fast. A theme
// outside 0-9 gets rating -1 to avoid reading past themeRt, and scores 0.
int EnemyAI::GetAIBalance() {
    const int theme = ThemeManager::Instance ? ThemeManager::Instance->GetCurrentThemeIndex() : 0;
    const int rating = theme >= 0 && theme < kThemeKinds ? themeRt[static_cast<size_t>(theme)] : -1;
    float rateOfFire = kDefaultRateOfFire;
    if (GunManager::Instance)
        if (Gun* gun = GunManager::Instance->GetCurrentGun()) rateOfFire = gun->rateOfFire;
    return AIBalancePoints(theme, rating, rateOfFire, engine().random);
}

void EnemyAI::ResetAI() {
    CancelCalls();
    // The run has to stop before the start position is restored, or the tween would carry the
    // rival away again.
    Tweens::KillTarget(&transform());
    // A shot still in the air is dropped with the cycle, and the gun's kick ends at rest.
    if (bullet) {
        Tweens::KillTarget(bullet);
        bullet->SetActive(false);
    }
    if (currentGun) Tweens::KillTarget(currentGun, true);
    nextShootingPointIndex = 1;
    stopAndShootTime = kResetStopAndShootTime;
    if (animator) animator->Play(kIdleState);
    transform().SetPosition(firstPos);
    transform().SetEulerAngles(firstRot);
}

}  // namespace rr
