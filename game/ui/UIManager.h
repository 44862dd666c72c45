#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class Text;

// Every screen and HUD element of the game. UpdateUI shows what belongs to
// the game state each time it really changes.
class UIManager : public Component, public Singleton<UIManager> {
  public:
    Text* levelText = nullptr;
    Text* dollarTxt = nullptr;
    // Where interstitials are shown; 1 = when the third stage ends.
    int InterAdShowWay = 0;
    bool ShowPathScene = false;
    int coinAmount = 0;

    // The captions as last written (also without labels in the scene).
    std::string levelCaption;
    std::string dollarCaption;

    static void DeclareOperations(OperationTable<UIManager>& ops);

    void OnCreate() override;

    void UpdateUI();
    void UpdateLevelText();
    void SetDollarTxt(int amount);
    // Crate meter after the level being played: 1/3, 2/3, 1, then 0.2 ... 1 every five levels.
    float GetCrateFillValue() const;
    void CountDown();
    void NextButtonDecision();
    void FailButtonDecision();

    // How often the HUD was refreshed for a state change, and the last outcome shown.
    int updateUICount() const { return updateUICount_; }
    bool lastLevelWon() const { return lastLevelWon_; }

  private:
    int updateUICount_ = 0;
    bool lastLevelWon_ = false;
};

}  // namespace rr
