/*
 * Polls one audio source every frame and turns its state into progress and end callbacks. Both
 * registrations share the single source pointer, so the later call decides which source the two
 * handlers follow.
 */
#include "game/services/AudioEventDriver.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

void AudioEventDriver::OnUpdate(engine::AudioSource* source, std::function<void(float)> handler) {
    audiosource = source;
    onUpdate = std::move(handler);
}

void AudioEventDriver::OnComplete(engine::AudioSource* source, std::function<void()> handler) {
    audiosource = source;
    onComplete = std::move(handler);
    completed_ = false;
}

void AudioEventDriver::update() {
    if (!audiosource || !audiosource->clip) return;
    const float length = audiosource->clip->length();
    if (onUpdate && audiosource->isPlaying() && length > 0.0f) onUpdate(audiosource->time() / length);
    // Seeing the source play re-arms the end report, so a clip started again is reported again.
    if (audiosource->isPlaying()) completed_ = false;
    // The source stops with its time at the length; the end is told once per playback.
    if (onComplete && !completed_ && !audiosource->isPlaying() && audiosource->time() == length) {
        completed_ = true;
        onComplete();
    }
}
