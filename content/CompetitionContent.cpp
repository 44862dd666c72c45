#include "content/CompetitionContent.h"

namespace rr {

CompetitionScene BuildCompetitionContent(SceneKit& kit, ScoreboardManager& board,
                                         OpponentsManager& opponents, TargetsManager& targets,
                                         const OpponentStands* stands) {
    CompetitionScene out;
    out.opponents = BuildCompetitionOpponents(kit, opponents, &targets, stands);
    out.canvas = BuildCompetitionBoard(kit, board, &out.inGameScoreBoard);
    return out;
}

}  // namespace rr
