// UIManager: the gun spinner of the main menu, the shop's gun row, the skin
// offer and the end-screen gun camera.
#include "game/ui/UIManager.h"

namespace rr {

// minimal: completed with the gun offer and spinner screens
void UIManager::SetUpGunSpinner() {}

// minimal: completed with the gun offer and spinner screens
void UIManager::SetOfferScreen() {}

// minimal: completed with the gun offer and spinner screens
void UIManager::CloseOfferScreen() {}

// minimal: completed with the gun offer and spinner screens
void UIManager::SetEndScreenGunFillCamera() {}

// minimal: completed with the gun offer and spinner screens
void UIManager::CloseEndScreenFillCamera() {}

}  // namespace rr
