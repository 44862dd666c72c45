/*
 * Shows score text on a popup and plays its rise and fade. Both tweens end together, and the
 * completion handler puts the popup back for reuse before it calls back.
 */
#include "game/targets/ScorePopup.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/WorldText.h"

namespace rr {

void ScorePopup::Show(GameObject& popup, const std::string& text) {
    popup.SetActive(true);
    if (auto* label = popup.GetComponent<WorldText>()) label->SetText(text);
}

void ScorePopup::Animate(GameObject& popup, TweenCallback done) {
    WorldText* label = popup.GetComponent<WorldText>();
    // The 0.8 second delay plus the 0.2 second fade matches the one second rise.
    if (label) UiTweens::Fade(*label, 0.0f, kFadeSeconds).SetDelay(kFadeDelay);
    Ref<GameObject> held(&popup);
    Tweens::MoveY(popup.transform(), kRise, kRiseSeconds)
        .SetRelative()
        .OnComplete([held, done = std::move(done)]() mutable {
            GameObject* p = held.get();
            if (!p) return;
            if (auto* text = p->GetComponent<WorldText>())
                UiTweens::Fade(*text, 1.0f, kFadeSeconds);
            Vec3 at = p->transform().position();
            // Undoes the relative rise; otherwise every use would leave the popup one unit higher.
            at.y -= kRise;
            p->transform().SetPosition(at);
            p->SetActive(false);
            if (done) done();
        });
}

}  // namespace rr
