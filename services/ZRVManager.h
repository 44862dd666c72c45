#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/time/OperationRegistry.h"
#include "services/Database.h"

namespace rr {
class GameObject;
class Text;
}  // namespace rr

namespace Zorvad {

class UnlockAdaptor;
class ClaimAdaptor;
class OstrelAdaptor;
class RateAdaptor;
class NotificationAdaptor;

// The framework's one long-lived hub: game code reaches the adaptors and the
// section store through `instance`. It also owns the notice overlay the ads
// adaptor uses for "LOADING AD..." and "AD FAILED TO LOAD".
class ZRVManager : public rr::Component {
  public:
    // The live hub; empty until the first hub is created.
    static inline ZRVManager* instance = nullptr;

    // Turns the framework logger on.
    bool debug = false;

    rr::Ref<UnlockAdaptor> unlock;
    // The rating pop-up's adaptor; empty once the pop-up has closed for the run.
    rr::Ref<RateAdaptor> rate;
    rr::Ref<NotificationAdaptor> notification;
    rr::Ref<ClaimAdaptor> claim;
    rr::Ref<OstrelAdaptor> ad;

    // Made by the hub when it is created.
    std::unique_ptr<Database> database;

    // The notice overlay (a screen-space canvas); child 1 carries the title.
    rr::Ref<rr::GameObject> ui;
    // The overlay's title line, found when the scene starts.
    rr::Ref<rr::Text> title;

    // Seconds a notice with auto-close stays up.
    static constexpr float kAutoCloseSeconds = 1.0f;

    static void DeclareOperations(rr::OperationTable<ZRVManager>& ops);

    // The hub's store, or a store of the same file when there is no hub yet.
    static Database& Store();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // Shows or hides the overlay; a title replaces the text (none keeps it);
    // with auto-close it hides one second later. Every call cancels a
    // pending auto-close, so a new one restarts the wait.
    void ToggleUI(bool isVisible, std::optional<std::string> t, bool isAutoClose);
    // Hides the overlay; also what the auto-close runs.
    void HideUI();

    bool uiVisible() const;

  private:
    rr::Text* Title();
};

}  // namespace Zorvad
