/*
 * Runs one log from its first hit to the end of the stage. Hits add to a sum and a count; when the
 * count reaches the gun's limit, the log is swapped for its broken pieces and the stage end is
 * scheduled. That later call stops the gun's pending calls, lowers the stand and pays the sum.
 * Reset picks the limit for the current gun and clears both counters, so it has to run before the
 * next log can burst.
 */
#include "game/targets/WoodenGroup.h"

#include <string>

#include "game/competition/ScoreboardManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GunManager.h"
#include "game/shooting/Gun.h"
#include "game/targets/TargetsManager.h"
#include "game/ui/UIManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/services/Trace.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/WorldText.h"

namespace rr {

namespace {
constexpr float kStageFeedback = 120.0f;
constexpr float kNextStageDelay = 1.0f;
constexpr float kBurstForce = 100.0f;
constexpr float kBurstRadius = 10.0f;
constexpr float kPopupRise = 1.0f;
constexpr float kFadeSeconds = 0.2f;

void SetLabel(GameObject* popup, const std::string& text) {
    if (auto* label = popup ? popup->GetComponent<WorldText>() : nullptr) label->SetText(text);
}
}  // namespace

void WoodenGroup::DeclareOperations(OperationTable<WoodenGroup>& ops) {
    // AddPoint schedules NextStageFromWood by this name, and the method cancels by it too, so the
    // strings have to stay the same.
    ops.Add("NextStageFromWood", &WoodenGroup::NextStageFromWood);
    ops.Add("SetRateOf", &WoodenGroup::SetRateOf);
    ops.Add("Reset", &WoodenGroup::Reset);
}

void WoodenGroup::OnStart() {
    if (!plusScore) return;
    SetLabel(plusScore, "0");
    if (auto* label = plusScore->GetComponent<WorldText>())
        UiTweens::Fade(*label, 1.0f, kFadeSeconds);
    Vec3 at = plusScore->transform().position();
    at.y += kPopupRise;
    plusScore->transform().SetPosition(at);
}

void WoodenGroup::SetRateOf() {
    Gun* gun = GunManager::Instance ? GunManager::Instance->GetCurrentGun() : nullptr;
    const float rate = gun ? gun->rateOfFire : 0.0f;
    // The comparison is strict: a rate of 0.5 needs 4 hits, while exactly 0.3 needs 15. With no
    // gun the rate counts as 0, which also gives 15.
    requiredBulletForNextStage = rate > kSlowGunAbove ? kSlowGunHits : kFastGunHits;
}

void WoodenGroup::AddPoint(int point, Renderer* logParent, GameObject* logCrushed,
                           GameObject* par) {
    if (plusScore) plusScore->SetActive(true);
    sumOfPoints += point;
    ++sumOfBulletsCollided;
    SetLabel(plusScore, std::to_string(sumOfPoints));
    if (source && woodSound) source->PlayOneShot(woodSound);
    // Equality makes the burst happen once: a hit during the following second still adds its
    // points, but can't burst the log or schedule the stage end again. With a slow gun and 10
    // points a hit, the fourth hit bursts the log at a sum of 40.
    if (sumOfBulletsCollided != requiredBulletForNextStage) return;

    if (source && woodCrushed) source->PlayOneShot(woodCrushed);
    if (stick) stick->SetEnabled(false);
    if (logCrushed) {
        logCrushed->SetActive(true);
        // Taken out of the log's hierarchy so the pieces don't go down with the stand.
        logCrushed->transform().SetParent(nullptr, true);
    }
    if (par) par->SetActive(false);
    if (logParent) logParent->SetEnabled(false);
    if (logCrushed)
        for (Transform* piece : logCrushed->transform().children())
            if (auto* body = piece->gameObject()->GetComponent<Rigidbody>())
                body->AddExplosionForce(kBurstForce, piece->position(), kBurstRadius);
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("groupHit", {{"group", "log"},
                                  {"object", gameObject()->name},
                                  {"hits", sumOfBulletsCollided},
                                  {"sum", sumOfPoints}});
    Schedule("NextStageFromWood", kNextStageDelay);
}

void WoodenGroup::NextStageFromWood() {
    // Drops a call still waiting, so a direct call doesn't end the stage a second time when the
    // delay runs out.
    CancelCalls("NextStageFromWood");
    if (UIManager::Instance) UIManager::Instance->OpenFeedbackText(kStageFeedback, "");
    if (plusScore) plusScore->SetActive(false);
    if (GameManager::Instance) GameManager::Instance->SetGameState(GameState::SHOOTING_END);
    if (Gun* gun = GunManager::Instance ? GunManager::Instance->GetCurrentGun() : nullptr)
        gun->CancelCalls();
    if (TargetsManager::Instance)
        if (Transform* stand = transform().Ancestor(2))
            TargetsManager::Instance->GetDownTarget(stand->gameObject());
    if (ScoreboardManager::Instance) ScoreboardManager::Instance->PlayerGainScore(sumOfPoints);
    // The hit count is left alone here; until Reset clears it, further hits stay past the limit.
    sumOfPoints = 0;
}

void WoodenGroup::Reset() {
    SetRateOf();
    if (plusScore) {
        SetLabel(plusScore, "0");
        plusScore->SetActive(false);
    }
    if (stick) stick->SetEnabled(true);
    sumOfPoints = 0;
    sumOfBulletsCollided = 0;
}

}  // namespace rr
