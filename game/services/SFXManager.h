#pragma once
// Sound effects by number (0 close, 1 coin arrives, 2 purchase, 3 panel opens, 4 unlock or
// building level, 5 level-up button, 6 level-up and reward burst) and their volume, stored as
// "SFXVolume" (a first start stores 1 and marks "FirstLoadSFXVolume"). Before the player exists a
// request plays nothing, but listeners of Played still hear of it.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/framework/Action.h"
#include "game/services/AudioManager.h"

class SFXManager : public AudioManager<SFXManager> {
public:
    void awake() override;

    static void Play(int i);
    static void ChangeVolume(float volume);
    static bool SoundOn() { return Volume() > 0.0f; }
    static float Volume();
    // The stored volume, or 1 on a first start (the player's creation runs it).
    static void LoadVolume();

    std::vector<std::shared_ptr<const engine::AudioClip>> clip_list;
    static inline Action<float> UpdateVolume;
    static inline Action<int> Played;

    static void ResetStatics();

private:
    // The volume while no player exists (tools and model tests run without one).
    static inline float volume_ = 1.0f;
};
