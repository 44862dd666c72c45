#pragma once
#include <vector>

#include "game/competition/ScoreContainer.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Singleton.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class RectTransform;
class Text;

// The race between the player and the two opponents: scores, ranks, names,
// the race clock ("TriggerTimer" every 0.1 s) and the level's outcome.
class ScoreboardManager : public Component, public Singleton<ScoreboardManager> {
  public:
    ScoreContainer player, opp1, opp2;
    Vec3 firstPos{0, 0, 0}, secondPos{0, 0, 0}, thirdPos{0, 0, 0};
    Color firstColor{1, 0.8f, 0.2f, 1}, secondColor{0.75f, 0.75f, 0.8f, 1},
        thirdColor{0.8f, 0.5f, 0.3f, 1};

    // Race clock and results board.
    Text* timerRecorderTxt = nullptr;
    RectTransform* timerRecorderTxt_Player = nullptr;
    RectTransform* timerRecorderTxt_Opp1 = nullptr;
    RectTransform* timerRecorderTxt_Opp2 = nullptr;
    RectTransform* firstTrOnLevelComp = nullptr;
    RectTransform* secondTrOnLevelComp = nullptr;
    RectTransform* thirdTrOnLevelComp = nullptr;

    static void DeclareOperations(OperationTable<ScoreboardManager>& ops);

    void OnCreate() override;
    void OnStart() override;

    void PlayerGainScore(int score);
    void Opponent1GainScore(int score);
    void Opponent2GainScore(int score);
    std::vector<ScoreContainer*> ProcessScores();
    void InitBoard();
    void InitBoard2();
    void ResetScoreBoard();
    bool IsPlayerFirst();

    void StartTimeRecorder();
    void TriggerTimer();
    void MoveScoreBoardToLevelComplete();

  private:
    void Gain(ScoreContainer& row, int score, const char* who);
    void ResetRecorder();
};

}  // namespace rr
