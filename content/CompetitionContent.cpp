/*
 * Runs the two race builders and collects their results; the board builder hands back its panel
 * through an out parameter.
 */
#include "content/CompetitionContent.h"

namespace rr {

CompetitionScene BuildCompetitionContent(SceneKit& kit, ScoreboardManager& board,
                                         OpponentsManager& opponents, TargetsManager& targets) {
    CompetitionScene out;
    out.opponents = BuildCompetitionOpponents(kit, opponents, &targets);
    out.canvas = BuildCompetitionBoard(kit, board, &out.inGameScoreBoard);
    return out;
}

}  // namespace rr
