/*
 * Holds one backend for the whole program, which starts silent and is never null because
 * installing nothing puts a fresh silent one in its place.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/AudioClip.h"

namespace engine {

VoiceId SilentAudioBackend::play(const AudioClip& clip, float volume, bool loop) {
    const VoiceId voice = next_++;
    plays.push_back({clip.name(), volume, loop, voice});
    volumes[voice] = volume;
    return voice;
}

void SilentAudioBackend::setVolume(VoiceId voice, float volume) {
    // A voice that was stopped or never issued is ignored, so a late volume change does not put it
    // back among the running ones.
    if (auto it = volumes.find(voice); it != volumes.end()) it->second = volume;
}

std::unique_ptr<AudioBackend>& Audio::slot() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
    return backend;
}

void Audio::install(std::unique_ptr<AudioBackend> backend) {
    slot() = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}

AudioBackend& Audio::backend() {
    return *slot();
}

SilentAudioBackend* Audio::silentBackend() {
    return dynamic_cast<SilentAudioBackend*>(slot().get());
}

void Audio::reset() {
    install(nullptr);
}

}  // namespace engine
