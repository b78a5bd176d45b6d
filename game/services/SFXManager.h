#pragma once
// Sound effects by number (0 close, 1 coin arrives, 2 purchase, 3 panel opens, 4 unlock or
// building level, 5 level-up button, 6 level-up and reward burst) and their stored volume.
// Playing goes to the audio player the audio layer installs; before one exists a request does
// nothing audible, but listeners of Played still hear of it.
#include <functional>

#include "game/framework/Action.h"

class SFXManager {
public:
    static void Play(int i);
    static void ChangeVolume(float volume);
    static bool SoundOn() { return volume_ > 0.0f; }
    static float Volume() { return volume_; }
    // First start stores volume 1; later starts read "SFXVolume".
    static void LoadVolume();

    static inline Action<float> UpdateVolume;
    static inline Action<int> Played;
    static inline std::function<void(int clip, float volume)> player;

    static void ResetStatics();

private:
    static inline float volume_ = 1.0f;
};
