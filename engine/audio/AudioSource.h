#pragma once
// AudioSource: plays one clip (music, a loop) and any number of overlapping one-shots (effects)
// on an object. Playback time runs on unscaled frame time, so it moves the same with or without
// a sound device; a clip that ends stops with its time at the clip's length until it plays again.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    void awake() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool playOnAwake = true;

    float volume() const { return volume_; }
    // Changes the volume of what is playing too.
    void setVolume(float volume);

    // Starts the clip from its beginning.
    void play();
    void stop();
    // An effect on top of whatever plays; it runs to its end unless the source goes away.
    void playOneShot(const AudioClip& effect, float volumeScale = 1.0f);

    bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    float time() const { return time_; }
    // One-shots still sounding.
    std::size_t oneShotsPlaying() const { return oneShots_.size(); }

private:
    struct OneShot {
        VoiceId voice;
        float left;  // seconds
        float scale;
    };
    void stopOneShots();

    float volume_ = 1.0f;
    bool playing_ = false;
    float time_ = 0.0f;
    VoiceId voice_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
