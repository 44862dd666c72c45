#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class GameObject;
class Image;

// The cups won at every tenth level ("cup" + number in the stored
// settings), their names (the path map's leagues) and their gallery.
class CupManager : public Component, public Singleton<CupManager> {
  public:
    static constexpr const char* kCupKeyPrefix = "cup";

    // One gallery picture and one name per cup (a content error otherwise).
    std::vector<Image*> uiCups;
    std::vector<GameObject*> cups;  // the cup models, shown by the scene
    std::vector<std::string> cupNames;
    std::vector<int> cupUnlockState;
    int lastOpenedCup = 0;

    static void DeclareOperations(OperationTable<CupManager>& ops);

    void OnCreate() override;
    void OnStart() override;

    // After the level counter has moved on: a counter at a multiple of 10
    // wins that league's cup.
    void OpenCup();
    void UpdateUICups();
    void OpenCupGalleryPanel();
    void CloseCupGalleryPanel();

    int cupCount() const { return static_cast<int>(cupNames.size()); }
    // The cup a counter at a multiple of 10 wins, for `maxLevel` map nodes;
    // -1 for any other counter or when there are no cups.
    int CupForLevel(int level, int maxLevel) const;
    // The league name of cup `index` ("CUP" becomes "LEAGUE"); empty when out of range.
    std::string LeagueName(int index) const;
    bool IsWon(int index) const;
};

}  // namespace rr
