#include "game/targets/TargetsManager.h"

#include <fmt/format.h>

#include "game/flow/GameManager.h"
#include "game/targets/Target.h"
#include "game/targets/ThemeManager.h"
#include "platform/core/GameObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tweens.h"

namespace rr {

namespace {
constexpr float kHiddenBelowY = -3.0f;
constexpr float kLyingZ = -90.0f;
constexpr float kOpponentDrop = 30.0f;

std::string ThemeIndexKey(size_t position) {
    return fmt::format("theme{}Index", position + 1);
}

Vec3 Standing(const Transform& t, float z) {
    const Vec3 e = t.eulerAngles();
    return {e.x, e.y, z};
}
}  // namespace

void TargetsManager::DeclareOperations(OperationTable<TargetsManager>& ops) {
    ops.Add("CloseAll", &TargetsManager::CloseAll);
    ops.Add("ResetTargets", &TargetsManager::ResetTargets);
    ops.Add("IncreaseNumbers", &TargetsManager::IncreaseNumbers);
    ops.Add("IncreaseCurrentObstacleIndex", &TargetsManager::IncreaseCurrentObstacleIndex);
}

void TargetsManager::OnCreate() {
    ClaimInstance(this);
    if (auto* store = engine().Get<SettingsStore>()) {
        for (size_t p = 0; p < themeIndex.size(); ++p)
            themeIndex[p] = store->GetInt(ThemeIndexKey(p), 0);
        currentObstacleIndex = store->GetInt("currentObstacleIndex", 0);
    }
}

void TargetsManager::OnStart() {
    inLevelIndexForTargets_ = 0;
    CloseAll();
}

void TargetsManager::CloseAll() {
    for (GameObject* stand : allTargets) {
        if (!stand) continue;
        Tweens::Rotate(stand->transform(), Standing(stand->transform(), kLyingZ), 0.0f);
        if (auto* target = stand->GetComponent<Target>()) target->ResetCurrentTarget();
    }
}

void TargetsManager::GetUpTarget(GameObject* stand) {
    auto* target = stand ? stand->GetComponent<Target>() : nullptr;
    if (!target || !target->isDown) return;
    target->isDown = false;
    Transform& t = stand->transform();
    if (t.position().y < kHiddenBelowY) {
        Vec3 p = t.position();
        p.y = kPlayerStandY;
        t.SetPosition(p);
    }
    Tweens::Rotate(t, Standing(t, 0.0f), 0.2f);
    // minimal: completed with the stand's collider and the theme builders
    target->DecideObstaclesViaLevel();
}

void TargetsManager::GetDownTarget(GameObject* stand) {
    auto* target = stand ? stand->GetComponent<Target>() : nullptr;
    if (!target || target->isDown) return;
    target->isDown = true;
    ++inLevelIndexForTargets_;
    Transform& t = stand->transform();
    Ref<GameObject> lowered(stand);
    Tweens::Rotate(t, Standing(t, kLyingZ), 0.5f).OnComplete([lowered] {
        if (lowered) Tweens::MoveY(lowered->transform(), kPlayerHiddenY, 0.5f);
    });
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
    Tweens::Rotate(t, Standing(t, 0.0f), 0.5f);
    // minimal: completed with the theme builders
}

void TargetsManager::GetDownTargetAI(GameObject* stand) {
    if (!stand) return;
    Ref<GameObject> lowered(stand);
    Tweens::Rotate(stand->transform(), Standing(stand->transform(), kLyingZ), 0.5f)
        .OnComplete([lowered] {
            if (lowered)
                Tweens::MoveY(lowered->transform(),
                              lowered->transform().position().y - kOpponentDrop, 0.5f);
        });
}

void TargetsManager::ResetTargets() {
    CloseAll();
    inLevelIndexForTargets_ = 0;
    // minimal: completed with the reset of rings, bottles, logs and the other target groups
}

int TargetsManager::GetObjectIndexRespectToTheme() {
    const int p = ThemeManager::Instance ? ThemeManager::Instance->currentTheme : 0;
    if (p < 0 || p >= static_cast<int>(themeIndex.size()) || p == 6) return 0;
    int& counter = themeIndex[static_cast<size_t>(p)];
    if (counter < themeIndexLimit[static_cast<size_t>(p)]) return counter;
    counter = 0;
    return 0;
}

void TargetsManager::IncreaseNumbers() {
    const int p = ThemeManager::Instance ? ThemeManager::Instance->currentTheme : 0;
    if (p < 0 || p >= static_cast<int>(themeIndex.size())) return;
    const int value = ++themeIndex[static_cast<size_t>(p)];
    if (auto* store = engine().Get<SettingsStore>())
        store->SetInt(ThemeIndexKey(static_cast<size_t>(p)), value);
}

void TargetsManager::IncreaseCurrentObstacleIndex() {
    // minimal: completed with the obstacle count of the first stand
    ++currentObstacleIndex;
    size_t count = 0;
    if (!allTargets.empty() && allTargets.front())
        if (auto* t = allTargets.front()->GetComponent<Target>()) count = t->obstacles.size();
    if (static_cast<size_t>(currentObstacleIndex) + 1 > count) currentObstacleIndex = 0;
    if (auto* store = engine().Get<SettingsStore>())
        store->SetInt("currentObstacleIndex", currentObstacleIndex);
}

}  // namespace rr
