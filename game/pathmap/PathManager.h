#pragma once
#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

// The path map between levels (off unless remote configuration enables it).
class PathManager : public Component, public Singleton<PathManager> {
  public:
    int maxLevel = 50;  // 5 x the number of themes in play order
    // Set once the player has watched a rewarded ad for a claim; the path map
    // then asks for no interstitial.
    bool comeFromRw = false;

    static void DeclareOperations(OperationTable<PathManager>& ops);

    void OnCreate() override;
    void OnStart() override;

    void OpenPathScene();
};

}  // namespace rr
