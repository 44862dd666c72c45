#pragma once

namespace rr {

class SceneKit;
class GameObject;

// The path map (its own root and camera, far from the course: the road,
// fifty-one nodes, the theme blocks, ten bosses, the cup holders, the man,
// the league caption and the next button) and the cup gallery's pictures,
// bound to the managers on `managers`. Build after the screens.
void BuildPathMapContent(SceneKit& kit, GameObject& managers);

}  // namespace rr
