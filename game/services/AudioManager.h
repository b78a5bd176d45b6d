#pragma once
// The base of the two persistent sound players: each concrete manager type has one instance, the
// first one created, and plays through the audio source on its own object.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/framework/LBehaviour.h"

enum class AudioType { BGM = 0, SFX = 1 };

template <typename T>
class AudioManager : public LBehaviour {
public:
    void awake() override {
        audiosource = gameObject().template getComponent<engine::AudioSource>();
        if (!Instance) Instance = static_cast<T*>(this);
    }
    void onDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

    AudioType type = AudioType::SFX;
    engine::AudioSource* audiosource = nullptr;
    static inline T* Instance = nullptr;
};
