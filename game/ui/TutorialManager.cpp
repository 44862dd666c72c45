#include "game/ui/TutorialManager.h"

#include "platform/core/GameObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"

namespace rr {

namespace {
// The bonus-level hint shows in every bonus level and is never stored.
constexpr const char* kBonusHint = "2";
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
    if (TutorialElement* e = Find(id, true)) Close(*e);
}

void TutorialManager::Open(TutorialElement& e) {
    // minimal: completed with the hint's text, hand slide and highlights
    if (e.tutorialParent) e.tutorialParent->SetActive(true);
    openId_ = e.id;
    e.openingEvent.Raise();
}

void TutorialManager::Close(TutorialElement& e) {
    // minimal: completed with the hint's fades and highlights
    if (e.tutorialParent) e.tutorialParent->SetActive(false);
    if (openId_ == e.id) openId_.clear();
    if (e.id != kBonusHint)
        if (auto* store = engine().Get<SettingsStore>()) store->SetInt(e.id, 1);
    e.closingEvent.Raise();
}

}  // namespace rr
