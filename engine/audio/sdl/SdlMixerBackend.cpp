#include "engine/audio/sdl/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int Channels = 24;
// The mixer runs at the rate and channel count the sounds are made at (22,050 Hz mono): a clip is
// then only decoded at load, not resampled and doubled to stereo, which took most of the start's
// time and four times the memory for the music; SDL converts the mixed stream for the card.
constexpr int MixRate = 22050;
constexpr int MixChannels = 1;
int mixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::create(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(MixRate, AUDIO_S16SYS, MixChannels, 512) != 0) {
        if (error) *error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto backend = std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend());
    backend->channelVoices_.assign(static_cast<std::size_t>(Mix_AllocateChannels(Channels)), 0);
    return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
    Mix_HaltChannel(-1);
    // A chunk made from decoded samples frees only itself; its buffer goes with samples_.
    for (auto& [id, chunk] : chunks_) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void* SdlMixerBackend::chunkOf(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.id()); it != chunks_.end()) return it->second;
    auto* chunk = static_cast<Mix_Chunk*>(decodedChunk(clip));
    if (!chunk) {
        const auto& bytes = clip.wavBytes();
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    }
    if (!chunk) Log::warning("sound {} cannot be decoded: {}", clip.name(), Mix_GetError());
    chunks_[clip.id()] = chunk;  // a failure is remembered too, so it is reported once
    return chunk;
}

// A clip made at the mixer's own rate and channel count is decoded here and handed over as it is;
// any other is converted by the mixer's loader.
void* SdlMixerBackend::decodedChunk(const AudioClip& clip) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS || rate != clip.sampleRate() ||
        channels != clip.channels())
        return nullptr;
    std::vector<std::int16_t> samples = clip.decodePcm16();
    if (samples.empty()) return nullptr;
    auto* bytes = reinterpret_cast<Uint8*>(samples.data());
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
    if (chunk) samples_[clip.id()] = std::move(samples);  // the chunk plays from this buffer
    return chunk;
}

bool SdlMixerBackend::canDecode(const AudioClip& clip) {
    return chunkOf(clip) != nullptr;
}

int SdlMixerBackend::channelOf(VoiceId voice) const {
    for (std::size_t c = 0; c < channelVoices_.size(); ++c)
        if (channelVoices_[c] == voice && Mix_Playing(static_cast<int>(c))) return static_cast<int>(c);
    return -1;
}

VoiceId SdlMixerBackend::play(const AudioClip& clip, float volume, bool loop) {
    auto* chunk = static_cast<Mix_Chunk*>(chunkOf(clip));
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelVoices_.size())) return 0;
    Mix_Volume(channel, mixVolume(volume));
    const VoiceId voice = next_++;
    channelVoices_[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

void SdlMixerBackend::stop(VoiceId voice) {
    if (const int c = channelOf(voice); c >= 0) Mix_HaltChannel(c);
}

void SdlMixerBackend::setVolume(VoiceId voice, float volume) {
    if (const int c = channelOf(voice); c >= 0) Mix_Volume(c, mixVolume(volume));
}

void SdlMixerBackend::setListenerEnabled(bool enabled) {
    Mix_MasterVolume(enabled ? MIX_MAX_VOLUME : 0);
}

}  // namespace engine
