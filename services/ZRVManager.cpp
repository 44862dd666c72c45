#include "services/ZRVManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "services/Logger.h"

namespace Zorvad {

namespace {
// Draws above every screen of the game.
constexpr int kOverlaySortingOrder = 99;
}  // namespace

void ZRVManager::DeclareOperations(rr::OperationTable<ZRVManager>& ops) {
    ops.Add("HideUI", &ZRVManager::HideUI);
}

Database& ZRVManager::Store() {
    if (instance && instance->database) return *instance->database;
    static Database fallback;
    return fallback;
}

void ZRVManager::OnCreate() {
    if (instance && instance != this) {
        // The first hub stays. Switch this copy off at once so that neither it
        // nor the adaptors beside it start (a second ads adaptor would take
        // over the ad service's result handler) before it goes at frame end.
        rr::Log::Warnf("a second service hub on \"{}\" removes itself", gameObject()->name);
        gameObject()->SetActive(false);
        scene().Destroy(gameObject());
        return;
    }
    instance = this;
    Logger::SetEnabledProvider([] { return instance && instance->debug; });
    gameObject()->keepAcrossScenes = true;
    database = std::make_unique<Database>();
    database->RemoveLeftovers();
}

void ZRVManager::OnStart() {
    rr::GameObject* overlay = ui.get();
    if (!overlay) return;
    if (auto* canvas = overlay->GetComponent<rr::Canvas>())
        canvas->sortingOrder = kOverlaySortingOrder;
    overlay->SetActive(false);
    // Child 1 is the title line; a missing child is a content error.
    title = overlay->transform().GetChild(1)->gameObject()->GetComponent<rr::Text>();
}

void ZRVManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

rr::Text* ZRVManager::Title() {
    if (!title && ui) {
        // Asked before the scene started: look the line up now.
        rr::Transform& t = ui->transform();
        if (t.childCount() > 1) title = t.GetChild(1)->gameObject()->GetComponent<rr::Text>();
    }
    return title.get();
}

void ZRVManager::ToggleUI(bool isVisible, std::optional<std::string> t, bool isAutoClose) {
    rr::GameObject* overlay = ui.get();
    if (!overlay) return;
    if (t) {
        if (rr::Text* line = Title()) line->SetText(std::move(*t));
    }
    CancelCalls("HideUI");
    if (isAutoClose) Schedule("HideUI", kAutoCloseSeconds);
    overlay->SetActive(isVisible);
}

void ZRVManager::HideUI() {
    ToggleUI(false, std::nullopt, false);
}

bool ZRVManager::uiVisible() const {
    const rr::GameObject* overlay = ui.get();
    return overlay && overlay->activeSelf();
}

}  // namespace Zorvad
