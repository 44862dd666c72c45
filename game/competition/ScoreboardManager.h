#pragma once
#include <array>
#include <functional>
#include <string>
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
// the race clock ("TriggerTimer" every 0.1 s), the level's outcome and the
// results board of the level-end screens.
class ScoreboardManager : public Component, public Singleton<ScoreboardManager> {
  public:
    // Seconds of race time per tick of the clock.
    static constexpr float kTick = 0.1f;
    // The stored player name, written by the name entry screen.
    static constexpr const char* kNameKey = "name";

    ScoreContainer player, opp1, opp2;
    // Rank slots 1-3 of the in-play board, taken from the rows' places at scene start.
    Vec3 firstPos{0, 0, 0}, secondPos{0, 0, 0}, thirdPos{0, 0, 0};
    Color firstColor{1, 0.8f, 0.2f, 1}, secondColor{0.75f, 0.75f, 0.8f, 1},
        thirdColor{0.8f, 0.5f, 0.3f, 1};
    // How far across a row that climbs steps out of the column while it passes
    // the rows it overtakes, so that no two rows ever cover each other; 0
    // slides every row straight to its slot.
    float overtakeAside = 0;

    // Race clock and results board.
    Text* timerRecorderTxt = nullptr;
    RectTransform* timerRecorderTxt_Player = nullptr;
    RectTransform* timerRecorderTxt_Opp1 = nullptr;
    RectTransform* timerRecorderTxt_Opp2 = nullptr;
    RectTransform* firstTrOnLevelComp = nullptr;
    RectTransform* secondTrOnLevelComp = nullptr;
    RectTransform* thirdTrOnLevelComp = nullptr;

    // Where the name generator's seed comes from: the millisecond part of the
    // system clock unless a test fixes it.
    static inline std::function<int()> millisecondsSource;

    static void DeclareOperations(OperationTable<ScoreboardManager>& ops);

    void OnCreate() override;
    void OnStart() override;

    void PlayerGainScore(int score);
    void Opponent1GainScore(int score);
    void Opponent2GainScore(int score);
    // Ranks the rows (highest score first, ties in the order player, opp1,
    // opp2) and slides them to their slots; returns them in rank order.
    // Highest score first, ties in row order; a fixed array, as this runs on every score.
    std::array<ScoreContainer*, 3> ProcessScores();
    void InitBoard();
    void InitBoard2();
    // Two consonant-vowel pairs for a length of 3 or 4, one more pair for every
    // two letters beyond; seeded from the clock's millisecond part.
    static std::string GenerateName(int len);
    static std::string GenerateName(int len, int seedMilliseconds);
    void ResetScoreBoard();
    // Adds the finishing-time bonus to the scores and answers whether the
    // player is not last on points. Called once per level.
    bool IsPlayerFirst();

    void StartTimeRecorder();
    void TriggerTimer();
    void MoveScoreBoardToLevelComplete();
    void MoveTimesBoardToLevelComplete();
    void AddPointRespectToTime();

    // "0:" and the seconds with one decimal, written with `separator`.
    static std::string ClockText(float seconds, char separator);
    // The reset text, with a comma whatever the device.
    static constexpr const char* kResetClockText = "0:0,0";

  private:
    void Gain(ScoreContainer& row, int score, const char* who);
    void ResetRecorder();
    void SetName(Text* label);
    char DecimalSeparator() const;
    std::string StoredName() const;
    std::array<ScoreContainer*, 3> RankedByScore();
    void MoveRowTo(ScoreContainer& row, const Vec2& slot, float seconds, int rank,
                   bool killRunning);
    void ShowBadge(ScoreContainer& row, int rank);
    // A re-rank's move of one row: a climber steps aside, passes and steps
    // back in; the others wait for it to leave the column, then slide.
    void SlideRowTo(ScoreContainer& row, const Vec2& slot, int rank);
    struct Climb;
    const char* RacerName(const ScoreContainer& row) const;

    // Raised by every reset so that a results board still running stops.
    unsigned boardRun_ = 0;
    // Raised by every reset so that the later steps of a climb stop there.
    unsigned slideRun_ = 0;
};

}  // namespace rr
