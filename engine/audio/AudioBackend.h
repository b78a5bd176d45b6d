#pragma once
// The device side of sound: plays clips as voices, changes their volume, stops them, and mutes
// everything while the listener is off. The SDL_mixer backend plays through the sound card; the
// silent backend (headless runs, tests, machines without a sound device) plays nothing and
// remembers what it was asked to play.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using VoiceId = std::uint64_t;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // 0 when the clip cannot be played (no free channel, a clip the device cannot decode).
    virtual VoiceId play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual void setListenerEnabled(bool enabled) = 0;
    virtual bool silent() const = 0;
};

class SilentAudioBackend : public AudioBackend {
public:
    struct Play {
        std::string clip;
        float volume;
        bool loop;
        VoiceId voice;
    };

    VoiceId play(const AudioClip& clip, float volume, bool loop) override;
    void stop(VoiceId voice) override { volumes.erase(voice); }
    void setVolume(VoiceId voice, float volume) override;
    void setListenerEnabled(bool enabled) override { listenerEnabled = enabled; }
    bool silent() const override { return true; }
    // Forgets what was played (each test starts with a clean record).
    void clear() {
        plays.clear();
        volumes.clear();
        listenerEnabled = true;
    }

    // What the game asked for: every play in order, and the volume of each voice still running.
    std::vector<Play> plays;
    std::map<VoiceId, float> volumes;
    bool listenerEnabled = true;

private:
    VoiceId next_ = 1;
};

// The backend the game's sources play through; the silent one until the platform installs a device.
class Audio {
public:
    static void install(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& backend();
    // The installed backend when it is the silent one (tests read what was played).
    static SilentAudioBackend* silentBackend();
    // Back to a fresh silent backend.
    static void reset();

private:
    static std::unique_ptr<AudioBackend>& slot();
};

}  // namespace engine
