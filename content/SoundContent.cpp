#include "content/SoundContent.h"

#include "game/ui/MusicManager.h"
#include "game/ui/UIManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/time/Engine.h"
#include "platform/ui/Button.h"

namespace rr {

namespace {
// The mix: effects at full level, the screens' sounds a little under them,
// the music well under both so shots and hits stand out.
constexpr float kUiVolume = 0.8f;
constexpr float kMusicVolume = 0.45f;

// Every button built so far plays the button sound when it is clicked.
void ClickSounds(Scene& scene, UIManager& ui) {
    Ref<UIManager> owner(&ui);
    for (Button* button : scene.FindComponents<Button>(true))
        button->onClick.AddListener([owner] {
            if (UIManager* u = owner.get()) u->PlayUiSound(u->buttonSound);
        });
}
}  // namespace

void BuildSoundContent(Engine& engine, GameObject& managers, const SoundLibrary& sounds) {
    Scene& scene = engine.scene();
    if (auto* ui = managers.GetComponent<UIManager>()) {
        GameObject* holder = scene.CreateObject("ScreenSounds", &managers);
        ui->uiSound = holder->AddComponent<AudioSource>();
        ui->uiSound->volume = kUiVolume;
        ui->buttonSound = sounds.Get("button");
        ui->coinSound = sounds.Get("coin");
        ui->levelCompleteSound = sounds.Get("win");
        ui->levelFailedSound = sounds.Get("lose");
        ui->multiplierSound = sounds.Get("multiplier");
        ClickSounds(scene, *ui);
    }
    GameObject* music = scene.CreateObject("Music", &managers);
    auto* player = music->AddComponent<MusicManager>();
    player->source = music->AddComponent<AudioSource>();
    player->source->volume = kMusicVolume;
    player->menuLoop = sounds.Get("musicMenu");
    player->playLoop = sounds.Get("musicPlay");
}

}  // namespace rr
