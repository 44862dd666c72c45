// AutoplayBot: how the bot plays a boss level. It holds the trigger from the
// first shooting frame and drags the aim from one scoring object to the next
// (the set piece's pickups, the fairground's flaps, signs, archery rings),
// the nearest to where the gun points first; on a lost boss level it presses
// retry, and the same boss comes again.
#include <algorithm>
#include <string_view>

#include "app/AutoplayBot.h"
#include "game/bonus/BonusLevelManager.h"
#include "game/bonus/Boss.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/targets/Destruction.h"
#include "game/targets/ThemeManager.h"
#include "game/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/time/Engine.h"

namespace rr {

namespace {
constexpr std::string_view kPickupTag = "Pickup";
constexpr std::string_view kEndlessTags[] = {"bonus2", "bonus3", "bonusarcher"};
// A flap is worth aiming at only while it stands.
constexpr float kFlapStanding = 5.0f;
// How long the bot keeps at one object before it tries another.
constexpr double kPatience = 2.5;

bool Live(const GameObject* o) {
    if (!o || !o->activeInHierarchy()) return false;
    const auto* hit = o->GetComponent<Collider>();
    if (!hit || !hit->enabled()) return false;
    const auto* d = o->GetComponent<Destruction>();
    return !d || !d->isCrushed;
}

bool Standing(const GameObject* o) {
    if (o->tag != "bonus2") return true;
    const float z = o->transform().eulerAngles().z;
    return z < kFlapStanding || z > 360.0f - kFlapStanding;
}
}  // namespace

void AutoplayBot::ExpectBossTargets() {
    SoughtEntry(true, kPickupTag);
    for (std::string_view tag : kEndlessTags) SoughtEntry(true, tag);
}

std::optional<Vec3> AutoplayBot::BossLevelTarget() {
    auto* bonus = BonusLevelManager::Instance;
    if (!bonus) return std::nullopt;
    std::optional<Vec3> best;
    GameObject* bestObject = nullptr;
    float bestGap = 0;
    auto consider = [&](GameObject* o) {
        if (!Live(o) || !Standing(o)) return;
        const Vec3 at = Renderer::BoundsOf(*o).center;
        const auto on = ToScreen(at);
        const auto aim = AimOnScreen(at);
        if (!on || !aim || on->x < 0 || on->y < 0 || on->x > Screen::width ||
            on->y > Screen::height)
            return;
        // The one the bot is already on stays first a while: no jitter between two.
        float gap = glm::length(*on - *aim);
        if (o == bossAim_ && engine_.clock.unscaledTime - bossAimSince_ < kPatience) gap *= 0.2f;
        if (!best || gap < bestGap) {
            best = at;
            bestObject = o;
            bestGap = gap;
        }
    };
    if (bonus->currentBonusLvl)
        for (GameObject* o : Seek(true, kPickupTag))
            if (o->transform().IsChildOf(&bonus->currentBonusLvl->transform())) consider(o);
    for (std::string_view tag : kEndlessTags)
        for (GameObject* o : Seek(true, tag)) consider(o);
    if (bestObject != bossAim_) {
        bossAim_ = bestObject;
        bossAimSince_ = engine_.clock.unscaledTime;
    }
    return best;
}

void AutoplayBot::BossShooting() {
    if (engine_.clock.unscaledTime - stateSince_ < 0.3) return;
    const auto target = BossLevelTarget();
    if (!target) {
        if (held_) Release();
        act_ = Act::Idle;
        WaitFor(0.3);
        return;
    }
    if (act_ == Act::Idle) {
        // A less skilled hand aims further from the centre.
        const float spread = (1.0f - skill_) * 0.6f;
        aimJitter_ = {0, random_.Range(-spread, spread), random_.Range(-spread, spread)};
        Press({Screen::width * 0.5f, Screen::height * 0.35f});
        act_ = Act::Spraying;
        actStarted_ = engine_.clock.unscaledTime;
        return;
    }
    const Vec3 goal = *target + aimJitter_;
    const auto want = ToScreen(goal);
    const auto have = AimOnScreen(goal);
    if (!want || !have) return;
    const Vec2 error = *want - *have;
    const float step = std::max(4.0f, static_cast<float>(Screen::height) * 0.03f);
    Vec2 move = error * 0.5f;
    if (glm::length(move) > step) move = glm::normalize(move) * step;
    MoveTo(pointer_ + move);
    if (engine_.clock.unscaledTime - actStarted_ > kPatience) {
        // Lift the finger and press again: a press that found nothing under
        // the aim never started the fire, and a new hold aims afresh.
        Release();
        act_ = Act::Idle;
        WaitFor(0.1);
    }
}

bool AutoplayBot::BossLevelFailScreen() {
    auto* ui = UIManager::Instance;
    if (bossRetried_ || !ui || !ui->levelFailPanel || !ui->levelFailPanel->activeInHierarchy())
        return false;
    ReportLevel(false);
    if (TapButton("RetryButton"))
        bossRetried_ = true;
    else
        WaitFor(0.3);
    return true;
}

void AutoplayBot::FillBossReport(Report& r) const {
    auto* bonus = BonusLevelManager::Instance;
    const int level = LevelManager::Instance ? LevelManager::Instance->currentLevel : 0;
    if (!bonus || !LevelManager::IsBonusLevel(level)) return;
    r.bossLevel = true;
    Boss* boss = bonus->CurrentBossScript();
    r.bossName = boss ? boss->bossName : std::string();
    r.player = bonus->endedPlayerPoints;
    r.opponent1 = bonus->endedBossPoints;
    r.opponent2 = 0;
}

}  // namespace rr
