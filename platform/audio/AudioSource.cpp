/*
 * Turns an object's play requests into mixer voices and keeps an estimated end time, so that
 * playback can be reported without a sound device. Play and PlayOneShot both record the request
 * through Started before they look for a mixer.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/time/Engine.h"

namespace rr {

AudioSystem* AudioSource::system() const {
    Engine* e = gameObject() && gameObject()->scene() ? gameObject()->scene()->engine() : nullptr;
    return e ? e->Get<AudioSystem>() : nullptr;
}

void AudioSource::Started(const AudioClip& c) {
    ++playCount_;
    lastClip_ = &c;
    const float p = std::max(pitch, 0.05f);
    Engine* e = gameObject()->scene()->engine();
    const double now = e ? e->clock.unscaledTime : 0.0;
    // A 2 s clip at pitch 2 ends 1 s from now. The maximum keeps a short sound from cutting the
    // estimate of a longer one.
    silentUntil_ = std::max(silentUntil_, now + c.length() / p);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled() || !clip) return;
    // Stop also clears the old estimate, which Started would otherwise keep if it were later.
    Stop();
    Started(*clip);
    loopingSilently_ = loop;
    if (AudioSystem* s = system(); s && !mute) voice_ = s->Play(*clip, volume, pitch, loop);
}

void AudioSource::Stop() {
    if (AudioSystem* s = system()) s->Stop(voice_);
    voice_ = {};
    silentUntil_ = 0;
    loopingSilently_ = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
    if (!isActiveAndEnabled() || !c) return;
    Started(*c);
    // The voice is not kept, so Stop cannot cut a one-shot.
    if (AudioSystem* s = system(); s && !mute) s->Play(*c, volume * volumeScale, pitch, false);
}

bool AudioSource::isPlaying() const {
    AudioSystem* s = system();
    // With a device the mixer's answer for the source's own voice is final; the estimate serves
    // the silent case.
    if (s && s->hasDevice()) return s->IsPlaying(voice_);
    if (loopingSilently_) return true;
    Engine* e = gameObject() ? gameObject()->scene()->engine() : nullptr;
    return e && e->clock.unscaledTime < silentUntil_;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace rr
