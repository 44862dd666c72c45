/*
 * Drives the boss's side of a bonus level through a repeating tick. BossAction opens the boss UI
 * and uses currentState to choose how the boss plays; that method gathers its objects and
 * schedules the matching trigger by name. A trigger adds to bossPoint until it has passed the
 * limit, and reports the score to the UI on each scoring tick. bossInAction stops a second start
 * while ticks are running, and ResetBoss clears it and cancels them.
 */
#include "game/bonus/Boss.h"

#include <exception>

#include <fmt/format.h>

#include "game/bonus/BonusLevelManager.h"
#include "game/targets/Destruction.h"
#include "game/ui/UIManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/Trace.h"
#include "platform/time/Engine.h"

namespace rr {

namespace {
// The boss first scores this soon after starting, not after a full interval.
constexpr float kFirstTick = 0.2f;
}  // namespace

// StartTicks and ResetBoss pass the trigger names as strings, so a trigger renamed here must be
// renamed there as well.
void Boss::DeclareOperations(OperationTable<Boss>& ops) {
    ops.Add("BossAction", &Boss::BossAction);
    ops.Add("Crush", &Boss::Crush);
    ops.Add("House", &Boss::House);
    ops.Add("Shoot", &Boss::Shoot);
    ops.Add("CrushTrigger", &Boss::CrushTrigger);
    ops.Add("HouseTrigger", &Boss::HouseTrigger);
    ops.Add("ShootTrigger", &Boss::ShootTrigger);
    ops.Add("ResetBoss", &Boss::ResetBoss);
    ops.Add("DisposeBoss", &Boss::DisposeBoss);
}

void Boss::OnCreate() {
    // An animator that is already assigned is kept; the one on this object is only a fallback.
    if (!self) self = GetComponent<Animator>();
    ReadIntervals();
}

void Boss::ReadIntervals() {
    auto* remote = engine().Get<RemoteConfig>();
    if (!remote) return;
    // A failed or unusable read keeps the built-in interval: a tick every
    // frame would make the boss unbeatable.
    try {
        for (int k = 0; k < kIntervalCount; ++k) {
            const std::string key = fmt::format("rtB{}", k + 1);
            const float value = remote->GetFloat(key, kDefaultInterval);
            // Written as a negated test so that NaN is refused along with zero and negative
            // values.
            if (!(value > 0.0f)) {
                Log::Warnf("Boss: {} = {} is no tick interval, keeping {}", key, value,
                           kDefaultInterval);
                rtB[static_cast<size_t>(k)] = kDefaultInterval;
                continue;
            }
            rtB[static_cast<size_t>(k)] = value;
        }
    } catch (const std::exception& e) {
        Log::Errorf("Boss: remote config failed, keeping the built-in tick intervals: {}",
                    e.what());
    }
}

void Boss::BossAction() {
    if (UIManager::Instance) UIManager::Instance->OpenBossLevelUI();
    switch (currentState) {
        case BossState::CRUSHER:
            Crush();
            break;
        case BossState::HOUSE:
            House();
            break;
        case BossState::SHOOTER:
            Shoot();
            break;
    }
}

float Boss::decidetime() const {
    // Without a manager the index is -1, which falls through to the default interval. Index 3 uses
    // rtB[3], read from "rtB4".
    const int i = BonusLevelManager::Instance ? BonusLevelManager::Instance->bonusIndex : -1;
    if (i < 0 || i >= kIntervalCount) return kDefaultInterval;
    const float t = rtB[static_cast<size_t>(i)];
    return t > 0.0f ? t : kDefaultInterval;
}

void Boss::StartTicks(const char* trigger) {
    // The interval is worked out once, here; a later change to rtB or bonusIndex does not alter
    // ticks already scheduled.
    ScheduleRepeating(trigger, kFirstTick, decidetime());
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("boss", {{"op", "act"},
                              {"boss", bossName},
                              {"tick", trigger},
                              {"interval", decidetime()},
                              {"limit", limit}});
}

void Boss::Crush() {
    auto* bonus = BonusLevelManager::Instance;
    // Without a set piece it returns before bossInAction is set, so a later call can still start
    // the boss.
    if (bossInAction || !bonus || !bonus->currentBonusLvl) return;
    bossInAction = true;
    crusherObjs_.clear();
    // The list is gathered once per start; objects added to the set piece afterwards are not
    // broken by the boss.
    for (Destruction* d : bonus->currentBonusLvl->GetComponentsInChildren<Destruction>(true))
        if (d->gameObject()->tag == kCrushTag) crusherObjs_.emplace_back(d);
    StartTicks("CrushTrigger");
}

void Boss::House() {
    if (bossInAction) return;
    bossInAction = true;
    houseObjs_.clear();
    for (GameObject* o : scene().FindAllWithTag(kHouseTag)) houseObjs_.emplace_back(o);
    StartTicks("HouseTrigger");
}

void Boss::Shoot() {
    if (bossInAction) return;
    bossInAction = true;
    houseObjs_.clear();
    for (GameObject* o : scene().FindAllWithTag(kHouseTag)) houseObjs_.emplace_back(o);
    StartTicks("ShootTrigger");
}

int Boss::CrushableLeft() const {
    int n = 0;
    for (const Ref<Destruction>& d : crusherObjs_)
        if (Destruction* o = d.get(); o && !o->isCrushed) ++n;
    return n;
}

void Boss::CrushTrigger() {
    const int n = CrushableLeft();
    if (n == 0) {
        // Nothing left to break: when the player has nothing left either,
        // the level must still end.
        auto* bonus = BonusLevelManager::Instance;
        if (bonus && !bonus->PlayerCanStillScore() && UIManager::Instance)
            UIManager::Instance->EndStalledBonusLevel();
        return;
    }
    // The last object of the list is taken only when it is the only one left.
    const int a = n == 1 ? 0 : engine().random.Range(0, n - 1);
    Destruction* picked = nullptr;
    int seen = 0;
    for (const Ref<Destruction>& d : crusherObjs_) {
        Destruction* o = d.get();
        if (!o || o->isCrushed) continue;
        // The drawn number counts only objects still whole. If the first entry is broken, 1 means
        // the third entry. A match is certain, as the number is below the count just taken from
        // the same list.
        if (seen++ == a) {
            picked = o;
            break;
        }
    }
    picked->Crushing();
    // The object breaks in any case, but its points count only while the score is not above the
    // limit. The score may overshoot: 340 of 350 plus 20 gives 360, and nothing is added after
    // that.
    if (limit >= bossPoint) bossPoint += picked->point;
    if (UIManager::Instance)
        UIManager::Instance->BossLevelScoreCalculation(static_cast<float>(bossPoint),
                                                       static_cast<float>(limit));
}

void Boss::RandomTick() {
    if (limit >= bossPoint) {
        // Draws one of the five entries with equal chance. One of them is 0, so a tick can pass
        // without a gain.
        const int pick = engine().random.Range(0, static_cast<int>(kTickPoints.size()));
        bossPoint += kTickPoints[static_cast<size_t>(pick)];
    }
    if (UIManager::Instance)
        UIManager::Instance->BossLevelScoreCalculation(static_cast<float>(bossPoint),
                                                       static_cast<float>(limit));
}

void Boss::HouseTrigger() {
    RandomTick();
}

void Boss::ShootTrigger() {
    RandomTick();
}

// Readies the score and state for a new start but, unlike ResetBoss, leaves scheduled ticks alone.
void Boss::InitBoss(BossState state) {
    currentState = state;
    bossInAction = false;
    bossPoint = 0;
}

void Boss::ResetBoss() {
    bossPoint = 0;
    bossInAction = false;
    const Vec3 e = transform().localEulerAngles();
    // Only the yaw returns to rest; the other two angles keep their present values.
    transform().SetLocalEulerAngles({e.x, kRestYaw, e.z});
    if (self) self->Play("Idle");
    // All three are cancelled because currentState may have changed since the ticks were started.
    CancelCalls("CrushTrigger");
    CancelCalls("HouseTrigger");
    CancelCalls("ShootTrigger");
}

void Boss::DisposeBoss() {
    // The reset comes first, while the object is still active, so the idle animation and the
    // cancelled ticks are settled before it is hidden.
    ResetBoss();
    if (UIManager::Instance) {
        UIManager::Instance->ResetBossLevelUI();
        UIManager::Instance->CloseBossLevelUI();
    }
    gameObject()->SetActive(false);
}

}  // namespace rr
