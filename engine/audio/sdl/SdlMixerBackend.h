#pragma once
// The sound card through SDL_mixer: every clip is decoded once into a chunk and played on a free
// mixing channel; the listener switch is the mixer's master volume.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlMixerBackend : public AudioBackend {
public:
    // Nothing (and the reason in `error`) when no sound device can be opened.
    static std::unique_ptr<SdlMixerBackend> create(std::string* error);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    VoiceId play(const AudioClip& clip, float volume, bool loop) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    void setListenerEnabled(bool enabled) override;
    bool silent() const override { return false; }

    // Clips decoded so far (tests check that the game's files decode).
    std::size_t decodedClips() const { return chunks_.size(); }
    bool canDecode(const AudioClip& clip);

private:
    SdlMixerBackend() = default;
    void* chunkOf(const AudioClip& clip);
    // A Mix_Chunk decoded by the clip itself, or null when the mixer's loader has to convert it.
    void* decodedChunk(const AudioClip& clip);
    // The channel still playing this voice, or -1.
    int channelOf(VoiceId voice) const;

    std::map<std::uint64_t, void*> chunks_;                       // clip id -> Mix_Chunk
    std::map<std::uint64_t, std::vector<std::int16_t>> samples_;  // what decoded chunks play from
    std::vector<VoiceId> channelVoices_;                          // the voice each channel was last given
    VoiceId next_ = 1;
};

}  // namespace engine
