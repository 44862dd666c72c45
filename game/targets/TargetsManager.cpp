#include "game/targets/TargetsManager.h"

#include <fmt/format.h>

#include "game/flow/GameManager.h"
#include "game/targets/Target.h"
#include "game/targets/TargetCircle.h"
#include "game/targets/ThemeManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/services/Trace.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tweens.h"

namespace rr {

namespace {
constexpr float kLyingZ = -90.0f;
constexpr float kPlayerRaiseSeconds = 0.2f;
constexpr float kOpponentRaiseSeconds = 0.5f;
constexpr float kLowerSeconds = 0.5f;
constexpr float kSinkSeconds = 0.5f;
constexpr float kUprightSeconds = 0.3f;
// The classic stand: child 0 is the classic variant, its child 1 holds the ring sets.
constexpr int kClassicVariant = 0;
constexpr int kClassicVisuals = 1;

// The stand's own Euler x and y with z replaced: 0 stands, -90 lies flat.
Vec3 WithZ(const Transform& t, float z) {
    const Vec3 e = t.eulerAngles();
    return {e.x, e.y, z};
}

Target* TargetOf(GameObject* stand) {
    return stand ? stand->GetComponent<Target>() : nullptr;
}

void SetStandCollider(GameObject& stand, bool on) {
    if (auto* collider = stand.GetComponent<Collider>()) collider->SetEnabled(on);
}
}  // namespace

std::string TargetsManager::ThemeIndexKey(int position) {
    return fmt::format("theme{}Index", position + 1);
}

TargetsManager::ThemeBuilders TargetsManager::BuildersFor(int kind) {
    // Player's stand, opponent's stand; the other theme kinds bring their own.
    static const std::array<ThemeBuilders, kThemePositions> table = {{
        {&TargetsManager::BuildClassic, &TargetsManager::BuildClassic},  // 0 classic
    }};
    if (kind < 0 || kind >= static_cast<int>(table.size())) return {};
    return table[static_cast<size_t>(kind)];
}

void TargetsManager::DeclareOperations(OperationTable<TargetsManager>& ops) {
    ops.Add("CloseAll", &TargetsManager::CloseAll);
    ops.Add("ResetTargets", &TargetsManager::ResetTargets);
    ops.Add("IncreaseNumbers", &TargetsManager::IncreaseNumbers);
    ops.Add("IncreaseCurrentObstacleIndex", &TargetsManager::IncreaseCurrentObstacleIndex);
}

void TargetsManager::OnCreate() {
    ClaimInstance(this);
    if (auto* store = engine().Get<SettingsStore>()) {
        for (int p = 0; p < kThemePositions; ++p)
            themeIndex[static_cast<size_t>(p)] = store->GetInt(ThemeIndexKey(p), 0);
        currentObstacleIndex = store->GetInt(kObstacleKey, 0);
    }
}

void TargetsManager::OnStart() {
    inLevelIndexForTargets_ = 0;
    CloseAll();
}

void TargetsManager::CloseAll() {
    for (GameObject* stand : allTargets) {
        if (!stand) continue;
        // A zero-length turn: the stand lies down on the next frame, where it is.
        Tweens::Rotate(stand->transform(), WithZ(stand->transform(), kLyingZ), 0.0f);
        if (Target* target = TargetOf(stand)) target->ResetCurrentTarget();
    }
}

void TargetsManager::RunBuilder(GameObject* stand, bool forPlayer) {
    const int kind = ThemeManager::Instance ? ThemeManager::Instance->GetCurrentThemeIndex() : 0;
    const ThemeBuilders builders = BuildersFor(kind);
    const Builder build = forPlayer ? builders.player : builders.opponent;
    if (build) (this->*build)(stand);
}

void TargetsManager::GetUpTarget(GameObject* stand) {
    Target* target = TargetOf(stand);
    if (!target || !target->isDown) return;
    target->isDown = false;
    SetStandCollider(*stand, true);
    Transform& t = stand->transform();
    if (t.position().y < kHiddenBelowY) {
        Vec3 p = t.position();
        p.y = kPlayerStandY;
        t.SetPosition(p);
    }
    Tweens::Rotate(t, WithZ(t, 0.0f), kPlayerRaiseSeconds);
    RunBuilder(stand, true);
    target->DecideObstaclesViaLevel();
    TraceStand(*stand, "up", true);
}

void TargetsManager::GetDownTarget(GameObject* stand) {
    Target* target = TargetOf(stand);
    if (!target || target->isDown) return;
    target->isDown = true;
    SetStandCollider(*stand, false);
    ++inLevelIndexForTargets_;
    Transform& t = stand->transform();
    Ref<GameObject> lowered(stand);
    Tweens::Rotate(t, WithZ(t, kLyingZ), kLowerSeconds).OnComplete([lowered] {
        if (lowered) Tweens::MoveY(lowered->transform(), kPlayerHiddenY, kSinkSeconds);
    });
    TraceStand(*stand, "down", true);
    auto* gm = GameManager::Instance;
    if (gm &&
        (gm->mechanicState == MechanicState::NORMAL || gm->mechanicState == MechanicState::SPRAY))
        gm->NextStage();
}

void TargetsManager::GetUpTargetAI(GameObject* stand) {
    if (!stand) return;
    Transform& t = stand->transform();
    if (t.position().y < kHiddenBelowY) {
        Vec3 p = t.position();
        p.y += kOpponentDrop;
        t.SetPosition(p);
    }
    Tweens::Rotate(t, WithZ(t, 0.0f), kOpponentRaiseSeconds);
    RunBuilder(stand, false);
    TraceStand(*stand, "up", false);
}

void TargetsManager::GetDownTargetAI(GameObject* stand) {
    if (!stand) return;
    Ref<GameObject> lowered(stand);
    Tweens::Rotate(stand->transform(), WithZ(stand->transform(), kLyingZ), kLowerSeconds)
        .OnComplete([lowered] {
            if (!lowered) return;
            const float y = lowered->transform().position().y - kOpponentDrop;
            Tweens::MoveY(lowered->transform(), y, kSinkSeconds);
        });
    TraceStand(*stand, "down", false);
}

void TargetsManager::GetUpAnim(GameObject* tr) {
    if (tr) Tweens::Rotate(tr->transform(), WithZ(tr->transform(), 0.0f), kUprightSeconds);
}

void TargetsManager::ResetTargets() {
    CloseAll();
    inLevelIndexForTargets_ = 0;
    for (GameObject* ring : scene().FindAllWithTag("targetCircle")) {
        auto* circle = ring->GetComponent<TargetCircle>();
        if (!circle) continue;
        circle->ResetTargetCircle();
        if (circle->plusScore) circle->plusScore->SetActive(false);
    }
    // minimal: completed with the reset of the bottle, log, farm, metal, rope,
    // barrel, archery and plate groups as their themes arrive
}

int TargetsManager::GetObjectIndexRespectToTheme() {
    const int p = ThemeManager::Instance ? ThemeManager::Instance->currentTheme : 0;
    if (p < 0 || p >= kThemePositions || p == kUnlimitedPosition) return 0;
    int& counter = themeIndex[static_cast<size_t>(p)];
    if (counter < themeIndexLimit[static_cast<size_t>(p)]) return counter;
    // At or past the limit: start the cycle again (the stored value catches up
    // at the next completed level).
    counter = 0;
    return 0;
}

void TargetsManager::IncreaseNumbers() {
    const int p = ThemeManager::Instance ? ThemeManager::Instance->currentTheme : 0;
    if (p < 0 || p >= kThemePositions) return;
    const int value = ++themeIndex[static_cast<size_t>(p)];
    if (auto* store = engine().Get<SettingsStore>()) store->SetInt(ThemeIndexKey(p), value);
}

void TargetsManager::IncreaseCurrentObstacleIndex() {
    ++currentObstacleIndex;
    size_t count = 0;
    if (Target* first = allTargets.empty() ? nullptr : TargetOf(allTargets.front()))
        count = first->obstacles.size();
    if (static_cast<size_t>(currentObstacleIndex) >= count) currentObstacleIndex = 0;
    if (auto* store = engine().Get<SettingsStore>())
        store->SetInt(kObstacleKey, currentObstacleIndex);
}

void TargetsManager::BuildClassic(GameObject* stand) {
    SetFirstThemeTargetVisual(stand, GetObjectIndexRespectToTheme());
}

void TargetsManager::SetFirstThemeTargetVisual(GameObject* stand, int index) {
    if (!stand) return;
    Transform* holder = stand->transform().GetChild(kClassicVariant)->GetChild(kClassicVisuals);
    for (Transform* child : holder->children()) child->gameObject()->SetActive(false);
    holder->GetChild(index)->gameObject()->SetActive(true);
}

void TargetsManager::TraceStand(const GameObject& stand, const char* move, bool player) const {
    auto* trace = engine().Get<Trace>();
    if (!trace || !trace->enabled()) return;
    trace->Write("stand", {{"stand", stand.name},
                           {"move", move},
                           {"player", player},
                           {"lowered", inLevelIndexForTargets_}});
}

}  // namespace rr
