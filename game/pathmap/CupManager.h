#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class Image;

// The cups won at every tenth level, and their gallery.
class CupManager : public Component, public Singleton<CupManager> {
  public:
    std::vector<Image*> uiCups;
    std::vector<std::string> cupNames;
    std::vector<int> cupUnlockState;
    int lastOpenedCup = 0;

    static void DeclareOperations(OperationTable<CupManager>& ops);

    void OnCreate() override;

    void OpenCup();
    void UpdateUICups();
};

}  // namespace rr
