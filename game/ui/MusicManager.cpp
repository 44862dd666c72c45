/*
 * Compares the wanted loop with the playing one on each frame, so a state change needs no call
 * from elsewhere.
 */
#include "game/ui/MusicManager.h"

#include "game/flow/GameManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace rr {

void MusicManager::OnCreate() {
    ClaimInstance(this);
}

const AudioClip* MusicManager::Wanted() const {
    const GameManager* game = GameManager::Instance;
    if (!game) return nullptr;
    switch (game->gameState) {
        case GameState::IN_MAIN_MENU:
        case GameState::IN_SHOP:
        case GameState::IN_CRATE_OPENING:
        case GameState::IN_PATH_MAP:
        case GameState::IN_CUP_GALLERY:
            return menuLoop.get();
        default:
            return playLoop.get();
    }
}

void MusicManager::OnFrame() {
    const AudioClip* want = Wanted();
    // An unchanged loop plays on without restarting. With no source, playing_ stays as it was, so
    // the switch happens once a source is set.
    if (want == playing_ || !source) return;
    playing_ = want;
    if (!want) {
        source->Stop();
        return;
    }
    source->clip = want == menuLoop.get() ? menuLoop : playLoop;
    source->loop = true;
    source->Play();
}

}  // namespace rr
