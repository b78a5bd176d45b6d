#pragma once
// Reports the playback of an audio source: its progress (playback time / clip length) every frame
// while it plays, and its end once, when the playback reaches the clip's length.
#include <functional>

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

class AudioEventDriver : public engine::Component {
public:
    void update() override;

    void OnUpdate(engine::AudioSource* source, std::function<void(float)> handler);
    void OnComplete(engine::AudioSource* source, std::function<void()> handler);

    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
    engine::AudioSource* audiosource = nullptr;

private:
    bool completed_ = false;  // the end of the current playback has been reported
};
