#pragma once
// The music player: one looping track from its list, and the music volume, stored as "BGMVolume"
// (a first start stores 1 and marks "FirstLoadBGMVolume").
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/framework/Action.h"
#include "game/services/AudioManager.h"

class BGMManager : public AudioManager<BGMManager> {
public:
    void awake() override;
    void start() override;

    static void PlayBgmClip(int index);
    void PlayBgm(int index);
    static void ChangeVolume(float volume);
    static bool SoundOn();

    std::vector<std::shared_ptr<const engine::AudioClip>> bgm_clip_list;
    static inline Action<float> UpdateVolume;

    static void ResetStatics();
};
