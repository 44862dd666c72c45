#pragma once
#include "platform/core/Component.h"
#include "platform/time/OperationRegistry.h"

namespace Zorvad {

// Asks for the banner a few seconds after the scene starts.
class ADHub : public rr::Component {
  public:
    static constexpr float kBannerDelaySeconds = 4.0f;

    static void DeclareOperations(rr::OperationTable<ADHub>& ops);

    void OnStart() override;
    // Loads the banner through the hub's ads adaptor.
    void ShowBanner();
};

}  // namespace Zorvad
