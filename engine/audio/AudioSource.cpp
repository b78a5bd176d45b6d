/*
 * Drives voices on the shared backend while keeping its own clock. One main voice and a list of
 * one-shots are started here, and update() ages both by frame time instead of asking the device
 * whether they have ended. Voice 0 stands for no voice and is not passed on to the backend.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/time/Time.h"

namespace engine {

void AudioSource::awake() {
    if (playOnAwake && clip) play();
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioBackend& backend = Audio::backend();
    if (voice_) backend.setVolume(voice_, volume_);
    for (const OneShot& s : oneShots_) backend.setVolume(s.voice, volume_ * s.scale);
}

void AudioSource::play() {
    stop();
    if (!clip) return;
    // A refused clip gives voice 0 but still counts as playing, so its time runs and it ends as
    // usual.
    voice_ = Audio::backend().play(*clip, volume_, loop);
    playing_ = true;
    time_ = 0.0f;
}

void AudioSource::stop() {
    if (voice_) Audio::backend().stop(voice_);
    voice_ = 0;
    playing_ = false;
}

void AudioSource::playOneShot(const AudioClip& effect, float volumeScale) {
    const VoiceId voice = Audio::backend().play(effect, volume_ * volumeScale, false);
    if (voice) oneShots_.push_back({voice, effect.length(), volumeScale});
}

void AudioSource::update() {
    const float dt = Time::unscaledDeltaTime();
    for (OneShot& s : oneShots_) s.left -= dt;
    std::erase_if(oneShots_, [](const OneShot& s) { return s.left <= 0.0f; });
    if (!playing_ || !clip) return;
    const float length = clip->length();
    time_ += dt;
    if (time_ < length) return;
    if (loop && length > 0.0f) {
        // Keeps the overshoot so the loop stays in step: 2.1 s into a 2 s clip becomes 0.1 s, even
        // when one frame spans several loops.
        time_ = std::fmod(time_, length);
        return;
    }
    time_ = length;
    playing_ = false;
    voice_ = 0;  // the device has let it go
}

void AudioSource::stopOneShots() {
    for (const OneShot& s : oneShots_) Audio::backend().stop(s.voice);
    oneShots_.clear();
}

void AudioSource::onDisable() {
    stop();
    stopOneShots();
}

void AudioSource::onDestroy() {
    stop();
    stopOneShots();
}

}  // namespace engine
