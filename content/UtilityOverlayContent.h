#pragma once

namespace rr {

class Scene;
class UtilityController;

// The presentation overlay's own canvas above everything: the finger on a
// layer scaled so it lands under the pointer, and the win/lose panel (a
// dimmer, the lose badge, the win badge), all hidden until a key shows them.
UtilityController* BuildUtilityOverlay(Scene& scene);

}  // namespace rr
