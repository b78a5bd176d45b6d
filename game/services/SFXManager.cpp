#include "game/services/SFXManager.h"

#include "engine/storage/Settings.h"

using engine::Settings;

void SFXManager::Play(int i) {
    Played.invoke(i);
    if (player) player(i, volume_);
}

void SFXManager::ChangeVolume(float volume) {
    volume_ = volume;
    Settings::setFloat("SFXVolume", volume);
    if (UpdateVolume) UpdateVolume.invoke(volume);
}

void SFXManager::LoadVolume() {
    if (Settings::getInt("FirstLoadSFXVolume") != 0) {
        // A stored volume outside 0 to 1 (or not a number) is a damaged save: full volume.
        const float stored = Settings::getFloat("SFXVolume");
        ChangeVolume(stored >= 0.0f && stored <= 1.0f ? stored : 1.0f);
    } else {
        Settings::setInt("FirstLoadSFXVolume", 1);
        ChangeVolume(1.0f);
    }
}

void SFXManager::ResetStatics() {
    UpdateVolume.clear();
    Played.clear();
    player = nullptr;
    volume_ = 1.0f;
}
