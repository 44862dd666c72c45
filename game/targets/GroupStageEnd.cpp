/*
 * Closes a stage in a fixed order: feedback, end of shooting, stand down, trace, then the points.
 * A manager that does not exist is passed over without stopping the other steps. The sum arrives
 * by value, so the caller may clear its own tally afterwards.
 */
#include "game/targets/GroupStageEnd.h"

#include "game/competition/ScoreboardManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GunManager.h"
#include "game/shooting/Gun.h"
#include "game/targets/Target.h"
#include "game/targets/TargetsManager.h"
#include "game/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/services/Trace.h"
#include "platform/time/Engine.h"

namespace rr {

void GroupStageEnd::Finish(Engine& engine, const GameObject& groupObject, Target& stand,
                           const char* group, int points) {
    if (UIManager::Instance) UIManager::Instance->OpenFeedbackText(kFeedbackPoints, "");
    if (GameManager::Instance) GameManager::Instance->SetGameState(GameState::SHOOTING_END);
    // Calls the gun has scheduled would otherwise still come due after the shooting has ended.
    if (Gun* gun = GunManager::Instance ? GunManager::Instance->GetCurrentGun() : nullptr)
        gun->CancelCalls();
    if (TargetsManager::Instance) TargetsManager::Instance->GetDownTarget(stand.gameObject());
    if (auto* trace = engine.Get<Trace>(); trace && trace->enabled())
        trace->Write("groupEnd",
                     {{"group", group}, {"object", groupObject.name}, {"points", points}});
    if (ScoreboardManager::Instance) ScoreboardManager::Instance->PlayerGainScore(points);
}

}  // namespace rr
