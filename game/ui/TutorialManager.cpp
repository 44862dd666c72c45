/*
 * Opens and closes hints looked up by id. Opening fades in the text line, activates the hint's own
 * objects, starts a looping hand tween and records the id; closing fades the line out, switches
 * the objects off, stores a done flag under the id and clears the record. The text line, its
 * backdrop and the tween id are common to the hints, so closing one hint acts on them even while
 * another is open.
 */
#include "game/ui/TutorialManager.h"

#include "game/flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/Outline.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Trace.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace rr {

namespace {
constexpr float kFadeSeconds = 0.2f;

SpriteRenderer* HandSprite(const TutorialElement& e) {
    // Null when the hint has no hand or no sprite is found under it; both callers then skip the
    // fade.
    return e.hand ? e.hand->gameObject()->GetComponentInChildren<SpriteRenderer>(true) : nullptr;
}
}  // namespace

void TutorialManager::DeclareOperations(OperationTable<TutorialManager>& ops) {
    ops.Add("OpenTutorial", &TutorialManager::OpenTutorial);
    ops.Add("OpenTutorial2", &TutorialManager::OpenTutorial2);
    ops.Add("CloseTutorialById", &TutorialManager::CloseTutorialById);
}

void TutorialManager::OnCreate() {
    ClaimInstance(this);
}

TutorialElement* TutorialManager::Find(const std::string& id, bool skipCompleted) {
    auto* store = engine().Get<SettingsStore>();
    for (TutorialElement& e : tutorialElements) {
        if (e.id != id) continue;
        // The flag is keyed by id, so once it is set every element with that id is skipped and the
        // result is null. Without a store no hint counts as done.
        if (skipCompleted && store && store->GetInt(e.id, 0) != 0) continue;
        return &e;
    }
    return nullptr;
}

void TutorialManager::OpenTutorial(const std::string& id) {
    if (TutorialElement* e = Find(id, true)) Open(*e);
}

void TutorialManager::OpenTutorial2(const std::string& id) {
    if (TutorialElement* e = Find(id, false)) Open(*e);
}

void TutorialManager::CloseTutorialById(const std::string& id) {
    // Once the flag is stored, a second close finds nothing, so closingEvent is not raised again.
    if (TutorialElement* e = Find(id, true)) Close(*e);
}

void TutorialManager::FadeLine(float alpha) {
    if (tutorialText) UiTweens::Fade(*tutorialText, alpha, kFadeSeconds);
    if (tutorialTextBackground) UiTweens::Fade(*tutorialTextBackground, alpha, kFadeSeconds);
}

void TutorialManager::TraceHint(const TutorialElement& e, bool open) const {
    if (auto* trace = engine().Get<rr::Trace>(); trace && trace->enabled())
        trace->Write("tutorial", {{"hint", e.id}, {"open", open}});
}

const std::string& TutorialManager::TextFor(const TutorialElement& e) {
    const GameManager* gm = GameManager::Instance;
    const bool held = gm && (gm->mechanicState == MechanicState::SPRAY ||
                             gm->mechanicState == MechanicState::BONUS);
    return held && !e.holdText.empty() ? e.holdText : e.tutorialText;
}

void TutorialManager::Open(TutorialElement& e) {
    FadeLine(1);
    if (tutorialText) tutorialText->SetText(TextFor(e));
    if (e.tutorialParent) e.tutorialParent->SetActive(true);
    if (e.hand) {
        // The distance from the start of the vector is the index, so `e` must be an element of
        // tutorialElements itself and not a copy. Saved rest positions belong to an index:
        // reordering the list after a first opening would pair hands with the wrong places.
        const auto index = static_cast<size_t>(&e - tutorialElements.data());
        if (handRest_.size() < tutorialElements.size()) handRest_.resize(tutorialElements.size());
        if (!handRest_[index]) handRest_[index] = e.hand->position();
        e.hand->SetPosition(*handRest_[index]);
        if (e.destinationPosition)
            Tweens::Move(*e.hand, e.destinationPosition->position(), e.moveSpeed)
                .SetEase(Ease::InOutQuart)
                .SetLoops(kInfiniteLoops, LoopType::Yoyo)
                .SetId(kHandTweenId);
        if (SpriteRenderer* sprite = HandSprite(e)) UiTweens::Fade(*sprite, 1, kFadeSeconds);
    }
    for (Outline* outline : e.outlinableObjects)
        if (outline) outline->SetEnabled(true);
    // Set before openingEvent is raised, so a listener that asks for openId() already gets this
    // hint.
    openId_ = e.id;
    TraceHint(e, true);
    e.openingEvent.Raise();
}

void TutorialManager::Close(TutorialElement& e) {
    FadeLine(0);
    if (tutorialText) tutorialText->SetText(TextFor(e));
    if (e.tutorialParent) e.tutorialParent->SetActive(false);
    Tweens::Complete(kHandTweenId);
    if (SpriteRenderer* sprite = HandSprite(e)) UiTweens::Fade(*sprite, 0, kFadeSeconds);
    for (Outline* outline : e.outlinableObjects)
        if (outline) outline->SetEnabled(false);
    // The flag is stored before closingEvent is raised, so a listener that calls OpenTutorial with
    // the same id finds the hint done.
    if (e.id != kBonusHint)
        if (auto* store = engine().Get<SettingsStore>()) {
            store->SetInt(e.id, 1);
            store->Save();  // a hint done stays done, whatever ends the run
        }
    // Closing a hint other than the last one opened leaves openId_ alone. The clearing comes
    // before closingEvent, so a hint opened by a listener keeps its id.
    if (openId_ == e.id) openId_.clear();
    TraceHint(e, false);
    e.closingEvent.Raise();
}

}  // namespace rr
