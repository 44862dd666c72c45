#pragma once

namespace rr {

class Engine;
class GameObject;
class SoundLibrary;

// The screens' sounds and the music: a source on the managers for the
// buttons, coins and level-end moments, and the music's own source.
void BuildSoundContent(Engine& engine, GameObject& managers, const SoundLibrary& sounds);

}  // namespace rr
