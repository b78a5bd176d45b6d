#pragma once
// The master switch on the main camera's audio listener: off silences music and effects alike.
// It starts from the stored "AudioListenerSound" (non-zero: off) and does not store changes.
#include <functional>

#include "game/framework/LBehaviour.h"

namespace engine {
class AudioListener;
}

class AudioListenerManager : public LBehaviour {
public:
    void awake() override;
    void onDestroy() override;

    static bool SoundOn();
    static void SetSoundOn(bool on);

    engine::AudioListener* listener = nullptr;
    static inline AudioListenerManager* Instance = nullptr;
    static inline std::function<void()> UpdateVolume;

    static void ResetStatics();
};
