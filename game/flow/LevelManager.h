#pragma once
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

// The player's level counter (stored as "level"), the one-time requests and
// attribution milestones that hang on it, and the level reset that puts every
// level-bound manager back, in a fixed order, before the next attempt.
class LevelManager : public Component, public Singleton<LevelManager> {
  public:
    static constexpr const char* kLevelKey = "level";
    // Displayed levels that send an attribution milestone: 10, 20, ... 50.
    static constexpr int kMilestoneStep = 10;
    static constexpr int kMilestoneCount = 5;
    // Remote keys of the milestones' event tokens, "levelMilestoneToken10" ...
    static std::string MilestoneTokenKey(int displayedLevel);

    int currentLevel = 0;  // from 0; the player sees currentLevel + 1
    // Event tokens of the milestones 10 ... 50, issued by the attribution
    // service; read from the deployment's remote configuration on creation.
    std::array<std::string, kMilestoneCount> milestoneTokens;

    static void DeclareOperations(OperationTable<LevelManager>& ops);

    void OnCreate() override;
    void OnStart() override;

    // A won level: advance the counter and reset for the next one.
    void NextLevel();
    // A lost level (or a boss replay): reset without advancing.
    void RestartLevel();
    void ResetLevel();
    // Starts the bonus level when the game is launched on one.
    void CheckForBonusLevel();
    void SendLevelMilestoneEvent(int level);

    // Displayed levels 10, 20, 30, ... are bonus levels.
    static bool IsBonusLevel(int level) { return (level + 1) % 10 == 0; }

  private:
    void ReadMilestoneTokens();
    void StoreLevel();
};

}  // namespace rr
