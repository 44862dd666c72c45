#include "game/targets/Target.h"

#include "game/targets/ThemeManager.h"
#include "platform/core/GameObject.h"

namespace rr {

void Target::DeclareOperations(OperationTable<Target>& ops) {
    ops.Add("ScaleDownObstacles", &Target::ScaleDownObstacles);
    ops.Add("ChangeTargetTheme", &Target::ChangeTargetTheme);
    ops.Add("ResetCurrentTarget", &Target::ResetCurrentTarget);
}

void Target::OnCreate() {
    moveTime = 1.5f;
    isDown = true;
}

void Target::OnStart() {
    isDown = true;
}

void Target::ChangeTargetTheme() {
    const int k = ThemeManager::Instance ? ThemeManager::Instance->GetCurrentThemeIndex() : 0;
    currentThemeTarget = nullptr;
    for (size_t i = 0; i < targets.size(); ++i) {
        if (!targets[i]) continue;
        const bool shown = static_cast<int>(i) == k;
        targets[i]->SetActive(shown);
        if (shown) currentThemeTarget = targets[i];
    }
}

void Target::ResetCurrentTarget() {
    // minimal: completed with the movement tweens, obstacles and popups
    isDown = true;
    if (!currentThemeTarget) return;
    if (firstPosition_ == Vec3(0)) firstPosition_ = currentThemeTarget->transform().localPosition();
    for (GameObject* o : obstacles)
        if (o) {
            o->SetActive(false);
            o->transform().SetLocalScale({1, 1, 1});
        }
    currentThemeTarget->transform().SetLocalPosition(firstPosition_);
}

void Target::DecideObstaclesViaLevel() {
    // minimal: completed with the movement patterns and obstacles by level
}

void Target::ScaleDownObstacles() {
    // minimal: completed with the obstacles sliding aside
}

void Target::plusScoreAnim() {
    // minimal: completed with the score popup
}

}  // namespace rr
