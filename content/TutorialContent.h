#pragma once
#include <vector>

namespace rr {

class GameManager;
class GameObject;
class Gun;
class SceneKit;
class TutorialManager;

// The hints of the first levels and of the bonus levels: their lines, the
// backdrop, a pointing hand per hint with where it slides to, and the
// highlights. Hint "0" points from a loose bullet to the magazine of the gun
// on the bench, hint "1" shows a drag in front of the first stage's camera,
// hint "2" a press and hold. Call once the course and the guns are built;
// returns the hints' canvas.
GameObject* BuildTutorialContent(SceneKit& kit, TutorialManager& tutorial, const GameManager& game,
                                 const std::vector<Gun*>& guns);

}  // namespace rr
