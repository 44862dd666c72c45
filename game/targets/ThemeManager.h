#pragma once
#include <string>
#include <vector>

#include "game/targets/Theme.h"
#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class GameObject;

// The themes in play order, the player's place in that order (stored as
// "theme"), and which theme kind is being played.
class ThemeManager : public Component, public Singleton<ThemeManager> {
  public:
    static constexpr const char* kThemeKey = "theme";

    std::vector<Theme> themes;  // the scene's themes in kind order; play order after start
    std::vector<Theme> originalThemeList;
    std::vector<int> themeOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    int currentTheme = 0;  // position in the play order
    GameObject* themeParent = nullptr;
    std::string remoteOrder;

    static void DeclareOperations(OperationTable<ThemeManager>& ops);

    void OnCreate() override;
    void OnStart() override;

    // The theme kind being played: themeOrder[currentTheme].
    int GetCurrentThemeIndex() const;
    int GetCurrentTheme() const { return currentTheme; }
    void CheckThemeChange();
    void NextTheme();
    void ThemeChanges();
    void CloseCurrentThemeStands();
    void OpenCurrentThemeStands();

  private:
    // Parses remoteOrder into themeOrder and lays `themes` out in that order.
    void BuildPlayOrder();
};

}  // namespace rr
