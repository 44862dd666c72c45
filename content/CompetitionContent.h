#pragma once
#include <array>

namespace rr {

class EnemyAI;
class GameObject;
class OpponentsManager;
class RectTransform;
class SceneKit;
class ScoreboardManager;
class TargetsManager;

// What the race adds to the scene, for the rest of the content to wire up.
struct CompetitionScene {
    std::array<EnemyAI*, 2> opponents{};
    GameObject* canvas = nullptr;
    RectTransform* inGameScoreBoard = nullptr;  // the HUD slides it in and away
};

// The two opponents on their own lanes beside the player's (a start, two more
// stops, the finish, and three stands listed with `targets`), as
// animated figures built from primitives; and the scoreboard: three rows with
// rank badges, the race clock, the results board's slots and time labels.
CompetitionScene BuildCompetitionContent(SceneKit& kit, ScoreboardManager& board,
                                         OpponentsManager& opponents, TargetsManager& targets);

// The parts, also for tests that need only one of them.
std::array<EnemyAI*, 2> BuildCompetitionOpponents(SceneKit& kit, OpponentsManager& opponents,
                                                  TargetsManager* targets);
GameObject* BuildCompetitionBoard(SceneKit& kit, ScoreboardManager& board,
                                  RectTransform** inGameScoreBoard = nullptr);

}  // namespace rr
