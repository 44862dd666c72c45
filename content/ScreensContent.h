#pragma once
#include <string>

#include "platform/core/Math.h"

namespace rr {

class Engine;
class GameObject;
class ToggleController;

// Builds the screen canvas of the game on `managers` (the object carrying
// UIManager, ScoreboardManager and the other managers): main menu, top bar
// with money and level label, settings drawer, name entry, in-game
// scoreboard, feedback word, level-complete and level-failed screens, shop
// sheet, cup gallery and the flying coin template, and the SettingsManager
// of the drawer. Buttons carry stable names ("TapToPlay", "SettingsButton",
// "SoundButton", "HapticButton", "NameConfirmButton", "ClaimButton",
// "NextButton", "RetryButton", ...) so that tests and the autoplay bot can
// find and tap them. Returns the canvas.
GameObject* BuildScreens(Engine& engine, GameObject& managers);

// A sliding on/off switch under `parent`: a track (with the ToggleController
// and a Button that starts a slide) and its knob (with the ToggleButton).
// `size` is the track's size in reference units, `position` its anchored
// position. Returns the switch's controller.
ToggleController* BuildToggleSwitch(GameObject& parent, const std::string& name, Vec2 position,
                                    Vec2 size, bool on);

}  // namespace rr
